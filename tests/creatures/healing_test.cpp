// Healing, mana restored and water drunk, with their log lines (the heartbeat that hit points
// call for is the sound engine's to play: tests/sound/heartbeat_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "creatures/healing.h"
#include "model/entity.h"
#include "support/game_state.h"

namespace {

class HealingTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }

    static TEntity Hurt(int32_t hp, int32_t max_hp) {
        TEntity e;
        e.Current_HP = hp;
        e.MAX_HP = max_hp;
        e.X = 12;
        e.Y = 34;
        return e;
    }
};

TEST_F(HealingTest, HealFillsUpToTheMaximumAndLogs) {
    TEntity e = Hurt(40, 60);
    EXPECT_EQ(Heal(e, 50, 0), 0);
    EXPECT_EQ(e.Current_HP, 60);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+20 Hit Points (60/60)"});
    EXPECT_EQ(Message_List.First()->mG, 250);  // colour 4

    Reset_Message_Log_Globals();
    TEntity part = Hurt(10, 60);
    Heal(part, 7, 0);
    EXPECT_EQ(part.Current_HP, 17);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+7 Hit Points (17/60)"});

    // A script may pass any number.
    Heal(part, INT32_MAX, 1);
    EXPECT_EQ(part.Current_HP, 60);
}

TEST_F(HealingTest, RestoreFillsManaAndLogs) {
    TEntity e;
    e.Current_MP = 3;
    e.MAX_MP = 20;
    Restore(e, 1000);
    EXPECT_EQ(e.Current_MP, 20);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+17 Mana Points (20/20)"});
    Restore(e, 5);  // already full: nothing
    EXPECT_EQ(Log_Lines().size(), 1u);
}

TEST_F(HealingTest, DrinkingQuenchesThePlayerWhateverTheRecord) {
    Player = std::make_shared<TEntity>();
    Player->Thirst = 900;
    TEntity other;
    other.Thirst = 100;
    Drink_Water(other, 250);
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(other.Thirst, 100);
    Player->Thirst = 500;
    Drink_Water(*Player, 250);
    EXPECT_EQ(Player->Thirst, 750);
    Player->Thirst = 1000;
    Drink_Water(*Player, 250);  // already quenched: still drinks
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>(3, "You drink some water..."));

    Reset_Entity_Globals();  // no player: only the words
    Drink_Water(other, 250);
    EXPECT_EQ(Log_Lines().size(), 4u);
}

}  // namespace
