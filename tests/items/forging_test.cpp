// Making items: material grades, magic bonuses and the random and named item makers, on small
// tables and seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "items/forging.h"
#include "items/magic_bonus.h"
#include "items/materials.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

namespace {

constexpr int32_t DEGRADES = 1 << RULE_EQUIPMENT_DEGRADES;

// The generator's next draw, without disturbing it.
int32_t Next_Draw() {
    const int32_t state = RndSeed();
    const int32_t next = RndDraw();
    SeedRnd(state);
    return next;
}

TItem Metal_Weapon() {
    TItem w;
    w.Item_Category = IC_WEAPON;
    w.Description = "Long Sword";
    w.MaterialType = MATERIAL_METAL;
    w.Skill_Req = SKILL_WEAPON_SWORD;
    w.Value = 40;
    w.Weight = 3.0f;
    w.Base_Damage = 4;
    return w;
}

// ---- Material grades --------------------------------------------------------------------------

TEST(Apply_Material, SteelExample) {
    Seed_Where([] { return Rand(3, 4) == 4 && Rand(1, 8) != 1; });
    TItem w = Metal_Weapon();
    Apply_Material(w, 4, DEGRADES);
    EXPECT_EQ(w.Description, "Steel Long Sword");
    EXPECT_EQ(w.Weight, 3.8999998569488525390625f);
    EXPECT_EQ(w.Value, 120);
    EXPECT_EQ(w.CondMax, 500);
    EXPECT_LE(w.CondCurrent, 500);
    EXPECT_GE(w.CondCurrent, 150);
    EXPECT_EQ(w.Base_Damage, 6);
    EXPECT_EQ(w.Base_AR, 0);
}

TEST(Apply_Material, NoMaterialNoChangeNoDraw) {
    SeedRnd(77);
    const int32_t next = Next_Draw();
    TItem plain = Metal_Weapon();
    plain.MaterialType = 0;
    Apply_Material(plain, 5, DEGRADES);
    EXPECT_EQ(plain.Description, "Long Sword");
    EXPECT_EQ(plain.Value, 40);
    EXPECT_EQ(Next_Draw(), next);
}

TEST(Apply_Material, LevelZeroAndNegativeLevelsGiveGradeOne) {
    for (int32_t level : {0, -3}) {
        for (int32_t seed = 1; seed <= 30; ++seed) {
            SeedRnd(seed);
            TItem w = Metal_Weapon();
            Apply_Material(w, level, 0);
            EXPECT_EQ(w.Description, "Copper Long Sword") << level << " " << seed;
            EXPECT_EQ(w.Value, 40);
            EXPECT_EQ(w.CondMax, 0);  // no wear without the rule
            EXPECT_EQ(w.CondCurrent, 0);
        }
    }
}

TEST(Apply_Material, LevelTenGivesSevenToTen) {
    for (int32_t seed = 1; seed <= 60; ++seed) {
        SeedRnd(seed);
        TItem w = Metal_Weapon();
        Apply_Material(w, 10, 0);
        const bool fine = w.Description.rfind("Tungsten ", 0) == 0 || w.Description.rfind("Mithril ", 0) == 0 ||
                          w.Description.rfind("Adamantium ", 0) == 0 || w.Description.rfind("Epic Ore ", 0) == 0;
        EXPECT_TRUE(fine) << w.Description;
    }
}

TEST(Apply_Material, HalfFactorsCutAndLeatherLightens) {
    struct Case {
        int32_t category, material, level, grade;  // the grade drawn, without the upgrade
        const char* name;
        float weight;
        int32_t value;
        const char* graded;
        float factor;  // the grade's weight factor
        int32_t value_after, damage_after, ar_after;
    };
    const Case cases[] = {
        {IC_WEAPON, MATERIAL_WOOD, 3, 3, "Staff", 2.0f, 3, "Oak Staff", 1.15f, 7, 2, 1},       // 7.5 cut
        {IC_HELM, MATERIAL_LEATHER, 1, 1, "Cap", 2.0f, 9, "Hemp Cap", 0.75f, 9, 1, 1},         // adds nothing
        {IC_QUIVER, MATERIAL_METAL, 2, 2, "Arrows", 2.0f, 1, "Bronze Arrows", 1.1f, 1, 1, 2},  // on AR
    };
    for (const Case& c : cases) {
        Seed_Where([&c] { return Rand(c.level * 3 / 4, c.level) == c.grade && Rand(1, 8) != 1; });
        TItem item;
        item.Item_Category = c.category;
        item.Description = c.name;
        item.MaterialType = c.material;
        item.Weight = c.weight;
        item.Value = c.value;
        item.Base_Damage = item.Base_AR = 1;
        Apply_Material(item, c.level, 0);
        EXPECT_EQ(item.Description, c.graded);
        EXPECT_EQ(item.Weight, c.weight * c.factor) << c.name;
        EXPECT_EQ(item.Value, c.value_after) << c.name;
        EXPECT_EQ(item.Base_Damage, c.damage_after) << c.name;
        EXPECT_EQ(item.Base_AR, c.ar_after) << c.name;
    }
}

TEST(Apply_Material, ThrownWeaponsNeverWearButStillDraw) {
    // Grade draw, upgrade draw, wear kind 1, then the wear factor.
    Seed_Where([] { return (Rand(3, 4), Rand(1, 8), Rand(1, 3)) == 1; });
    const int32_t seed = RndSeed();
    TItem axe = Metal_Weapon();
    axe.Skill_Req = SKILL_WEAPON_THROWN;
    Apply_Material(axe, 4, DEGRADES);
    EXPECT_EQ(axe.CondMax, 0);
    EXPECT_EQ(axe.CondCurrent, 0);
    const int32_t after = Next_Draw();
    SeedRnd(seed);
    Rand(3, 4), Rand(1, 8), Rand(1, 3), Rnd(0.85, 0.99);
    EXPECT_EQ(after, Next_Draw());
}

TEST(Apply_Material, WearDrawsUnderTheRule) {
    // w = 1: CondMax x Rnd(0.85f, 0.99f); w = 2: x Rnd(0.3f, 0.99f); w = 3: new. The product is
    // taken in double precision with the single-precision bounds widened, and cut.
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        Rand(3, 4), Rand(1, 8);
        const int32_t w = Rand(1, 3);
        const double low = w == 1 ? 0.85000002384185791015625 : 0.300000011920928955078125;
        const double share = w == 3 ? 1.0 : Rnd(low, 0.9900000095367431640625);
        const int32_t after = RndDraw();
        SeedRnd(seed);
        TItem sword = Metal_Weapon();
        Apply_Material(sword, 4, DEGRADES);
        // Iron 425, Steel 500 or Tempered Steel 650, by the grade drawn.
        EXPECT_EQ(sword.CondCurrent, static_cast<int32_t>(sword.CondMax * share)) << "seed " << seed << ", w " << w;
        EXPECT_EQ(RndDraw(), after) << "seed " << seed;
    }
}

