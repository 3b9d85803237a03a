// Armour wear: what is spared, the wear by skill in single precision, the log lines, and an item
// worn out of its slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "creatures/armour_wear.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

// Each test starts with a Player in melee, a default item in every slot and the equipment-degrades
// rule on; without that rule Damage_Armor changes nothing, as the "rule off" row shows.
class ArmourWearTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Action = ACTION_MELEE;
        Test_Inventory();
        for (auto& slot : PInv->Item) slot = std::make_shared<TItem>();
        SetBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
    }
    void TearDown() override { Reset_Game_State(); }

    // CondMax 100 lets the expected condition read as 100 minus the wear, the default skill_req 4
    // makes the rate follow NET_SKILL[4], and the returned reference lets a row change the item
    // after placing it.
    static TItem& Wear(int32_t slot, const std::string& name, int32_t skill_req = 4, int32_t condition = 100,
                       int32_t material = 3) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->CondMax = 100;
        item->CondCurrent = condition;
        item->Skill_Req = skill_req;
        item->MaterialType = material;
        PInv->Item[size_t(slot)] = item;
        return *item;
    }
};

// The rows imply a base of three times the amount, scaled by the skill's rate and cut to a whole
// number: 10 at skill 5 gives 30 x 0.80 = 24, skill 0 gives 30 x 2.0 = 60, and an amount of 0
// still wears 1.
TEST_F(ArmourWearTest, WearFollowsTheSkillInSinglePrecision) {
    struct Row {
        int32_t skill;
        int32_t amount;
        int32_t wear;
    } rows[] = {
        {5, 10, 24},   // 30 x 0.80
        {10, 10, 21},  // 30 x 0.70f is exactly 21 once held as a float
        {20, 10, 12},  // the drop to 0.40 at 20
        {35, 10, 7},   // capped at 30: 7.5 cut
        {0, 10, 60},   // unskilled wears double
        {-3, 10, 60},  // a negative skill reads as 0
        {30, 0, 1},    // at least one point
    };
    for (const Row& r : rows) {
        SetUp();
        Player->NET_SKILL[4] = r.skill;
        Wear(85, "Leather Jerkin");
        Damage_Armor(85, DAMAGE_SLASH, r.amount);
        // Damage_Armor took 85 and the result is read through SLOT_TORSO, so both name the same
        // slot.
        EXPECT_EQ(PInv->Item[SLOT_TORSO]->CondCurrent, 100 - r.wear) << "skill " << r.skill;
        EXPECT_EQ(Log_Lines(),
                  std::vector<std::string>{">>>> Leather Jerkin has taken " + std::to_string(r.wear) + " damage."});
        EXPECT_EQ(Message_List.First()->mG, 90);  // colour 7
    }
}

TEST_F(ArmourWearTest, ItemsWithoutASkillWearAtTheUnskilledRate) {
    Player->NET_SKILL[0] = 25;  // never a skill: an item needing none reads rate 2.0
    Wear(82, "Cap", 0);
    Damage_Armor(82, DAMAGE_BLUDGEON, 2);
    // Bludgeon 2 gives a base of 6, doubled at the unskilled rate to 12, leaving 88.
    EXPECT_EQ(PInv->Item[SLOT_HELM]->CondCurrent, 88);
}

