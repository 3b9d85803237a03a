// Tile index to view position and back through the sample world's mouse map; distances.
#include "world/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"

namespace {

class Geometry : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Geometry();
        Load_Mouse_Map();
    }
    void TearDown() override { Reset_Geometry(); }

    static void SetHandle(int32_t hx, int32_t hy) {
        Global_Map_HandleX = hx;
        Global_Map_HandleY = hy;
    }
};

// View handles of both parities, at rest near the middle and near every edge of the zone, and
// some that put the whole zone left of or above the view's origin.
const int32_t kHandles[][2] = {{0, 0},    {10, 20},  {10, 21}, {-3, -18},  {-8, -17},
                               {91, 181}, {92, 182}, {40, 95}, {150, 300}, {-200, -401}};

TEST_F(Geometry, PlacesCellsByTheHandle) {
    SetHandle(10, 20);
    EXPECT_EQ(GetXPixelFromTile(Cell(13, 20)), 0);
    EXPECT_EQ(GetYPixelFromTile(Cell(13, 20)), 0);
    EXPECT_EQ(GetXPixelFromTile(Cell(13, 21)), 32);
    EXPECT_EQ(GetYPixelFromTile(Cell(13, 21)), 16);
    SetHandle(10, 21);
    EXPECT_EQ(GetXPixelFromTile(Cell(13, 21)), 0);
    EXPECT_EQ(GetYPixelFromTile(Cell(13, 21)), 0);
    EXPECT_EQ(GetXPixelFromTile(Cell(13, 22)), -32);
    EXPECT_EQ(GetYPixelFromTile(Cell(13, 22)), 16);
    // At rest the player's cell has its top-left corner at (320, 288), on either row parity.
    for (int32_t px : {50, 51})
        for (int32_t py : {100, 101}) {
            SetHandle(px - 8, py - 18);
            EXPECT_EQ(GetXPixelFromTile(Cell(px, py)), 320) << px << "," << py;
            EXPECT_EQ(GetYPixelFromTile(Cell(px, py)), 288) << px << "," << py;
        }
}

TEST_F(Geometry, EveryCellCentreFindsItsCellUnderAnyHandle) {
    for (const auto& h : kHandles) {
        SetHandle(h[0], h[1]);
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            const int32_t found = GetTileFromPixel(GetXPixelFromTile(t) + 32, GetYPixelFromTile(t) + 16);
            if (found != t) {
                ADD_FAILURE() << "cell " << t << " handle " << h[0] << "," << h[1] << " found " << found;
                break;
            }
        }
    }
}

// A point inside each corner triangle of a cell's drawing rectangle belongs to the diagonal
// neighbour drawn there: top-left north-west, top-right north-east, bottom-right south-east,
// bottom-left south-west.
TEST_F(Geometry, CornerTrianglesBelongToTheDiagonalNeighbours) {
    struct Corner {
        int32_t dx, dy, dir;
    };
    const Corner corners[] = {{2, 2, 8},  {61, 2, 2}, {61, 29, 4}, {2, 29, 6},
                              {20, 4, 8}, {44, 4, 2}, {44, 27, 4}, {20, 27, 6}};
    for (const auto& h : kHandles) {
        SetHandle(h[0], h[1]);
        for (int32_t t : {Cell(40, 90), Cell(41, 91), Cell(7, 2), Cell(88, 197)}) {
            const int32_t px = GetXPixelFromTile(t), py = GetYPixelFromTile(t);
            for (const Corner& c : corners) {
                const int32_t want = t + Direction_Offset(c.dir, (t / 100) & 1);
                EXPECT_EQ(GetTileFromPixel(px + c.dx, py + c.dy), want)
                    << "cell " << t << " corner (" << c.dx << "," << c.dy << ") handle " << h[0] << "," << h[1];
            }
            EXPECT_EQ(GetTileFromPixel(px + 32, py + 2), t);
            EXPECT_EQ(GetTileFromPixel(px + 2, py + 16), t);
        }
    }
}

// Every pixel of a stretch of view, on both sides of the origin, lies inside the diamond of the
// cell it is given: the cells tile the view without gaps or overlaps, as the floors are drawn.
TEST_F(Geometry, EveryPixelLiesInTheDiamondOfItsCell) {
    for (const auto& h : {std::array<int32_t, 2>{40, 90}, std::array<int32_t, 2>{40, 91}}) {
        SetHandle(h[0], h[1]);
        int failures = 0;
        for (int32_t y = -70; y < 70 && failures < 5; ++y)
            for (int32_t x = -150; x < 150 && failures < 5; ++x) {
                const int32_t t = GetTileFromPixel(x, y);
                const double cx = GetXPixelFromTile(t) + 32, cy = GetYPixelFromTile(t) + 16;
                if (std::abs(x + 0.5 - cx) / 32 + std::abs(y + 0.5 - cy) / 16 >= 1.0) {
                    ++failures;
                    ADD_FAILURE() << "pixel " << x << "," << y << " gave cell " << t;
                }
            }
    }
}

