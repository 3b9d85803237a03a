// The pointer's poll: button states, control keys, the wheel, and the focus code, walking
// direction and tile of what lies under it.
#include "ui/pointer.h"
#include "items/inventory_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/system.h"
#include "game/interface_wiring.h"
#include "items/container.h"
#include "items/paperdoll.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "model/inventory.h"
#include "platform/image.h"
#include "platform/input.h"
#include "render/game_screen.h"
#include "support/game_state.h"
#include "ui/stats_window.h"
#include "world/geometry.h"

namespace {

class PointerPoll : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Connect_Interface();  // the game's wiring, which tells the pointer the windows' focus
        plat::ResetInput();
        Pointer = std::make_shared<TPointer>();
    }
    void TearDown() override {
        plat::ResetInput();
        Reset_Game_State();
    }
    static TPointer& P() { return *Pointer; }
    static void Poll() { P().UpdatePointer(); }
    static int32_t Focus_At(int32_t x, int32_t y) {
        plat::FeedMouseMove(x, y);
        Poll();
        return P().Focus;
    }
};

TEST_F(PointerPoll, CreateLoadsTheCursorsWithTheirHotSpots) {
    TSampleWorldPaths paths;
    TPointer::Create();
    ASSERT_TRUE(Pointer);
    EXPECT_FALSE(P().GFX[0]);
    EXPECT_EQ(P().Style, 0);
    // The walk arrows turn about their centres; the others have fixed points.
    for (size_t style = 1; style <= 8; ++style) {
        const auto& image = P().GFX[style];
        ASSERT_TRUE(image) << style;
        EXPECT_EQ(image->HandleX(), float(plat::ImageWidth(image)) / 2) << style;
        EXPECT_EQ(image->HandleY(), float(plat::ImageHeight(image)) / 2) << style;
    }
    const struct {
        size_t style;
        float x, y;
    } fixed[] = {{9, 10, 5}, {10, 0, 19}, {11, 6, 5}, {12, 0, 0}, {13, 0, 0},
                 {14, 0, 0}, {15, 9, 8},  {16, 3, 3}, {17, 3, 3}};
    for (const auto& f : fixed) {
        const auto& image = P().GFX[f.style];
        ASSERT_TRUE(image) << f.style;
        EXPECT_EQ(image->HandleX(), f.x) << f.style;
        EXPECT_EQ(image->HandleY(), f.y) << f.style;
    }
}

TEST_F(PointerPoll, ALeftPressIsPressedThenHeldThenUp) {
    plat::FeedButton(1, true);
    Poll();
    EXPECT_EQ(P().M1, 1);
    Poll();
    EXPECT_EQ(P().M1, 2);
    Poll();
    EXPECT_EQ(P().M1, 2);
    plat::FeedButton(1, false);
    Poll();
    EXPECT_EQ(P().M1, 0);
    plat::FeedButton(3, true);
    Poll();
    EXPECT_EQ(P().M3, 1);
}

TEST_F(PointerPoll, LeftControlTurnsTheLeftButtonIntoTheRight) {
    plat::FeedKey(162, true);
    plat::FeedButton(1, true);
    Poll();
    EXPECT_EQ(Sys.CntlKey, 162);
    EXPECT_EQ(P().M1, 0);
    EXPECT_EQ(P().M2, 1);
    Poll();
    EXPECT_EQ(P().M2, 2);
    // Letting Control go while the button is held turns the hold into a fresh left press.
    plat::FeedKey(162, false);
    Poll();
    EXPECT_EQ(P().M2, 0);
    EXPECT_EQ(P().M1, 1);
    plat::FeedButton(1, false);
    Poll();
    // Under Control the right button is not read.
    plat::FeedKey(162, true);
    plat::FeedButton(2, true);
    Poll();
    EXPECT_EQ(P().M2, 0);
    // Releasing the left button under Control clears both.
    plat::FeedButton(1, true);
    Poll();
    EXPECT_EQ(P().M2, 1);
    plat::FeedButton(1, false);
    Poll();
    EXPECT_EQ(P().M1, 0);
    EXPECT_EQ(P().M2, 0);
}

TEST_F(PointerPoll, ControlPressedDuringALeftHold) {
    // Control pressed while the left button is held: M1 stays held and M2 starts as a press, so
    // both read as down on that frame; the hold that began without Control keeps M1 at 2.
    plat::FeedButton(1, true);
    Poll();
    Poll();
    plat::FeedKey(162, true);
    Poll();
    EXPECT_EQ(P().M1, 2);
    EXPECT_EQ(P().M2, 1);
    Poll();
    EXPECT_EQ(P().M1, 2);
    EXPECT_EQ(P().M2, 2);
    plat::FeedKey(162, false);
    Poll();
    EXPECT_EQ(P().M1, 2);
    EXPECT_EQ(P().M2, 0);
}

