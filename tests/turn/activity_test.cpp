// The activity test the interface asks before it changes the combat mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/entity.h"
#include "support/game_state.h"
#include "turn/activity.h"

namespace {

class ActivityTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }
};

// The player's action and the actions of the listed creatures, in list order, against the answer.
TEST_F(ActivityTest, AnythingNotIdleInTheZoneCounts) {
    struct Case {
        bool player;
        int32_t player_action;
        std::vector<int32_t> creatures;
        int32_t expected;
    };
    const Case cases[] = {
        {true, ACTION_IDLE, {}, 0},                           // idle player, empty zone
        {true, ACTION_WALK, {}, 1},                           // the player's step
        {true, ACTION_IDLE, {ACTION_IDLE, ACTION_IDLE}, 0},   // everyone at rest
        {true, ACTION_IDLE, {ACTION_IDLE, ACTION_HIT}, 1},    // a recoil at the end of the list
        {true, ACTION_IDLE, {ACTION_DYING, ACTION_IDLE}, 1},  // a death still playing
        {true, ACTION_IDLE, {ACTION_WALK}, 1},                // a creature's walk
        {false, ACTION_IDLE, {ACTION_IDLE}, 0},               // no game: nothing acts
        {false, ACTION_IDLE, {ACTION_STUNNED}, 1},            // nor a player needed for a creature
    };
    for (const Case& c : cases) {
        Reset_Game_State();
        if (c.player) Test_Player("Hero", 5050, 20).Action = c.player_action;
        for (int32_t action : c.creatures) {
            auto e = Test_Creature("Wolf", 5060, 10);
            e->Action = action;
            Entity_List.AddLast(e);
        }
        EXPECT_EQ(AnyActivity(), c.expected)
            << "player " << c.player << " action " << c.player_action << ", " << c.creatures.size() << " creatures";
    }
}

}  // namespace