TEST(Apply_Material, GradesAtTheEdgesOfTheLadder) {
    // Level 1: grade 2 only for the draws 1 and then 1 of 8. Level 13: 9 or 10. Level 14 on: 10.
    for (int32_t seed = 1; seed <= 200; ++seed) {
        SeedRnd(seed);
        const bool upgraded_one = Rand(0, 1) == 1 && Rand(1, 8) == 1;
        SeedRnd(seed);
        TItem one = Metal_Weapon();
        Apply_Material(one, 1, 0);
        EXPECT_EQ(one.Description, upgraded_one ? "Bronze Long Sword" : "Copper Long Sword") << seed;
        for (int32_t level : {13, 14, 40}) {
            TItem high = Metal_Weapon();
            Apply_Material(high, level, 0);
            const bool epic = high.Description == "Epic Ore Long Sword";
            EXPECT_TRUE(epic || (level == 13 && high.Description == "Adamantium Long Sword"))
                << level << ": " << high.Description;
        }
    }
}

TEST(Apply_Material, FineJerkinsShowTheirOwnIcon) {
    for (int32_t level : {4, 9}) {
        SeedRnd(5);
        TItem jerkin;
        jerkin.Item_Category = IC_TORSO;
        jerkin.Description = "Jerkin";
        jerkin.MaterialType = MATERIAL_LEATHER;
        jerkin.Icon = 12;
        Apply_Material(jerkin, level, 0);
        // Level 4 grades 3 to 5 (only a drawn 4 plus the upgrade reaches 5); level 9 grades 6 to 10.
        const bool fine = level == 9 || jerkin.Description.rfind("Studded Leather ", 0) == 0;
        EXPECT_EQ(jerkin.Icon, fine ? 31 : 12) << jerkin.Description;
    }
}

