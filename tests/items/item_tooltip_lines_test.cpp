// The item tooltip's lines as a table of items: the bonus names after their amounts, the
// condition word of worn equipment, the skill grade a hero lacks, and what an item the hero does
// not identify hides (and that identifying it marks it known for good).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"
#include "items/item_tooltip.h"
#include "model/entity.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

class ItemTooltip : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Aldis", 5050, 20);
        // Lore 2, Intelligence 9: an identify score of 9 (levels 1 to 3 known, 4 not).
        Player->NET_SKILL[SKILL_LORE] = 2;
        Player->NET_ATT[ATT_INTELLIGENCE] = 9;
        Player->NET_SKILL[SKILL_WEAPON_SWORD] = 2;
        SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    }
    void TearDown() override { Reset_Game_State(); }
};

struct TBonus {
    int32_t id, amount;
};

TItem Bonused(TBonus a, TBonus b = {}, TBonus c = {}) {
    TItem item;
    item.Description = "Charm";
    item.Item_Category = IC_AMULET;
    item.Rarity = 1;
    item.Bonus = {a.id, b.id, c.id};
    item.BonusVal = {a.amount, b.amount, c.amount};
    return item;
}

TEST_F(ItemTooltip, BonusLinesByIdAndAmount) {
    struct Case {
        TItem item;
        const char* lines[3];
    };
    const Case cases[] = {
        {Bonused({1, 3}), {"&+3 Strength", "", ""}},
        {Bonused({4, -2}), {"%-2 Speed", "", ""}},
        {Bonused({12, 0}), {" Light Armor", "", ""}},
        // The skill ids do not run in order; 30 is the bow's short name; 33 names no skill.
        {Bonused({20, 1}, {27, 1}, {28, 1}), {"&+1 Meditation", "&+1 Medicine", "&+1 Unarmed Combat"}},
        {Bonused({30, 2}, {33, 2}, {40, 5}), {"&+2 Bow", "&+2 Polearm Weapons", "&+5 Element Resistance"}},
        {Bonused({41, 5}, {42, 5}, {43, 5}),
         {"&+5 Toxin Resistance", "&+5 Magick Resistance", "&+5 Disease Resistance"}},
        {Bonused({44, 0}, {45, 12}, {46, 0}), {" All Resistance", "&+12 Hit Points", " Mana Points"}},
        {Bonused({47, -3}, {48, 2}, {49, 5}), {"%-3 Hunger", "&+2 Thirst", "&+5 Fire Damage"}},
        {Bonused({50, 5}, {51, 5}, {52, 5}), {"&+5 Freeze Damage", "&+5 Magick Damage", "&+5 Poison"}},
        // Radiant takes the whole line whatever the amount; ids without a name keep the amount.
        {Bonused({53, 5}, {57, -4}, {57, 0}), {"&+5 Electric", "&Radiant", "&Radiant"}},
        {Bonused({55, 4}, {56, -4}, {54, 0}), {"&+4", "%-4", ""}},
        {Bonused({58, 4}, {-1, 4}, {1, 1}), {"&+4", "&+4", "&+1 Strength"}},
        // An empty slot keeps its line empty; the lines do not move up; the same id twice stays
        // twice.
        {Bonused({45, 1}, {0, 9}, {45, 1}), {"&+1 Hit Points", "", "&+1 Hit Points"}},
        // No first bonus: no bonus lines at all.
        {Bonused({0, 0}, {45, 1}, {46, 1}), {"", "", ""}},
    };
    for (const Case& c : cases) {
        TItem item = c.item;
        SCOPED_TRACE(std::to_string(item.Bonus[0]) + "," + std::to_string(item.Bonus[1]) + "," +
                     std::to_string(item.Bonus[2]));
        const TTooltipLines l = Tooltip_Lines(item, TOOLTIP_PLAIN);
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(l[4 + k], c.lines[k]) << k;
    }
}

TItem Worn(int32_t category, int32_t now, int32_t full) {
    TItem item;
    item.Description = "Mail";
    item.Item_Category = category;
    item.Rarity = 1;
    item.Value = 100;
    item.CondCurrent = now;
    item.CondMax = full;
    return item;
}

