// The rounds owed for equipment changes: all at once with no hostile creature in view, otherwise
// one round every more than 30 ticks while the player stands idle in the player's stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "support/game_state.h"
#include "turn/slot_placing.h"

namespace {

class OwedRounds : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::UseVirtualClock(0);
        Sys._60hz = std::make_shared<plat::Timer>(60.0);
        Test_Player("Aldis", 5050, 20);
        Sys.STAGE = 1;
    }
    void TearDown() override {
        plat::UseRealClock();
        Reset_Game_State();
    }
    // Moves the 60 Hz clock on by whole ticks.
    static void Wait_Ticks(int32_t ticks) {
        const int32_t target = Sys._60hz->Ticks() + ticks;
        while (Sys._60hz->Ticks() < target) plat::Delay(1);
    }
};

TEST_F(OwedRounds, NothingOwedNothingDone) {
    Sys.EntityNearPlayer = 1;
    Wait_Ticks(100);
    EXPECT_FALSE(Pay_Owed_Rounds());
    EXPECT_EQ(Sys.TurnDelay, 0);
    EXPECT_EQ(Sys.TGTurns, 0);
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(OwedRounds, NoCreatureNearPaysAllAtOnce) {
    Sys.Skip_Turns = 5;
    Sys.ConstWalk = 1;
    EXPECT_FALSE(Pay_Owed_Rounds());  // no round interval used: the keyboard is kept
    EXPECT_EQ(Sys.Skip_Turns, 0);
    EXPECT_EQ(Sys.TGTurns, 5);
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(Sys.ConstWalk, 1);
    EXPECT_EQ(Sys.TurnDelay, 0);
}

TEST_F(OwedRounds, CreatureNearPaysOneRoundPer30Ticks) {
    Player->RoundsPerTurn = 3;
    Sys.EntityNearPlayer = 1;
    Sys.Skip_Turns = 3;
    Sys.ConstWalk = 1;
    Wait_Ticks(31);
    EXPECT_TRUE(Pay_Owed_Rounds());  // the caller flushes the keyboard
    EXPECT_EQ(Sys.Skip_Turns, 2);
    EXPECT_EQ(Last_Line(), "Round used...[3]");
    EXPECT_EQ(Last_Line_Green(), 100);
    EXPECT_EQ(Sys.ConstWalk, 0);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.TurnDelay, Sys._60hz->Ticks());
    EXPECT_EQ(Player->ActionLastTurn, ACTION_IDLE);

    // 30 ticks later is not yet more than 30: nothing.
    Wait_Ticks(30);
    EXPECT_FALSE(Pay_Owed_Rounds());
    EXPECT_EQ(Sys.Skip_Turns, 2);
    Wait_Ticks(1);
    Pay_Owed_Rounds();
    EXPECT_EQ(Sys.Skip_Turns, 1);
    EXPECT_EQ(Last_Line(), "Round used...[2]");

    // A busy player, or the creatures' stage: the interval is used up, no round is paid.
    Player->Action = ACTION_WALK;
    Wait_Ticks(31);
    const int32_t rounds = Sys.RoundCount;
    EXPECT_TRUE(Pay_Owed_Rounds());
    EXPECT_EQ(Sys.Skip_Turns, 1);
    EXPECT_EQ(Sys.RoundCount, rounds);
    EXPECT_EQ(Sys.TurnDelay, Sys._60hz->Ticks());

    // The creature leaves the view: the rest is settled at once, without a line.
    Player->Action = ACTION_IDLE;
    Sys.EntityNearPlayer = 0;
    const size_t lines = Log_Lines().size();
    const int32_t turns = Sys.TGTurns;
    Pay_Owed_Rounds();
    EXPECT_EQ(Sys.Skip_Turns, 0);
    EXPECT_EQ(Sys.TGTurns, turns + 1);
    EXPECT_EQ(Log_Lines().size(), lines);
}

}  // namespace