// ---- Magic bonuses ----------------------------------------------------------------------------

// An item of a material for the bonus tables.
TItem Enchantable(int32_t category, const std::string& name, int32_t skill = 0) {
    TItem item;
    item.Item_Category = category;
    item.Description = name;
    item.MaterialType = MATERIAL_METAL;
    item.Skill_Req = skill;
    item.CondMax = item.CondCurrent = 100;
    item.Value = 100;
    item.Bonus = {9, 8, 7};
    item.BonusVal = {1, 2, 3};
    return item;
}

// Seeds so that the other-items table is read at the variant.
void Seed_Other_Variant(int32_t variant) {
    Seed_Where([variant] { return (Rand(1, 3), Rand(1, 3)) == variant; });
}
void Seed_Weapon_Variant(int32_t variant) {
    Seed_Where([variant] { return Rand(1, 3) == variant; });
}

TEST(ApplyBonus, FactorsOnConditionAndValue) {
    Seed_Other_Variant(1);
    TItem helm = Enchantable(IC_HELM, "Helm");
    ApplyBonus(helm, 2);
    EXPECT_EQ(helm.Description, "Finely made Helm");
    EXPECT_EQ(helm.CondMax, 139);
    EXPECT_EQ(helm.CondCurrent, 100);
    EXPECT_EQ(helm.Value, 100);  // level 2: a factor of 1

    Seed_Other_Variant(2);
    TItem shield = Enchantable(IC_SHIELD, "Shield");
    shield.CondMax = 333;
    ApplyBonus(shield, 2);
    EXPECT_EQ(shield.Description, "Flimsy Shield");
    EXPECT_EQ(shield.CondMax, 199);
    EXPECT_EQ(shield.CondCurrent, 100);  // was below the new maximum
    Seed_Other_Variant(2);
    TItem whole = Enchantable(IC_SHIELD, "Buckler");
    ApplyBonus(whole, 2);
    EXPECT_EQ(whole.CondMax, 60);
    EXPECT_EQ(whole.CondCurrent, 60);  // never above the maximum
    EXPECT_EQ(whole.NET_VALUE(), 100);

    Seed_Other_Variant(3);
    TItem boots = Enchantable(IC_BOOTS, "Boots");
    ApplyBonus(boots, 2);
    EXPECT_EQ(boots.Description, "Fancy Boots");
    EXPECT_EQ(boots.Value, 129);

    Seed_Other_Variant(1);
    TItem torso = Enchantable(IC_TORSO, "Mail");
    torso.CondMax = 333;
    ApplyBonus(torso, 5);
    EXPECT_EQ(torso.Description, "Ruby-encrusted Mail");
    EXPECT_EQ(torso.CondMax, 499);
    EXPECT_EQ(torso.Bonus[0], 38);
    EXPECT_EQ(torso.BonusVal[0], 2);
    EXPECT_EQ(torso.Bonus[1], 8);  // entries not named keep the master's
    EXPECT_EQ(torso.Value, 250);
}

