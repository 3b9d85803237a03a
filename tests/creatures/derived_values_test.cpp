/*
 * Tests Update_Stats, which recomputes a player's derived values from attributes, skills, items in
 * inventory slots, effects, FLAG bits and the global Sys state. Every test starts from a fresh
 * player built by SetUp, places items with Put, sets the inputs, calls Update_Stats and checks the
 * BASE_ and NET_ fields, burden and penalty bits, Sys.Challenges bits and logged messages.
 * Update_Stats is often called twice in a row so a test can show that a warning is logged once.
 * TearDown resets the global state again so nothing carries into other tests. The last test checks
 * TItem::Skill_Level_Req on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

// Attribute and skill ids used below.
constexpr size_t STR = 1, DEX = 2, END = 3, SPD = 4;

class DerivedValuesTest : public ::testing::Test {
protected:
    // Resetting before the player is made keeps earlier globals out; p is a raw view of the object
    // the global Player owns, so it stays valid until the next SetUp replaces Player.
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Test_Inventory();
        p = Player.get();
        // Strong enough to carry anything the tests put in the pack.
        p->ATTRIBUTE[STR] = 50;
    }
    void TearDown() override { Reset_Game_State(); }

    // Replaces whatever the slot held and returns the same shared item, so a test can change its
    // fields afterwards and Update_Stats sees the change.
    static std::shared_ptr<TItem> Put(size_t slot, const std::string& name, int32_t skill_req = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Skill_Req = skill_req;
        PInv->Item[slot] = item;
        return item;
    }
    // Counts exact matches over the whole log, so a warning repeated by a second Update_Stats
    // shows up as a count of 2.
    static int32_t Messages(const std::string& text) {
        int32_t n = 0;
        for (const auto& line : Message_List)
            if (line->TextLine == text) ++n;
        return n;
    }
    int32_t Flag(int32_t bit) const { return CheckBit(p->FLAG, bit); }

    TEntity* p = nullptr;
};

TEST_F(DerivedValuesTest, WorkedExampleWithASword) {
    // The braces replace the whole attribute array, so SetUp's Strength 50 is overwritten here.
    p->ATTRIBUTE = {0, 14, 12, 0, 10, 0, 0, 0, 11};
    p->SKILL[25] = 8;
    auto sword = Put(86, "Sword", 25);
    sword->Base_Damage = 6;
    // Skill 8 is above 7, which the tier test maps to 6 tiers, so the grade 3 requirement is met;
    // that is why FLAG stays 0 below.
    ASSERT_EQ(sword->Skill_Level_Req(), 3);
    Update_Stats(*p);
    EXPECT_EQ(p->BASE_DAMAGE, 16);
    EXPECT_EQ(p->NET_DAMAGE, 16);
    EXPECT_EQ(p->BASE_TOHIT, 10);
    EXPECT_EQ(p->NET_TOHIT, 10);
    EXPECT_EQ(p->BASE_AR, 4);
    EXPECT_EQ(p->NET_AR, 4);
    EXPECT_EQ(p->Range, 70);
    EXPECT_EQ(p->Attack_Damage_Type, 5);
    EXPECT_EQ(p->FLAG, 0);
    // The maximum is above Strength 14 × 4 = 56 because the other attributes here are not all 0.
    EXPECT_FLOAT_EQ(p->Maximum_Weight, 78.0f);
}

// One player is reused across the loop; each Update_Stats recomputes from the inputs, so an
// earlier skill value leaves nothing behind.
TEST_F(DerivedValuesTest, TierCountFollowsTheWeaponSkill) {
    p->ATTRIBUTE[STR] = 100;  // Dexterity and Concentration 0: to-hit is the tier count alone
    Put(86, "Club", 21);
    for (auto [skill, tiers] :
         {std::pair{0, 0}, {-3, 0}, {1, 1}, {6, 5}, {7, 6}, {14, 9}, {57, 17}, {58, 18}, {200, 18}}) {
        p->SKILL[21] = skill;
        Update_Stats(*p);
        EXPECT_EQ(p->BASE_TOHIT, tiers) << "skill " << skill;
    }
}

TEST_F(DerivedValuesTest, CombatModesRoundSinglePrecisionProducts) {
    struct Case {
        int32_t mode, unarmed, damage, tohit;
    };
    // Strength 50 and Dexterity 50 give base damage and to-hit 10, plus half the unarmed skill.
    for (const Case& c :
         {Case{0, 0, 10, 10}, Case{1, 0, 13, 7}, Case{2, 0, 7, 13}, Case{1, 70, 58, 32}, Case{2, 70, 32, 58}}) {
        // The products are taken in float: 45 × 0.7f lands exactly on 31.5 and rounds up to 32,
        // while 45 × 1.3f stays just under 58.5 and rounds to 58.
        Sys.CombatMode = c.mode;
        p->ATTRIBUTE[DEX] = 50;
        p->SKILL[20] = c.unarmed;
        Update_Stats(*p);
        EXPECT_EQ(p->NET_DAMAGE, c.damage) << "mode " << c.mode << " unarmed " << c.unarmed;
        EXPECT_EQ(p->NET_TOHIT, c.tohit) << "mode " << c.mode << " unarmed " << c.unarmed;
    }
}

TEST_F(DerivedValuesTest, BaseResistancesByAttributeMean) {
    // h is the shared value of Strength and Endurance: 0 gives -3, and from 160 upward the result
    // is held at 99.
    for (auto [h, resist] :
         {std::pair{0, -3}, {10, 22}, {25, 49}, {26, 51}, {50, 75}, {100, 94}, {159, 98}, {160, 99}, {400, 99}}) {
        p->ATTRIBUTE[STR] = h;
        p->ATTRIBUTE[END] = h;
        Update_Stats(*p);
        EXPECT_EQ(p->NET_TOX_RESIST, resist) << "h " << h;
    }
    // Medicine adds to the toxin and disease resistances, which stay at 99 or below.
    p->SKILL[12] = 7;
    // Medicine 7 adds 7: 75 becomes 82 at h 50, and 94 + 7 = 101 is cut back to 99 at h 100.
    for (auto [h, resist] : {std::pair{50, 82}, {100, 99}}) {
        p->ATTRIBUTE[STR] = h;
        p->ATTRIBUTE[END] = h;
        Update_Stats(*p);
        EXPECT_EQ(p->NET_TOX_RESIST, resist) << "h " << h;
    }
}

TEST_F(DerivedValuesTest, ItemBonusesComeAfterConditionsAndResistances) {
    p->ATTRIBUTE = {0, 20, 20, 20, 20, 20, 20, 20, 20};
    SetBit(p->FLAG, EFLAG_BLOODBOIL);
    SetBit(p->FLAG, EFLAG_CURSED);
    auto ring = Put(90, "Ring");
    ring->Bonus = {1, 20, 0};  // Strength, Meditation
    ring->BonusVal = {6, 5, 0};
    // Bloodboil and Cursed both reduce Strength, while Dexterity shows only the curse: 20 × 0.6 =
    // 12.
    Update_Stats(*p);
    EXPECT_EQ(p->NET_ATT[STR], 6 + 6);  // 20 x 0.5 = 10, x 0.6 = 6, then the ring's 6
    EXPECT_EQ(p->NET_ATT[DEX], 12);
    // The ring's Meditation reaches NET_SKILL[13] but only after the elemental resistance has been
    // computed.
    EXPECT_EQ(p->NET_SKILL[13], 5);
    EXPECT_EQ(p->NET_ELM_RESIST, 26);  // h 12 from attributes alone, no Meditation yet
}

TEST_F(DerivedValuesTest, ResistanceHeldAt99ByItemsRisesUnderGreatProtection) {
    auto amulet = Put(84, "Amulet");
    amulet->Bonus = {44, 0, 0};
    amulet->BonusVal = {200, 0, 0};
    // A magic bonus of 200 is held at 99, and FLAG_BONUS_R3 records that items reached the cap.
    Update_Stats(*p);
    EXPECT_EQ(p->NET_MAG_RESIST, 99);
    EXPECT_EQ(p->FLAG_BONUS_R3, 1);
    // Great Protection raises both the magic and the elemental resistance to 119, that is 99 plus
    // 20.
    p->Effect[26] = 3;
    Update_Stats(*p);
    EXPECT_EQ(p->NET_MAG_RESIST, 119);
    EXPECT_EQ(p->NET_ELM_RESIST, 119);
}

TEST_F(DerivedValuesTest, BurdenBitsByLoad) {
    struct Case {
        int32_t strength;
        float load;
        int32_t encumbered, overburdened;
    };
    // Concentration 0: the maximum is Strength x 4.
    for (const Case& c : {Case{25, 0.0f, 0, 0}, Case{25, 88.9f, 0, 0}, Case{25, 89.0f, 1, 0}, Case{25, 99.9f, 1, 0},
                          Case{25, 100.0f, 0, 1}, Case{25, 150.0f, 0, 1}, Case{0, 0.0f, 0, 1}, Case{0, 5.0f, 0, 1}}) {
        p->ATTRIBUTE[STR] = c.strength;
        // The same slot is overwritten each time, so loads do not add up across cases.
        Put(10, "Anvil")->Weight = c.load;
        Update_Stats(*p);
        EXPECT_EQ(Flag(EFLAG_ENCUMBERED), c.encumbered) << c.strength << " " << c.load;
        EXPECT_EQ(Flag(EFLAG_OVERBURDENED), c.overburdened) << c.strength << " " << c.load;
    }
}

TEST_F(DerivedValuesTest, LoadCountsStacksWaterskinsTorchesAndTheHeldItem) {
    p->ATTRIBUTE[STR] = 25;
    auto arrows = Put(1, "Arrows");
    arrows->Weight = 0.5f;
    arrows->Quantity = 100;  // 50
    auto skin = Put(95, "Waterskin");
    // Category 24 makes Update_Stats set the waterskin's own Weight from its condition; the check
    // on skin->Weight below reads that value back.
    skin->Item_Category = 24;
    skin->CondCurrent = 4;  // 1 + 0.5 x 4 = 3
    Held_Item = std::make_shared<TItem>();
    Held_Item->Weight = 10.0f;
    Held_Item->Quantity = 3;  // 30
    // The total is 50 + 3 + 30 + 6 = 89.
    PInv->Torches = 30;       // 6
    Update_Stats(*p);
    EXPECT_FLOAT_EQ(skin->Weight, 3.0f);
    EXPECT_FLOAT_EQ(p->Current_Weight, 89.0f);
    EXPECT_EQ(Flag(EFLAG_ENCUMBERED), 1);  // exactly 89 per cent of 100
}

TEST_F(DerivedValuesTest, BurdenCutsToHitAndDamage) {
    p->ATTRIBUTE[DEX] = 50;  // damage and to-hit 10; maximum 200
    // With Strength 50 the maximum is 200: 180 is 90 per cent (encumbered, 10 becomes 8) and 200
    // is overburdened (10 becomes 6).
    for (auto [load, value] : {std::pair{0.0f, 10}, {180.0f, 8}, {200.0f, 6}}) {
        Put(1, "Stone")->Weight = load;
        Update_Stats(*p);
        EXPECT_EQ(p->NET_DAMAGE, value) << load;
        EXPECT_EQ(p->NET_TOHIT, value) << load;
    }
}

TEST_F(DerivedValuesTest, SkillPenalties) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int32_t bits;  // expected FLAG bits 12 to 15, as a mask
        int32_t base_ar, tohit, damage;
    };
    // The slot chooses where the armour is worn and skill_req chooses the armour skill it is
    // checked against; 4 and 5 give separate penalty bits here, and 6 is the shield.
    auto armour = [](size_t slot, int32_t skill_req, int32_t ar) { Put(slot, "Armour", skill_req)->Base_AR = ar; };
    const int32_t b12 = 1 << 12, b13 = 1 << 13, b14 = 1 << 14, b15 = 1 << 15;
    // Base: Dexterity 50 and Speed 0 give armour 10, to-hit 10 and damage 10 unarmed.
    const Case cases[] = {
        {"nothing worn", [] {}, 0, 10, 10, 10},
        {"light armour above skill", [&] { armour(85, 4, 3); }, b13, 6, 10, 10},
        {"light armour within skill",
         [&] {
             armour(85, 4, 3);
             Player->SKILL[4] = 3;
         },
         0, 10, 10, 10},
        {"light armour on Speed 50",
         [&] {
             armour(82, 4, 3);
             Player->ATTRIBUTE[SPD] = 50;
         },
         b13, 13, 10, 20},
        {"heavy armour above skill", [&] { armour(89, 5, 4); }, b14, 4, 10, 10},
        {"both armour kinds",
         [&] {
             armour(85, 4, 3);
             armour(93, 5, 4);
             Player->ATTRIBUTE[SPD] = 50;
         },
         b13 | b14, 5, 10, 20},
        {"shield without skill", [&] { armour(92, 6, 1); }, b15, 10, 6, 10},
        {"shield with skill",
         [&] {
             armour(92, 6, 1);
             Player->SKILL[6] = 1;
         },
         0, 10, 10, 10},
        {"weapon above skill",
         [] {
             Put(86, "Mace", 21)->Base_Damage = 10;  // grade 5
             Player->SKILL[21] = 4;                  // 4 tiers
         },
         b12, 10, 10, 18},  // to-hit 14 x 0.75, damage (10 + 4 + 10) x 0.75
        {"wand never above skill",
         [] {
             auto wand = Put(86, "Wand", 21);
             // Category 13 never raises the weapon penalty bit even with no skill, and the full 10
             // + 10 damage stands.
             wand->Item_Category = 13;
             wand->Base_Damage = 10;
         },
         0, 10, 10, 20},
    };
    for (const Case& c : cases) {
        // SetUp is called again by hand, so each case starts from a new player with no items,
        // Speed 0 and Strength 50 before its own setup runs.
        SetUp();
        p->ATTRIBUTE[DEX] = 50;
        c.setup();
        Update_Stats(*p);
        EXPECT_EQ(p->FLAG & (b12 | b13 | b14 | b15), c.bits) << c.name;
        EXPECT_EQ(p->BASE_AR, c.base_ar) << c.name;
        EXPECT_EQ(p->NET_TOHIT, c.tohit) << c.name;
        EXPECT_EQ(p->NET_DAMAGE, c.damage) << c.name;
    }
}

TEST_F(DerivedValuesTest, ReachAndDamageTypeByWeapon) {
    p->ATTRIBUTE[SPD] = 7;
    struct Case {
        int32_t skill_req, category, range, type;
    };
    for (const Case& c : {Case{0, 0, 70, 2}, Case{22, 0, 600, 1}, Case{26, 0, 224, 2}, Case{24, 0, 70, 4},
                          Case{23, 0, 70, 3}, Case{21, 13, 600, 2}}) {
        Put(86, "Weapon", c.skill_req)->Item_Category = c.category;
        Update_Stats(*p);
        EXPECT_EQ(p->Range, c.range) << c.skill_req;
        EXPECT_EQ(p->Attack_Damage_Type, c.type) << c.skill_req;
    }
}

TEST_F(DerivedValuesTest, QuiverCombatBonusesServeOnlyABow) {
    auto quiver = Put(81, "Quiver");
    quiver->Base_Damage = 3;
    quiver->Bonus = {36, 37, 30};  // to-hit, bonus damage, bow skill
    quiver->BonusVal = {4, 2, 1};
    Put(86, "Sword", 25);
    // The quiver's skill bonus reaches the bow skill even with a sword, but its to-hit, bonus
    // damage and Base_Damage count only once a bow is held.
    Update_Stats(*p);
    EXPECT_EQ(p->NET_SKILL[22], 1);
    EXPECT_EQ(p->BONUS_DAMAGE, 0);
    EXPECT_EQ(p->NET_TOHIT, 0);
    Put(86, "Bow", 22);
    Update_Stats(*p);
    EXPECT_EQ(p->BONUS_DAMAGE, 2);
    EXPECT_EQ(p->NET_TOHIT, 1 + 4);  // one tier of bow skill
    EXPECT_EQ(p->BASE_DAMAGE, 1 + 3);
}

TEST_F(DerivedValuesTest, WornWeaponFallsApartOnlyUnderDegradingEquipment) {
    auto make = [] {
        auto sword = Put(86, "Rusty Sword", 25);
        sword->Base_Damage = 6;
        // CondCurrent is left at its default, so the sword is worn out against CondMax 10.
        sword->CondMax = 10;
    };
    make();
    Update_Stats(*p);
    EXPECT_EQ(p->BASE_DAMAGE, 10 + 6);  // no rule: it stays, with its full damage
    // Sys.Rules bit 2 turns degrading equipment on: the worn weapon is removed and the message is
    // logged, and an Action of 5 is set to idle.
    SetBit(Sys.Rules, 2);
    p->Action = 5;
    Update_Stats(*p);
    EXPECT_TRUE(PInv->Item[SLOT_WEAPON]->Description.empty());
    EXPECT_EQ(Messages("Your Rusty Sword just fell apart!!"), 1);
    EXPECT_EQ(p->Action, ACTION_IDLE);
    EXPECT_EQ(p->BASE_DAMAGE, 10);

    // A step under way goes on: the step end sets the player idle, and an idle player in
    // mid-slide could start a second step from the old tile.
    make();
    p->Action = ACTION_WALK;
    p->Travel_Dir = FACING_E;
    Update_Stats(*p);
    EXPECT_EQ(Messages("Your Rusty Sword just fell apart!!"), 2);
    EXPECT_EQ(p->Action, ACTION_WALK);
}

TEST_F(DerivedValuesTest, WeaponWearScalesDamageAndWarnsOnce) {
    auto sword = Put(86, "Sword", 25);
    sword->Base_Damage = 10;
    sword->CondMax = 20;
    sword->CondCurrent = 1;  // wear 0.05: share FloatRound(0.5) = 1
    Update_Stats(*p);
    // The second call logs nothing new: Sys.Message[2] marks that the warning was given, and a
    // repaired weapon clears it below.
    Update_Stats(*p);
    EXPECT_EQ(p->BASE_DAMAGE, 10 + 1);
    EXPECT_EQ(Messages("Your weapon is nearly worn out!"), 1);
    sword->CondCurrent = 20;
    Update_Stats(*p);
    EXPECT_EQ(Sys.Message[2], 0);
    EXPECT_EQ(p->BASE_DAMAGE, 10 + 10);
}

TEST_F(DerivedValuesTest, ArmourRatingFromWornArmourAndEffects) {
    auto torso = Put(85, "Torso");
    torso->Base_AR = 8;
    torso->CondMax = 10;
    torso->CondCurrent = 5;
    auto cloak = Put(83, "Cloak");
    cloak->Base_AR = 2;
    cloak->CondMax = 10;
    cloak->CondCurrent = 10;  // wear 15 / 20: FloatRound(10 x 0.75) = 8
    // Bit 7 is Untouchable, which wearing any armour clears.
    Sys.Challenges = (1 << 7);
    Update_Stats(*p);
    EXPECT_EQ(p->NET_AR, 8);
    // Wear is taken over the summed condition: (5 + 10) / (10 + 10) = 0.75.
    EXPECT_FLOAT_EQ(p->Mean_Armor_Wear, 0.75f);
    EXPECT_EQ(CheckBit(Sys.Challenges, 7), 0);  // Untouchable gone with the first armour
    // Haste adds no armour; Leatherskin adds five points of it and of damage reduction.
    p->Effect[14] = 4;
    Update_Stats(*p);
    EXPECT_EQ(p->NET_AR, 8);
    p->Effect[17] = 4;
    Update_Stats(*p);
    EXPECT_EQ(p->NET_AR, 13);
    EXPECT_EQ(p->DamageRed, 5);
}

TEST_F(DerivedValuesTest, DamageReductionFromArmourSkills) {
    p->SKILL[4] = 10;
    p->SKILL[5] = 7;
    Put(82, "Helm", 4);   // 10 x 0.3 = 3
    Put(85, "Torso", 5);  // 7 x 0.5 = 3
    // Each share is truncated: 7 × 0.5 = 3.5 counts as 3, so the total is 3 + 3 + 2 = 8.
    Put(89, "Legs", 5);   // 7 x 0.3 = 2
    Update_Stats(*p);
    EXPECT_EQ(p->DamageRed, 8);
}

TEST_F(DerivedValuesTest, ParryMode) {
    // Mode 3 is Parry Mode; with skill 5 and a weapon that can parry, armour rises by 5.
    Sys.CombatMode = 3;
    p->SKILL[26] = 5;
    Update_Stats(*p);  // no weapon: no bonus, no notice
    EXPECT_EQ(p->NET_AR, 0);
    Put(86, "Flask of Fire", 26);
    Update_Stats(*p);
    // The second call adds no line, so each refusal message is logged once while it holds.
    Update_Stats(*p);
    EXPECT_EQ(Messages("You are in Parry Mode, but you cannot parry with this weapon. You will "
                       "receive no defense bonus from it."),
              1);
    EXPECT_EQ(p->NET_AR, 0);
    Put(86, "Dagger", 26);
    Update_Stats(*p);
    EXPECT_EQ(p->NET_AR, 5);
    // A weapon that can parry clears Sys.Message[1], so a later refusal is logged again.
    EXPECT_EQ(Sys.Message[1], 0);
    p->SKILL[26] = 0;
    Update_Stats(*p);
    EXPECT_EQ(Messages("You are in Parry Mode, but you are not skilled with this weapon. You will "
                       "receive no defense bonus from it."),
              1);
    EXPECT_EQ(p->NET_AR, 0);
}

TEST_F(DerivedValuesTest, WealthAndSkillChallenges) {
    auto gems = Put(5, "Gems");
    gems->Value = 10;
    gems->Combinable = 1;
    gems->Quantity = 100;
    // The gems add 10 × 100 = 1000 to the gold, so 79000 reaches the limit and 78999 does not; the
    // bit is cleared again when the sum falls below it.
    for (auto [gold, set] : {std::pair{78999, 0}, {79000, 1}, {78999, 0}}) {
        PInv->Gold = gold;
        Update_Stats(*p);
        EXPECT_EQ(CheckBit(Sys.Challenges, 10), set) << gold;
    }
    for (size_t i = 1; i <= 19; ++i) p->SKILL[i] = 5;
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(Sys.Challenges, 13), 0);
    // All twenty skills, 1 to 20, must be at 5 before bit 13 is set.
    p->SKILL[20] = 5;
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(Sys.Challenges, 13), 1);
}

TEST_F(DerivedValuesTest, RingOrAmuletFailsTrueWarrior) {
    Sys.Challenges = (1 << 3);
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(Sys.Challenges, 3), 1);
    // Bit 3 is True Warrior; wearing the ring in slot 91 clears it.
    Put(91, "Ring");
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(Sys.Challenges, 3), 0);
}

TEST_F(DerivedValuesTest, GravediggersAmuletKeepsAFlame) {
    Put(84, "Gravedigger's Amulet");
    Update_Stats(*p);
    // The amulet is recognised by its name; -1 marks the flame as the amulet's, so removing the
    // amulet clears only a flame with that value.
    EXPECT_EQ(p->Effect[12], -1);
    EXPECT_EQ(CheckBit(p->Light, 2), 1);
    PInv->Item[SLOT_AMULET] = std::make_shared<TItem>();
    Update_Stats(*p);
    EXPECT_EQ(p->Effect[12], 0);
    EXPECT_EQ(CheckBit(p->Light, 2), 0);
    p->Effect[12] = 6;  // a flame from the spell is left alone
    Update_Stats(*p);
    EXPECT_EQ(p->Effect[12], 6);
}

TEST_F(DerivedValuesTest, LanternAndRadiantItemsLight) {
    auto lantern = Put(92, "Lantern");
    lantern->CondCurrent = 3;
    auto boots = Put(93, "Boots");
    // Bonus 57 in any of the three places makes the item radiant and sets Light bit 5; the
    // lantern's bit 4 depends on its CondCurrent being above 0.
    boots->Bonus = {0, 0, 57};
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(p->Light, 4), 1);
    EXPECT_EQ(CheckBit(p->Light, 5), 1);
    lantern->CondCurrent = 0;
    boots->Bonus = {};
    Update_Stats(*p);
    EXPECT_EQ(CheckBit(p->Light, 4), 0);
    EXPECT_EQ(CheckBit(p->Light, 5), 0);
}

TEST_F(DerivedValuesTest, ConcussionMaximaAndHitPoints) {
    p->SKILL[7] = 9;
    SetBit(p->FLAG, EFLAG_CONCUSSION);
    p->GROSS_HP = 30;
    p->GROSS_MP = 12;
    p->Current_HP = 40;
    p->Current_MP = 5;
    auto belt = Put(87, "Belt");
    belt->Bonus = {45, 46, 15};
    belt->BonusVal = {5, 3, 2};
    Update_Stats(*p);
    // Concussion brings skill 7 down from 9 to 4 before the belt's 2 is added.
    EXPECT_EQ(p->NET_SKILL[7], 4 + 2);
    EXPECT_EQ(p->MAX_HP, 35);
    EXPECT_EQ(p->MAX_MP, 15);
    // The maxima are GROSS plus the belt's bonuses, 30 + 5 and 12 + 3; Current_HP 40 is cut to 35,
    // while Current_MP 5 is already below its maximum and stays.
    EXPECT_EQ(p->Current_HP, 35);
    EXPECT_EQ(p->Current_MP, 5);
}

// With a material type the grade comes from the material words in the name, and a plain name such
// as Staff gives 0. With MaterialType 0 it comes from the item's numbers: damage 7 with armour 2
// gives 3, and armour 6 alone gives 6.
TEST(ItemSkillGrade, MaterialWordsAndPlainItems) {
    TItem item;
    item.MaterialType = 2;
    item.Description = "Dwarven Steel Axe";
    EXPECT_EQ(item.Skill_Level_Req(), 4);
    item.MaterialType = 3;
    item.Description = "Studded Reptile Hide Vest";
    EXPECT_EQ(item.Skill_Level_Req(), 5);
    item.MaterialType = 1;
    item.Description = "Staff";
    EXPECT_EQ(item.Skill_Level_Req(), 0);
    item.MaterialType = 0;
    item.Base_Damage = 7;
    item.Base_AR = 2;
    EXPECT_EQ(item.Skill_Level_Req(), 3);
    item.Base_Damage = 0;
    item.Base_AR = 6;
    EXPECT_EQ(item.Skill_Level_Req(), 6);
}

}  // namespace
