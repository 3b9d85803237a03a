// The light sources of a cell: ground fire and wall torch flames, lantern and lamp glows tinted by
// the cell's light, the lantern's flicker, and the step's place in the world pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/timers.h"
#include "render/tile_lights.h"
#include "support/world_view.h"
#include "world/map_cells.h"

namespace {

class TileLights : public TickingWorldView {
protected:
    void SetUp() override {
        TickingWorldView::SetUp();
        Lantern_Glow = Opaque_Strip(80, 80, 1);
        Lamp_Glow = Opaque_Strip(40, 40, 1);
    }
    // The calls of one step on tile t, its view cell (c, r) with no shift: x0 = 64 c - 192.
    static std::vector<plat::DrawCall> Step(int32_t t, int32_t x, int32_t y, int32_t c = 5) {
        plat::SetColor(255, 255, 255);
        plat::SetBlend(plat::LIGHTBLEND);
        plat::StartDrawRecording();
        Draw_Tile_Lights(t, x, y, c, 3, 0);
        return plat::StopDrawRecording();
    }
    static TTile& Cell(int32_t t, int32_t light, int32_t obj, int32_t flag = 0) {
        TTile& cell = Map_Tile[size_t(t)];
        cell.Light = light;
        cell.Obj = obj;
        cell.Flag = flag;
        return cell;
    }
    static int32_t Colour(const plat::DrawCall& d) { return Packed(d.state.red, d.state.green, d.state.blue); }
};

constexpr int32_t kT = 5050;
constexpr int32_t kX0 = 64 * 5 - 192;  // the grid place of view column 5, no shift
constexpr int32_t kY = 48;

// An unlit cell shows none of its sources.
TEST_F(TileLights, UnlitCellDrawsNothing) {
    for (const int32_t obj : {347, 348, 349, 350, 351}) {
        Cell(kT, 0, obj, 1 << TFLAG_FLAME);
        EXPECT_TRUE(Step(kT, kX0, kY).empty()) << obj;
    }
}

// Flames: the same frame (tick mod 5) at the diamond's centre and high on the wall, white on a
// red-lit cell; the ground fire follows the shaking cell's nudge, the wall torch keeps its place.
TEST_F(TileLights, FlamesOfGroundFireAndWallTorch) {
    At_Tick(13);
    for (const int32_t torch : {349, 350}) {
        Cell(kT, (1 << CLIGHT_FIRE) | (1 << CLIGHT_RED), torch, 1 << TFLAG_FLAME);
        const auto calls = Step(kT, kX0 + 1, kY);
        ASSERT_EQ(calls.size(), 2u);
        for (const auto& d : calls) {
            EXPECT_EQ(d.image, Torch_Flame);
            EXPECT_EQ(d.frame, 3);
            EXPECT_EQ(Colour(d), 0xFFFFFF);
        }
        EXPECT_EQ(calls[0].x, float(kX0 + 1 + 32));
        EXPECT_EQ(calls[0].y, float(kY + 16));
        EXPECT_EQ(calls[1].x, float(kX0 + 32));
        EXPECT_EQ(calls[1].y, float(kY - 52));
        // The red tint stays set for the rest of the cell.
        int r = 0, g = 0, b = 0;
        plat::GetColor(r, g, b);
        EXPECT_EQ(Packed(r, g, b), Packed(220, 30, 20));
    }
}

// Glows: a lantern at (x0 - 33, y - 39), a lamp at (x0 + 14, y - 70), white under fire light alone
// and in the cell's tint otherwise; the last set bit of the order 4, 3, 2, 5, 7, 6 wins.
TEST_F(TileLights, GlowsTakeTheTintOfTheCellsLight) {
    At_Tick(0);  // (0 + 5050) mod 10 = 0: no flicker
    struct Case {
        int32_t light, colour;
    };
    const Case cases[] = {
        {1 << 1, 0xFFFFFF},
        {1 << 2, Packed(128, 128, 255)},
        {1 << 3, Packed(220, 30, 20)},
        {1 << 4, Packed(70, 180, 110)},
        {1 << 5, Packed(255, 240, 120)},
        {1 << 6, Packed(220, 120, 5)},
        {1 << 7, Packed(250, 120, 250)},
        {(1 << 2) | (1 << 6), Packed(220, 120, 5)},
        {(1 << 3) | (1 << 4), Packed(220, 30, 20)},
        {(1 << 5) | (1 << 7), Packed(250, 120, 250)},
        {(1 << 1) | (1 << 4), Packed(70, 180, 110)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.light);
        EXPECT_EQ(Light_Glow_Tint(k.light), k.colour);
        Cell(kT, k.light, 347);
        auto calls = Step(kT, kX0, kY);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].image, Lantern_Glow);
        EXPECT_EQ(calls[0].x, float(kX0 - 33));
        EXPECT_EQ(calls[0].y, float(kY - 39));
        EXPECT_EQ(Colour(calls[0]), k.colour);
        EXPECT_EQ(calls[0].state.alpha, 1.0f);
        Cell(kT, k.light, 351);
        calls = Step(kT, kX0, kY);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].image, Lamp_Glow);
        EXPECT_EQ(calls[0].x, float(kX0 + 14));
        EXPECT_EQ(calls[0].y, float(kY - 70));
        EXPECT_EQ(Colour(calls[0]), k.colour);
    }
}