TEST(ApplyBonus, WeaponOutcomes) {
    struct Case {
        int32_t level, variant, skill;
        const char* name;
        const char* result;
        std::array<int32_t, 3> bonus, amount;
    };
    const Case cases[] = {
        {3, 3, 20, "Club", "Prime Club", {9, 8, 7}, {1, 2, 3}},  // no weapon-skill bonus
        {6, 3, SKILL_WEAPON_SWORD, "Sword", "Hero's Sword", {37, 34, 7}, {1, 2, 3}},
        {10, 3, SKILL_WEAPON_PIERCING, "Dagger", "Dagger of Divinity", {37, 36, 32}, {5, 5, 5}},
        {4, 1, SKILL_WEAPON_BLUDGEONING, "Mace", "Dreadful Mace +1", {36, 37, 7}, {2, 1, 3}},
        {9, 3, SKILL_WEAPON_CLEAVING, "Axe", "Apocalyptic Axe", {49, 36, 7}, {5, 3, 3}},
    };
    for (const Case& c : cases) {
        Seed_Weapon_Variant(c.variant);
        TItem w = Enchantable(IC_WEAPON, c.name, c.skill);
        ApplyBonus(w, c.level);
        EXPECT_EQ(w.Description, c.result);
        EXPECT_EQ(w.Bonus, c.bonus) << c.result;
        EXPECT_EQ(w.BonusVal, c.amount) << c.result;
        EXPECT_EQ(w.CondMax, 100) << c.result;
        EXPECT_EQ(w.Value, 100 * c.level / 2) << c.result;
    }
}

TEST(ApplyBonus, ByCategoryCells) {
    Seed_Other_Variant(3);
    TItem helm = Enchantable(IC_HELM, "Helm");
    ApplyBonus(helm, 9);
    EXPECT_EQ(helm.Description, "Epic Intellectus Helm");
    EXPECT_EQ(helm.Bonus, (std::array<int32_t, 3>{5, 6, 8}));
    EXPECT_EQ(helm.BonusVal, (std::array<int32_t, 3>{4, 4, 4}));

    Seed_Other_Variant(3);
    TItem belt = Enchantable(IC_BELT, "Belt");
    ApplyBonus(belt, 5);
    EXPECT_EQ(belt.Description, "Belt of the Cat");

    // Arrows have no entry in a by-category cell: only the level factor.
    Seed_Other_Variant(3);
    TItem arrows = Enchantable(IC_QUIVER, "Arrows");
    ApplyBonus(arrows, 3);
    EXPECT_EQ(arrows.Description, "Arrows");
    EXPECT_EQ(arrows.Bonus, (std::array<int32_t, 3>{9, 8, 7}));
    EXPECT_EQ(arrows.Value, 150);
}

TEST(ApplyBonus, DrawsAndLevelsWithoutRows) {
    // No material: no draw, no change.
    SeedRnd(9);
    int32_t next = Next_Draw();
    TItem plain = Enchantable(IC_HELM, "Helm");
    plain.MaterialType = 0;
    ApplyBonus(plain, 10);
    EXPECT_EQ(plain.Value, 100);
    EXPECT_EQ(Next_Draw(), next);

    // Level 1: one draw for a weapon, two for anything else; nothing changes.
    for (int32_t category : {IC_WEAPON, IC_HELM}) {
        SeedRnd(9);
        TItem item = Enchantable(category, "Thing");
        ApplyBonus(item, 1);
        EXPECT_EQ(item.Description, "Thing");
        EXPECT_EQ(item.Value, 100);
        const int32_t after = Next_Draw();
        SeedRnd(9);
        Rand(1, 3);
        if (category != IC_WEAPON) Rand(1, 3);
        EXPECT_EQ(after, Next_Draw()) << category;
    }

    // A level without a row still multiplies the value.
    TItem big = Enchantable(IC_WEAPON, "Sword");
    ApplyBonus(big, 11);
    EXPECT_EQ(big.Description, "Sword");
    EXPECT_EQ(big.Value, 550);
    TItem small = Enchantable(IC_WEAPON, "Knife");
    small.Value = 15;
    Seed_Weapon_Variant(2);
    ApplyBonus(small, 3);
    EXPECT_EQ(small.Description, "Keen Knife");
    EXPECT_EQ(small.Value, 22);

    Seed_Other_Variant(3);
    TItem fire = Enchantable(IC_CLOAK, "Cloak");
    ApplyBonus(fire, 4);
    EXPECT_EQ(fire.Description, "Fireproof Cloak");
    EXPECT_EQ(fire.Bonus, (std::array<int32_t, 3>{9, 8, 7}));
    EXPECT_EQ(fire.Value, 200);
}

