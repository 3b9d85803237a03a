/*
 * Tests how the automap picks a colour for a cell at a reveal level, how AutoMapUpdate raises each
 * cell's Cart level around the player and paints it, and what FlushAutomap clears. Every test
 * starts from a cleared game state with a fresh 200 by 200 pixmap and a new player, and
 * PlacePlayer sets the view handle so the player sits at rest. Cells are stored row by row, 100 to
 * a row. Each cell paints two side by side pixels at column 2x of row y, shifted one pixel right
 * on odd rows.
 */
#include "world/automap.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/entity.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// Packs an opaque ARGB pixel with full alpha in the top byte, e.g. Opaque(84, 158, 113) is
// 0xff549e71.
constexpr uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

// The floor and barrier colours that several tests compare against.
constexpr uint32_t kFloor = Opaque(84, 158, 113);
constexpr uint32_t kBarrier = Opaque(145, 127, 102);

class AutomapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the pixmap is made, because Reset also drops the pixmap.
        Reset();
        // The tests assume AUTOMAP_PIXMAP_SIZE is 200, as the Width and Height checks below show.
        AutoMap_Pixmap = std::make_shared<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override { Reset(); }

    // Shared by SetUp and TearDown so no pixmap or global state carries from one test into the
    // next.
    static void Reset() {
        Reset_Game_State();
        AutoMap_Pixmap.reset();
    }

    // Puts the player on (x, y) with the view at rest around them.
    static void PlacePlayer(int32_t x, int32_t y, int32_t cartography) {
        Player->Set_Position(x, y);
        Player->NET_SKILL[SKILL_CARTOGRAPHY] = cartography;
        // The handle sits 8 columns left of and 18 rows above the player; the sight window checks
        // in SightWindowAndWalls are measured from this resting position.
        Global_Map_HandleX = x - 8;
        Global_Map_HandleY = y - 18;
    }

    // Row-major with 100 columns, so Cell(51, 100) is Map_Tile[10051].
    static TTile& Cell(int32_t x, int32_t y) { return Map_Tile[x + 100 * y]; }
    static uint32_t Px(int x, int y) { return AutoMap_Pixmap->ReadPixel(x, y); }

    static void FillAll(int32_t base, int32_t barrier) {
        for (TTile& cell : Map_Tile) {
            cell.Base = base;
            cell.Barrier = barrier;
        }
    }
};

// Automap_Colour tries its rules in order and the last rule matching both the cell and the level
// wins; 0 means the cell stays transparent. For example, base 41 is grey 160 at level 3 but grey
// 100 at level 7, where a later rule for 41 alone overrides the one for 41..80.
TEST_F(AutomapTest, ColourTableLastMatchingRuleWins) {
    struct Case {
        int32_t base, barrier, obj, code, level;
        uint32_t colour;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 20, 0},  // nothing to show at any level
        {5, 0, 0, 0, 1, 0},   // floors need level 2
        {5, 0, 0, 0, 2, kFloor},
        {5, 0, 0, 0, 5, Opaque(148, 192, 137)},
        {120, 0, 0, 0, 2, Opaque(47, 106, 185)},
        {120, 0, 0, 0, 11, Opaque(146, 179, 220)},
        {110, 0, 0, 0, 3, Opaque(70, 110, 63)},
        {41, 0, 0, 0, 3, Opaque(160, 160, 160)},
        {41, 0, 0, 0, 7, Opaque(100, 100, 100)},  // 41's own later grey beats 41..80
        {20, 0, 0, 0, 7, Opaque(204, 185, 156)},
        {109, 0, 0, 0, 9, Opaque(255, 128, 0)},
        {82, 0, 0, 0, 9, Opaque(245, 245, 245)},
        {12, 0, 0, 0, 6, Opaque(70, 110, 63)},
        {0, 1, 0, 0, 0, kBarrier},  // barriers show at any level
        {0, 2, 0, 0, 1, kBarrier},
        {5, 1, 251, 0, 2, Opaque(70, 110, 63)},  // a tree comes after the barrier
        {5, 1, 251, 0, 1, kBarrier},
        {5, 5, 0, 0, 3, Opaque(204, 185, 156)},
        {5, 2, 300, 0, 3, kBarrier},
        {5, 2, 300, 0, 4, Opaque(91, 64, 26)},
        {5, 2, 302, 0, 4, kBarrier},  // 302 and 303 are not building walls
        {5, 0, 384, 0, 4, Opaque(91, 64, 26)},
        {5, 0, 0, 11, 5, Opaque(180, 0, 210)},
        {5, 1, 0, 5, 6, Opaque(0, 255, 0)},
        {5, 0, 0, 2, 7, Opaque(255, 240, 0)},
        {5, 0, 0, 16, 8, Opaque(146, 179, 220)},
        {5, 0, 395, 0, 8, Opaque(100, 100, 100)},
        {5, 2, 0, 12, 10, Opaque(255, 128, 0)},
        {5, 0, 349, 0, 10, Opaque(255, 128, 0)},
        {5, 0, 0, 7, 10, Opaque(0, 255, 0)},
        {5, 0, 0, 10, 11, Opaque(241, 128, 204)},
        {5, 0, 0, 15, 11, Opaque(148, 192, 137)},  // a keg shows only above level 11
        {5, 0, 0, 15, 12, Opaque(255, 0, 0)},
    };
    for (const Case& c : cases) {
        // Starts each case from a default cell so fields set by earlier cases cannot leak in.
        TTile cell;
        cell.Base = c.base;
        cell.Barrier = c.barrier;
        cell.Obj = c.obj;
        cell.Tile_Code = c.code;
        // Prints every field, so a failing row of the table can be identified.
        EXPECT_EQ(Automap_Colour(cell, c.level), c.colour) << "base " << c.base << " barrier " << c.barrier << " obj "
                                                           << c.obj << " code " << c.code << " level " << c.level;
    }
}

