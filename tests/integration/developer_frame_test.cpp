// Developer mode as a world's maker sees it, on the sample world in the test's own process: the
// developer panel over the frame, the ground coloured by barriers and flags, god mode's red star
// with the fight's challenge label beside the pointer over a bandit, and the script console's band.
// The frames are the game's own (Close_Frame); the shots stay in the test's folder, copied for a
// reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/generation.h"
#include "game/developer_keys.h"
#include "game/frame_close.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "support/yard_scene.h"
#include "ui/pointer.h"
#include "world/geometry.h"

namespace {

class DeveloperFrame : public YardScene {
protected:
    DeveloperFrame() : YardScene("developer_frame") {}
    // The frame closed, grabbed and presented.
    void Frame(const std::string& name) {
        Close_Frame(0);
        Grab(name);
        plat::Flip(false);
    }
    // Pixels of the rectangle whose colour passes `test`.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0, r = 0, g = 0, b = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Pixel(x, y, r, g, b);
                if (test(r, g, b)) ++n;
            }
        return n;
    }
};

bool White(int r, int g, int b) {
    return r > 240 && g > 240 && b > 240;
}
// A ground tinted by one full channel alone, as only the developer colours tint it.
bool Pure_Tint(int r, int g, int b) {
    return (r > 40 && g == 0 && b == 0) || (g > 40 && r == 0 && b == 0) || (b > 40 && r == 0 && g == 0);
}

TEST_F(DeveloperFrame, PanelAndTileColours) {
    Frame("developer_off.png");
    const int panel_off = Count(20, 28, 300, 136, White);
    const int tinted_off = Count(0, 0, 704, 560, Pure_Tint);

    Sys.DevMode = 1;
    Frame("developer_panel.png");
    // The panel's white rows over the top-left corner of the world view.
    EXPECT_GT(Count(20, 28, 300, 136, White), panel_off + 200);
    // The ground of walls and other barriers in pure red, green or blue.
    EXPECT_GT(Count(0, 0, 704, 560, Pure_Tint), tinted_off + 500);
    // The hero's own cell carries the occupied mark: light green under his feet.
    int r = 0, g = 0, b = 0;
    Pixel(320 + 32, 288 + 28, r, g, b);
    EXPECT_GT(g, r);
    EXPECT_GT(g, b);
}

TEST_F(DeveloperFrame, GodModeStarAndChallengeLabel) {
    auto archer = Generate_Entity(kArcher, kArcherTile);
    ASSERT_TRUE(archer);
    archer->Alignment = ALIGNMENT_HOSTILE;
    Entity_List.AddLast(archer);
    Sys.DevMode = 1;
    plat::FeedKey(KEY_LETTER_G, true);
    Developer_Key_Block();
    plat::ResetInput();
    ASSERT_EQ(Sys.GodMode, 1);
    Close_Frame(0);  // the frame records where the archer stands
    plat::Flip(false);
    Pointer->X = archer->Pixel_X + 32;
    Pointer->Y = archer->Pixel_Y - 8;
    Pointer->Tile = archer->Tile;
    Frame("god_mode_label.png");
    ASSERT_EQ(HL_Entity, archer);
    // The label's dark box beside and above the pointer, its coloured letters on it.
    const int x = Pointer->X + 25, y = Pointer->Y - 20;
    EXPECT_GT(Count(x, y, x + 60, y + 12, [](int r, int g, int b) { return r == 20 && g == 20 && b == 20; }), 50);
    EXPECT_GT(Count(x, y, x + 120, y + 14, [](int r, int g, int b) { return r > 150 || g > 150 || b > 150; }), 20);
    // The red star turning on the right-hand panel.
    EXPECT_GT(Count(770, 438, 810, 478, [](int r, int g, int b) { return r > 150 && g < 100 && b < 100; }), 20);
    // The developer panel names the archer's action.
    EXPECT_GT(Count(20, 110, 200, 124, White), 20);
}

TEST_F(DeveloperFrame, ScriptConsoleBand) {
    Sys.DevMode = 1;
    Script({{2, "type a"}, {3, "type d"}, {4, "type d"}, {5, "shot console.png"}, {6, "type \\e"}}, work_.path());
    plat::FeedKey(KEY_CONSOLE, true);
    Developer_Key_Block();
    End_Script();
    Keep("console.png");
    last_ = plat::LoadPixmapPNG((work_.path() / "console.png").string());
    ASSERT_TRUE(last_);
    // The dark band across the bottom of the world view, the yellow prompt on it.
    int r = 0, g = 0, b = 0;
    Pixel(600, 556, r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(b, 10);
    EXPECT_GT(Count(0, 540, 60, 558, [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; }), 10);
}

}  // namespace