TEST_F(Geometry, TopLeftCornerOfTheViewBelongsToTheHalfVisibleCellAbove) {
    SetHandle(10, 20);
    // Row 19 is odd under an even handle: its column 12 is drawn at px -32, py -16.
    EXPECT_EQ(GetTileFromPixel(2, 2), Cell(12, 19));
    EXPECT_EQ(GetXPixelFromTile(Cell(12, 19)), -32);
    EXPECT_EQ(GetTileFromPixel(32, 16), Cell(13, 20));
}

TEST_F(Geometry, PointsOffTheZoneAreLimited) {
    SetHandle(0, 0);
    EXPECT_EQ(GetTileFromPixel(100, -40), 0);  // above the zone
    EXPECT_EQ(GetTileFromPixel(-5000, -5000), 0);
    EXPECT_EQ(GetTileFromPixel(100, 200 * 16 + 40), MAP_TILES - 1);  // below the zone
    EXPECT_EQ(GetTileFromPixel(INT32_MAX, INT32_MAX), MAP_TILES - 1);
    EXPECT_EQ(GetTileFromPixel(INT32_MIN, INT32_MIN), 0);
    EXPECT_EQ(GetTileFromPixel(INT32_MIN, INT32_MAX), MAP_TILES - 1);
    // Columns are not limited on their own: one column left of column 0 on row 2 is the last
    // cell of row 1, one right of column 99 on row 4 is the first of row 5.
    SetHandle(-3, 0);
    EXPECT_EQ(GetTileFromPixel(GetXPixelFromTile(Cell(0, 2)) - 64 + 32, GetYPixelFromTile(Cell(0, 2)) + 16),
              Cell(99, 1));
    EXPECT_EQ(GetTileFromPixel(GetXPixelFromTile(Cell(99, 4)) + 64 + 32, GetYPixelFromTile(Cell(99, 4)) + 16),
              Cell(0, 5));
}

TEST_F(Geometry, WithoutAMouseMapEveryPointReadsAsInsideADiamond) {
    MouseMap.reset();
    SetHandle(10, 20);
    EXPECT_EQ(GetTileFromPixel(2, 2), Cell(13, 20));
    EXPECT_EQ(GetTileFromPixel(64 + 40, 3 * 32 + 5), Cell(14, 26));
}

TEST_F(Geometry, DistanceOfNeighbours) {
    const double diagonal = std::sqrt(2048.0);
    for (int32_t t : {Cell(50, 100), Cell(50, 101)}) {
        EXPECT_EQ(Distance(t, t), 0.0);
        const bool odd = (t / 100) & 1;
        for (int32_t dir = 1; dir <= 8; ++dir) {
            const int32_t n = t + Direction_Offset(dir, odd);
            const double want = dir % 2 == 1 ? 64.0 : diagonal;
            EXPECT_DOUBLE_EQ(Distance(t, n), want) << t << " dir " << dir;
            EXPECT_DOUBLE_EQ(Distance(n, t), want) << t << " dir " << dir;
        }
    }
    EXPECT_NEAR(diagonal, 45.25, 0.01);
    // Integer callers truncate: two south-east steps are 90, a south-east and an east step 101.
    EXPECT_EQ(int32_t(Distance(Cell(50, 100), Cell(51, 102))), 90);
    EXPECT_EQ(int32_t(Distance(Cell(50, 100), Cell(51, 101))), 101);
    EXPECT_DOUBLE_EQ(Distance(Cell(10, 10), Cell(13, 10)), 192.0);
    EXPECT_DOUBLE_EQ(Distance(Cell(10, 10), Cell(10, 16)), 192.0);
    // Corner to corner of the zone, still exact.
    EXPECT_DOUBLE_EQ(Distance(0, MAP_TILES - 1),
                     std::sqrt(double((99 * 64 + 32) * (99 * 64 + 32)) + 4.0 * (199 * 16) * (199 * 16)));
}

TEST_F(Geometry, DistanceTileCountsWholeCells) {
    // An even-row cell and its north-east neighbour, the odd-row cell of the same column.
    EXPECT_EQ(Distance_Tile(Cell(20, 40), Cell(20, 39)), 2);
    EXPECT_EQ(Distance_Tile(Cell(20, 40), Cell(20, 40)), 0);
    EXPECT_EQ(Distance_Tile(Cell(20, 40), Cell(23, 40)), 3);
    EXPECT_EQ(Distance_Tile(Cell(20, 40), Cell(20, 42)), 4);
}

}  // namespace
