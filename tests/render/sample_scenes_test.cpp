// Scenes of the sample world drawn: the dim cave by its crystals' lights, the coast's backdrop
// where the floor ends, and the start zone at the "Low" detail level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/zone_loading.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "support/world_view.h"
#include "world/zone_files.h"

namespace {

class SampleScenes : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        folders_.Use(work_.path());
    }
    void TearDown() override {
        WorldView::TearDown();
        folders_.Restore();
    }
    TempFolder work_{"sample_scenes"};
    SampleWorldFolders folders_;
};

TEST_F(SampleScenes, CrystalsLightTheDimCaveInTheirColours) {
    Load_Zone("old_mine", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "old_mine");
    ASSERT_EQ(CheckBit(Map_Flags, 3), 0);  // indoors: no daylight
    Draw_Game_Screen();
    // The red crystal (tile code 26) and the green one (27).
    const int32_t red = 98 * 100 + 54, green = 104 * 100 + 44;
    ASSERT_EQ(Map_Tile[red].Tile_Code, 26);
    // The cave's own dim light, which the crystals' colours stand out from.
    const int32_t cave = Map_Color;
    EXPECT_EQ(Sys.Map_Coloration, cave);
    const int32_t r = Map_Tile[red].Shader;
    EXPECT_EQ((r >> 16) & 255, 220);
    EXPECT_LE((r >> 8) & 255, (cave >> 8) & 255);  // red light adds no green
    const int32_t g = Map_Tile[green].Shader;
    EXPECT_EQ((g >> 8) & 255, 180);
    EXPECT_GT((g >> 8) & 255, (cave >> 8) & 255);
    // The player's tile, far from every crystal, keeps the cave's colour.
    EXPECT_EQ(Map_Tile[Player->Tile].Shader, cave);
}

}  // namespace

namespace {

// The coast's open sea: the backdrop shows where the cliffs drop away (no floor), tinted by the
// day's colour, and scrolls with the view at half its speed.
TEST_F(SampleScenes, CoastShowsTheOpenSeaBeyondTheCliffs) {
    Load_Zone("4950", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "4950");
    ASSERT_TRUE(Parallax_Image);
    Load_First_Image_Set();
    // The view over the western cliffs.
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 80;
    PALX_X = float(PALX_OFFX);
    PALX_Y = float(PALX_OFFY - 8 * Global_Map_HandleY);
    const auto calls = Frame();
    const auto backdrop = Draws_Of(calls, Parallax_Image);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].y, -640.0f);
    EXPECT_EQ(backdrop[0].state.red, (Sys.Map_Coloration >> 16) & 255);
    // A cell without floor on the left of the view shows the sea: blue above red and green.
    ASSERT_EQ(Map_Tile[Tile_At(3, 20)].Base, 0);
    auto frame = plat::GrabPixmap(0, 0, 1024, 768);
    ASSERT_TRUE(frame);
    const uint32_t c = frame->ReadPixel(X_At(3, 20) + 32, Y_At(20) + 16);
    EXPECT_GT(int(c & 255), int((c >> 16) & 255));
    if (const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS"))
        plat::SavePixmapPNG(*frame, std::string(keep) + "/coast.png");
}

}  // namespace

namespace {

// "Low" detail: the world view shrinks to 512 x 368 in the middle, a black border of 96 pixels
// all round.
TEST_F(SampleScenes, LowDetailLeavesABlackBorder) {
    Load_Zone("weeping_mountain", 0, ZONE_IN_PLACE);
    Load_First_Image_Set();
    Sys.GameOption[6] = 1;
    Sys.RendXmin = 2;
    Sys.RendXmax = 13;
    Sys.RendYmin = 2;
    Sys.RendYmax = 38;
    Draw_Game_Screen();
    auto frame = plat::GrabPixmap(0, 0, 1024, 768);
    ASSERT_TRUE(frame);
    for (const auto& p : {std::pair{10, 10}, {95, 300}, {300, 95}, {608, 300}, {300, 464}, {700, 555}}) {
        EXPECT_EQ(frame->ReadPixel(p.first, p.second) & 0xFFFFFF, 0u) << p.first << ", " << p.second;
    }
    EXPECT_NE(frame->ReadPixel(352, 280) & 0xFFFFFF, 0u);
    EXPECT_NE(frame->ReadPixel(97, 97) & 0xFFFFFF, 0u);
}

}  // namespace
