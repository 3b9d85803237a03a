/*
 * Checks the item record TItem: its blank defaults, the map from category to group, when two items
 * stack, the damage type a weapon deals, cloning, copies taken from the master table and the
 * condition lost per use. The CopyMaster fixture fills the global Master_Item array and
 * TOTAL_ITEMS with one parsed item and clears them on teardown, so no test sees masters left by
 * another. Wear tests build a fresh item at full condition, call Wear_Weapon once and read how far
 * CondCurrent fell. The mixing-blast test reseeds the shared random generator so that its draw
 * lines up with Wear_Points.
 */
#include "model/item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"

namespace {

TEST(TItem, NewItemIsBlank) {
    const TItem item;
    EXPECT_EQ(item.Item_Category, 0);
    EXPECT_EQ(item.Description, "");
    EXPECT_EQ(item.Weight, 0.0f);
    EXPECT_EQ(item.Quantity, 0);
    EXPECT_EQ(item.Bonus, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(item.BonusVal, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(item.Script, "");
    EXPECT_EQ(item.Spell, "");
    EXPECT_EQ(item.GFXEffect, 0);
    EXPECT_EQ(item.Group(), 0);
}

// The table gives the expected group for categories 0 to 30 in order. Category 30 and the
// out-of-range -1 both give group 0.
TEST(TItem, GroupOfEachCategory) {
    // Index: category 0 to 30.
    const int32_t groups[31] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 7,
                                7, 7, 6, 4, 4, 4, 4, 8, 4, 9, 5, 5, 5, 4, 0};
    for (int32_t c = 0; c <= 30; ++c) {
        TItem item;
        item.Item_Category = c;
        EXPECT_EQ(item.Group(), groups[c]) << "category " << c;
    }
    TItem odd;
    odd.Item_Category = -1;
    EXPECT_EQ(odd.Group(), 0);
}

// Each copy below changes one field of `a`, so a 0 result shows that the field takes part in the
// match: the description with its letter case, the Combinable flag, and every entry of Bonus and
// BonusVal.
TEST(TItem, CanCombine) {
    TItem a;
    a.Item_Category = IC_GEM;
    a.Description = "Ruby";
    a.Combinable = 1;
    a.Bonus = {0, 0, 0};
    TItem b = a;
    b.CondCurrent = 5;  // condition, value, weight, category and script do not matter
    b.Value = 999;
    b.Weight = 3.0f;
    b.Item_Category = IC_MISC;
    b.Script = "heal 1";
    EXPECT_EQ(TItem::CanCombine(a, b), 1);

    TItem c = a;
    c.Description = "ruby";  // letter case counts
    EXPECT_EQ(TItem::CanCombine(a, c), 0);
    TItem d = a;
    d.Combinable = 2;
    EXPECT_EQ(TItem::CanCombine(a, d), 0);
    TItem e = a;
    e.BonusVal[2] = 4;
    EXPECT_EQ(TItem::CanCombine(a, e), 0);
    TItem f = a;
    f.Bonus[1] = 36;
    EXPECT_EQ(TItem::CanCombine(a, f), 0);

    TItem single = a;
    single.Combinable = 0;
    EXPECT_EQ(TItem::CanCombine(single, single), 0);  // identical, yet never stacks
}

TEST(TItem, DamageType) {
    struct Case {
        int32_t skill;
        const char* name;
        int32_t type;
    };
    const Case cases[] = {
        {0, "", DAMAGE_BLUDGEON},  // a blank item: fists
        {SKILL_WEAPON_BLUDGEONING, "Mace", DAMAGE_BLUDGEON},
        {SKILL_WEAPON_CLEAVING, "Axe", DAMAGE_CLEAVE},
        {SKILL_WEAPON_BOW, "Bow", DAMAGE_ARROW},
        {SKILL_WEAPON_PIERCING, "Dagger", DAMAGE_PIERCE},
        {SKILL_WEAPON_SWORD, "Plasma Wand", DAMAGE_SLASH},  // the skill is tested first
        {SKILL_WEAPON_THROWN, "Demon Oil II", DAMAGE_BLAST},
        {SKILL_WEAPON_THROWN, "Demon Oil I", DAMAGE_BLAST},
        {SKILL_WEAPON_THROWN, "Demon Oil III", DAMAGE_BLAST},
        {SKILL_WEAPON_THROWN, "Demon Oil IV", 0},
        {SKILL_WEAPON_THROWN, "Dart", 0},
        {0, "Plasma Wand", 20},
        {SKILL_ARMOR_LIGHT, "Jerkin", 0},
    };
    for (const Case& c : cases) {
        TItem item;
        item.Skill_Req = c.skill;
        item.Description = c.name;
        EXPECT_EQ(item.Get_Damage_Type(), c.type) << c.name << " " << c.skill;
    }
}

// Clone returns 0 and copies the source into an existing item, but the target keeps its own
// GFXEffect: its 4 stays and the source's 9 is not taken.
TEST(TItem, CloneCopiesAllButTheHighlight) {
    TItem source;
    source.Item_Category = IC_RING;
    source.Description = "Ring";
    source.Weight = 0.1f;
    source.CondCurrent = 3;
    source.Bonus = {1, 2, 3};
    source.BonusVal = {4, 5, 6};
    source.Script = "msg (hi)";
    source.Spell = "Spark";
    source.Spell_Power = 2;
    source.Projectile = 1;
    source.GFXEffect = 9;
    TItem copy;
    copy.GFXEffect = 4;
    EXPECT_EQ(copy.Clone(source), 0);
    EXPECT_EQ(copy.Description, "Ring");
    EXPECT_EQ(copy.CondCurrent, 3);
    EXPECT_EQ(copy.Bonus, source.Bonus);
    EXPECT_EQ(copy.BonusVal, source.BonusVal);
    EXPECT_EQ(copy.Spell, "Spark");
    EXPECT_EQ(copy.Spell_Power, 2);
    EXPECT_EQ(copy.Projectile, 1);
    EXPECT_EQ(copy.GFXEffect, 4);
    // The copy owns its lists.
    copy.Bonus[0] = 77;
    EXPECT_EQ(source.Bonus[0], 1);
}

class CopyMaster : public ::testing::Test {
protected:
    // Slot 0 gets a blank item and slot 1 a parsed sword, and TOTAL_ITEMS 1 marks slot 1 as the
    // last loaded entry. Clearing first drops any masters an earlier test left behind.
    void SetUp() override {
        Clear_Master_Items();
        Master_Item[0] = std::make_shared<TItem>();
        auto sword = std::make_shared<TItem>();
        Item_From_Line("IC_WEAPON,0,Short Sword,3.0,SKILL_WEAPON_SWORD,400,2,1,0,40,0,6,0,36,1,0,0,0,0,", *sword);
        sword->CondCurrent = 12;  // never read: copies start at full condition
        sword->GFXEffect = 5;
        Master_Item[1] = sword;
        TOTAL_ITEMS = 1;
    }
    void TearDown() override { Clear_Master_Items(); }
};

// Copy_Master returns a separate object, sets CondCurrent to CondMax (400, not the master's 12)
// and gives GFXEffect 0 instead of the master's 5.
TEST_F(CopyMaster, CopyIsNewAndAtFullCondition) {
    auto item = TItem::Copy_Master(1);
    ASSERT_TRUE(item);
    EXPECT_NE(item.get(), Master_Item[1].get());
    EXPECT_EQ(item->Description, "Short Sword");
    EXPECT_EQ(item->CondMax, 400);
    EXPECT_EQ(item->CondCurrent, 400);
    EXPECT_EQ(item->GFXEffect, 0);
    EXPECT_EQ(item->Quantity, 1);
    EXPECT_EQ(item->Bonus[0], 36);

    // Wearing or stacking the copy leaves the master as read.
    item->CondCurrent -= Wear_Points(7, 0);
    item->Quantity = 5;
    item->Bonus[0] = 0;
    EXPECT_EQ(Master_Item[1]->CondCurrent, 12);
    EXPECT_EQ(Master_Item[1]->Quantity, 1);
    EXPECT_EQ(Master_Item[1]->Bonus[0], 36);
}

// For each index tried, Copy_Master returns a non-null blank item with quantity 0. The indices are
// slot 0's blank master, slot 2 past TOTAL_ITEMS, slots 449 and 450, and negative or extreme
// values.
TEST_F(CopyMaster, SlotsWithoutAnItemGiveABlankItem) {
    for (int32_t index : {0, 2, 449, 450, -1, INT32_MAX, INT32_MIN}) {
        auto item = TItem::Copy_Master(index);
        ASSERT_TRUE(item) << index;
        EXPECT_EQ(item->Description, "") << index;
        EXPECT_EQ(item->Item_Category, 0) << index;
        EXPECT_EQ(item->Quantity, 0) << index;
    }
}

}  // namespace

namespace {

// One use of a weapon at a skill: the condition it loses.
int32_t Wear_Of(int32_t kind, int32_t skill_req, int32_t skill, const std::string& name = "Blade", int32_t material = 2,
                int32_t cond_max = 1000) {
    TItem w;
    w.Description = name;
    w.Skill_Req = skill_req;
    w.MaterialType = material;
    w.CondMax = w.CondCurrent = cond_max;
    w.Wear_Weapon(kind, skill);
    // The item starts at full condition, so this difference is the wear of the single call.
    return cond_max - w.CondCurrent;
}

// An unskilled sword strike loses 14, twice a base of 7. A spear bash has base 50, so skill 19
// loses 50 x 0.52 = 26 and skill 20 loses 50 x 0.40 = 20. A feat's base follows CondMax: the pine
// club's 100 gives base 40, and 40 x 0.70 = 28 at skill 10. An unknown kind still loses the
// minimum of 1.
TEST(TItem, WeaponWearByKindSkillAndMaterial) {
    struct Row {
        const char* what;
        int32_t kind, skill_req, skill;
        const char* name;
        int32_t material, cond_max, wear;
    } rows[] = {
        {"strike, sword, unskilled", 1, SKILL_WEAPON_SWORD, 0, "Blade", 2, 1000, 14},
        {"strike, sword, skill 10", 1, SKILL_WEAPON_SWORD, 10, "Blade", 2, 1000, 4},
        {"strike, sword, skill 30", 1, SKILL_WEAPON_SWORD, 30, "Blade", 2, 1000, 1},
        {"strike, sword, skill 45", 1, SKILL_WEAPON_SWORD, 45, "Blade", 2, 1000, 1},
        {"bash, spear, unskilled", 2, SKILL_WEAPON_PIERCING, 0, "Spear", 2, 1000, 100},
        {"bash, spear, skill 19", 2, SKILL_WEAPON_PIERCING, 19, "Spear", 2, 1000, 26},
        {"bash, spear, skill 20", 2, SKILL_WEAPON_PIERCING, 20, "Spear", 2, 1000, 20},
        {"bash, club", 2, SKILL_WEAPON_BLUDGEONING, 1, "Club", 1, 1000, 4},
        {"bash, no weapon skill", 2, 0, 1, "Rock", 0, 1000, 1},
        {"feat, pine", 4, SKILL_WEAPON_BLUDGEONING, 10, "Pine Club", 1, 100, 28},
        {"feat, adamantium", 4, SKILL_WEAPON_SWORD, 1, "Adamantium Sword", 2, 100, 2},
        {"feat, epic ore", 4, SKILL_WEAPON_SWORD, 1, "Epic Ore Sword", 2, 1000, 19},
        {"feat, leather", 4, SKILL_WEAPON_BLUDGEONING, 1, "Leather Sap", 3, 100, 1},
        {"unknown kind", 7, SKILL_WEAPON_SWORD, 1, "Blade", 2, 100, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Wear_Of(r.kind, r.skill_req, r.skill, r.name, r.material, r.cond_max), r.wear) << r.what;
}

// Kind 3 takes one Rand(1, 100) draw and wears Wear_Points(150 + draw, 30). Reseeding before the
// helper gives it the same draw as `roll`. The next draw matches the second draw of a fresh
// sequence, which shows the helper drew exactly once.
TEST(TItem, MixingBlastWearsTheVesselByOneDraw) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
        SeedRnd(seed);
        const int32_t roll = Rand(1, 100);
        SeedRnd(seed);
        EXPECT_EQ(Wear_Of(3, 0, 30, "Flask", 0, 1000), Wear_Points(150 + roll, 30));
        const int32_t after = Rand(1, 100);
        SeedRnd(seed);
        Rand(1, 100);
        EXPECT_EQ(after, Rand(1, 100)) << "one draw only";
    }
}

// A wand, known by its category, and a combinable thrown stack both keep full condition after a
// strike at skill 0.
TEST(TItem, ItemsThatNeverWear) {
    TItem wand;
    wand.Description = "Wand of Sparks";
    wand.Item_Category = IC_WAND;
    wand.CondMax = wand.CondCurrent = 10;
    wand.Wear_Weapon(1, 0);
    EXPECT_EQ(wand.CondCurrent, 10);
    TItem stack;
    stack.Description = "Throwing Stones";
    stack.Combinable = 1;
    stack.Skill_Req = SKILL_WEAPON_THROWN;
    stack.CondMax = stack.CondCurrent = 10;
    stack.Wear_Weapon(1, 0);
    EXPECT_EQ(stack.CondCurrent, 10);
}

}  // namespace
