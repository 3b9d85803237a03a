/*
 * Keeps the master spell table and derives per-cast values from it. Fetch_Spell copies a master
 * entry, found by name, at a chosen level. Skill_Req and Mana_Cost compute the skill needed and
 * the mana spent from the spell's Difficulty and that level.
 */
#include "magic/spell.h"

#include <algorithm>

#include "creatures/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

std::array<std::shared_ptr<TSpell>, SYS_SPELL_SIZE> Master_Spell;

int32_t TSpell::Initialize() {
    Master_Spell[0] = std::make_shared<TSpell>();
    return 0;
}

std::shared_ptr<TSpell> TSpell::Fetch_Spell(const std::string& name, int32_t level) {
    // Both portal spells share the one master entry named "Portal", and the copy keeps that name.
    const std::string wanted = (name == "Portal Set" || name == "Portal Recall") ? "Portal" : name;
    // Slot 0, the blank spell, is never searched, and a name that matches no entry returns null.
    for (int32_t i = 1; i < SYS_SPELL_SIZE; ++i) {
        const auto& master = Master_Spell[i];
        if (!master || master->Name != wanted) continue;
        auto copy = std::make_shared<TSpell>();
        copy->Realm = master->Realm;
        copy->Difficulty = master->Difficulty;
        copy->Condition = master->Condition;
        copy->Range = master->Range;
        copy->Name = master->Name;
        copy->Duration = master->Duration;
        copy->MinVal = master->MinVal;
        copy->MaxVal = master->MaxVal;
        copy->Level = level;
        return copy;
    }
    return nullptr;
}

int32_t TSpell::Skill_Req(int32_t level) const {
    static constexpr int32_t easy[6] = {1, 3, 5, 7, 9, 11};
    static constexpr int32_t middle[6] = {5, 8, 11, 14, 17, 20};
    static constexpr int32_t hard[6] = {11, 15, 19, 23, 27, 31};
    // Levels outside 1 to 6 are clamped, so level 9 reads the sixth column. Difficulty 3 at level
    // 4 needs 14, and any Difficulty other than 3 or 5 uses the easy row.
    const int32_t i = std::clamp(level, 1, 6) - 1;
    if (Difficulty == 3) return middle[i];
    if (Difficulty == 5) return hard[i];
    return easy[i];
}

int32_t TSpell::Mana_Cost(int32_t level) const {
    // For Difficulty 1 at level 5, base is 10 and the cost is 10 less 2, so 8.
    const int32_t base = 2 * Difficulty * level;
    int32_t cost = base;
    if (Difficulty == 1) {
        if (level == 4) cost = base - 1;
        if (level == 5) cost = base - 2;
        if (level == 6) cost = base - 3;
    } else {
        // 3 % of level x base, held in single precision and rounded half up: 0.03f x 150 is
        // 4.5 once held as a float, so it rounds to 5 as the decimal product does.
        const float reduction = 0.03f * float(level * base);
        cost = base - FloatRound(reduction);
        // For Difficulty 3 at level 6, base is 36 and the reduction is 0.03 x 216, about 6.48,
        // which rounds to 6. That gives 30, and the extra step lowers it to 29.
        if (level == 6 && Difficulty == 3) cost -= 1;
    }
    // Read from the player whoever casts: the effect is the player's.
    if (Player && Player->Effect[EFFECT_FORT_MANA] != 0) cost /= 2;
    return cost;
}

void Reset_Spell_Globals() {
    for (auto& spell : Master_Spell) spell.reset();
}