// A lit cell without any source draws nothing but leaves its tint as the colour.
TEST_F(TileLights, LitCellWithoutSourceLeavesItsTint) {
    Cell(kT, 1 << CLIGHT_GREEN, 0);
    EXPECT_TRUE(Step(kT, kX0, kY).empty());
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(Packed(r, g, b), Packed(70, 180, 110));
    EXPECT_EQ(plat::GetBlend(), plat::LIGHTBLEND);
}

// The lantern's alpha is 1 except at the two flicker ticks of (tick + tile) mod 10, 3 and 6,
// where it lies in [0.7, 1) and [0.6, 1); the alpha is 1 again after the glow.
TEST_F(TileLights, LanternFlicker) {
    const int32_t t = 5050;  // t mod 10 = 0
    Cell(t, 1 << CLIGHT_FIRE, 348);
    for (int32_t tick = 0; tick < 10; ++tick) {
        At_Tick(tick);
        const auto calls = Step(t, kX0, kY);
        ASSERT_EQ(calls.size(), 1u);
        const float a = calls[0].state.alpha;
        if (tick == 3) {
            EXPECT_GE(a, 0.7f);
            EXPECT_LT(a, 1.0f);
        } else if (tick == 6) {
            EXPECT_GE(a, 0.6f);
            EXPECT_LT(a, 1.0f);
        } else {
            EXPECT_EQ(a, 1.0f) << tick;
        }
        EXPECT_EQ(plat::GetAlpha(), 1.0f);
    }
}

// In the world pass the step runs for every drawn cell after the overlays: a lantern in view glows
// at its cell's place, and the next cell starts white again.
TEST_F(TileLights, WorldPassDrawsTheLightsOfItsCells) {
    const int32_t c = 6, r = 20;
    Cell(Tile_At(c, r), 1 << CLIGHT_BLUE, 347);
    Cell(Tile_At(c + 1, r), 1 << CLIGHT_FIRE, 351);
    const auto calls = Frame();
    const auto lanterns = Draws_Of(calls, Lantern_Glow);
    ASSERT_EQ(lanterns.size(), 1u);
    EXPECT_EQ(lanterns[0].x, float(X_At(c, r) - 33));
    EXPECT_EQ(lanterns[0].y, float(Y_At(r) - 39));
    EXPECT_EQ(Colour(lanterns[0]), Packed(128, 128, 255));
    EXPECT_EQ(lanterns[0].state.blend, plat::LIGHTBLEND);
    const auto lamps = Draws_Of(calls, Lamp_Glow);
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(Colour(lamps[0]), 0xFFFFFF);
}

}  // namespace
