/*
 * Resets the magic layer's own globals, then the layers below, then the spell book page.
 */
#include "magic/magic_reset.h"

#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "script/script_reset.h"

void Reset_Magic_Layer(TResetScope scope) {
    Reset_Spell_Book_Globals();
    Reset_Mixer_Globals();
    Reset_Script_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Spell_Book_Page();
}
