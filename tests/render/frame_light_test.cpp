// The frame's opening, world viewport and backdrop, the view shift for the inventory window, and
// the map lighting: base shade, light sources, their fall-off, the player's light and the boost.
#include <gtest/gtest.h>

#include <algorithm>
#include "core/system.h"
#include "creatures/light.h"
#include "game/zone_loading.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "support/world_view.h"
#include "ui/stats_window.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

TEST(RenderWindow, TravelDirectionAdjustsTheWorkingWindow) {
    const TRenderWindow high{-1, 16, -4, 44};
    const struct {
        int32_t dir, parity;
        TRenderWindow want;
    } rows[] = {
        {0, 0, {-1, 16, -4, 44}}, {2, 1, {-1, 16, -4, 44}}, {1, 0, {-1, 16, -6, 44}}, {1, 1, {-1, 16, -6, 44}},
        {5, 0, {-1, 16, -4, 46}}, {5, 1, {-1, 16, -4, 46}}, {3, 0, {0, 16, -4, 44}},  {3, 1, {1, 17, -4, 44}},
        {7, 0, {-1, 15, -4, 44}}, {7, 1, {0, 16, -4, 44}},  {8, 0, {-1, 16, -4, 44}},
    };
    for (const auto& r : rows) {
        const TRenderWindow w = Working_Render_Window(high, r.dir, r.parity);
        EXPECT_EQ(w.xmin, r.want.xmin) << r.dir << "/" << r.parity;
        EXPECT_EQ(w.xmax, r.want.xmax) << r.dir << "/" << r.parity;
        EXPECT_EQ(w.ymin, r.want.ymin) << r.dir << "/" << r.parity;
        EXPECT_EQ(w.ymax, r.want.ymax) << r.dir << "/" << r.parity;
    }
    // A step east on an odd origin row at "Low": columns 4 to 14.
    const TRenderWindow low = Working_Render_Window({2, 13, 2, 38}, 3, 1);
    EXPECT_EQ(low.xmin, 4);
    EXPECT_EQ(low.xmax, 14);
}

TEST(RenderWindow, BoostAddsTwiceAndCaps) {
    EXPECT_EQ(Boosted_Channel(100, 15), 130);
    EXPECT_EQ(Boosted_Channel(100, 35), 170);
    EXPECT_EQ(Boosted_Channel(240, 15), 255);
    EXPECT_EQ(Boosted_Channel(77, 0), 77);
}

TEST_F(WorldView, OpeningAndClosingSlidesRunTheirRows) {
    const int32_t opening[] = {0,   39,  70,  95,  115, 131, 144, 154, 162, 169, 174,
                               178, 181, 184, 186, 188, 189, 190, 191, 192, 192};
    Draw_Game_Screen();  // closed, at rest: the tick is set to 192
    GUI_Inventory.gui = 1;
    for (int32_t want : opening) {
        Draw_Game_Screen();
        EXPECT_EQ(Sys.RendXOffset, want);
    }
    const int32_t closing[] = {153, 122, 97, 77, 61, 48, 38, 30, 23, 18, 14, 11, 8, 6, 4, 3, 2, 1, 0, 0};
    GUI_Inventory.gui = 0;
    for (int32_t want : closing) {
        Draw_Game_Screen();
        EXPECT_EQ(Sys.RendXOffset, want);
    }
    EXPECT_EQ(View_Shift_Step(30), 23);
    EXPECT_EQ(View_Shift_Step(1), 0);
}

// The fade darkens the world view clipped to it, then the interface frame is drawn over it
// untouched: the rectangle comes before the frame, inside the world viewport.
TEST_F(WorldView, TheScreenFadeIsDrawnInTheWorldViewBeforeTheInterfaceFrame) {
    gui = Opaque_Strip(1024, 768, 1);
    for (const float fade : {0.0f, -0.01f, 0.5f, 1.2f}) {
        Sys.ScreenFade = fade;
        const auto calls = Frame();
        size_t rect = calls.size(), frame = calls.size();
        for (size_t i = 0; i < calls.size(); ++i) {
            const auto& c = calls[i];
            if (c.kind == plat::DrawCall::Kind::Rect && c.w == 704 && c.h == 560 && c.state.red == 0) rect = i;
            if (c.kind == plat::DrawCall::Kind::Image && c.image == gui && frame == calls.size()) frame = i;
        }
        ASSERT_LT(frame, calls.size()) << fade;
        if (fade <= 0.0f) {
            EXPECT_EQ(rect, calls.size()) << fade;
            continue;
        }
        ASSERT_LT(rect, frame) << fade;
        const plat::DrawState& at = calls[rect].state;
        EXPECT_FALSE(at.full_viewport);
        EXPECT_EQ(at.viewport_w, 704);
        EXPECT_EQ(at.viewport_h, 560);
        EXPECT_FLOAT_EQ(at.alpha, std::min(fade, 1.0f));
        EXPECT_TRUE(calls[frame].state.full_viewport || calls[frame].state.viewport_w == 1024);
        EXPECT_FLOAT_EQ(calls[frame].state.alpha, 1.0f);
    }
}

