/*
 * Turns the digit keys held on this pass into the selected quick-spell slot, and announces a newly
 * selected spell once in the message log in colour 5.
 */
#include "magic/quick_spells.h"

#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"

void Quick_Spell_Keys(const TQuickKeys& down) {
    if (GUI_Spell || !Player) return;
    for (int32_t n = 1; n <= QUICK_KEY_ZERO_SLOT; ++n)
        if (down[size_t(n)] && !Player->Readied_Spell[size_t(n)].empty()) Sys.SelectQuickSpell = n;
    if (Sys.SelectQuickSpell == Sys.Old_SelectedQuickSpell) return;
    // The old selection is stored before the empty-slot check, so a selection that names no spell
    // is neither announced nor tried again until it changes.
    Sys.Old_SelectedQuickSpell = Sys.SelectQuickSpell;
    const auto slot = size_t(Sys.SelectQuickSpell);
    if (slot >= Player->Readied_Spell.size() || Player->Readied_Spell[slot].empty()) return;
    Add_Message("\"" + Player->Readied_Spell[slot] + "\" Level " + std::to_string(Player->Readied_Spell_Level[slot]) +
                    " has been readied. Right-click to cast.",
                5);
}