TEST_F(AutomapTest, RevealPaintsBothPixelsOfEvenAndOddRows) {
    PlacePlayer(50, 100, 0);
    // Column 51 on even row 100 maps to pixels 2 * 51 = 102 and 103.
    Cell(51, 100).Barrier = 1;  // even row: pixels 102 and 103
    Cell(50, 101).Barrier = 2;  // odd row: one pixel to the right, 101 and 102
    Cell(52, 102).Base = 5;     // a floor at level 1 stays blank
    // Mode 1 returns 0 here and in the other tests.
    EXPECT_EQ(AutoMapUpdate(1), 0);

    EXPECT_EQ(Px(101, 100), 0u);
    EXPECT_EQ(Px(102, 100), kBarrier);
    EXPECT_EQ(Px(103, 100), kBarrier);
    EXPECT_EQ(Px(104, 100), 0u);
    EXPECT_EQ(Px(100, 101), 0u);
    EXPECT_EQ(Px(101, 101), kBarrier);
    EXPECT_EQ(Px(102, 101), kBarrier);
    EXPECT_EQ(Px(103, 101), 0u);
    EXPECT_EQ(Px(104, 102), 0u);
    EXPECT_EQ(Px(105, 102), 0u);

    // Level 1 within 600, nothing beyond: 19 rows down is 608 away.
    EXPECT_EQ(Cell(52, 102).Cart, 1);
    // Rows are 32 apart in distance: 18 rows is 576, within the 600 radius; 19 rows is 608,
    // outside it.
    EXPECT_EQ(Cell(50, 118).Cart, 1);
    EXPECT_EQ(Cell(50, 119).Cart, 0);
    EXPECT_EQ(Cell(60, 100).Cart, 0);  // 640 to the east
}

// In these expectations the level is the cartography skill plus an amount set by the mode: 9 for
// mode 5 and 11 for mode 6. Mode 6 also reaches 32 rows, which is 32 * 32 = 1024 away.
TEST_F(AutomapTest, RevealLevelsAndRadiusGrowWithTheSpell) {
    PlacePlayer(50, 100, 2);
    Cell(50, 132).Base = 5;  // 32 rows down: 1024 away
    Cell(50, 140).Base = 5;  // 40 rows down: beyond the window
    AutoMapUpdate(5);
    EXPECT_EQ(Cell(50, 100).Cart, 0 + 2 + 9);
    EXPECT_EQ(Cell(50, 132).Cart, 0);
    AutoMapUpdate(6);
    EXPECT_EQ(Cell(50, 100).Cart, 2 + 11);
    EXPECT_EQ(Cell(50, 132).Cart, 13);
    // At level 13, base 5 draws the same green as the table's level 5 floor row.
    EXPECT_EQ(Px(100, 132), Opaque(148, 192, 137));
    EXPECT_EQ(Cell(50, 140).Cart, 0);
}

