// The game frame in scripted runs of the real program on the sample world: a new game started
// from the title, the start zone drawn by day, and what lies under the pointer. The shots stay in
// the test's folder for a reviewer when QUENDRITH_KEEP_SHOTS names a folder to copy them to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

class WorldFrame : public ProgramRun {
protected:
    WorldFrame() : ProgramRun("quendrith_world_frame") {}
};

// The new-game route starts a game; then the pointer goes over the villager, the starting chest
// in the house and the right panel. The positions are those of the sample world's start zone as
// the start tile shows it. The bandit's post is far north of the home, out of sight of the start,
// so the hero then goes there by two of the developer's moves (developer mode, then Space moves
// him onto the tile under the pointer) and the pointer goes over the bandit. Leaving asks
// "Quitting so soon?"; "e" answers Exit.
constexpr const char* kWorldPlay =
    "10 move 600 40\n"
    "30 shot day.png\n"
    "30 dump day.txt\n"
    "31 move 608 300\n"
    "40 dump villager.txt\n"
    "51 move 318 215\n"
    "60 shot chest.png\n"
    "60 dump chest.txt\n"
    "61 move 850 400\n"
    "70 dump panel.txt\n"
    "71 move 600 60\n"
    "80 keydown 8\n"
    "80 keydown 34\n"
    "82 keyup 34\n"
    "82 keyup 8\n"
    "84 keydown 32\n"
    "85 keyup 32\n"
    "88 move 420 120\n"
    "90 keydown 32\n"
    "91 keyup 32\n"
    "94 move 548 168\n"
    "104 shot bandit.png\n"
    "104 dump bandit.txt\n"
    "105 quit\n"
    "114 type e\n";

TEST_F(WorldFrame, StartZoneByDayWithWhatLiesUnderThePointer) {
    ASSERT_EQ(Run(New_Game_Route() + Shift_Frames(kWorldPlay, 0, NEW_GAME_SHIFT)), 0) << err_;

    auto day = Dump("day.txt");
    EXPECT_EQ(day["zone"], "weeping_mountain");
    EXPECT_EQ(day["player"].rfind("11960 ", 0), 0u) << day["player"];
    EXPECT_EQ(day["HL_Tile"], "0");
    EXPECT_EQ(day["HL_Entity"], "-");
    EXPECT_EQ(day["EntityNearPlayer"], "0");  // only the neutral villager is in view

    auto villager = Dump("villager.txt");
    EXPECT_EQ(villager["HL_Entity"], "50");
    EXPECT_EQ(villager["HL_Tile"], "0");
    EXPECT_EQ(Dump("bandit.txt")["HL_Entity"], "52");
    auto chest = Dump("chest.txt");
    EXPECT_EQ(chest["HL_Tile"], "11460");
    EXPECT_EQ(chest["HL_Entity"], "-");
    auto panel = Dump("panel.txt");
    EXPECT_EQ(panel["HL_Tile"], "0");
    EXPECT_EQ(panel["HL_Entity"], "-");

    // The picture: grass by day in the world view, the hero on the start tile, the panel mask
    // black and the interface frame over the right of the screen.
    auto shot = Shot("day.png");
    ASSERT_TRUE(shot);
    int r = 0, g = 0, b = 0;
    // (The walking arrow is drawn at the pointer, (600, 40).)
    Channels(*shot, 560, 70, r, g, b);
    EXPECT_GT(g, r) << "grass at (560, 70)";
    EXPECT_GT(g, b) << "grass at (560, 70)";
    // Something of the hero's figure stands above the start tile's floor at (352, 304).
    bool figure = false;
    for (int y = 260; y < 300 && !figure; ++y) {
        for (int x = 340; x < 365 && !figure; ++x) {
            Channels(*shot, x, y, r, g, b);
            const uint32_t floor = shot->ReadPixel(352, 300) & 0xFFFFFF;
            figure = (shot->ReadPixel(x, y) & 0xFFFFFF) != floor && !(g > r && g > b);
        }
    }
    EXPECT_TRUE(figure);
    // The reticle under the bandit: pixels of its hostile colour (red well above green) near its feet.
    auto hover = Shot("bandit.png");
    ASSERT_TRUE(hover);
    int marked = 0;
    for (int y = 160; y < 195; ++y) {
        for (int x = 505; x < 590; ++x) {
            Channels(*hover, x, y, r, g, b);
            if (r > 150 && r > g + 60) ++marked;
        }
    }
    EXPECT_GT(marked, 0);
    ASSERT_TRUE(Shot("chest.png"));
}

}  // namespace
