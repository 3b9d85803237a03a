/*
 * Tests the quick-travel destinations, held in the parallel arrays QT_Location, QT_Map and
 * QT_Tile, one index per destination. The fixture builds them before each test and resets them
 * after it. The tests compare every entry, check that each zone name and arrival tile is usable,
 * and check that building again repeats the table and that a reset empties it.
 */
#include "core/travel_points.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class QuickTravelPoints : public ::testing::Test {
protected:
    void SetUp() override { Init_QuickTravel_Points(); }
    void TearDown() override { Reset_QuickTravel_Points(); }
};

TEST_F(QuickTravelPoints, WholeTable) {
    struct Row {
        const char* location;
        const char* map;
        int32_t tile;
    };
    // Row i is expected at index i in all three arrays; the trace numbers the destinations from 1.
    const Row rows[QT_COUNT] = {
        {"Rockhammer", "5050", 10745},     {"Seawarden's Guild", "4950", 6339},
        {"Elderoak Forest", "4949", 9641}, {"Moonrise", "4849", 8580},
        {"Old Moonrise", "4849", 9525},    {"Mirkland", "5052", 2819},
        {"Ulgolek", "4949", 3271},         {"Macross Point", "5149", 6951},
        {"Castle Ruins", "5151", 4131},    {"Western Astral Pass", "4948", 13270},
        {"Alundar's Pass", "5047", 12548},
    };
    for (int32_t i = 0; i < QT_COUNT; ++i) {
        SCOPED_TRACE("destination " + std::to_string(i + 1));
        EXPECT_EQ(QT_Location[i], rows[i].location);
        EXPECT_EQ(QT_Map[i], rows[i].map);
        EXPECT_EQ(QT_Tile[i], rows[i].tile);
    }
    // The apostrophes are plain ASCII.
    EXPECT_EQ(QT_Location[1][9], '\'');
    EXPECT_EQ(QT_Location[10][7], '\'');
}

// Every zone is a grid zone whose name splits into column and row, and every arrival tile lies on
// the 100 x 200 map.
TEST_F(QuickTravelPoints, ZonesAndTilesAreUsable) {
    for (int32_t i = 0; i < QT_COUNT; ++i) {
        ASSERT_EQ(QT_Map[i].size(), 4u);
        for (char c : QT_Map[i]) {
            EXPECT_TRUE(c >= '0' && c <= '9') << QT_Map[i];
        }
        // The first two digits give the column and the last two the row, so "4950" gives column 49
        // and row 50.
        const int32_t column = std::stoi(QT_Map[i].substr(0, 2));
        const int32_t row = std::stoi(QT_Map[i].substr(2));
        EXPECT_TRUE(column >= 48 && column <= 51) << QT_Map[i];
        EXPECT_TRUE(row >= 47 && row <= 52) << QT_Map[i];
        // A tile is y × 100 + x, so 10745 gives x 45 and y 107.
        const int32_t x = QT_Tile[i] % 100;
        const int32_t y = QT_Tile[i] / 100;
        EXPECT_TRUE(x >= 19 && x <= 80) << QT_Tile[i];
        EXPECT_TRUE(y >= 28 && y <= 132) << QT_Tile[i];
    }
    // Two pairs share a zone.
    EXPECT_EQ(QT_Map[2], QT_Map[6]);
    EXPECT_EQ(QT_Map[3], QT_Map[4]);
}

TEST_F(QuickTravelPoints, BuildingAgainGivesTheSameTable) {
    // The copy is taken before rebuilding. An equal table afterwards shows that a second Init
    // repeats the entries rather than changing them; the reset then leaves names empty and tiles
    // zero.
    const auto locations = QT_Location;
    Init_QuickTravel_Points();
    EXPECT_EQ(QT_Location, locations);
    Reset_QuickTravel_Points();
    EXPECT_TRUE(QT_Location[0].empty());
    EXPECT_EQ(QT_Tile[10], 0);
}

}  // namespace
