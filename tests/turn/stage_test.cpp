// The turn's stages and rounds (the hand-over to the creatures, the player's noise, the close of
// the turn), using up one unit of a stack, and the animation pass as it stands for now.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/turn_fixture.h"
#include "turn/animation.h"
#include "turn/stage.h"

namespace {

class StageTest : public TurnTest {};

// ---- Stages and rounds -------------------------------------------------------------------------

// The count and the stage after each call, by rounds per turn; a value outside 1 to 3 counts
// as 1, so the turn still reaches the creatures.
TEST_F(StageTest, HandOverByRoundsPerTurn) {
    struct Case {
        int32_t rounds_per_turn;
        int32_t calls_to_hand_over;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}, {-1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rounds_per_turn);
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
        Player->RoundsPerTurn = k.rounds_per_turn;
        for (int32_t call = 1; call <= k.calls_to_hand_over; ++call) {
            EXPECT_EQ(Advance_Stage(), 0);
            EXPECT_EQ(Sys.RoundCount, call);
            EXPECT_EQ(Sys.STAGE, call == k.calls_to_hand_over ? 2 : 1);
        }
        // The creatures' pass closes the turn: the clock moves while the stage reads 2.
        const int32_t turns = Sys.TGTurns;
        Advance_Stage();
        EXPECT_EQ(Sys.TGTurns, turns + 1);
        EXPECT_EQ(Sys.STAGE, 1);
        EXPECT_EQ(Sys.RoundCount, 0);
    }
}

// Haste ending after the first of two rounds: the next round hands over. A count already past
// the rounds (counted before the game began) hands over too.
TEST_F(StageTest, HandOverWhenTheRoundsChangeOrWereCountedBefore) {
    Sys.STAGE = 1;
    Player->RoundsPerTurn = 2;
    Advance_Stage();
    EXPECT_EQ(Sys.STAGE, 1);
    Player->RoundsPerTurn = 1;
    Advance_Stage();
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_EQ(Sys.RoundCount, 2);

    Sys.STAGE = 0;
    Sys.RoundCount = 0;
    for (int32_t i = 0; i < 3; ++i) Advance_Stage();  // before a game: only counted
    EXPECT_EQ(Sys.STAGE, 0);
    EXPECT_EQ(Sys.RoundCount, 3);
    EXPECT_EQ(Sys.TGTurns, 0);
    Sys.STAGE = 1;
    Player->RoundsPerTurn = 2;
    Advance_Stage();
    EXPECT_EQ(Sys.STAGE, 2);
}

