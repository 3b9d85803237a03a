// The black fades past the zone's edges: where the world pass notes them, by the parity of the
// view origin, and the 40-pixel gradients drawn from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/draw.h"
#include "render/world_layers.h"
#include "support/world_view.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

class EdgeFades : public WorldView {
protected:
    static std::vector<plat::DrawCall> Fades(const TMapEdges& edges) {
        plat::StartDrawRecording();
        Draw_Map_Edge_Fades(edges);
        return plat::StopDrawRecording();
    }
};

// Columns 1 and 99 and row 197 are noted, at either parity of the origin row the side line falls
// on column 1's x in even rows and column 99's in odd rows; other cells change nothing.
TEST_F(EdgeFades, NotedEdgesByParity) {
    struct Case {
        int32_t handle_x, c, r, x;
        bool odd;
        int32_t edge_x, kind;
    };
    const Case cases[] = {
        {0, 1, 10, 200, false, 200, MAP_EDGE_LEFT},   {0, 1, 10, 200, true, 168, MAP_EDGE_LEFT},
        {90, 9, 10, 400, false, 432, MAP_EDGE_RIGHT}, {90, 9, 10, 400, true, 400, MAP_EDGE_RIGHT},
        {0, 2, 10, 200, false, 0, MAP_EDGE_NONE},     {-3, 4, 10, 200, false, 200, MAP_EDGE_LEFT},
    };
    for (const Case& k : cases) {
        Global_Map_HandleX = k.handle_x;
        Global_Map_HandleY = 0;
        TMapEdges edges;
        Note_Map_Edge(edges, k.c, k.r, k.x, 50, k.odd);
        EXPECT_EQ(edges.Map_Edge_X_Kind, k.kind) << k.c;
        EXPECT_EQ(edges.Map_Edge_X, k.edge_x) << k.c;
        EXPECT_EQ(edges.Map_Edge_Y_Kind, MAP_EDGE_NONE);
    }
    Global_Map_HandleY = 190;
    TMapEdges edges;
    Note_Map_Edge(edges, 50, 7, 100, 333, false);
    EXPECT_EQ(edges.Map_Edge_Y_Kind, MAP_EDGE_BOTTOM);
    EXPECT_EQ(edges.Map_Edge_Y, 333);
}

// A left edge at x 300: 301 lines from 300 down to 0, 0.025 at the edge, just under 1 at 261,
// opaque from 260 on; alpha 1 after. Black is set even with nothing to fade, the alpha kept.
TEST_F(EdgeFades, LeftGradient) {
    TMapEdges edges;
    edges.Map_Edge_X_Kind = MAP_EDGE_LEFT;
    edges.Map_Edge_X = 300;
    const auto calls = Fades(edges);
    ASSERT_EQ(calls.size(), 301u);
    EXPECT_EQ(calls[0].x, 300.0f);
    EXPECT_EQ(calls[0].h, 560.0f);
    EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.025f);
    EXPECT_LT(calls[39].state.alpha, 1.0f);
    EXPECT_GT(calls[39].state.alpha, 0.999f);
    EXPECT_EQ(calls[40].state.alpha, 1.0f);  // the layer clamps what lies above 1
    EXPECT_EQ(calls[300].x, 0.0f);
    EXPECT_EQ(calls[0].state.red, 0);
    EXPECT_EQ(plat::GetAlpha(), 1.0f);

    plat::SetColor(9, 9, 9);
    plat::SetAlpha(0.5f);
    EXPECT_TRUE(Fades(TMapEdges{}).empty());
    int r = 0, g = 0, b = 0;
    plat::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_EQ(plat::GetAlpha(), 0.5f);
}

// A right edge at 704 draws one line; one beyond it none, and the alpha is still set to 1. In a
// corner the bottom lines come after the side lines. The top edge is not drawn here.
TEST_F(EdgeFades, RightBottomAndCorner) {
    TMapEdges edges;
    edges.Map_Edge_X_Kind = MAP_EDGE_RIGHT;
    edges.Map_Edge_X = 704;
    EXPECT_EQ(Fades(edges).size(), 1u);
    edges.Map_Edge_X = 705;
    plat::SetAlpha(0.5f);
    EXPECT_TRUE(Fades(edges).empty());
    EXPECT_EQ(plat::GetAlpha(), 1.0f);
    edges.Map_Edge_X = 700;
    edges.Map_Edge_Y_Kind = MAP_EDGE_BOTTOM;
    edges.Map_Edge_Y = 550;
    const auto calls = Fades(edges);
    ASSERT_EQ(calls.size(), 5u + 11u);
    EXPECT_EQ(calls[5].y, 550.0f);
    EXPECT_EQ(calls[5].w, 704.0f);
    edges.Map_Edge_Y_Kind = MAP_EDGE_TOP;
    EXPECT_EQ(Fades(edges).size(), 5u);
}

// The top edge: from its line up to y 0 between the two cell passes, over the ground only; with
// row 4 at y 100, 101 lines; none when its line lies above the view.
TEST_F(EdgeFades, UpperEdgeInTheFrame) {
    TMapEdges edges;
    edges.Map_Edge_Y_Kind = MAP_EDGE_TOP;
    edges.Map_Edge_Y = 100;
    plat::StartDrawRecording();
    Draw_Upper_Edge_Fade(edges);
    auto calls = plat::StopDrawRecording();
    ASSERT_EQ(calls.size(), 101u);
    EXPECT_EQ(calls[100].y, 0.0f);
    EXPECT_EQ(calls[60].state.alpha, 1.0f);
    // In the frame: the zone's top in view puts the fade after the ground and before the objects.
    Global_Map_HandleY = -10;
    for (auto& cell : Map_Tile) cell.Base = 1;
    Map_Tile[size_t(Tile_At(3, 20))].Obj = 5;
    calls = Frame();
    size_t first_line = calls.size(), last_ground = 0, first_object = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == plat::DrawCall::Kind::Line && first_line == calls.size()) first_line = i;
        if (calls[i].image == Iso_Base) last_ground = i;
        if (calls[i].image == Iso_Obj && first_object == calls.size()) first_object = i;
    }
    EXPECT_LT(last_ground, first_line);
    EXPECT_LT(first_line, first_object);
}

}  // namespace
