// Material grades: the ladders of wood, metal and leather that a forged item is graded on.
#include "items/materials.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "core/system.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"

namespace {

// One grade of a ladder (its word is Material_Word's). The value factor is kept in halves, so
// x 2.5 is 5: the new Value is Value x halves / 2, cut toward zero.
struct TGrade {
    float weight;  // Weight factor, in single precision
    int32_t value_halves;
    int32_t cond_max;
    int32_t quality;  // added to Base_Damage of a weapon, to Base_AR of anything else
};

// By MaterialType - 1, grade - 1.
constexpr TGrade kLadders[3][MATERIAL_LADDER_GRADES] = {
    {
        {1.0f, 2, 250, 0},
        {1.1f, 4, 300, 1},
        {1.15f, 5, 350, 1},
        {1.2f, 6, 400, 1},
        {1.25f, 7, 450, 2},
        {1.3f, 8, 500, 2},
        {1.4f, 9, 550, 3},
        {1.6f, 10, 600, 3},
        {1.8f, 12, 700, 4},
        {1.8f, 16, 800, 5},
    },
    {
        {1.0f, 2, 300, 0},
        {1.1f, 3, 350, 1},
        {1.2f, 4, 425, 1},
        {1.3f, 6, 500, 2},
        {1.4f, 8, 650, 2},
        {1.5f, 10, 800, 3},
        {1.6f, 12, 1000, 3},
        {1.5f, 14, 1200, 4},
        {1.6f, 16, 1600, 4},
        {1.7f, 18, 2000, 5},
    },
    {
        {0.75f, 2, 200, 0},
        {1.0f, 4, 250, 1},
        {1.2f, 6, 300, 1},
        {1.3f, 8, 400, 2},
        {1.5f, 10, 500, 2},
        {1.6f, 16, 600, 3},
        {1.7f, 20, 800, 3},
        {1.8f, 30, 1000, 4},
        {1.9f, 34, 1300, 4},
        {2.0f, 40, 1600, 5},
    },
};

// A jerkin of this grade or finer shows the studded jerkin's picture.
constexpr int32_t JERKIN_FINE_GRADE = 5;
constexpr int32_t JERKIN_FINE_ICON = 31;

// The bounds of the wear draws: the single-precision values, widened to double.
constexpr float WEAR_LIGHT_LOW = 0.85f;
constexpr float WEAR_HEAVY_LOW = 0.3f;
constexpr float WEAR_HIGH = 0.99f;

// Under Equipment degrades the item starts new or somewhat worn, else it never wears.
void Draw_Wear(TItem& item, int32_t rules) {
    if (CheckBit(rules, RULE_EQUIPMENT_DEGRADES) == 0) {
        item.CondMax = 0;
        item.CondCurrent = 0;
        return;
    }
    item.CondCurrent = item.CondMax;
    const int32_t w = Rand(1, 3);
    if (w == 1 || w == 2) {
        const double low = w == 1 ? double(WEAR_LIGHT_LOW) : double(WEAR_HEAVY_LOW);
        item.CondCurrent = static_cast<int32_t>(double(item.CondCurrent) * Rnd(low, double(WEAR_HIGH)));
    }
    item.CondCurrent = std::min(item.CondCurrent, item.CondMax);
}

}  // namespace

int32_t Apply_Material(TItem& item, int32_t level, int32_t rules) {
    if (item.MaterialType == 0) return 0;
    int32_t grade = Rand(static_cast<int32_t>(double(level) * 0.75), level);
    if (Rand(1, 8) == 1) ++grade;
    grade = std::clamp(grade, 1, MATERIAL_LADDER_GRADES);

    int32_t quality = 0;
    if (item.MaterialType >= MATERIAL_WOOD && item.MaterialType <= MATERIAL_LEATHER) {
        const TGrade& g = kLadders[item.MaterialType - 1][grade - 1];
        item.Description = std::string(Material_Word(item.MaterialType, grade)) + " " + item.Description;
        item.Weight = item.Weight * g.weight;
        item.Value = static_cast<int32_t>(int64_t(item.Value) * g.value_halves / 2);
        item.CondMax = g.cond_max;
        quality = g.quality;
    }
    if (item.Description.find("Jerkin") != std::string::npos && grade >= JERKIN_FINE_GRADE)
        item.Icon = JERKIN_FINE_ICON;
    if (item.Item_Category == IC_WEAPON)
        item.Base_Damage += quality;
    else
        item.Base_AR += quality;

    Draw_Wear(item, rules);
    if (item.Skill_Req == SKILL_WEAPON_THROWN) {
        item.CondCurrent = 0;  // thrown weapons are lost or kept whole, never worn
        item.CondMax = 0;
    }
    return 0;
}