TEST_F(ItemTooltip, ConditionWordsAtTheirSteps) {
    struct Case {
        TItem item;
        const char* line8;
    };
    TItem stack = Worn(IC_WEAPON, 1, 10);
    stack.Combinable = 1;
    TItem lantern = Worn(IC_MISC, 3, 10);
    lantern.Description = "Lantern";
    const Case cases[] = {
        {Worn(IC_TORSO, 120, 100), "*Condition: &Perfect"},
        {Worn(IC_TORSO, 19, 20), "*Condition: &Perfect"},
        {Worn(IC_TORSO, 9, 10), "*Condition: &Near Perfect"},
        {Worn(IC_TORSO, 8, 10), "*Condition: &Excellent"},
        {Worn(IC_TORSO, 7, 10), "*Condition: &Very Good"},
        {Worn(IC_TORSO, 6, 10), "*Condition: ^Good"},
        {Worn(IC_BOOTS, 1, 2), "*Condition: ^Good"},
        {Worn(IC_WEAPON, 4, 10), "*Condition: ^Somewhat Good"},
        {Worn(IC_WEAPON, 3, 10), "*Condition: ^Poor"},
        {Worn(IC_WEAPON, 2, 10), "*Condition: %Very Poor"},
        {Worn(IC_WEAPON, 1, 10), "*Condition: %Damaged"},
        {Worn(IC_WEAPON, 0, 10), "*Condition: %Worthless"},
        {Worn(IC_WEAPON, -5, 10), "*Condition: %Worthless"},
        // No condition: nothing wears, a stack, a ring, the lantern keeps its charge line.
        {Worn(IC_WEAPON, 0, 0), ""},
        {stack, ""},
        {Worn(IC_RING, 1, 10), ""},
        {lantern, "^- empty -"},
    };
    for (const Case& c : cases) {
        TItem item = c.item;
        SCOPED_TRACE(std::to_string(item.Item_Category) + " " + std::to_string(item.CondCurrent) + "/" +
                     std::to_string(item.CondMax));
        EXPECT_EQ(Tooltip_Lines(item, TOOLTIP_PLAIN)[8], c.line8);
    }
    // A worthless wearing item is worth 1; its repair costs at least 1.
    TItem broken = Worn(IC_WEAPON, 0, 10);
    const TTooltipLines l = Tooltip_Lines(broken, TOOLTIP_REPAIR_COST);
    EXPECT_EQ(l[9], "*Value: $1");
    EXPECT_EQ(l[10], "%Cost of Repair: $100");

    // Without the rule "Equipment degrades" no item shows its condition; the value still wears.
    ClearBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    TItem half = Worn(IC_WEAPON, 5, 10);
    const TTooltipLines off = Tooltip_Lines(half, TOOLTIP_PLAIN);
    EXPECT_EQ(off[8], "");
    EXPECT_EQ(off[9], "*Value: $50");
}

TItem Needing(int32_t skill, int32_t base_damage, int32_t base_ar = 0) {
    TItem item;
    item.Description = "Blade";
    item.Item_Category = IC_WEAPON;
    item.Rarity = 1;
    item.Skill_Req = skill;
    item.Base_Damage = base_damage;
    item.Base_AR = base_ar;
    return item;
}

TEST_F(ItemTooltip, RequirementLineOnlyWhileTheHeroFallsShort) {
    Player->NET_SKILL[SKILL_ARMOR_HEAVY] = 4;
    struct Case {
        TItem item;
        const char* line13;
    };
    const Case cases[] = {
        // Sword 2 against grade 3 (damage 6 / 2): the grade needed, not the shortfall.
        {Needing(SKILL_WEAPON_SWORD, 6), "Requires Sword skill of 3"},
        {Needing(SKILL_WEAPON_SWORD, 5), ""},  // grade 2: equal, no line
        {Needing(SKILL_WEAPON_BLUDGEONING, 2), "Requires Bludgeoning Weapon skill of 1"},
        {Needing(SKILL_WEAPON_BOW, 4), "Requires Bow skill of 2"},
        {Needing(SKILL_WEAPON_CLEAVING, 4), "Requires Cleaving Weapon skill of 2"},
        {Needing(SKILL_WEAPON_PIERCING, 4), "Requires Piercing Weapon skill of 2"},
        {Needing(SKILL_WEAPON_THROWN, 4), "Requires Thrown Weapon skill of 2"},
        {Needing(SKILL_UNARMED_COMBAT, 4), "Requires Unarmed Combat skill of 2"},
        {Needing(SKILL_ARMOR_LIGHT, 0, 3), "Requires Light Armor skill of 3"},
        {Needing(SKILL_ARMOR_HEAVY, 0, 5), "Requires Heavy Armor skill of 5"},
        {Needing(SKILL_ARMOR_HEAVY, 0, 4), ""},
        {Needing(SKILL_ARMOR_SHIELDS, 0, 1), "Requires Shields skill of 1"},
        // Skills outside the table, and none, never give the line.
        {Needing(SKILL_LORE, 20), ""},
        {Needing(0, 0, 2), ""},
        {Needing(SKILL_WEAPON_SWORD, 0), ""},  // grade 0 needed
    };
    for (const Case& c : cases) {
        TItem item = c.item;
        SCOPED_TRACE(std::to_string(item.Skill_Req) + " " + std::to_string(item.Skill_Level_Req()));
        EXPECT_EQ(Tooltip_Lines(item, TOOLTIP_PLAIN)[13], c.line13);
    }
}