// Each row names one reason to spare the item, and both the unchanged condition and the empty log
// show that nothing happened. The metal rows use material 2, and the two boots are spared by their
// names against the row's damage type.
TEST_F(ArmourWearTest, SparedCasesChangeNothing) {
    struct Row {
        const char* why;
        int32_t slot;
        const char* name;
        int32_t material;
        int32_t type;
        bool rule_on;
        bool never_wears;
    } rows[] = {
        {"rule off", 85, "Mail", 3, DAMAGE_SLASH, false, false},
        {"never wears", 85, "Mail", 3, DAMAGE_SLASH, true, true},
        {"empty slot", 85, "", 3, DAMAGE_SLASH, true, false},
        {"weapon slot", 86, "Sword", 2, DAMAGE_SLASH, true, false},
        {"poison", 85, "Mail", 3, DAMAGE_POISON, true, false},
        {"hunger", 85, "Mail", 3, DAMAGE_HUNGER, true, false},
        {"thirst", 85, "Mail", 3, DAMAGE_DEHYDRATE, true, false},
        {"metal in fire", 85, "Mail", 2, DAMAGE_FIRE, true, false},
        {"metal in frost", 85, "Mail", 2, DAMAGE_FREEZE, true, false},
        {"fireproof on lava", 93, "Fireproof Boots", 3, 18, true, false},
        {"dragon in frost", 93, "Dragon Boots", 3, DAMAGE_FREEZE, true, false},
    };
    for (const Row& r : rows) {
        SetUp();
        if (!r.rule_on) ClearBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES);
        TItem& item = Wear(r.slot, r.name, 4, 100, r.material);
        // A CondMax of 0 marks an item that never wears.
        if (r.never_wears) item.CondMax = 0;
        Damage_Armor(r.slot, r.type, 10);
        EXPECT_EQ(item.CondCurrent, 100) << r.why;
        EXPECT_EQ(Message_List.Count(), 0) << r.why;
    }
}

TEST_F(ArmourWearTest, LavaWearsMetalBootsAndTravelHasItsOwnLine) {
    Player->NET_SKILL[4] = 10;
    Wear(93, "Iron Boots", 4, 100, 2);
    // With skill 10, type 18 wears the metal boots 30 x 0.70 = 21, although metal is spared by
    // fire in SparedCasesChangeNothing.
    Damage_Armor(93, 18, 10);
    EXPECT_EQ(PInv->Item[SLOT_BOOTS]->CondCurrent, 79);
    Wear(89, "Leggings");
    // Type 17 writes its own travel line; its wear 3 x 0.70 = 2.1 is cut to 2.
    Damage_Armor(89, 17, 1);
    EXPECT_EQ(Log_Lines().back(), ">>>> Leggings has worn out 2 points from your travels.");
}

TEST_F(ArmourWearTest, WornOutItemIsDestroyedAndTheSlotEmptied) {
    Player->NET_SKILL[4] = 30;
    Wear(82, "Old Cap", 4, 4);
    Damage_Armor(82, DAMAGE_SLASH, 1);  // 3 x 0.25 -> 1 point
    EXPECT_EQ(PInv->Item[SLOT_HELM]->CondCurrent, 3);
    // A cap left at 3 is not destroyed, so the action stays melee.
    EXPECT_EQ(Player->Action, ACTION_MELEE);

    Wear(82, "Old Cap", 4, 3);
    Player->NET_SKILL[4] = 1;
    Damage_Armor(82, DAMAGE_SLASH, 1);  // 3 x 1.0 -> 3 points: condition 0
    // The log keeps both calls' lines, then the destruction line; the slot is left with an empty
    // description and CondMax 0, and the player is set idle.
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{">>>> Old Cap has taken 1 damage.", ">>>> Old Cap has taken 3 damage.",
                                        "Your Old Cap has been destroyed!!"}));
    EXPECT_TRUE(PInv->Item[SLOT_HELM]->Description.empty());
    EXPECT_EQ(PInv->Item[SLOT_HELM]->CondMax, 0);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
}

// Rags at condition 1 are destroyed by any wear, but a player who was walking keeps ACTION_WALK
// instead of going idle.
TEST_F(ArmourWearTest, DestructionMidStepLeavesTheStepToFinish) {
    Player->Action = ACTION_WALK;
    Player->Travel_Dir = 3;
    Wear(85, "Rags", 4, 1);
    Damage_Armor(85, DAMAGE_SLASH, 5);
    EXPECT_TRUE(PInv->Item[SLOT_TORSO]->Description.empty());
    EXPECT_EQ(Player->Action, ACTION_WALK);
}

}  // namespace
