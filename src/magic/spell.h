// The spell table: one TSpell per spell of "spells.csv", by spell number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TSpell {
public:
    std::string Name;
    int32_t Realm = 0;
    int32_t Difficulty = 0;
    int32_t Condition = 0;
    int32_t Range = 0;
    int32_t Duration = 0;
    int32_t MinVal = 0;
    int32_t MaxVal = 0;

    // Fills Master_Spell: a blank spell in slot 0 and, once the spell table is read, the spells
    // in slots 1 to 48. For now only the blank slot 0 is made. Returns 0.
    static int32_t Initialize();
};

// Slots 0 to 48; slot 0 is the blank spell.
inline constexpr int32_t MASTER_SPELL_SIZE = 49;
extern std::array<std::shared_ptr<TSpell>, MASTER_SPELL_SIZE> Master_Spell;

// Empties every slot. For tests.
void Reset_Spell_Globals();