// ---- The item makers --------------------------------------------------------------------------

class Forging : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Clear_Master_Items();
        Master_Item[0] = std::make_shared<TItem>();
    }
    void TearDown() override { Reset_Game_State(); }

    // Puts the table's lines in slots 1 up.
    void Table(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            auto item = std::make_shared<TItem>();
            Item_From_Line(line, *item);
            Master_Item[++TOTAL_ITEMS] = item;
        }
    }
};

constexpr const char* SWORD = "1,0,Sword,3.0,25,400,2,1,5,40,0,4,0,0,0,0,0,0,0,";
constexpr const char* ARROWS = "2,0,Arrows,0.1,22,0,0,2,6,1,1,1,0,0,0,0,0,0,0,";
constexpr const char* PICKS = "20,0,Lock Pick,0.1,0,0,0,1,7,5,1,0,0,0,0,0,0,0,0,";
constexpr const char* WAND = "13,0,Wand of Sparks,0.5,0,12,0,3,8,90,0,0,0,0,0,0,0,0,0,";
constexpr const char* GOLD = "25,0,Small Gold (1-9),0,0,0,0,1,81,0,1,0,0,0,0,0,0,0,0,";
constexpr const char* SKIN = "24,0,Waterskin,1.0,0,9,0,1,9,8,0,0,0,0,0,0,0,0,0,";
constexpr const char* BREAD = "23,0,Bread,0.5,0,0,0,1,3,2,1,0,0,0,0,0,0,0,0,";

TEST_F(Forging, SeededWeaponReplaysItsDraws) {
    Table({SWORD});  // the only entry, rarity 1
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        auto made = Forge_Weapon(1, 0, DEGRADES);
        const int32_t after = RndSeed();
        // The same draws by hand: rule chance (one rule on), starting rarity, one index draw per
        // try (a start of 2 misses once, then lowers to 1), the grade, the bonus chance, a bonus
        // when it comes up. A sword has no stack size.
        SeedRnd(seed);
        const int32_t level = Rand(1, 20) <= 1 ? 2 : 1;
        const int32_t start = std::clamp(Rand(level - 2, level), 1, 10);
        for (int32_t t = 0; t < start; ++t) Rand(1, TOTAL_ITEMS);
        TItem expected = *TItem::Copy_Master(1);
        Apply_Material(expected, 1, DEGRADES);
        if (Rand(1, 11) == 1) ApplyBonus(expected, 1);
        EXPECT_EQ(made->Description, expected.Description) << seed;
        EXPECT_EQ(made->CondMax, expected.CondMax) << seed;
        EXPECT_EQ(made->CondCurrent, expected.CondCurrent) << seed;
        EXPECT_EQ(made->Value, expected.Value) << seed;
        EXPECT_EQ(made->Bonus, expected.Bonus) << seed;
        EXPECT_EQ(after, RndSeed()) << seed;
    }
}

TEST_F(Forging, TheRuleChanceRaisesTheLevelByTheRuleCount) {
    // A lock pick of rarity 1 alone: the search takes one draw per rarity from the start down to
    // 1, so the draws show the level. All four rules on: 1 to 4 of 15 raise it; none: never, but
    // the draw is made.
    Table({PICKS});
    int32_t raised = 0;
    for (int32_t rules : {0x1E, 0}) {
        for (int32_t seed = 1; seed <= 60; ++seed) {
            SeedRnd(seed);
            const bool up = Rand(1, 15) <= (rules != 0 ? 4 : 0);
            raised += up ? 1 : 0;
            const int32_t level = 3 + (up ? 1 : 0);
            const int32_t start = std::clamp(Rand(level - 2, level), 1, 10);
            for (int32_t t = 0; t < start; ++t) Rand(1, 1);
            const int32_t picks = Rand(1, 3);
            const int32_t after = RndSeed();
            SeedRnd(seed);
            EXPECT_EQ(Forge_Misc(3, 0, rules)->Quantity, picks) << seed;
            EXPECT_EQ(RndSeed(), after) << rules << " " << seed;
        }
    }
    EXPECT_GT(raised, 0);
}

