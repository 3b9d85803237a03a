#include "magic/spell.h"

std::array<std::shared_ptr<TSpell>, MASTER_SPELL_SIZE> Master_Spell;

int32_t TSpell::Initialize() {
    Master_Spell[0] = std::make_shared<TSpell>();
    return 0;
}

void Reset_Spell_Globals() {
    for (auto& spell : Master_Spell) spell.reset();
}