// The noise range at the hand-over, from the last recorded action, the armour of torso, legs and
// boots, Move Silently and Dexterity; the single-precision armour factor is widened, not rounded.
TEST_F(StageTest, NoiseRange) {
    struct Case {
        const char* what;
        int32_t action;
        int32_t torso, legs, boots, helm;  // Skill_Req of the worn pieces
        int32_t silent, dex;
        int32_t expected;
    };
    const Case cases[] = {
        {"idle, light: 91 not 92", ACTION_IDLE, 4, 0, 0, 0, 0, 0, 91},
        {"idle, light, terms of 100: -8", ACTION_IDLE, 4, 0, 0, 0, 20, 40, -8},
        {"walking, light torso", ACTION_WALK, 4, 0, 0, 0, 5, 10, 244},
        {"walking, heavy boots win", ACTION_WALK, 4, 0, 5, 0, 5, 10, 289},
        {"walking, heavy helm only", ACTION_WALK, 0, 0, 0, 5, 5, 10, 200},
        {"walking, heavy: 389 not 390", ACTION_WALK, 0, 5, 0, 0, 0, 0, 389},
        {"idle, no armour, below 0 kept", ACTION_IDLE, 0, 0, 0, 0, 30, 20, -30},
        {"walking, light, terms of 344: 0", ACTION_WALK, 0, 4, 0, 0, 25, 11, 0},
        {"nothing recorded: unchanged", 0, 0, 0, 0, 0, 0, 0, 1000},
        {"a flinch: unchanged", ACTION_HIT, 0, 0, 0, 0, 0, 0, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PInv->Item[SLOT_TORSO]->Skill_Req = k.torso;
        PInv->Item[SLOT_LEGS]->Skill_Req = k.legs;
        PInv->Item[SLOT_BOOTS]->Skill_Req = k.boots;
        PInv->Item[SLOT_HELM]->Skill_Req = k.helm;
        Player->NET_SKILL[SKILL_MOVE_SILENT] = k.silent;
        Player->NET_ATT[ATT_DEXTERITY] = k.dex;
        Player->ActionLastTurn = k.action;
        Player->NoiseRange = 1000;
        Sys.STAGE = 1;
        Advance_Stage();
        EXPECT_EQ(Sys.STAGE, 2);
        EXPECT_EQ(Player->NoiseRange, k.expected);
    }
}

// ---- Using up a stack --------------------------------------------------------------------------

TEST_F(StageTest, ReduceQuantity) {
    struct Case {
        const char* what;
        int32_t slot;
        int32_t quantity;
        int32_t left;  // -1: the slot is emptied
    };
    const Case cases[] = {
        {"12 arrows", SLOT_QUIVER, 12, 11},
        {"the last arrow", SLOT_QUIVER, 1, -1},
        {"a stack already at 0", SLOT_QUIVER, 0, -1},
        {"a stack below 0", SLOT_WEAPON, -2, -1},
        {"lock picks in the pack", 17, 3, 2},
        {"the last pick in the belt", SLOT_LAST_BELT, 1, -1},
        {"slot 0", 0, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Reset_Message_Log_Globals();
        Upkeep_Calls.overlays = 0;
        auto item = std::make_shared<TItem>();
        item->Description = "Steel Arrows";
        item->Item_Category = IC_QUIVER;
        item->Quantity = k.quantity;
        PInv->Item[size_t(k.slot)] = item;
        EXPECT_EQ(Reduce_Quantity(k.slot), 0);
        const auto& now = PInv->Item[size_t(k.slot)];
        ASSERT_NE(now, nullptr);
        if (k.left >= 0) {
            EXPECT_EQ(now, item);
            EXPECT_EQ(now->Quantity, k.left);
            EXPECT_TRUE(Message_List.IsEmpty());
            EXPECT_EQ(Upkeep_Calls.overlays, 0);
        } else {
            EXPECT_NE(now, item);
            EXPECT_EQ(now->Description, "");
            EXPECT_EQ(now->Quantity, 0);
            EXPECT_EQ(now->Item_Category, 0);
            EXPECT_EQ(Last_Line(), "That was your last equipped Steel Arrows!");
            EXPECT_EQ(Last_Line_Green(), 180);  // colour 1
            EXPECT_EQ(Upkeep_Calls.overlays, 1);
        }
    }
}

// Slots outside the inventory, and an empty slot, change nothing.
TEST_F(StageTest, ReduceQuantityOutsideTheInventory) {
    for (const int32_t slot : {-1, INVENTORY_SLOTS, 1000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Reduce_Quantity(slot), 0);
    }
    const auto blank = PInv->Item[SLOT_QUIVER];
    Reduce_Quantity(SLOT_QUIVER);
    EXPECT_EQ(PInv->Item[SLOT_QUIVER], blank);
    EXPECT_EQ(blank->Quantity, 0);
    EXPECT_TRUE(Message_List.IsEmpty());
    PInv.reset();
    EXPECT_EQ(Reduce_Quantity(SLOT_QUIVER), 0);
}

// ---- The animation pass ------------------------------------------------------------------------

// Of the creatures' actions only an arrived missile acts: its shooter strikes and stands idle.
TEST_F(StageTest, AnimationLandsArrivedMissilesOnly) {
    auto shooter = Test_Creature("Archer", kTile + 4, 30);
    shooter->Ability = ABILITY_FREEZING_BOLT;
    shooter->Target_Entity = Player;
    auto brawler = Test_Creature("Brute", kTile + 1, 30);
    brawler->Target_Entity = Player;
    Entity_List.AddLast(shooter);
    Entity_List.AddLast(brawler);

    shooter->SetAction(ACTION_RANGED);
    shooter->ActionStage = 9;  // in flight
    brawler->SetAction(ACTION_MELEE);
    Animation_Controller(0);  // the left button up
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(shooter->Action, ACTION_RANGED);
    EXPECT_EQ(brawler->Action, ACTION_MELEE);

    shooter->ActionStage = 10;  // arrived
    Animation_Controller(0);    // the left button up
    EXPECT_LT(Player->Current_HP, Player->MAX_HP);
    // Struck; the shooter stands again once its shot's ticks are over.
    EXPECT_EQ(shooter->Action, ACTION_RANGED);
    EXPECT_EQ(shooter->ActionStage, 11);
    EXPECT_EQ(brawler->Action, ACTION_MELEE);
    shooter->Target_Entity.reset();
    brawler->Target_Entity.reset();
}

}  // namespace