TEST_F(Forging, AHitOnTheLastTryHandsOnTheLoweredRarity) {
    // Entry 1 a metal sword of rarity 2, entry 2 bread. Starting at 2, the first draw misses and
    // the second, the table's size, hits: the rarity is lowered to 1 as it hits.
    Table({"1,0,Sword,3.0,25,400,2,2,5,40,0,4,0,0,0,0,0,0,0,", BREAD});
    Seed_Where([] {
        Rand(1, 20);
        if (Rand(0, 2) != 2 || Rand(1, 2) != 2 || Rand(1, 2) != 1) return false;
        const double r = RndReal();  // the grade draw at level 1 (0 or 1) or 2 (1 or 2)
        return r >= 0.5 && Rand(1, 8) != 1;
    });
    auto made = Forge_Weapon(2, 0, 0);
    EXPECT_EQ(made->Description.rfind("Copper ", 0), 0u) << made->Description;  // graded at 1
}

TEST_F(Forging, StackSizesForMerchantsAndContainers) {
    Table({ARROWS});
    for (int32_t seed = 1; seed <= 30; ++seed) {
        SeedRnd(seed);
        // From level 4 the search starts at rarity 2 or above and finds the arrows at 2.
        auto stock = Forge_Weapon(4, 1, 0);
        EXPECT_EQ(stock->Description, "Arrows");
        EXPECT_TRUE(stock->Quantity == 16 || stock->Quantity == 24 || stock->Quantity == 32) << stock->Quantity;
        auto loot = Forge_Weapon(4, 0, 0);
        EXPECT_GE(loot->Quantity, 8);
        EXPECT_LE(loot->Quantity, 18);
    }
}

TEST_F(Forging, RefusedSearchesGiveABlankItem) {
    Table({BREAD, "1,0,Halberd,9.0,23,400,0,5,5,40,0,9,0,0,0,0,0,0,0,"});
    ::testing::internal::CaptureStderr();
    auto none = Forge_Magick(3, 0);     // no magick at all
    auto high = Forge_Weapon(1, 0, 0);  // only a weapon of rarity 5
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(none->Description.empty());
    EXPECT_TRUE(high->Description.empty());
    EXPECT_NE(err.find("Forge_Magick"), std::string::npos) << err;
    EXPECT_NE(err.find("Forge_Weapon"), std::string::npos) << err;
    // A merchant's miscellaneous stock takes priced entries only.
    Table({"19,0,Pebble,0.1,0,0,0,1,1,0,1,0,0,0,0,0,0,0,0,"});
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Forge_Misc(1, 1, 0)->Description.empty());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Forge_Misc(1, 0, 0)->Description, "Pebble");
    // The search never ends on its own for the weapon: it gives up once it passes rarity 5.
    SeedRnd(3);
    ::testing::internal::CaptureStderr();
    auto from_top = Forge_Weapon(12, 0, 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(from_top->Description.empty() || from_top->Description.find("Halberd") != std::string::npos);
}

