// The least new game on the sample world: the sample hero with his kit on the start tile of the
// start zone, fresh weather, the clock after the first turn's upkeep, the player's stage.
#include "game/least_new_game.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/system.h"
#include "creatures/entity.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/master_items.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class LeastNewGame : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        folders_.Use(work_.path());
        Load_Master_Items();
    }
    void TearDown() override {
        Reset_Game_State();
        folders_.Restore();
    }
    TempFolder work_{"least_new_game"};
    SampleWorldFolders folders_;
};

TEST_F(LeastNewGame, TheSampleHeroStartsOnTheStartTileWithHisKit) {
    // What a game before left behind.
    Weather.EventType = WEATHER_SNOW;
    Sys.TGTurns = 5000;
    Sys.STAGE = 2;
    Sys.ConstWalk = 1;

    INIT_NEW_GAME();

    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, SAMPLE_HERO_NAME);
    EXPECT_EQ(Player->Current_HP, SAMPLE_HERO_HP);
    EXPECT_EQ(Player->MAX_HP, SAMPLE_HERO_HP);
    EXPECT_EQ(Player->Facing, NEW_GAME_FACING);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Map_Filename, START_ZONE);
    EXPECT_EQ(Player->Tile, 11960);
    // The clock starts at 0 and the first turn's upkeep moves it on by one.
    EXPECT_EQ(Sys.TGTurns, 1);
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.ConstWalk, 0);
    EXPECT_EQ(Weather.EventType, WEATHER_NONE);

    ASSERT_TRUE(PInv);
    for (const TKitEntry& entry : SAMPLE_KIT) {
        SCOPED_TRACE(entry.Name);
        const auto& item = PInv->Item[size_t(entry.Slot)];
        EXPECT_EQ(item->Description, entry.Name);
        EXPECT_EQ(item->Quantity, entry.Quantity);
    }
    // The belt holds a stack of potions with a script, and a second scripted potion.
    const TItem& stack = *PInv->Item[SLOT_FIRST_BELT];
    EXPECT_GT(stack.Quantity, 1);
    EXPECT_NE(stack.Combinable, 0);
    EXPECT_FALSE(stack.Script.empty());
    EXPECT_FALSE(PInv->Item[SLOT_FIRST_BELT + 1]->Script.empty());
    EXPECT_EQ(PInv->Gold, SAMPLE_GOLD);
    EXPECT_EQ(PInv->Torches, SAMPLE_TORCHES);
    EXPECT_GT(Player->Current_Weight, 0.0f);
}

}  // namespace