TEST_F(PointerPoll, ControlKeyPrecedence) {
    const struct {
        std::vector<int> keys;
        int32_t cntl, force;
    } cases[] = {
        {{}, 0, 0},           {{9}, 9, 0},          {{9, 162}, 162, 0}, {{162, 112}, 112, 0},
        {{112, 113}, 113, 0}, {{115, 114}, 115, 0}, {{160}, 0, 1},      {{161, 163}, 0, 0},
    };
    for (const auto& c : cases) {
        plat::ResetInput();
        for (int k : c.keys) plat::FeedKey(k, true);
        Poll();
        EXPECT_EQ(Sys.CntlKey, c.cntl) << c.keys.size();
        EXPECT_EQ(Sys.ForceAttack, c.force);
    }
    // Under F1 a left click with Control held stays a left click.
    plat::ResetInput();
    plat::FeedKey(162, true);
    plat::FeedKey(112, true);
    plat::FeedButton(1, true);
    Poll();
    EXPECT_EQ(P().M1, 1);
    EXPECT_EQ(P().M2, 0);
}

TEST_F(PointerPoll, SeveralNotchesMakeOneWheelStepAndAClearMakesNone) {
    plat::FeedWheel(3);
    Poll();
    EXPECT_EQ(P().Wheel, 1);
    Poll();
    EXPECT_EQ(P().Wheel, 0);
    plat::FeedWheel(-5);
    Poll();
    EXPECT_EQ(P().Wheel, -1);
    // The flush puts the wheel back at 0: that is no step the player made.
    P().ClearMouse();
    Poll();
    EXPECT_EQ(P().Wheel, 0);
}

TEST_F(PointerPoll, AClearedButtonNeedsAFreshPress) {
    plat::FeedButton(1, true);
    Poll();
    P().ClearMouse();
    EXPECT_EQ(P().M1, 0);
    Poll();
    EXPECT_EQ(P().M1, 0);
    plat::FeedButton(1, false);
    plat::FeedButton(1, true);
    Poll();
    EXPECT_EQ(P().M1, 1);
}