// Every cell is a barrier, and the player is placed near the top-left corner and then near the
// bottom-right corner. Row 0 and columns 0 and 99 must still end up with no level and no pixels.
TEST_F(AutomapTest, EdgeColumnsAndRowZeroAreNeverPainted) {
    FillAll(5, 1);
    PlacePlayer(1, 1, 0);
    AutoMapUpdate(6);
    PlacePlayer(98, 199, 0);
    AutoMapUpdate(6);

    for (int x = 0; x < 200; ++x) EXPECT_EQ(Px(x, 0), 0u) << x;
    for (int y = 0; y < 200; ++y) {
        // Column 0 owns pixels 0 and 1 (1 and 2 on odd rows), column 99 pixels 198 and 199 (199
        // and 200 on odd rows).
        EXPECT_EQ(Px(0, y), 0u) << y;
        EXPECT_EQ(Px(1, y), 0u) << y;
        EXPECT_EQ(Px(199, y), 0u) << y;
        // On odd rows this checks column 0's second pixel (2); on even rows it checks column 99's
        // first pixel (198).
        EXPECT_EQ(Px((y & 1) ? 2 : 198, y), 0u) << y;
    }
    // The edge cells that are painted, each at its own row's offset.
    EXPECT_EQ(Px(3, 1), kBarrier);      // (1, 1)
    EXPECT_EQ(Px(2, 2), kBarrier);      // (1, 2)
    EXPECT_EQ(Px(198, 199), kBarrier);  // (98, 199)
    EXPECT_EQ(Px(197, 198), kBarrier);  // (98, 198)
    EXPECT_EQ(Px(196, 198), kBarrier);
    for (int32_t x = 0; x < 100; ++x) EXPECT_EQ(Cell(x, 0).Cart, 0) << x;
    for (int32_t y = 0; y < 200; ++y) {
        EXPECT_EQ(Cell(0, y).Cart, 0) << y;
        EXPECT_EQ(Cell(99, y).Cart, 0) << y;
    }
    // Mode 6 with cartography 0 gives level 11.
    EXPECT_EQ(Cell(1, 1).Cart, 11);
    EXPECT_EQ(Cell(98, 199).Cart, 11);
}

TEST_F(AutomapTest, SightWindowAndWalls) {
    FillAll(5, 0);
    PlacePlayer(50, 100, 2);
    // Sight adds nothing to the skill, so each revealed cell gets level 2.
    AutoMapUpdate(AUTOMAP_SIGHT);

    // The window reaches 16 rows up but 18 rows down, so row 83 stays unrevealed even though it
    // lies within 600.
    EXPECT_EQ(Cell(50, 84).Cart, 2);  // 16 rows up: the top of the window
    EXPECT_EQ(Cell(50, 83).Cart, 0);  // 17 rows up: within 600 but outside the window
    EXPECT_EQ(Cell(50, 82).Cart, 0);
    EXPECT_EQ(Cell(50, 118).Cart, 2);  // 18 rows down: the end of the radius
    EXPECT_EQ(Cell(50, 119).Cart, 0);
    EXPECT_EQ(Px(100, 118), kFloor);
    EXPECT_EQ(Px(100, 119), 0u);

    // A wall due west, three columns away.
    for (int32_t y = 90; y <= 110; ++y) Cell(45, y).Barrier = 2;
    // Clears the levels and the picture so the second run's results are its own.
    for (TTile& cell : Map_Tile) cell.Cart = 0;
    AutoMap_Pixmap->Fill(0);
    AutoMapUpdate(AUTOMAP_SIGHT);
    EXPECT_EQ(Cell(47, 100).Cart, 2);
    EXPECT_EQ(Cell(45, 100).Cart, 2);  // the wall itself is seen
    EXPECT_EQ(Px(90, 100), kBarrier);
    EXPECT_EQ(Cell(43, 100).Cart, 0);  // behind it is not
    EXPECT_EQ(Px(86, 100), 0u);

    // Mode 1 adds 1 to the skill of 2, giving level 3 behind the wall too.
    AutoMapUpdate(1);  // Reveal Map looks through walls
    EXPECT_EQ(Cell(43, 100).Cart, 3);
    EXPECT_EQ(Px(86, 100), kFloor);
}

