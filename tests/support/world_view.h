// What the world-view tests share: a headless frame, plain opaque sheets in place of the game's
// pictures (so that every pixel of a cell picks), a running game with an empty zone, and the
// drawing calls of one frame read back; for the animated cells, the 10 Hz timer on the virtual
// clock as well.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/system.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/player_figure.h"
#include "render/startup_assets.h"
#include "support/game_state.h"
#include "ui/pointer.h"

// An opaque strip of `count` cells of w x h, 16 cells to a row.
inline std::shared_ptr<plat::Image> Opaque_Strip(int w, int h, int count) {
    const int per_row = std::min(count, 16);
    const int rows = (count + per_row - 1) / per_row;
    plat::Pixmap pixmap(w * per_row, h * rows);
    pixmap.Fill(0xFFFFFFFFu);
    return plat::LoadAnimImage(pixmap, w, h, 0, count);
}

class WorldView : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        Reset_Game_State();
        Iso_Base = Opaque_Strip(64, 32, 128);
        Iso_Obj = Opaque_Strip(64, 64, 256);
        Iso_Walls = Opaque_Strip(64, 96, 160);
        Iso_BaseDecal = Opaque_Strip(64, 32, 512);
        Iso_ObjDecal = Opaque_Strip(64, 96, 160);
        Iso_Trees = Opaque_Strip(96, 160, 5);
        Swamp_Anim = Opaque_Strip(64, 32, 10);
        Water_Anim = Opaque_Strip(64, 32, 20);
        Reticle = Opaque_Strip(64, 32, 10);
        blast_fx = Opaque_Strip(32, 32, 1);
        plat::MidHandleImage(blast_fx);
        PixelPoint = Opaque_Strip(1, 1, 1);
        Player = std::make_shared<TEntity>();
        Player->Tile = 50 * 100 + 50;
        Player->Facing = 5;
        Player->Action = 1;
        Test_Inventory();
        Pointer = std::make_shared<TPointer>();
        Pointer->Focus = 1;
        Pointer->X = -1000;
        Pointer->Y = -1000;
        Sys.RendXmin = -1;
        Sys.RendXmax = 16;
        Sys.RendYmin = -4;
        Sys.RendYmax = 44;
        Global_Map_HandleX = 42;
        Global_Map_HandleY = 32;
    }
    void TearDown() override {
        Reset_Game_State();
        Reset_Game_Images();
        Reset_Startup_Assets();
        plat::CloseGraphics();
    }

    // The drawing calls of one frame.
    static std::vector<plat::DrawCall> Frame() {
        plat::StartDrawRecording();
        Draw_Game_Screen();
        return plat::StopDrawRecording();
    }
    // The image calls of a frame that draw `image`.
    static std::vector<plat::DrawCall> Draws_Of(const std::vector<plat::DrawCall>& calls,
                                                const std::shared_ptr<plat::Image>& image) {
        std::vector<plat::DrawCall> out;
        for (const auto& c : calls) {
            if (c.kind == plat::DrawCall::Kind::Image && c.image == image) out.push_back(c);
        }
        return out;
    }

public:
    // The tile index and screen position of view cell (c, r) at rest without the view shift.
    static int32_t Tile_At(int32_t c, int32_t r) { return Global_Map_HandleX + c + (Global_Map_HandleY + r) * 100; }
    static int32_t X_At(int32_t c, int32_t r) {
        return 64 * c - 192 + ((r & 1) == 0 ? 0 : ((Global_Map_HandleY & 1) == 1 ? -32 : 32));
    }
    static int32_t Y_At(int32_t r) { return 16 * r; }
};

inline int32_t Packed(int32_t r, int32_t g, int32_t b) {
    return r << 16 | g << 8 | b;
}

// The world view with the wall torch's flames and the 10 Hz timer on the virtual clock, for the
// pictures that animate with its ticks.
class TickingWorldView : public WorldView {
protected:
    void SetUp() override {
        WorldView::SetUp();
        Torch_Flame = Opaque_Strip(18, 32, 10);
        plat::UseVirtualClock(0);
        Sys._10hz = std::make_shared<plat::Timer>(10.0);
    }
    void TearDown() override {
        WorldView::TearDown();
        plat::UseRealClock();
    }
    // Moves the 10 Hz timer to tick n (from a lower tick).
    static void At_Tick(int32_t n) {
        plat::Delay(n * 100 - int32_t(Sys._10hz->Ticks()) * 100);
        ASSERT_EQ(Sys._10hz->Ticks(), n);
    }
};