TEST_F(Forging, NamedItems) {
    Table({SWORD, PICKS, WAND, GOLD, SKIN});
    EXPECT_TRUE(Forge_Specific("rAnDoM", DEGRADES, 3)->Description.empty());
    EXPECT_EQ(Forge_Specific("Empty", DEGRADES, 3)->Quantity, 0);

    ::testing::internal::CaptureStderr();
    auto widget = Forge_Specific("Randomness", DEGRADES, 3);
    // A name the table lacks (a table cut short, a misspelling) is told, naming the table.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "No item named \"Randomness\" in the item table " + DATpath +
                                                            "general_items.csv: a placeholder stands in for it\n");
    EXPECT_EQ(widget->Description, "Widget (Randomness)");
    EXPECT_EQ(widget->Item_Category, IC_MISC);
    EXPECT_EQ(widget->Combinable, 1);
    EXPECT_EQ(widget->Weight, 0.1f);
    EXPECT_EQ(widget->CondMax, 1);
    EXPECT_EQ(widget->CondCurrent, 0);
    EXPECT_EQ(widget->Icon, 99);
    EXPECT_EQ(widget->Value, 1);
    EXPECT_EQ(widget->Quantity, 0);
    EXPECT_EQ(Forge_Specific("Steel Sword", DEGRADES, 3)->Description, "Widget (Steel Sword)");

    for (int32_t seed = 1; seed <= 20; ++seed) {
        SeedRnd(seed);
        auto sword = Forge_Specific("Sword", DEGRADES, 4);
        EXPECT_GT(sword->CondMax, 0);
        EXPECT_EQ(sword->CondCurrent, sword->CondMax);  // full, whatever wear was drawn
        auto picks = Forge_Specific("Lock Pick", DEGRADES, 0);
        EXPECT_GE(picks->Quantity, 2);
        EXPECT_LE(picks->Quantity, 4);
        auto skin = Forge_Specific("Waterskin", 0, 0);
        EXPECT_EQ(skin->CondMax, 9);  // a waterskin keeps its charge rule
        EXPECT_EQ(skin->CondCurrent, 9);
        EXPECT_EQ(skin->Weight, 5.5f);
    }
    auto wand = Forge_Specific("Wand of Sparks", 0, 0);
    EXPECT_EQ(wand->CondMax, 0);
    EXPECT_EQ(wand->CondCurrent, 12);
    auto sword = Forge_Specific("Sword", 0, 4);
    EXPECT_EQ(sword->CondMax, 0);
}

TEST_F(Forging, GoldPiles) {
    Table({GOLD});
    Seed_Where([] { return Rand(1, 9) == 1; });
    auto one = Forge_Specific("Small Gold (1-9)", DEGRADES, 1);
    EXPECT_EQ(one->Description, "1 Gold Pieces");
    EXPECT_EQ(one->Value, 1);
    EXPECT_EQ(one->Icon, 81);
    Seed_Where([] { return Rand(1, 9) == 7; });
    auto seven = Forge_Specific("Small Gold (1-9)", DEGRADES, 1);
    EXPECT_EQ(seven->Description, "7 Gold Pieces");
    EXPECT_EQ(seven->Icon, 82);
}