// The cell already holds level 12, above the 1 that sight would give it. The level stays 12 and
// the keg paints red, as at table level 12; the neighbouring cell still gets 1.
TEST_F(AutomapTest, LevelsOnlyRiseAndPaintWithTheKeptLevel) {
    PlacePlayer(50, 100, 1);
    Cell(51, 100).Base = 5;
    Cell(51, 100).Tile_Code = 15;
    Cell(51, 100).Cart = 12;
    AutoMapUpdate(AUTOMAP_SIGHT);
    EXPECT_EQ(Cell(51, 100).Cart, 12);
    EXPECT_EQ(Px(102, 100), Opaque(255, 0, 0));
    EXPECT_EQ(Cell(52, 100).Cart, 1);
}

TEST_F(AutomapTest, ImageRebuiltAndBackdropFollowsTheView) {
    PlacePlayer(50, 100, 0);
    Cell(51, 100).Barrier = 1;
    // Backdrop offsets: after an update PALX_X is PALX_OFFX - 32 * handleX and PALX_Y is PALX_OFFY
    // - 8 * handleY, e.g. 100 - 32 * 42.
    PALX_OFFX = 100;
    PALX_OFFY = -20;
    AutoMapUpdate(1);
    const std::shared_ptr<plat::Image> first = AutoMap_Image;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 200);
    EXPECT_EQ(first->Height(), 200);
    EXPECT_EQ(first->Flags(), 0);
    EXPECT_EQ(first->Pixel(0, 102, 100), kBarrier);
    EXPECT_EQ(PALX_X, float(100 - 32 * 42));
    EXPECT_EQ(PALX_Y, float(-20 - 8 * 82));

    PlacePlayer(50, 101, 0);  // odd handle row: half a cell further left
    AutoMapUpdate(1);
    // Each update builds a new image object rather than writing into the old one.
    EXPECT_NE(AutoMap_Image, first);
    EXPECT_EQ(PALX_X, float(100 - 32 * 42 - 16));
    EXPECT_EQ(PALX_Y, float(-20 - 8 * 83));
}

TEST_F(AutomapTest, FlushClearsThePictureButKeepsTheImage) {
    PlacePlayer(50, 100, 0);
    Cell(51, 100).Barrier = 1;
    AutoMapUpdate(1);
    const std::shared_ptr<plat::Image> image = AutoMap_Image;
    AutoMap_Pixmap->WritePixel(199, 199, 0xff123456u);

    // The pixmap is zeroed, including the extra pixel written above, but the image built earlier
    // still shows the barrier.
    EXPECT_EQ(FlushAutomap(), 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(Px(x, y), 0u) << x << "," << y;
    EXPECT_EQ(AutoMap_Image, image);
    EXPECT_EQ(AutoMap_Image->Pixel(0, 102, 100), kBarrier);
    EXPECT_EQ(Cell(51, 100).Cart, 1);  // the levels stay with the cells

    // With no pixmap, FlushAutomap makes a new 200-wide one.
    AutoMap_Pixmap.reset();
    FlushAutomap();
    ASSERT_NE(AutoMap_Pixmap, nullptr);
    EXPECT_EQ(AutoMap_Pixmap->Width(), 200);
}

TEST_F(AutomapTest, NoPlayerOrUnknownModeChangesNothing) {
    PlacePlayer(50, 100, 5);
    Cell(51, 100).Barrier = 1;
    // Modes -1, 7 and 100 are unknown: they return 0 and reveal nothing.
    for (int32_t mode : {-1, 7, 100}) {
        EXPECT_EQ(AutoMapUpdate(mode), 0);
    }
    Player.reset();
    // With no player even mode 0 does nothing, and no image is ever built.
    EXPECT_EQ(AutoMapUpdate(0), 0);
    EXPECT_EQ(Cell(51, 100).Cart, 0);
    EXPECT_EQ(Px(102, 100), 0u);
    EXPECT_EQ(AutoMap_Image, nullptr);
}

}  // namespace
