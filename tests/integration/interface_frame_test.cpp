// The interface layer in a scripted run of the real program on the sample world: the in-play
// frame with the bar, the vital bars and the zone's name; the pointer over a bar button with its
// label plaque; the quit question answered "Stay" by a click, then "Exit" by its hot key. The
// shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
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

class InterfaceFrame : public ProgramRun {
protected:
    InterfaceFrame() : ProgramRun("quendrith_interface_frame") {}

    // The pointer line of a dump: focus code and cursor style ("" when the dump has none).
    std::string Pointer_Line(const std::string& name) { return Dump(name)["pointer"]; }
};

// The new-game route starts a game, and the script writes a line to the log too long for one row.
// The pointer rests on the world view (the walking arrow towards the north-east), then on the
// "Quest Journal" button (centre 219: the normal cursor). Leaving asks "Quitting so soon?": a click on "Stay" (the
// right button of the box) goes on; the second time "e" answers Exit.
constexpr const char* kPlay =
    "8 message The wind turns cold on the mountain path, and somewhere below the pines a wolf calls to its pack across "
    "the darkening valley.\n"
    "10 move 600 40\n"
    "30 shot play.png\n"
    "30 dump play.txt\n"
    "31 move 219 582\n"
    "40 shot button.png\n"
    "40 dump button.txt\n"
    "41 quit\n"
    "50 shot quit.png\n"
    "51 move 591 450\n"
    "55 buttondown 1\n"
    "57 buttonup 1\n"
    "65 dump back.txt\n"
    "66 quit\n"
    "75 type e\n";

TEST_F(InterfaceFrame, BarVitalsLabelAndTheQuitQuestion) {
    ASSERT_EQ(Run(New_Game_Route() + Shift_Frames(kPlay, 0, NEW_GAME_SHIFT)), 0) << err_;

    // Over the world view the walking arrow of the pointer's direction (2, north-east); over the
    // bar button the normal cursor (9).
    EXPECT_EQ(Pointer_Line("play.txt"), "1 2");
    EXPECT_EQ(Pointer_Line("button.txt"), "16 9");
    // The long line wrapped at a blank into two rows, its start the older one.
    const std::string text = Read("play.txt");
    const auto second = text.find("log pack across the darkening valley.");
    const auto first =
        text.find("log The wind turns cold on the mountain path, and somewhere below the pines a wolf calls to its");
    EXPECT_NE(second, std::string::npos) << text;
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_LT(second, first);
    // "Stay" went on with the game: the frame after it was dumped.
    EXPECT_FALSE(Pointer_Line("back.txt").empty());

    int r = 0, g = 0, b = 0;
    auto play = Shot("play.png");
    ASSERT_TRUE(play);
    // The sample hero of a new game: full health (a full red bar in the frame at (740, 450)),
    // a light load (a short green weight bar in the frame at (740, 520): none of it at its right
    // end) and 0 of the 1000 experience of the first level (an empty bar in the frame at
    // (890, 520)).
    Channels(*play, 835, 456, r, g, b);
    EXPECT_GT(r, g + 60);
    EXPECT_GT(r, b + 60);
    Channels(*play, 745, 527, r, g, b);
    EXPECT_GT(g, r + 60);
    Channels(*play, 835, 527, r, g, b);
    EXPECT_LT(g, 100);
    EXPECT_LT(r, 100);
    Channels(*play, 985, 527, r, g, b);
    EXPECT_LT(r, 100);
    EXPECT_LT(g, 100);
    // The zone's name at the top of the right panel: light text pixels on the frame.
    int light = 0;
    for (int y = 0; y < 14; ++y) {
        for (int x = 800; x < 930; ++x) {
            Channels(*play, x, y, r, g, b);
            if (r > 200 && g > 200 && b > 200) ++light;
        }
    }
    EXPECT_GT(light, 20);

    // The label plaque over the journal button: the brown gradient above the button.
    auto button = Shot("button.png");
    ASSERT_TRUE(button);
    Channels(*button, 200, 556, r, g, b);
    EXPECT_GT(r, g);
    EXPECT_GT(g, b);
    EXPECT_GT(r, 100);
    // Nothing of it without the pointer on the bar.
    const uint32_t before = play->ReadPixel(200, 556), after = button->ReadPixel(200, 556);
    EXPECT_NE(before, after);

    // The highlight under the journal button's picture brightens it.
    int brighter = 0;
    for (int y = 562; y < 603; ++y) {
        for (int x = 199; x < 240; ++x) {
            const uint32_t p0 = play->ReadPixel(x, y), p1 = button->ReadPixel(x, y);
            if (((p1 >> 16) & 255) + ((p1 >> 8) & 255) + (p1 & 255) >
                ((p0 >> 16) & 255) + ((p0 >> 8) & 255) + (p0 & 255))
                ++brighter;
        }
    }
    EXPECT_GT(brighter, 20);

    // The cursors themselves (cream) in the pictures: the arrow about the pointer over the world
    // view, the normal cursor below and right of it over the bar, where nothing of the kind was
    // before.
    const auto cream = [](const plat::Pixmap& p, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int r = 0, g = 0, b = 0;
                Channels(p, x, y, r, g, b);
                if (r > 220 && g > 210 && b > 180) ++n;
            }
        return n;
    };
    EXPECT_GT(cream(*play, 590, 30, 611, 51), 60);
    EXPECT_GT(cream(*button, 215, 580, 240, 600), cream(*play, 215, 580, 240, 600) + 60);

    ASSERT_TRUE(Shot("quit.png"));
}

}  // namespace
