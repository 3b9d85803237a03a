/*
 * Checks the tile helpers and the file-name filter from core/checks.h. Tiles are numbered row *
 * 100 + column on a 200-row map, so valid indices run from 0 to 19999. Adjacent_Tile and
 * Direction_Offset must agree wherever a step exists. Odd and even rows have different diagonal
 * offsets, and a step that would leave the map or wrap into another row returns -1. Safe_File_Name
 * must accept plain names silently and refuse every other name with exactly one escaped line on
 * stderr.
 */
#include "core/checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The static_assert shows that Valid_Tile can be evaluated at compile time.
TEST(Valid_Tile, Bounds) {
    EXPECT_FALSE(Valid_Tile(-1));
    EXPECT_TRUE(Valid_Tile(0));
    EXPECT_TRUE(Valid_Tile(19999));
    EXPECT_FALSE(Valid_Tile(20000));
    EXPECT_FALSE(Valid_Tile(INT32_MIN));
    EXPECT_FALSE(Valid_Tile(INT32_MAX));
    static_assert(Valid_Tile(12345) && !Valid_Tile(20000));
}

// Neighbours of an inner cell, every direction, on an even and on an odd row.
TEST(Adjacent_Tile, EveryDirectionOnEvenAndOddRows) {
    struct Case {
        int32_t t;
        int32_t expected[9];  // by direction, index 0 unused
    };
    // Worked example for row 100 (even), column 50: N and S move two rows (∓200), E and W move ±1,
    // NE is -100, SE is +100, SW is +99 and NW is -101. On odd row 101 the diagonals shift one
    // column right: NE is -99, SE is +101, SW is +100 and NW is -100.
    const Case cases[] = {
        // row 100 (even), column 50: N, NE, E, SE, S, SW, W, NW
        {10050, {0, 9850, 9950, 10051, 10150, 10250, 10149, 10049, 9949}},
        // row 101 (odd), column 50
        {10150, {0, 9950, 10051, 10151, 10251, 10350, 10250, 10149, 10050}},
    };
    for (const auto& c : cases) {
        // The row parity comes from t / 100; it chooses which diagonal offsets apply.
        const bool odd = (c.t / 100) % 2 == 1;
        for (int32_t dir = 1; dir <= 8; ++dir) {
            SCOPED_TRACE("tile " + std::to_string(c.t) + " dir " + std::to_string(dir));
            EXPECT_EQ(Adjacent_Tile(c.t, dir), c.expected[dir]);
            // For inner cells the offset table alone must give the same neighbour as
            // Adjacent_Tile.
            EXPECT_EQ(c.t + Direction_Offset(dir, odd), c.expected[dir]);
        }
    }
}

// A step and the step back (1-5, 2-6, 3-7, 4-8 are reverses) return to the cell, on both parities.
TEST(Adjacent_Tile, ReverseStepReturns) {
    // Each cell has a neighbour in all eight directions, which the ASSERT_NE checks, and the cells
    // cover both parities and sit near the left, right, top and bottom edges.
    for (int32_t t : {10050, 10150, 5001, 5198, 201, 19798}) {
        for (int32_t dir = 1; dir <= 8; ++dir) {
            const int32_t n = Adjacent_Tile(t, dir);
            ASSERT_NE(n, -1);
            // (dir + 3) % 8 + 1 maps 1 to 5, 5 to 1, 4 to 8 and 8 to 4, which gives the opposite
            // direction.
            EXPECT_EQ(Adjacent_Tile(n, (dir + 3) % 8 + 1), t) << t << " dir " << dir;
        }
    }
}

// Edges and corners: -1 where a step leaves the map or would wrap into another row.
TEST(Adjacent_Tile, EdgesAndCorners) {
    struct Case {
        const char* where;
        int32_t t;
        int32_t expected[9];
    };
    // For example, on tile 199 (odd row 1, column 99), NE would be 199 - 99 = 100, which is column
    // 0 of row 1, so the wrap yields -1. On tile 100 (same row, column 0), NW is 0 and stays
    // inside row 0.
    const Case cases[] = {
        {"top-left corner (row 0, col 0)", 0, {0, -1, -1, 1, 100, 200, -1, -1, -1}},
        {"top-right corner (row 0, col 99)", 99, {0, -1, -1, -1, 199, 299, 198, 98, -1}},
        {"row 1 (odd), col 0", 100, {0, -1, 1, 101, 201, 300, 200, -1, 0}},
        {"row 1 (odd), col 99", 199, {0, -1, -1, -1, -1, 399, 299, 198, 99}},
        {"bottom-left corner (row 199, odd, col 0)", 19900, {0, 19700, 19801, 19901, -1, -1, -1, -1, 19800}},
        {"bottom-right corner (row 199, odd, col 99)", 19999, {0, 19799, -1, -1, -1, -1, -1, 19998, 19899}},
        {"row 198 (even), col 0", 19800, {0, 19600, 19700, 19801, 19900, -1, -1, -1, -1}},
        {"row 198 (even), col 99", 19899, {0, 19699, 19799, -1, 19999, -1, 19998, 19898, 19798}},
        {"left edge, even row 50", 5000, {0, 4800, 4900, 5001, 5100, 5200, -1, -1, -1}},
        {"left edge, odd row 51", 5100, {0, 4900, 5001, 5101, 5201, 5300, 5200, -1, 5000}},
        {"right edge, even row 50", 5099, {0, 4899, 4999, -1, 5199, 5299, 5198, 5098, 4998}},
        {"right edge, odd row 51", 5199, {0, 4999, -1, -1, -1, 5399, 5299, 5198, 5099}},
        {"top edge, row 0, col 50", 50, {0, -1, -1, 51, 150, 250, 149, 49, -1}},
        {"bottom edge, row 199, col 50", 19950, {0, 19750, 19851, 19951, -1, -1, -1, 19949, 19850}},
    };
    for (const auto& c : cases) {
        for (int32_t dir = 1; dir <= 8; ++dir) {
            SCOPED_TRACE(std::string(c.where) + " dir " + std::to_string(dir));
            EXPECT_EQ(Adjacent_Tile(c.t, dir), c.expected[dir]);
        }
    }
}

