// The sample world's dark cave drawn by its lights: the crystals of tile codes 25 to 29 become
// light sources of their colours, and the cells far from them keep the cave's own dark colour.
#include <gtest/gtest.h>

#include "core/game_images.h"
#include "game/zone_loading.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "world_fixture.h"

namespace {

class SampleCave : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        folders_.Use(work_.path());
    }
    void TearDown() override {
        WorldView::TearDown();
        folders_.Restore();
    }
    TempFolder work_{"sample_cave"};
    SampleWorldFolders folders_;
};

TEST_F(SampleCave, CrystalsLightTheDarkCaveInTheirColours) {
    Load_Zone("old_mine", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "old_mine");
    ASSERT_EQ(CheckBit(Map_Flags, 3), 0);  // indoors: no daylight
    Draw_Game_Screen();
    // The red crystal (tile code 26) and the green one (27).
    const int32_t red = 98 * 100 + 54, green = 104 * 100 + 44;
    ASSERT_EQ(Map_Tile[red].Tile_Code, 26);
    const int32_t r = Map_Tile[red].Shader;
    EXPECT_EQ((r >> 16) & 255, 220);
    EXPECT_LT((r >> 8) & 255, 60);
    const int32_t g = Map_Tile[green].Shader;
    EXPECT_EQ((g >> 8) & 255, 180);
    // The player's tile, far from every crystal, keeps the cave's dark colour.
    EXPECT_EQ(Map_Tile[Player->Tile].Shader, Sys.Map_Coloration);
    EXPECT_EQ(Sys.Map_Coloration, 0x141418);
}

}  // namespace
