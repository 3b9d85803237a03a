// Disarming a spotted trap: the chance and its bounds, declining, success and failure, the
// moments an attempt asks to be seen, and the per-cell outcome under "Not-random".
#include "turn/disarm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/input_requests.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/view_requests.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kTrapTile = 5050;

std::vector<std::pair<TViewMoment, int32_t>> g_moments;  // what the attempt asked to be seen, at which tile
int32_t g_disarm_answer = 2;                             // the player's answer to the question: 1 "Yes", 2 "No"

class DisarmTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Init_Trap_Lock_Texts();
        for (auto& c : Map_Tile) c.Base = 1;
        Test_Player("Hero", kTrapTile - 2, 500);
        Sys.STAGE = 1;
        g_disarm_answer = 2;
        TInputRequestPlayers players;
        players.question = [](const std::string&, const std::string&, const std::string&) { return g_disarm_answer; };
        Set_Input_Request_Players(players);
        g_moments.clear();
        Set_View_Player([](TViewMoment moment, int32_t tile) { g_moments.emplace_back(moment, tile); });
    }
    void TearDown() override {
        Set_Input_Request_Players({});
        Reset_Game_State();
    }

    static std::shared_ptr<TTInfo> Trap(int32_t level) {
        Map_Tile[kTrapTile].Tile_Code = TC_FLOOR_TRIGGER;
        SetBit(Map_Tile[kTrapTile].Flag, TFLAG_TRAP_KNOWN);
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = kTrapTile;
        rec->Trap = level;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }
    static void Skills(int32_t skull, int32_t conc) {
        Player->NET_SKILL[size_t(SKILL_SKULLDUGGERY)] = skull;
        Player->NET_ATT[size_t(ATT_CONCENTRATION)] = conc;
    }
};

TEST_F(DisarmTest, ChanceIsClampedToOneAndNinetyNine) {
    struct Case {
        int32_t level, skull, conc, chance;
    };
    const Case cases[] = {{1, 17, 3, 99}, {10, 0, 20, 1}, {3, 5, 9, 48}, {11, 0, 0, 99}};
    for (const Case& k : cases) {
        Skills(k.skull, k.conc);
        EXPECT_EQ(Disarm_Chance(k.level), k.chance) << k.level;
    }
}

TEST_F(DisarmTest, DecliningChangesNothing) {
    auto rec = Trap(4);
    g_disarm_answer = 2;
    Sys.Rules = 16;
    Sys.OldTileSeed = 77;
    EXPECT_EQ(DisarmTrap(rec), -1);
    EXPECT_EQ(rec->Trap, 4);
    EXPECT_TRUE(CheckBit(Map_Tile[kTrapTile].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_EQ(Sys.OldTileSeed, 77);
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(DisarmTest, NinetyNineFailsOnlyOnAHundred) {
    g_disarm_answer = 1;
    Skills(17, 3);
    // A roll of 99 succeeds.
    Seed_Where([] { return Rand(1, 100) == 99; });
    auto rec = Trap(1);
    EXPECT_EQ(DisarmTrap(rec), 1);
    EXPECT_EQ(rec->Trap, 0);
    EXPECT_FALSE(CheckBit(Map_Tile[kTrapTile].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_EQ(Sys.GameStats[7], 1);
    EXPECT_TRUE(Log_Has_Line("You have successfully disarmed the trap!"));
    // A roll of 100 fails: the trap springs on the player (who stands two cells off) and goes.
    Message_List.Clear();
    Seed_Where([] { return Rand(1, 100) == 100; });
    rec = Trap(1);
    EXPECT_EQ(DisarmTrap(rec), 0);
    EXPECT_EQ(rec->Trap, 0);
    EXPECT_TRUE(Log_Has_Line("DISARM FAILED!"));
    EXPECT_TRUE(Log_Has_Line("A trap has been sprung: STEAM BATH"));
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.GameStats[7], 1);
}

TEST_F(DisarmTest, OneSucceedsOnlyOnAOne) {
    g_disarm_answer = 1;
    Skills(0, 20);
    Seed_Where([] { return Rand(1, 100) == 1; });
    EXPECT_EQ(DisarmTrap(Trap(10)), 1);
    EXPECT_EQ(Sys.GameStats[7], 10);
    Seed_Where([] { return Rand(1, 100) == 2; });
    Skills(0, 20);
    auto rec = Trap(2);
    Skills(-100, 0);  // level 2 at chance 1
    EXPECT_EQ(Disarm_Chance(2), 1);
    EXPECT_EQ(DisarmTrap(rec), 0);
}

// An attempt puts the tumbler strip up, turns the tumblers until their progress passes 30 (a click
// counts two), shows the success at the trap's cell, and takes the strip down; a declined question
// shows nothing, a failure no success.
TEST_F(DisarmTest, AnAttemptAsksForItsMomentsInOrder) {
    g_disarm_answer = 2;
    EXPECT_EQ(DisarmTrap(Trap(1)), -1);
    EXPECT_TRUE(g_moments.empty());
    g_disarm_answer = 1;
    for (const int32_t roll : {1, 100}) {
        SCOPED_TRACE(roll);
        g_moments.clear();
        Skills(17, 3);  // 99 %
        Player->Current_HP = 500;
        Seed_Where([roll] { return Rand(1, 100) == roll; });
        const bool success = DisarmTrap(Trap(1)) == 1;
        EXPECT_EQ(success, roll == 1);
        ASSERT_GE(g_moments.size(), 2u);
        EXPECT_EQ(g_moments.front().first, TViewMoment::DISARM_BEGIN);
        EXPECT_EQ(g_moments.back().first, TViewMoment::DISARM_END);
        size_t turns_end = g_moments.size() - 1;
        if (success) {
            --turns_end;
            EXPECT_EQ(g_moments[turns_end], std::make_pair(TViewMoment::TRAP_DISARMED, kTrapTile));
        }
        int32_t progress = 0, before_last = 0;
        for (size_t i = 1; i < turns_end; ++i) {
            const TViewMoment m = g_moments[i].first;
            ASSERT_TRUE(m == TViewMoment::DISARM_TURN || m == TViewMoment::DISARM_CLICK) << i;
            before_last = progress;
            progress += m == TViewMoment::DISARM_CLICK ? 2 : 1;
        }
        EXPECT_GT(progress, 30);
        EXPECT_LE(before_last, 30);
    }
}

// Under "Not-random" the outcome of a first attempt on a cell depends on the game seed and the
// cell alone.
TEST_F(DisarmTest, NotRandomFixesTheOutcomePerCell) {
    g_disarm_answer = 1;
    Sys.Rules = 16;
    Skills(5, 9);  // level 3: 48 %
    int32_t first = -2;
    for (int32_t run = 0; run < 2; ++run) {
        Sys.Seed = 1234;
        Sys.OldTileSeed = 1;  // another cell last
        SeedRnd(run * 999 + 5);
        Player->Current_HP = 500;
        const int32_t r = DisarmTrap(Trap(3));
        if (run == 0)
            first = r;
        else
            EXPECT_EQ(r, first);
    }
}

}  // namespace