TEST_F(ItemTooltip, UnidentifiedItemsHideAllButWeightAndRequirement) {
    // A magic sword of level 4 the hero neither identifies nor can wield.
    TItem sword = Needing(SKILL_WEAPON_SWORD, 12);
    sword.Description = "Emberfang";
    sword.Rarity = 4;
    sword.Weight = 4.0f;
    sword.Value = 900;
    sword.CondMax = sword.CondCurrent = 10;
    sword.Bonus = {49, 36, 0};
    sword.BonusVal = {4, 2, 0};
    const TTooltipLines l = Tooltip_Lines(sword, TOOLTIP_MERCHANT_PRICE);
    const TTooltipLines expected = {
        "Unknown", "*Category: $n/a",          "", "", "", "", "", "*Weight: $4.0 lbs", "", "*Value: $n/a", "", "",
        "",        "Requires Sword skill of 6"};
    EXPECT_EQ(l, expected);
    EXPECT_EQ(sword.Rarity, 4);  // not known: unchanged

    // Once the hero's Lore rises the same item is known, and known for good.
    Player->NET_SKILL[SKILL_LORE] = 4;
    EXPECT_EQ(Tooltip_Lines(sword, TOOLTIP_PLAIN)[0], "Emberfang");
    EXPECT_EQ(sword.Rarity, 1);
    Player->NET_SKILL[SKILL_LORE] = 2;
    EXPECT_EQ(Tooltip_Lines(sword, TOOLTIP_PLAIN)[4], "&+4 Fire Damage");

    // An identify score of 0 knows not even level 1; levels outside 1 to 10 are always known.
    Player->NET_SKILL[SKILL_LORE] = 0;
    Player->NET_ATT[ATT_INTELLIGENCE] = 2;
    TItem ring = Bonused({1, 1});
    EXPECT_EQ(Tooltip_Lines(ring, TOOLTIP_PLAIN)[0], "Unknown");
    for (int32_t rarity : {0, 11, -3}) {
        ring.Rarity = rarity;
        EXPECT_EQ(Tooltip_Lines(ring, TOOLTIP_PLAIN)[0], "Charm") << rarity;
        EXPECT_EQ(ring.Rarity, 1);
    }
}

TEST_F(ItemTooltip, AHeroWithPickLocksKnowsALockPick) {
    Player->NET_SKILL[SKILL_LORE] = 0;
    TItem pick;
    pick.Description = "Lock Pick";
    pick.Item_Category = IC_LOCKPICK;
    pick.Rarity = 9;
    EXPECT_EQ(Tooltip_Lines(pick, TOOLTIP_PLAIN)[0], "Unknown");
    EXPECT_EQ(pick.Rarity, 9);
    Player->NET_SKILL[SKILL_PICK_LOCKS] = 1;
    EXPECT_EQ(Tooltip_Lines(pick, TOOLTIP_PLAIN)[0], "Lock Pick");
    EXPECT_EQ(pick.Rarity, 1);
    // Only the exact name.
    TItem other = pick;
    other.Description = "Lock pick";
    other.Rarity = 9;
    EXPECT_EQ(Tooltip_Lines(other, TOOLTIP_PLAIN)[0], "Unknown");
}

}  // namespace