TEST(Adjacent_Tile, RefusesBadTileOrDirection) {
    // Even extreme values such as INT32_MIN and INT32_MAX must be refused with -1.
    for (int32_t t : {-1, 20000, -200, INT32_MIN, INT32_MAX})
        for (int32_t dir = 1; dir <= 8; ++dir) EXPECT_EQ(Adjacent_Tile(t, dir), -1) << t;
    for (int32_t dir : {0, 9, -1, 100}) {
        EXPECT_EQ(Adjacent_Tile(10050, dir), -1);
        // An invalid direction gives an offset of 0, so adding it never moves a tile.
        EXPECT_EQ(Direction_Offset(dir, false), 0);
    }
}

// Every neighbour of every cell is a valid cell whose row and column are at most a step away.
TEST(Adjacent_Tile, NeverLeavesTheMapNorWraps) {
    // The loop is exhaustive over all 20000 tiles and 8 directions; the ASSERTs stop at the first
    // bad cell.
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        for (int32_t dir = 1; dir <= 8; ++dir) {
            const int32_t n = Adjacent_Tile(t, dir);
            if (n == -1) continue;
            ASSERT_TRUE(Valid_Tile(n));
            // A column change of at most 1 rules out wrapping. Rows may differ by 2 because N and
            // S step two rows.
            ASSERT_LE(std::abs(n % 100 - t % 100), 1) << t << " dir " << dir;
            ASSERT_LE(std::abs(n / 100 - t / 100), 2) << t << " dir " << dir;
            ASSERT_EQ(n, t + Direction_Offset(dir, (t / 100) % 2 == 1));
        }
    }
}

TEST(Safe_File_Name, AcceptsPlainNames) {
    // Spaces, a leading dot and a trailing dot are all allowed, and acceptance prints nothing.
    for (const char* name :
         {"weeping_mountain", "entities.csv", "Zone 5050.map", "a", "tile-01.png", ".hidden", "name.", "A_b-C d.9"}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Safe_File_Name(name, "test")) << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    }
}

TEST(Safe_File_Name, RefusesAndLogsOtherNames) {
    // The refused names cover dot-only names, path separators, drive and other colons, control
    // bytes, bytes above 127, wildcards, a tilde, and an embedded NUL. The NUL name is built with
    // its length so the string keeps all 8 bytes.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "../saves",
                                   "a..b",
                                   "...",
                                   "dir/file",
                                   "dir\\file",
                                   "/etc/passwd",
                                   "C:name",
                                   "tab\tname",
                                   "new\nline",
                                   "caf\xC3\xA9",
                                   "star*",
                                   "what?",
                                   std::string("nul\0byte", 8),
                                   "~home",
                                   "a:b"};
    for (const std::string& name : refused) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Safe_File_Name(name, "zone 5050")) << name;
        const std::string log = testing::internal::GetCapturedStderr();
        // One line naming the place; control bytes are shown escaped so the line stays one line.
        EXPECT_NE(log.find("zone 5050"), std::string::npos) << log;
        // The only newline is the final character, so each refusal is exactly one line.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
    }
    testing::internal::CaptureStderr();
    Safe_File_Name("../../x", "dialogue \"bob\"");
    // The line format is: Refused file name "<name>" in <place>. The place is printed as given,
    // with its own quotes unescaped.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Refused file name \"../../x\" in dialogue \"bob\"\n");
    testing::internal::CaptureStderr();
    Safe_File_Name("a\\b\nc", "script");
    // The backslash is escaped as \x5C along with the newline, using uppercase two-digit hex.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Refused file name \"a\\x5Cb\\x0Ac\" in script\n");
}

}  // namespace
