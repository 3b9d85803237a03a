// Line of sight between cells: its two modes, walls and low obstacles, the start and target
// cells, row edges, cells off the zone, and independence from where the view stands.
#include "world/line_of_sight.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

class LineOfSightTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        Map_Tile[0].Barrier = BARRIER_SOLID;  // as every zone load leaves it
        SetHandle(12, 40);
    }
    void TearDown() override { Reset_Game_State(); }

    static void SetHandle(int32_t hx, int32_t hy) {
        Global_Map_HandleX = hx;
        Global_Map_HandleY = hy;
    }
};

// Lines in the main directions with one cell on the way: (from, to, cell in between).
struct Line {
    int32_t from, to, between;
};
const Line kLines[] = {
    {Cell(10, 50), Cell(16, 50), Cell(13, 50)},  // east along a row
    {Cell(16, 50), Cell(10, 50), Cell(13, 50)},  // west
    {Cell(10, 50), Cell(10, 60), Cell(10, 54)},  // south down a column
    {Cell(10, 61), Cell(10, 51), Cell(10, 55)},  // north, odd rows
    {Cell(10, 50), Cell(12, 54), Cell(11, 52)},  // south-east diagonal
    {Cell(12, 54), Cell(10, 58), Cell(11, 56)},  // south-west diagonal
    {Cell(20, 80), Cell(26, 84), Cell(23, 82)},  // shallow line
};

TEST_F(LineOfSightTest, BarriersOnTheLineByMode) {
    struct Case {
        int32_t barrier, sight, walk;  // results in mode 0 and in the strict modes
    };
    const Case cases[] = {
        {BARRIER_OPEN, 0, 0}, {BARRIER_SOLID, 1, 1}, {BARRIER_WALL, 1, 1}, {BARRIER_LOW, 0, 1}, {3, 0, 1}, {7, 0, 1}};
    for (const Line& line : kLines)
        for (const Case& c : cases) {
            Reset_Map_Cells();
            Map_Tile[size_t(line.between)].Barrier = c.barrier;
            const std::string where = "line " + std::to_string(line.from) + "->" + std::to_string(line.to) +
                                      " barrier " + std::to_string(c.barrier);
            EXPECT_EQ(LineOfSight(line.from, line.to, LOS_SIGHT), c.sight) << where;
            EXPECT_EQ(LineOfSight(line.from, line.to, LOS_WALK), c.walk) << where;
            EXPECT_EQ(LineOfSight(line.from, line.to, 4), c.walk) << where << " mode 4";
            EXPECT_EQ(LineOfSight(line.from, line.to, -1), c.walk) << where << " mode -1";
        }
}

TEST_F(LineOfSightTest, StartCellCountsTargetCellDoesNot) {
    const int32_t t = Cell(30, 70);
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = t + Direction_Offset(dir, false);
        Reset_Map_Cells();
        Map_Tile[size_t(t)].Barrier = BARRIER_SOLID;
        EXPECT_EQ(LineOfSight(t, n, LOS_SIGHT), 1) << "from a solid cell, dir " << dir;
        EXPECT_EQ(LineOfSight(n, t, LOS_SIGHT), 0) << "to a solid cell, dir " << dir;
    }
    // A far target behind nothing but itself.
    Reset_Map_Cells();
    Map_Tile[size_t(Cell(16, 50))].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(Cell(10, 50), Cell(16, 50), LOS_WALK), 0);
    // The same cell: no step is made.
    Map_Tile[size_t(t)].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(t, t, LOS_WALK), 0);
}

// A neighbour is never hidden: whatever stands in the other cells around, on odd and even rows
// and with the view on either row parity. The lines between straight neighbours run exactly
// through the corner the two share with the two cells beside them; the sample there belongs to
// one of the four, whatever the mouse map.
TEST_F(LineOfSightTest, NeighboursAreSeenPastWallsAround) {
    struct Case {
        int32_t x, y, hy;
    };
    const Case cases[] = {{30, 70, 40}, {30, 71, 40}, {30, 70, 41}, {30, 71, 41}};
    for (const Case& c : cases) {
        SetHandle(12, c.hy);
        const int32_t t = Cell(c.x, c.y);
        const bool odd = (c.y & 1) != 0;
        for (int32_t dir = 1; dir <= 8; ++dir) {
            const int32_t n = t + Direction_Offset(dir, odd);
            for (int32_t barrier : {BARRIER_SOLID, BARRIER_WALL}) {
                Reset_Map_Cells();
                for (int32_t other = 1; other <= 8; ++other)
                    if (other != dir) Map_Tile[size_t(t + Direction_Offset(other, odd))].Barrier = barrier;
                const std::string where = "row " + std::to_string(c.y) + " handle y " + std::to_string(c.hy) + " dir " +
                                          std::to_string(dir) + " barrier " + std::to_string(barrier);
                EXPECT_EQ(LineOfSight(t, n, LOS_SIGHT), 0) << where;
                EXPECT_EQ(LineOfSight(t, n, LOS_WALK), 0) << where;
            }
        }
    }
}