TEST_F(PointerPoll, FocusCodesAtTheEdgesOfTheirAreas) {
    const struct {
        int32_t x, y, focus;
    } cases[] = {
        {703, 559, 1},  {704, 300, 0},    {300, 560, 0},  {0, 561, 12},    {16, 580, 12},  {61, 580, 12},
        {62, 580, 13},  {691, 580, 26},   {692, 580, 27}, {713, 580, 27},  {714, 580, 0},  {300, 610, 0},
        {300, 605, 0},  {300, 620, 0},    {300, 621, 27}, {690, 609, 2},   {709, 638, 2},  {690, 608, 0},
        {700, 736, 3},  {700, 765, 27},   {715, 13, 29},  {1013, 311, 29}, {715, 12, 0},   {1014, 100, 0},
        {717, 637, 94}, {1009, 747, 103}, {766, 660, 0},  {778, 699, 100}, {737, 338, 43}, {768, 338, 43},
        {769, 338, 44}, {991, 401, 58},   {737, 370, 51}, {736, 370, 0},   {900, 402, 0},  {1020, 700, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Focus_At(c.x, c.y), c.focus) << c.x << ", " << c.y;
}

TEST_F(PointerPoll, QuickTravelRowsReplaceTheAutomap) {
    Sys.GUI_Mode = 1 << 4;
    const struct {
        int32_t y, focus;
    } cases[] = {{13, 0}, {38, 0}, {39, 30}, {62, 30}, {63, 31}, {278, 39}, {279, 40}, {311, 40}, {312, 0}};
    for (const auto& c : cases) EXPECT_EQ(Focus_At(800, c.y), c.focus) << c.y;
}

TEST_F(PointerPoll, GatesAndWindows) {
    // The game statistics screen: nothing anywhere.
    Sys.GUI_Mode = 1 << 7;
    EXPECT_EQ(Focus_At(300, 300), 0);
    // The viewing glass: the world view everywhere, even then.
    ViewingGlassFX = 1;
    EXPECT_EQ(Focus_At(800, 600), 1);
    ViewingGlassFX = 0;
    Sys.GUI_Mode = 0;

    // An open inventory is tested inside its inset; a container over it wins.
    Test_Inventory();
    GUI_Inventory.gui = 1;
    GUI_Inventory.x = 100, GUI_Inventory.y = 100, GUI_Inventory.WIDE = 200, GUI_Inventory.HIGH = 200;
    EXPECT_EQ(Focus_At(106, 106), 7);
    EXPECT_EQ(Focus_At(105, 106), 1);
    EXPECT_EQ(Focus_At(285, 294), 7);
    EXPECT_EQ(Focus_At(286, 294), 1);
    GUI_Container = std::make_shared<TContainer>();
    GUI_Container->x = 150, GUI_Container->y = 150, GUI_Container->WIDE = 100, GUI_Container->HIGH = 100;
    HL_Tile = 77;
    EXPECT_EQ(Focus_At(200, 200), 5);
    EXPECT_EQ(HL_Tile, 0);
    HL_Tile = 77;
    EXPECT_EQ(Focus_At(1020, 700), 0);
    EXPECT_EQ(HL_Tile, 0);
}

TEST_F(PointerPoll, EquipmentSlotsAndLayoutButtonsInsideTheirWindow) {
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    GUI_Paperdoll->x = 100.5f, GUI_Paperdoll->y = 20.5f, GUI_Paperdoll->WIDE = 280, GUI_Paperdoll->HIGH = 500;
    const struct {
        int32_t x, y, focus;
    } cases[] = {
        // Slot boxes start at the truncated corner plus the offset: the weapon slot at (126, 225).
        {127, 226, 86},
        {126, 226, 8},
        {175, 274, 86},
        {176, 274, 8},
        {143, 58, 81},
        {209, 456, 93},
        // The layout buttons: 465.5 < Y < 508.5, 109.5 < X < 192.5 and 274.5 < X < 357.5.
        {110, 466, 41},
        {109, 466, 8},
        {192, 508, 41},
        {192, 509, 8},
        {275, 470, 42},
        {358, 470, 8},
        // Outside the window nothing of it counts: the edge column 100 is not inside.
        {100, 300, 1},
        {101, 300, 8},
        {381, 300, 1},
        {380, 300, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(Focus_At(c.x, c.y), c.focus) << c.x << ", " << c.y;
}

TEST_F(PointerPoll, StatisticsWindowAndItsSkillList) {
    GUI_Stats = std::make_shared<TStats>();
    GUI_Stats->x = 100, GUI_Stats->y = 10, GUI_Stats->WIDTH = 230.5f, GUI_Stats->HEIGHT = 400;
    const struct {
        int32_t x, y, focus;
    } cases[] = {
        {101, 11, 11},
        {330, 11, 11},
        {331, 11, 1},
        {299, 357, 9},
        {311, 357, 9},
        {312, 357, 11},
        // The arrows and the list count even below the window's rectangle.
        {299, 496, 10},
        {200, 480, 60},
        {126, 357, 60},
        {125, 357, 11},
        {295, 357, 60},
        {296, 357, 11},
    };
    for (const auto& c : cases) EXPECT_EQ(Focus_At(c.x, c.y), c.focus) << c.x << ", " << c.y;
}

TEST_F(PointerPoll, WindowsOverlapInAFixedOrder) {
    Test_Inventory();
    GUI_Inventory.gui = 1, GUI_Inventory.x = 0, GUI_Inventory.y = 0, GUI_Inventory.WIDE = 700, GUI_Inventory.HIGH = 550;
    EXPECT_EQ(Focus_At(300, 300), 7);
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    GUI_Paperdoll->x = 250, GUI_Paperdoll->y = 250, GUI_Paperdoll->WIDE = 100, GUI_Paperdoll->HIGH = 100;
    EXPECT_EQ(Focus_At(260, 345), 8);
    GUI_Stats = std::make_shared<TStats>();
    GUI_Stats->x = 250, GUI_Stats->y = 250, GUI_Stats->WIDTH = 100, GUI_Stats->HEIGHT = 30;
    EXPECT_EQ(Focus_At(300, 260), 11);
    GUI_Container = std::make_shared<TContainer>();
    GUI_Container->x = 250, GUI_Container->y = 250, GUI_Container->WIDE = 100, GUI_Container->HIGH = 100;
    EXPECT_EQ(Focus_At(300, 260), 5);
    GUI_Spell = std::make_shared<TSpell_Selector>();
    GUI_Spell->x = 250, GUI_Spell->y = 250, GUI_Spell->WIDE = 100, GUI_Spell->HIGH = 100;
    EXPECT_EQ(Focus_At(300, 260), 4);
    GUI_Mixer = std::make_shared<TMixer>();
    GUI_Mixer->x = 250, GUI_Mixer->y = 250, GUI_Mixer->width = 100, GUI_Mixer->height = 100;
    EXPECT_EQ(Focus_At(300, 260), 6);
    // The container closed, the mixer still takes the highlight off the map anywhere.
    GUI_Container.reset();
    HL_Tile = 12;
    EXPECT_EQ(Focus_At(900, 100), 29);
    EXPECT_EQ(HL_Tile, 0);
    // The spell book alone leaves it.
    GUI_Mixer.reset();
    HL_Tile = 12;
    Focus_At(900, 100);
    EXPECT_EQ(HL_Tile, 12);
}

TEST_F(PointerPoll, AngleSectorsAroundThePlayer) {
    const struct {
        int32_t x, y, angle;
    } cases[] = {
        {351, 303, 3},  // v = 180
        {300, 303, 7},  // straight left: v = 360
        {351, 200, 1}, {351, 400, 5}, {450, 303, 3}, {250, 250, 8}, {450, 250, 2},
        {450, 360, 4}, {250, 360, 6}, {300, 313, 7}, {300, 294, 7},
    };
    for (const auto& c : cases) {
        Focus_At(c.x, c.y);
        EXPECT_EQ(P().Angle, c.angle) << c.x << ", " << c.y;
        EXPECT_EQ(Pointer_Angle(c.x, c.y), c.angle);
    }
    // Sector edges: v 11 / 12 (west / north-west) and 190 / 191 (east / south-east).
    const auto v = [](int32_t x, int32_t y) {
        return int32_t(180.0 + std::atan2(double(y - 303), double(x - 351)) * 180.0 / 3.141592653589793);
    };
    EXPECT_EQ(v(251, 283), 11);
    EXPECT_EQ(Pointer_Angle(251, 283), 7);
    EXPECT_EQ(v(251, 281), 12);
    EXPECT_EQ(Pointer_Angle(251, 281), 8);
    // Both sides of every sector edge, close to the player.
    const struct {
        int32_t x, y, v, angle;
    } edges[] = {
        {346, 302, 11, 7},  {342, 301, 12, 8},  {345, 296, 49, 8},  {346, 297, 50, 1},
        {355, 298, 128, 1}, {356, 297, 129, 2}, {368, 299, 166, 2}, {360, 301, 167, 3},
        {362, 305, 190, 3}, {356, 304, 191, 4}, {357, 310, 229, 4}, {356, 309, 230, 5},
        {346, 309, 309, 5}, {345, 310, 310, 6}, {342, 305, 347, 6}, {346, 304, 348, 7},
    };
    for (const auto& e : edges) {
        EXPECT_EQ(v(e.x, e.y), e.v) << e.x << ", " << e.y;
        EXPECT_EQ(Pointer_Angle(e.x, e.y), e.angle) << e.x << ", " << e.y;
    }
}

TEST_F(PointerPoll, TileAndAngleKeptOffTheView) {
    Focus_At(200, 200);
    const int32_t tile = P().Tile, angle = P().Angle;
    EXPECT_EQ(tile, GetTileFromPixel(200, 200));
    Focus_At(800, 700);
    EXPECT_EQ(P().Tile, tile);
    EXPECT_EQ(P().Angle, angle);
    // Neither the game statistics screen nor the viewing glass moves them, even over the view.
    Sys.GUI_Mode = 1 << 7;
    EXPECT_EQ(Focus_At(600, 500), 0);
    EXPECT_EQ(P().Tile, tile);
    EXPECT_EQ(P().Angle, angle);
    Sys.GUI_Mode = 0;
    ViewingGlassFX = 1;
    EXPECT_EQ(Focus_At(600, 500), 1);
    EXPECT_EQ(P().Tile, tile);
    EXPECT_EQ(P().Angle, angle);
}

TEST_F(PointerPoll, AWindowOverTheViewLetsTileAndAngleFollow) {
    Test_Inventory();
    GUI_Inventory.gui = 1, GUI_Inventory.x = 0, GUI_Inventory.y = 0, GUI_Inventory.WIDE = 700, GUI_Inventory.HIGH = 550;
    EXPECT_EQ(Focus_At(600, 500), 7);
    EXPECT_EQ(P().Tile, GetTileFromPixel(600, 500));
    EXPECT_EQ(P().Angle, 4);
}

}  // namespace
