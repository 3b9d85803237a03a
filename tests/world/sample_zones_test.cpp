// The sample world's zones load through the game's own zone loading with every file they name
// present, and their edges lead into each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_images.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "render/game_screen.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world/automap.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

class SampleZones : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        folders_.Use(work_.path());
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override {
        Reset_Game_State();
        folders_.Restore();
    }
    // Every line the loading wrote: a missing file or a damaged zone shows here.
    static std::string Log() {
        std::string all;
        for (const auto& line : Message_List) all += line->TextLine + "\n";
        return all;
    }

    TempFolder work_{"sample_zones"};
    SampleWorldFolders folders_;
};

TEST_F(SampleZones, EveryZoneLoadsWithEveryFileItNames) {
    for (const char* name : {"weeping_mountain", "5050", "5049", "4950", "old_mine", "4949", "4951"}) {
        SCOPED_TRACE(name);
        Message_List.Clear();
        Load_Zone(name, 0, ZONE_IN_PLACE);
        EXPECT_EQ(Map_Filename, name) << Log();
        EXPECT_TRUE(Iso_Trees) << "tree sheet " << int(Map_Treegroup);
        EXPECT_TRUE(Valid_Tile(Player->Tile));
    }
}

TEST_F(SampleZones, TheTopEdgeOf5050LeadsTo5049) {
    Load_Zone("5050", 150, ZONE_TRAVEL);
    ASSERT_EQ(Map_Filename, "5050") << Log();
    AutoLoad_Map(1);
    EXPECT_EQ(Map_Filename, "5049") << Log();
    EXPECT_EQ(Player->Tile, 19750);
    // The zone left behind was written into the game's working folder.
    EXPECT_TRUE(fs::exists(work_.path() / "tmp" / "5050.map"));
}

}  // namespace
