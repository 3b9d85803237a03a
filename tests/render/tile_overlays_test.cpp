// The animated pictures over a cell (mushroom glow, sconce flames, fire, zapper crackle) and the
// sconce's pick, read back from the recorded drawing calls of whole frames.
#include <gtest/gtest.h>

#include <array>

#include "platform/timers.h"
#include "support/world_view.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

class TileOverlays : public TickingWorldView {
protected:
    void SetUp() override {
        TickingWorldView::SetUp();
        Mush_Glow = Opaque_Strip(64, 64, 1);
        Fire_Anim = Opaque_Strip(64, 64, 16);
        zappy = Opaque_Strip(64, 64, 16);
    }
    // The pointer on view cell (c, r)'s object decal rectangle, dy below the cell's top.
    static void Point_At(int32_t c, int32_t r, int32_t dy) {
        Pointer->X = X_At(c, r) + 32;
        Pointer->Y = Y_At(r) + dy;
    }
};

TEST_F(TileOverlays, SconceFlameCellsFollowTheTickAndTheTile) {
    At_Tick(13);
    // Three sconces of tile indices 300, 301, 302 mod 3 = 0, 1, 2 (view cells on one row).
    struct Case {
        int32_t c, decal, cell, dx;
    };
    const int32_t r = 12;
    ASSERT_EQ(Tile_At(4, r) % 3, 0);
    const std::array<Case, 3> cases = {Case{4, 2, 3, 45}, Case{5, 2, 4, 45}, Case{6, 4, 0, 17}};
    for (const Case k : cases) {
        Map_Tile[Tile_At(k.c, r)].Tile_Code = TC_SCONCE;
        Map_Tile[Tile_At(k.c, r)].Obj_Decal = k.decal;
    }
    const auto flames = Draws_Of(Frame(), Torch_Flame);
    ASSERT_EQ(flames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Case k = cases[i];
        EXPECT_EQ(flames[i].frame, k.cell) << i;
        EXPECT_EQ(flames[i].x, float(X_At(k.c, r) + k.dx)) << i;
        EXPECT_EQ(flames[i].y, float(Y_At(r) - 21)) << i;
        EXPECT_EQ(flames[i].state.blend, plat::LIGHTBLEND);
        EXPECT_EQ(flames[i].state.red + flames[i].state.green + flames[i].state.blue, 765);
    }
    // Empty sconces (3, 5) show no flame; the shaking sconce's flame keeps its grid place.
    Map_Tile[Tile_At(4, r)].Obj_Decal = 3;
    Map_Tile[Tile_At(6, r)].Obj_Decal = 5;
    Map_Tile[Tile_At(5, r)].Obj = 10;
    Tile_Shake[0] = Tile_At(5, r);
    const auto calls = Frame();
    const auto one = Draws_Of(calls, Torch_Flame);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, float(X_At(5, r) + 45));
    const auto decals = Draws_Of(calls, Iso_ObjDecal);
    ASSERT_EQ(decals.size(), 3u);
    EXPECT_EQ(decals[1].x, float(X_At(5, r) + 1));
}

TEST_F(TileOverlays, FireZapperAndGlowInTheirOrder) {
    At_Tick(10);
    const int32_t r = 14;
    const int32_t a = Tile_At(4, r), b = Tile_At(5, r);
    ASSERT_EQ(a % 2, 0);  // even: the fire runs half a cycle ahead
    SetBit(Map_Tile[a].Flag, TFLAG_BURNING);
    SetBit(Map_Tile[b].Flag, TFLAG_BURNING);
    Map_Tile[a].Obj = 165;
    Map_Tile[b].Tile_Code = TC_ZAPPER_ON;
    auto calls = Frame();
    std::vector<plat::DrawCall> overlays;
    for (const auto& c : calls)
        if (c.image == Mush_Glow || c.image == Fire_Anim || c.image == zappy) overlays.push_back(c);
    ASSERT_EQ(overlays.size(), 4u);
    EXPECT_EQ(overlays[0].image, Mush_Glow);  // the glow, then the fire over it
    EXPECT_EQ(overlays[1].image, Fire_Anim);
    EXPECT_EQ(overlays[1].frame, 2);  // (10 + 8) mod 16 on an even tile
    EXPECT_EQ(overlays[2].image, Fire_Anim);
    EXPECT_EQ(overlays[2].frame, 10);     // 10 mod 16 on its odd neighbour
    EXPECT_EQ(overlays[3].image, zappy);  // the fire, then the crackle over it
    EXPECT_EQ(overlays[3].frame, 10);
    for (const auto& o : overlays) {
        EXPECT_EQ(o.y, float(Y_At(r) - 32));
        EXPECT_EQ(o.state.blend, plat::LIGHTBLEND);
    }
    EXPECT_EQ(overlays[0].x, float(X_At(4, r)));
    // A live zapper alone at tick 37: cell 5.
    Map_Tile[a] = TTile{};
    Map_Tile[b] = TTile{};
    Map_Tile[b].Tile_Code = TC_ZAPPER_ON;
    At_Tick(37);
    const auto zaps = Draws_Of(Frame(), zappy);
    ASSERT_EQ(zaps.size(), 1u);
    EXPECT_EQ(zaps[0].frame, 5);
    EXPECT_EQ(zaps[0].x, float(X_At(5, r)));
}

TEST_F(TileOverlays, SconcePickOverwritesAndUsableDecalsOnlyFill) {
    const int32_t d10 = Tile_At(5, 10), d11 = Tile_At(5, 11);
    // Two usable decals under the pointer: the first visited (row 10) keeps the pick.
    for (const int32_t t : {d10, d11}) {
        Map_Tile[t].Tile_Code = 9;
        Map_Tile[t].Obj_Decal = 3;
    }
    Point_At(5, 11, -40);
    Pointer->X = X_At(5, 10) + 48;
    ASSERT_GE(Pointer->X, X_At(5, 11));  // inside both decals' rectangles
    ASSERT_GE(Pointer->Y, Y_At(10) - 64);
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, d10);
    // Two sconces: the last visited (row 11) keeps it, lit or empty.
    for (const int32_t t : {d10, d11}) Map_Tile[t].Tile_Code = TC_SCONCE;
    Map_Tile[d11].Obj_Decal = 5;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, d11);
    EXPECT_EQ(HL_X, X_At(5, 11));
    EXPECT_EQ(HL_Y, Y_At(11));
    // A usable decal picked earlier gives way to a later sconce.
    Map_Tile[d10].Tile_Code = 9;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, d11);
    // A sconce without a decal is not tested; nor is a code-9 cell without one.
    Map_Tile[d11].Obj_Decal = 0;
    Map_Tile[d10].Obj_Decal = 0;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
}

TEST_F(TileOverlays, SconcePickNeedsAnOpaquePixelUnderThePointer) {
    // A decal sheet with one transparent pixel at (32, 10) of every cell.
    plat::Pixmap pixmap(64 * 16, 96 * 10);
    pixmap.Fill(0xFFFFFFFFu);
    for (int32_t cell = 0; cell < 160; ++cell) pixmap.WritePixel(cell % 16 * 64 + 32, cell / 16 * 96 + 10, 0);
    Iso_ObjDecal = plat::LoadAnimImage(pixmap, 64, 96, 0, 160);
    const int32_t t = Tile_At(5, 12);
    Map_Tile[t].Tile_Code = TC_SCONCE;
    Map_Tile[t].Obj_Decal = 2;
    Point_At(5, 12, -64 + 10);
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, 0);
    Pointer->X += 1;
    Draw_Game_Screen();
    EXPECT_EQ(HL_Tile, t);
}

}  // namespace
