// The close of the player's stage and of the turn after the creatures' stage: Advance_Stage (the
// hand-over, the player's noise range, the crime mark dropped) and EndOfTurn (the feats counted
// down).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "turn/stage.h"

namespace {

// An idle player in the creatures' stage of turn 10.
class TurnCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Action = ACTION_IDLE;
        Sys.STAGE = 2;
        Sys.TGTurns = 10;
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(TurnCloseTest, AdvanceStageMovesOnceTheRoundsAreSpent) {
    struct Case {
        int32_t rounds_per_turn;
        int32_t rounds_to_move;
    };
    // A value the stages do not know counts as 1, so the turn still passes to the creatures.
    for (const Case& k : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 1}, Case{0, 1}, Case{-2, 1}}) {
        SCOPED_TRACE(k.rounds_per_turn);
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
        Player->RoundsPerTurn = k.rounds_per_turn;
        for (int32_t round = 1; round <= 4; ++round) {
            EXPECT_EQ(Advance_Stage(), 0);
            EXPECT_EQ(Sys.RoundCount, round);
            EXPECT_EQ(Sys.STAGE, round >= k.rounds_to_move ? 2 : 1);
            if (Sys.STAGE == 2) break;
        }
    }
}

TEST_F(TurnCloseTest, AdvanceStageInTheCreaturesStageClosesTheTurn) {
    Sys.STAGE = 2;
    Sys.RoundCount = 1;
    Sys.TGTurns = 41;
    SetBit(Player->FLAG, EFLAG_CRIME);
    Advance_Stage();
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(Sys.TGTurns, 42);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 0);

    // Any other stage only counts the round.
    Sys.STAGE = 0;
    Advance_Stage();
    EXPECT_EQ(Sys.STAGE, 0);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.TGTurns, 42);
}

TEST_F(TurnCloseTest, NoiseRangeFromTheLastActionAndTheArmour) {
    Test_Inventory();
    struct Case {
        int32_t action;
        int32_t torso, legs, boots;  // Skill_Req of the worn pieces
        int32_t silent, dex;
        int32_t expected;
    };
    const Case cases[] = {
        {ACTION_IDLE, 0, 0, 0, 0, 0, 80},     {ACTION_IDLE, 4, 0, 0, 0, 0, 91},  // 80 x 1.15f = 91.99999809
        {ACTION_IDLE, 0, 0, 5, 0, 0, 103},                                       // 80 x 1.3f = 103.99999618
        {ACTION_IDLE, 4, 5, 4, 0, 0, 103},                                       // heavy armour anywhere wins
        {ACTION_IDLE, 0, 0, 0, 10, 20, 30},                                      // 80 - 3 x 10 - 20
        {ACTION_MELEE, 0, 0, 0, 10, 20, 250},                                    // 450 - 12 x 10 - 4 x 20
        {ACTION_WALK, 0, 4, 0, 0, 0, 344},                                       // 300 x 1.15f = 344.99999285
        {ACTION_BOW, 0, 0, 0, 0, 0, 300},     {ACTION_RANGED, 0, 0, 0, 5, 0, 90},
        {ACTION_CAST, 6, 6, 6, 0, 0, 400},                                         // a shield skill is no armour
        {ACTION_SWAP, 0, 0, 0, 0, 10, 210},   {ACTION_IDLE, 0, 0, 0, 40, 0, -40},  // no floor
        {ACTION_HIT, 0, 0, 0, 0, 0, 1234},                                         // unchanged
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action * 1000 + k.expected);
        PInv->Item[SLOT_TORSO]->Skill_Req = k.torso;
        PInv->Item[SLOT_LEGS]->Skill_Req = k.legs;
        PInv->Item[SLOT_BOOTS]->Skill_Req = k.boots;
        Player->NET_SKILL[SKILL_MOVE_SILENT] = k.silent;
        Player->NET_ATT[2] = k.dex;
        Player->ActionLastTurn = k.action;
        Player->NoiseRange = 1234;
        Player->RoundsPerTurn = 1;
        Sys.STAGE = 1;
        Advance_Stage();
        EXPECT_EQ(Sys.STAGE, 2);
        EXPECT_EQ(Player->NoiseRange, k.expected);
    }
}

TEST_F(TurnCloseTest, NoiseRangeStaysUntilTheStageMoves) {
    Player->RoundsPerTurn = 2;
    Player->ActionLastTurn = ACTION_IDLE;
    Player->NoiseRange = 500;
    Sys.STAGE = 1;
    Advance_Stage();
    EXPECT_EQ(Player->NoiseRange, 500);
    Advance_Stage();
    EXPECT_EQ(Player->NoiseRange, 80);
}

TEST_F(TurnCloseTest, EndOfTurnCountsDownTheFeats) {
    Player->SFT_BLOW = 1;    // ready now
    Player->SFT_FOCUS = 2;   // one more turn
    Player->SFT_CLEAVE = 0;  // not counting: falls below 0, never ready
    Player->SFT_DSTRIKE = 1;
    Player->SFT_RIPOSTE = -4;
    Player->SFT_VOLLEY = 1;
    Player->SFT_FURY = 1;
    EXPECT_EQ(EndOfTurn(3), 0);
    EXPECT_EQ(Sys.TGTurns, 13);
    EXPECT_EQ(Player->SFT_BLOW, 0);
    EXPECT_EQ(Player->SFT_FOCUS, 1);
    EXPECT_EQ(Player->SFT_CLEAVE, -1);
    EXPECT_EQ(Player->SFT_RIPOSTE, -5);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_BLOW_READY), 1);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_FOCUS_READY), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CLEAVE_READY), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_DSTRIKE_READY), 1);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_RIPOSTE_READY), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_VOLLEY_READY), 1);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_FURY_READY), 1);
}

}  // namespace
