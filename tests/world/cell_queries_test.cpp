#include "world/cell_queries.h"

#include <gtest/gtest.h>

#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class CellQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // A plain floor everywhere but cell 0, as a zone load leaves it.
        for (TTile& cell : Map_Tile) cell.Base = 1;
        Map_Tile[0].Barrier = 1;
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(CellQueriesTest, DropSpaceFollowsTheSpiral) {
    // Row 100 is even, row 101 odd: the diagonals differ.
    const int32_t even = 10050;
    const int32_t odd = 10150;
    EXPECT_EQ(Get_Drop_Space(even), even);  // a free cell is its own answer

    Map_Tile[even].Obj = 20;
    EXPECT_EQ(Get_Drop_Space(even), even - 200);  // north
    Map_Tile[even - 200].Barrier = 1;
    EXPECT_EQ(Get_Drop_Space(even), even - 100);  // north-east on an even row
    Map_Tile[even - 100].Tile_Code = 1;
    EXPECT_EQ(Get_Drop_Space(even), even + 1);  // east

    Map_Tile[odd].Tile_Code = 3;
    Map_Tile[odd - 200].Base = 0;
    EXPECT_EQ(Get_Drop_Space(odd), odd - 99);  // north-east on an odd row
}

TEST_F(CellQueriesTest, DropSpaceSkipsUnsuitableCells) {
    struct Case {
        const char* what;
        int32_t base, flag_bit;
        bool suitable;
    };
    const Case cases[] = {
        {"known trap", 1, 5, false},
        {"occupied", 1, 7, false},
        {"reserved", 1, 8, false},
        {"flame", 1, 10, false},
        {"hidden object", 1, 2, false},
        {"flag bit 1", 1, 1, false},
        {"lava", 109, 0, false},
        {"deep water 111", 111, 0, false},
        {"deep water 113", 113, 0, false},
        {"floor 97", 97, 0, false},
        {"floor 119", 119, 0, false},
        {"floor 120", 120, 0, false},
        {"no floor", 0, 0, false},
        {"swamp", 110, 0, true},
        {"water 114", 114, 0, true},
        {"water 118", 118, 0, true},
        {"water 121", 121, 0, true},
        {"burning (bit 6) is allowed", 1, 6, true},
        {"no disease (bit 11) is allowed", 1, 11, true},
    };
    const int32_t t = 5040;
    for (const Case& c : cases) {
        Map_Tile[t] = TTile();
        Map_Tile[t].Base = c.base;
        if (c.flag_bit) SetBit(Map_Tile[t].Flag, c.flag_bit);
        EXPECT_EQ(Get_Drop_Space(t) == t, c.suitable) << c.what;
    }
}

TEST_F(CellQueriesTest, DropSpaceReturnsTheArgumentWhenNothingFits) {
    for (TTile& cell : Map_Tile) cell.Obj = 5;
    EXPECT_EQ(Get_Drop_Space(7777), 7777);
    EXPECT_EQ(Get_Drop_Space(0), 0);  // cell 0 always has a barrier: 0 means no place
    // Off the map: nothing to look at, the argument comes back.
    EXPECT_EQ(Get_Drop_Space(-5), -5);
    EXPECT_EQ(Get_Drop_Space(20000), 20000);
}

TEST_F(CellQueriesTest, DropSpaceNeverLeavesTheMapOrWrapsARow) {
    // Top-left corner blocked: its spiral would reach negative indices and, to the west, the end
    // of the row above. Only cells of the spiral actually beside it may come back.
    for (TTile& cell : Map_Tile) cell.Obj = 5;
    Map_Tile[99].Obj = 0;   // west of 100 by plain addition, but the far end of row 0
    Map_Tile[198].Obj = 0;  // "-2" of 200, wrapped
    EXPECT_EQ(Get_Drop_Space(200), 200);
    Map_Tile[202].Obj = 0;  // two columns east on the same row: a real spiral cell
    EXPECT_EQ(Get_Drop_Space(200), 202);

    // Bottom edge: the second ring south lies past 19999.
    for (TTile& cell : Map_Tile) cell.Obj = 5;
    EXPECT_EQ(Get_Drop_Space(19950), 19950);
}

TEST_F(CellQueriesTest, LateralTilesClear) {
    const int32_t even = 10050;
    const int32_t odd = 10150;
    EXPECT_EQ(LateralTilesClear(even), 1);
    // The straight neighbours are not looked at.
    for (int32_t off : {-200, 200, -1, 1}) Map_Tile[even + off].Barrier = 2;
    EXPECT_EQ(LateralTilesClear(even), 1);
    // Any nonzero barrier on a diagonal, the low obstacle included.
    for (int32_t off : {-100, 100, 99, -101}) {
        Map_Tile[even + off].Barrier = 5;
        EXPECT_EQ(LateralTilesClear(even), 0) << off;
        Map_Tile[even + off].Barrier = 0;
    }
    for (int32_t off : {-99, 101, 100, -100}) {
        Map_Tile[odd + off].Barrier = 3;
        EXPECT_EQ(LateralTilesClear(odd), 0) << off;
        Map_Tile[odd + off].Barrier = 0;
    }
    EXPECT_EQ(LateralTilesClear(odd), 1);
    // At the map's edges the missing neighbours count as walls.
    EXPECT_EQ(LateralTilesClear(50), 0);
    EXPECT_EQ(LateralTilesClear(10000), 0);  // west edge, even row
    EXPECT_EQ(LateralTilesClear(10199), 0);  // east edge, odd row
    EXPECT_EQ(LateralTilesClear(-1), 0);
}

TEST_F(CellQueriesTest, EffectedByWeather) {
    const int32_t t = 6060;
    SetBit(Map_Flags, 3);
    Weather.IsElementsActive = 1;
    for (int32_t type : {WEATHER_RAIN, WEATHER_THUNDERSTORM, WEATHER_WINTER_STORM}) {
        Weather.EventType = type;
        EXPECT_EQ(EffectedByWeather(t), 1) << type;
    }
    Weather.EventType = WEATHER_SNOW;
    EXPECT_EQ(EffectedByWeather(t), 0);

    Weather.EventType = WEATHER_RAIN;
    for (int32_t base : {33, 50, 80}) {
        Map_Tile[t].Base = base;
        EXPECT_EQ(EffectedByWeather(t), 0) << base;
    }
    for (int32_t base : {32, 81, 115}) {
        Map_Tile[t].Base = base;
        EXPECT_EQ(EffectedByWeather(t), 1) << base;
    }

    Weather.IsElementsActive = 0;  // between events
    EXPECT_EQ(EffectedByWeather(t), 0);
    Weather.IsElementsActive = 1;
    ClearBit(Map_Flags, 3);  // indoors
    EXPECT_EQ(EffectedByWeather(t), 0);
    SetBit(Map_Flags, 3);
    EXPECT_EQ(EffectedByWeather(20000), 0);
}

}  // namespace