TEST_F(LineOfSightTest, CellZeroAndAboveTheZoneCountAsClear) {
    // Cell 0 is always solid, but a sample that finds it ends the walk as clear.
    EXPECT_EQ(LineOfSight(0, Cell(5, 0), LOS_WALK), 0);
    EXPECT_EQ(GetTileFromPixel(GetXPixelFromTile(Cell(5, 0)) + 32, GetYPixelFromTile(Cell(5, 0)) - 40), 0);
    // Along the top row towards cell 0, a wall on the way still blocks first.
    Map_Tile[size_t(Cell(3, 0))].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(Cell(6, 0), 0, LOS_SIGHT), 1);
}

TEST_F(LineOfSightTest, WallsAtTheFarEndOfTheNextRowDoNotBlockTheEdgeColumns) {
    // Column -1 of a row is the last cell of the row before, column 100 the first of the next;
    // lines down the edge columns stay inside the zone's own cells.
    for (int32_t y = 40; y < 70; y += 2) {
        Map_Tile[size_t(Cell(99, y))].Barrier = BARRIER_WALL;     // column -1 of odd row y + 1
        Map_Tile[size_t(Cell(0, y + 1))].Barrier = BARRIER_WALL;  // column 100 of even row y
    }
    for (int32_t hy : {40, 41}) {
        SetHandle(-5, hy);
        EXPECT_EQ(LineOfSight(Cell(0, 42), Cell(0, 60), LOS_WALK), 0) << "handle y " << hy;
        EXPECT_EQ(LineOfSight(Cell(99, 43), Cell(99, 61), LOS_WALK), 0) << "handle y " << hy;
    }
    Map_Tile[size_t(Cell(0, 50))].Barrier = BARRIER_WALL;
    EXPECT_EQ(LineOfSight(Cell(0, 42), Cell(0, 60), LOS_SIGHT), 1);
}

TEST_F(LineOfSightTest, CellsOffTheZoneCannotBeSeen) {
    for (int32_t bad : {-1, -150, MAP_TILES, MAP_TILES + 250, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(LineOfSight(Cell(10, 10), bad, LOS_SIGHT), 1) << bad;
        EXPECT_EQ(LineOfSight(bad, Cell(10, 10), LOS_SIGHT), 1) << bad;
        EXPECT_EQ(LineOfSight(bad, bad, LOS_WALK), 1) << bad;
    }
}

TEST_F(LineOfSightTest, AnswerDoesNotDependOnTheView) {
    // A patch of scattered barriers of every kind, and lines between many of its cells.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const int32_t barriers[] = {0, 0, 0, 0, 0, 0, 1, 2, 5, 3};
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 20; ++x) Map_Tile[size_t(Cell(x, y))].Barrier = barriers[next(10)];
    Map_Tile[0].Barrier = BARRIER_SOLID;
    std::vector<std::array<int32_t, 2>> pairs;
    for (int i = 0; i < 300; ++i)
        pairs.push_back({Cell(int32_t(next(20)), int32_t(next(30))), Cell(int32_t(next(20)), int32_t(next(30)))});
    auto answers = [&] {
        std::vector<int32_t> out;
        for (const auto& p : pairs) {
            out.push_back(LineOfSight(p[0], p[1], LOS_SIGHT));
            out.push_back(LineOfSight(p[0], p[1], LOS_WALK));
        }
        return out;
    };
    SetHandle(-8, -18);
    const std::vector<int32_t> reference = answers();
    int blocked = 0;
    for (int32_t v : reference) blocked += v;
    EXPECT_GT(blocked, 0);
    EXPECT_LT(blocked, int(reference.size()));
    // Handles of both parities, also ones that put the lines left of and above the view's origin.
    for (const auto& h : {std::array<int32_t, 2>{-7, -17}, std::array<int32_t, 2>{5, 9}, std::array<int32_t, 2>{30, 40},
                          std::array<int32_t, 2>{31, 41}, std::array<int32_t, 2>{-60, -101}}) {
        SetHandle(h[0], h[1]);
        EXPECT_EQ(answers(), reference) << "handle " << h[0] << "," << h[1];
    }
}

}  // namespace