TEST_F(WorldView, StatisticsOrEquipmentWindowHoldsTheSlide) {
    Draw_Game_Screen();  // closed, at rest
    GUI_Inventory.gui = 1;
    const auto run = [](std::initializer_list<int32_t> wants) {
        for (int32_t want : wants) {
            Draw_Game_Screen();
            EXPECT_EQ(Sys.RendXOffset, want);
        }
    };
    // Opened together with the statistics window: the view stays, the columns are added.
    GUI_Stats = std::make_shared<TStats>();
    run({0, 0});
    // Closing it starts the opening slide from the start.
    GUI_Stats.reset();
    run({0, 39, 70});
    // The equipment window freezes the slide where it is.
    GUI_Paperdoll = std::make_shared<TPaperdoll>();
    run({70, 70});
    GUI_Paperdoll.reset();
    run({95, 115});
    // Reopening during the closing slide jumps to 0 and slides out again.
    GUI_Inventory.gui = 0;
    run({91, 72, 57});  // 115 is a multiple of 5: it loses 24
    GUI_Inventory.gui = 1;
    run({0, 39, 70});
}

TEST_F(WorldView, InventoryWindowAddsFourColumnsShadedFromThisFramesBase) {
    for (auto& cell : Map_Tile) cell.Base = 1;
    Sys.Map_Coloration = Packed(60, 70, 80);
    GUI_Inventory.gui = 1;
    Map_Tile[Tile_At(-5, 10)].BaseShader = Packed(200, 200, 200);  // stale, from an earlier frame
    const auto calls = Frame();
    int32_t min_x = 1 << 30;
    for (const auto& c : Draws_Of(calls, Iso_Base)) min_x = std::min(min_x, static_cast<int32_t>(c.x));
    EXPECT_EQ(min_x, 64 * -5 - 192 + Sys.RendXOffset);
    EXPECT_EQ(Map_Tile[Tile_At(-5, 10)].Shader, Packed(60, 70, 80));
    EXPECT_EQ(Map_Tile[Tile_At(-5, 10)].LUM, 80);
}

TEST_F(WorldView, CatsEyesBoostsTheShadeButNotTheBrightness) {
    Sys.Map_Coloration = Packed(100, 50, 0);
    const int32_t t = Tile_At(3, 10);
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(100, 50, 0));
    Player->Effect[EFFECT_CATEYES] = 3;
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(130, 80, 30));
    EXPECT_EQ(Map_Tile[t].LUM, 100);
    Sys.GameOption[10] = 20;
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(170, 120, 70));
    EXPECT_EQ(Map_Tile[t].LUM, 100);
}