TEST_F(Forging, NamedItemsDrawInOrder) {
    // Category draw, thrown-weapon draw, name draw, then the material's draws; the name decides a
    // thrown Demon Oil's quantity. Arrows: (1d12 + 35) / Rarity. Gold piles: amount and icon.
    Table({"1,0,Demon Oil I,1.0,26,10,2,2,5,40,1,0,0,0,0,0,0,0,0,", "2,0,Bodkins,0.1,22,0,0,4,6,1,1,1,0,0,0,0,0,0,0,",
           "25,0,Medium Gold (9-29),0,0,0,0,3,0,0,1,0,0,0,0,0,0,0,0,",
           "25,0,Large Gold (30-99),0,0,0,0,3,0,0,1,0,0,0,0,0,0,0,0,",
           "25,0,Huge Gold (100-400),0,0,0,0,3,0,0,1,0,0,0,0,0,0,0,0,"});
    for (int32_t seed = 1; seed <= 25; ++seed) {
        SeedRnd(seed);
        Rand(9, 18);  // thrown: (20 - 2) / 2 to 20 - 2
        const int32_t oil = Rand(2, 4);
        const int32_t grade = std::clamp(Rand(2, 3) + (Rand(1, 8) == 1 ? 1 : 0), 1, 10);
        const int32_t w = Rand(1, 3);
        if (w != 3) Rnd(0.3, 0.99);
        const int32_t after_oil = RndDraw();
        SeedRnd(seed);
        auto flask = Forge_Specific("Demon Oil I", DEGRADES, 3);
        EXPECT_EQ(flask->Quantity, oil) << seed;
        EXPECT_EQ(flask->Description, std::string(grade == 2   ? "Bronze "
                                                  : grade == 3 ? "Iron "
                                                               : "Steel ") +
                                          "Demon Oil I")
            << seed;
        EXPECT_EQ(flask->CondMax, 0);  // thrown
        EXPECT_EQ(RndDraw(), after_oil) << seed;

        SeedRnd(seed);
        const int32_t bodkins = (Rand(1, 12) + 35) / 4;
        SeedRnd(seed);
        EXPECT_EQ(Forge_Specific("Bodkins", 0, 1)->Quantity, bodkins) << seed;

        const struct {
            const char* name;
            int32_t low, high, icon;
        } piles[] = {
            {"Medium Gold (9-29)", 1, 20, 82}, {"Large Gold (30-99)", 1, 70, 83}, {"Huge Gold (100-400)", 1, 300, 84}};
        for (const auto& p : piles) {
            SeedRnd(seed);
            const int32_t g = Rand(p.low, p.high) + (p.icon == 82 ? 8 : p.icon == 83 ? 29 : 99);
            SeedRnd(seed);
            auto pile = Forge_Specific(p.name, DEGRADES, 1);
            EXPECT_EQ(pile->Value, g) << p.name;
            EXPECT_EQ(pile->Description, std::to_string(g) + " Gold Pieces");
            EXPECT_EQ(pile->Icon, p.icon);
            EXPECT_EQ(pile->Rarity, 1);
        }
    }
}

TEST_F(Forging, MiscAndMagickFinishing) {
    Table({PICKS, SKIN, "14,0,Light,0.1,0,0,0,1,4,10,0,0,0,0,0,0,0,0,0,",
           "22,0,Torch,1.0,0,0,0,1,2,1,1,0,0,0,0,0,0,0,0,"});
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        auto misc = Forge_Misc(1, 1, 0);
        if (misc->Item_Category == IC_LOCKPICK) {
            EXPECT_GE(misc->Quantity, 1);
            EXPECT_LE(misc->Quantity, 3);
        } else if (misc->Item_Category == IC_WATERSKIN) {
            EXPECT_EQ(misc->Weight, 1.0f + 0.5f * float(misc->CondCurrent));
            EXPECT_GE(misc->CondCurrent, 2);
        } else {
            ASSERT_EQ(misc->Item_Category, IC_TORCH);
            EXPECT_GE(misc->Quantity, 5);
        }
    }
    EXPECT_EQ(Forge_Magick(1, 0)->Description, "Scroll of Light");
}

}  // namespace

namespace {

// The sample world's table serves every maker at every level, and names every item it holds.
TEST_F(Forging, SampleTableServesEveryMaker) {
    TSampleWorldPaths paths;
    Load_Master_Items();
    SeedRnd(1234);
    ::testing::internal::CaptureStderr();
    for (int32_t level = 0; level <= 12; ++level) {
        for (int32_t stock : {0, 1}) {
            const int32_t rules = level % 2 == 0 ? 0x1E : DEGRADES;
            for (const auto& item :
                 {Forge_Weapon(level, stock, rules), Forge_Armor(level, rules), Forge_Alchemy(level, stock),
                  Forge_Book(level, stock, rules), Forge_Food(level, stock, rules), Forge_Misc(level, stock, rules),
                  Forge_Magick(level, rules)})
                EXPECT_FALSE(item->Description.empty()) << "level " << level;
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i) {
        const std::string& name = Master_Item[i]->Description;
        if (name.empty()) continue;
        auto made = Forge_Specific(name, DEGRADES, 3);
        EXPECT_EQ(made->Description.find("Widget ("), std::string::npos) << name;
    }
}

}  // namespace
