// Magic bonuses: the outcomes a forged weapon or armour piece may get, by its level and a random
// variant, from one table for weapons and one for everything else.
#include "items/magic_bonus.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "model/item.h"
#include "resources/qx_consts.h"

namespace {

// In an entry: the bonus id that stands for the weapon's own skill (by Skill_Req).
constexpr int32_t WEAPON_SKILL_BONUS = -1;

struct TEntry {
    int32_t id = 0;  // 0: the entry is not written
    int32_t amount = 0;
};

// What an outcome does to a field besides the name and the entries.
enum class TFactor { None, CondMax_1_4, CondMax_0_6, Value_1_3, CondMax_1_5 };

struct TOutcome {
    const char* prefix = "";
    const char* suffix = "";
    TEntry entries[3] = {};
    TFactor factor = TFactor::None;
    // Not 0: the outcome is chosen by category from table A, B or C (1, 2, 3).
    int32_t by_category = 0;
};

// The factors are single-precision constants multiplied exactly into the integer field.
constexpr float FACTOR_1_4 = 1.4f;
constexpr float FACTOR_0_6 = 0.6f;
constexpr float FACTOR_1_3 = 1.3f;
constexpr float FACTOR_1_5 = 1.5f;

constexpr int32_t FIRST_WEAPON_LEVEL = 3;
constexpr int32_t FIRST_OTHER_LEVEL = 2;
constexpr int32_t LAST_BONUS_LEVEL = 10;

// Weapons, levels 3 to 10, variants 1 to 3.
const TOutcome kWeapon[8][3] = {
    {{"", " +1", {{37, 1}}}, {"Keen ", "", {{36, 1}}}, {"Prime ", "", {{WEAPON_SKILL_BONUS, 1}}}},
    {{"Dreadful ", " +1", {{36, 2}, {37, 1}}}, {"Serpentine ", "", {{52, 2}}}, {"", " of Rage", {{36, 1}, {1, 2}}}},
    {{"Fiendish ", " +2", {{36, 2}, {37, 2}}}, {"Daemonic ", "", {{49, 2}}}, {"", " +2", {{37, 2}}}},
    {{"Frigid ", "", {{50, 3}}}, {"Hexed ", "", {{51, 3}}}, {"Hero's ", "", {{37, 1}, {WEAPON_SKILL_BONUS, 2}}}},
    {{"", " +3", {{37, 3}}}, {"Loathsome ", " +2", {{36, 2}, {37, 2}}}, {"Ionized ", "", {{53, 4}}}},
    {{"Frostbitten ", "", {{50, 4}}},
     {"Hellforged ", "", {{49, 4}}},
     {"Supreme ", "", {{37, 2}, {WEAPON_SKILL_BONUS, 3}}}},
    {{"", " +4", {{37, 4}}}, {"Lifecutter ", " +4", {{36, 3}, {37, 4}}}, {"Apocalyptic ", "", {{49, 5}, {36, 3}}}},
    {{"Vorpal ", "", {{50, 5}, {52, 3}}},
     {"Lucifer's ", "", {{51, 5}, {36, 3}}},
     {"", " of Divinity", {{37, 5}, {36, 5}, {WEAPON_SKILL_BONUS, 5}}}},
};

// Every other category, levels 2 to 10, variants 1 to 3.
const TOutcome kOther[9][3] = {
    {{"Finely made ", "", {}, TFactor::CondMax_1_4},
     {"Flimsy ", "", {}, TFactor::CondMax_0_6},
     {"Fancy ", "", {}, TFactor::Value_1_3}},
    {{"Fire Resistant ", "", {{40, 10}}}, {"Excellent ", "", {{38, 1}}}, {"", "", {}, TFactor::None, 1}},
    {{"Emerald-encrusted ", "", {{38, 2}}}, {"Immune ", "", {{43, 10}}}, {"Fireproof ", ""}},
    {{"Ruby-encrusted ", "", {{38, 2}}, TFactor::CondMax_1_5},
     {"Impervious ", "", {{41, 15}}},
     {"", "", {}, TFactor::None, 2}},
    {{"", " of Health", {{45, 20}}}, {"", " of Focus", {{46, 20}}}, {"", " of Purity", {{41, 20}}}},
    {{"Diamond-encrusted ", "", {{38, 3}}}, {"Swift ", "", {{2, 2}}}, {"Mighty ", "", {{1, 2}}}},
    {{"Insulated ", "", {{42, 20}}}, {"Fireproof ", ""}, {"", " of the Immaculate", {{41, 40}}}},
    {{"Perfect ", "", {{38, 3}}, TFactor::CondMax_1_5}, {"Resistant ", "", {{44, 10}}}, {"", "", {}, TFactor::None, 3}},
    {{"Perfect ", "", {{38, 3}}, TFactor::CondMax_1_5}, {"Resistant ", "", {{44, 10}}}, {"Fireproof ", ""}},
};

// Tables A, B and C by category 3 (helm) to 10 (boots).
const TOutcome kByCategory[3][8] = {
    {
        {"Tailored ", "", {{8, 1}}},
        {"Midnight ", "", {{18, 1}}},
        {"Midnight ", "", {{18, 1}}},
        {"Strongman's ", "", {{1, 1}}},
        {"Trickster's ", "", {{25, 1}}},
        {"Swift ", "", {{2, 1}}},
        {"Battleworn ", "", {{14, 1}}},
        {"Sneaky ", "", {{22, 1}}},
    },
    {
        {"", " of the Philosopher", {{6, 2}}},
        {"Sorcerer's ", "", {{7, 2}}},
        {"Hero's ", "", {{45, 10}}},
        {"", " of the Cat", {{4, 2}}},
        {"Rogues's ", "", {{2, 2}}},
        {"Assassin's ", "", {{22, 2}}},
        {"Elemental ", "", {{40, 5}}},
        {"Jackrabbit's ", "", {{16, 5}}},
    },
    {
        {"Epic Intellectus ", "", {{5, 4}, {6, 4}, {8, 4}}},
        {"Epic Shadowmaster's ", "", {{18, 3}, {22, 3}, {26, 3}}},
        {"Epic Warrior ", "", {{34, 3}, {31, 3}, {29, 3}}},
        {"Epic Physicallis ", "", {{1, 4}, {2, 4}, {3, 4}}},
        {"Epic Tinker's ", "", {{23, 3}, {25, 3}, {24, 3}}},
        {"Epic Journeyman's ", "", {{17, 4}, {44, 20}, {16, 5}}},
        {"Epic Bulwark ", "", {{14, 3}, {16, 3}, {2, 4}}},
        {"Epic Strider's ", "", {{45, 10}, {22, 4}, {8, 5}}},
    },
};

// The bonus id of a weapon's own skill; 0 for a skill without one.
int32_t Weapon_Skill_Bonus(int32_t skill_req) {
    switch (skill_req) {
    case SKILL_WEAPON_BLUDGEONING: return 29;
    case SKILL_WEAPON_BOW: return 30;
    case SKILL_WEAPON_CLEAVING: return 31;
    case SKILL_WEAPON_PIERCING: return 32;
    case SKILL_WEAPON_SWORD: return 34;
    case SKILL_WEAPON_THROWN: return 35;
    default: return 0;
    }
}

// An integer field times a single-precision factor, exactly, cut toward zero.
int32_t Scaled(int32_t v, float factor) {
    return static_cast<int32_t>(static_cast<double>(v) * static_cast<double>(factor));
}

void Apply_Outcome(TItem& item, const TOutcome& o) {
    item.Description = o.prefix + item.Description + o.suffix;
    for (int32_t e = 0; e < 3; ++e) {
        int32_t id = o.entries[e].id;
        if (id == WEAPON_SKILL_BONUS) id = Weapon_Skill_Bonus(item.Skill_Req);
        if (id == 0) continue;
        item.Bonus[size_t(e)] = id;
        item.BonusVal[size_t(e)] = o.entries[e].amount;
    }
    switch (o.factor) {
    case TFactor::CondMax_1_4: item.CondMax = Scaled(item.CondMax, FACTOR_1_4); break;
    case TFactor::CondMax_0_6:
        // A flimsy item is no better than whole: its condition shrinks with its maximum, so
        // it is never worth or priced above its full value.
        item.CondMax = Scaled(item.CondMax, FACTOR_0_6);
        item.CondCurrent = std::min(item.CondCurrent, item.CondMax);
        break;
    case TFactor::Value_1_3: item.Value = Scaled(item.Value, FACTOR_1_3); break;
    case TFactor::CondMax_1_5: item.CondMax = Scaled(item.CondMax, FACTOR_1_5); break;
    case TFactor::None: break;
    }
}

// The outcome of a level and variant, or null where the tables have none.
const TOutcome* Find_Outcome(const TItem& item, int32_t level, int32_t variant) {
    if (item.Item_Category == IC_WEAPON) {
        if (level < FIRST_WEAPON_LEVEL || level > LAST_BONUS_LEVEL) return nullptr;
        return &kWeapon[level - FIRST_WEAPON_LEVEL][variant - 1];
    }
    if (level < FIRST_OTHER_LEVEL || level > LAST_BONUS_LEVEL) return nullptr;
    const TOutcome* o = &kOther[level - FIRST_OTHER_LEVEL][variant - 1];
    if (o->by_category == 0) return o;
    if (item.Item_Category < IC_HELM || item.Item_Category > IC_BOOTS) return nullptr;
    return &kByCategory[o->by_category - 1][item.Item_Category - IC_HELM];
}

}  // namespace

int32_t ApplyBonus(TItem& item, int32_t level) {
    if (item.MaterialType == 0) return 0;
    int32_t variant = Rand(1, 3);
    // Everything but a weapon draws its variant twice; the second draw decides.
    if (item.Item_Category != IC_WEAPON) variant = Rand(1, 3);
    if (const TOutcome* o = Find_Outcome(item, level, variant)) Apply_Outcome(item, *o);
    if (level > 1) item.Value = static_cast<int32_t>(int64_t(item.Value) * level / 2);
    return 0;
}