TEST_F(WorldView, MapLightsFallOffByTheWorkedExamples) {
    // A fire light at view cell (6, 20); the cell beside it and the cell two rows above.
    Map_Tile[Tile_At(6, 20)].Light = 2;  // bit 1
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[Tile_At(7, 20)].Shader, Packed(128, 113, 88));
    EXPECT_EQ(Map_Tile[Tile_At(6, 18)].Shader, Packed(128, 113, 88));
    // A red light: 96 to the side and 16 below gives red 154, green and blue from the base.
    Map_Tile[Tile_At(6, 20)].Light = 8;  // bit 3
    Sys.Map_Coloration = Packed(5, 6, 7);
    Draw_Game_Screen();
    const int32_t sx = X_At(6, 20), sy = Y_At(20);
    bool found = false;
    for (int32_t c = 0; c < 16; ++c) {
        if (std::abs(X_At(c, 21) - sx) == 96 && Y_At(21) - sy == 16) {
            EXPECT_EQ(Map_Tile[Tile_At(c, 21)].Shader, Packed(154, 6, 7));
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(WorldView, OnlyTheFirst29LitCellsGiveLight) {
    // 29 lights in the top rows of the light window, far above the lower view.
    int32_t placed = 0;
    for (int32_t r = -6; r <= -5 && placed < 29; ++r) {
        for (int32_t c = -4; c <= 19 && placed < 29; ++c, ++placed) Map_Tile[Tile_At(c, r)].Light = 2;
    }
    // The 30th lit cell, at the bottom right of the light window.
    Map_Tile[Tile_At(16, 46)].Light = 2;
    const int32_t near = Tile_At(16, 44);
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[near].Shader, 0);
    Map_Tile[Tile_At(-4, -6)].Light = 0;  // now it is the 29th
    Draw_Game_Screen();
    EXPECT_NE(Map_Tile[near].Shader, 0);
}

TEST_F(WorldView, LightningFlashesTheNightOutdoorsOnly) {
    Map_Flags = 8;  // outdoors
    Sys.Map_Coloration = Packed(10, 40, 65);
    Weather.Cloud_darkener = -70;
    Weather.Lightning = 255;
    const int32_t t = Tile_At(2, 4);
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(195, 225, 250));
    Weather.Lightning = 0;
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(0, 0, 0));  // clouds take every channel below 0
    Map_Flags = 0;
    Weather.Lightning = 255;
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(10, 40, 65));
}

TEST_F(WorldView, PlayersLightIsFixedAndLumWaitsWhileSliding) {
    Player->LightR = Player->LightG = Player->LightB = 200;
    Player->Light_Falloff = 1.0f;
    const int32_t t = Tile_At(8, 18);
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(200, 200, 200));
    EXPECT_EQ(Map_Tile[t].LUM, 200);
    Player->LightR = Player->LightG = Player->LightB = 100;
    MapSlideX = 2;
    Draw_Game_Screen();
    EXPECT_EQ(Map_Tile[t].Shader, Packed(98, 98, 98));
    EXPECT_EQ(Map_Tile[t].LUM, 200);
}

TEST_F(WorldView, ViewportMaskAndBackdrop) {
    for (auto& cell : Map_Tile) cell.Base = 1;
    Parallax_Image = Opaque_Strip(900, 700, 1);
    PALX_X = 10.5f;
    PALX_Y = -20.0f;
    Map_Flags = 8;
    Sys.Map_Coloration = Packed(10, 40, 65);
    plat::SetClsColor(18, 20, 28);  // as a screen before the game may leave it
    auto calls = Frame();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, plat::DrawCall::Kind::Cls);
    EXPECT_EQ(calls[0].cls_red + calls[0].cls_green + calls[0].cls_blue, 0);
    const plat::DrawCall* mask = nullptr;
    for (const auto& c : calls) {
        if (c.kind == plat::DrawCall::Kind::Rect && c.x == 608) mask = &c;
    }
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->w, 96);
    EXPECT_EQ(mask->h, 527);
    EXPECT_TRUE(mask->state.full_viewport || (mask->state.viewport_w == 1024 && mask->state.viewport_h == 768));
    EXPECT_EQ(mask->state.red + mask->state.green + mask->state.blue, 0);
    const auto backdrop = Draws_Of(calls, Parallax_Image);
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].x, 10.5f);
    EXPECT_EQ(backdrop[0].y, -20.0f);
    EXPECT_EQ(backdrop[0].state.red, 10);
    EXPECT_EQ(backdrop[0].state.green, 40);
    EXPECT_EQ(backdrop[0].state.blue, 65);
    EXPECT_FALSE(backdrop[0].state.full_viewport);
    EXPECT_EQ(backdrop[0].state.viewport_w, 704);
    EXPECT_EQ(backdrop[0].state.viewport_h, 560);
    Sys.GameOption[6] = 1;
    Sys.RendXmin = 2;
    Sys.RendXmax = 13;
    Sys.RendYmin = 2;
    Sys.RendYmax = 38;
    calls = Frame();
    const auto floors = Draws_Of(calls, Iso_Base);
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors[0].state.viewport_x, 96);
    EXPECT_EQ(floors[0].state.viewport_y, 96);
    EXPECT_EQ(floors[0].state.viewport_w, 512);
    EXPECT_EQ(floors[0].state.viewport_h, 368);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    plat::GetViewport(vx, vy, vw, vh);
    EXPECT_EQ(vw, 1024);  // the frame leaves the whole screen as viewport
    EXPECT_EQ(vh, 768);
}

}  // namespace
