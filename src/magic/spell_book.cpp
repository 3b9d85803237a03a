#include "magic/spell_book.h"

std::shared_ptr<TSpell_Selector> GUI_Spell;

void Reset_Spell_Book_Globals() {
    GUI_Spell.reset();
}
