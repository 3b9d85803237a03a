// The day and night tint, the lamp flicker and the per-tile reseeding of the system object.

#include <gtest/gtest.h>

#include <memory>

#include "core/random.h"
#include "core/system.h"
#include "game/day_night.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

constexpr int32_t kDay = 210 * 65536 + 190 * 256 + 165;

int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r * 65536 + g * 256 + b;
}

class DayNightTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Reset_System_Globals();
        Reset_Zone_Header();
        Reset_Map_Cells();
        Reset_Random();
    }

    static int32_t TintAt(int32_t minute) {
        Sys.Cycle = minute;
        Sys.Map_Coloration = -1;
        Update_Map_Color();
        return Sys.Map_Coloration;
    }

    // A sconce cell with its record; lit sconces show decal 2, empty ones 3.
    static std::shared_ptr<TTInfo> AddSconce(int32_t tile, int32_t decal, int32_t value, int32_t code = 12) {
        if (tile >= 0 && tile < MAP_TILES) {
            Map_Tile[tile].Tile_Code = code;
            Map_Tile[tile].Obj_Decal = decal;
        }
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->Value = value;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }
};

TEST_F(DayNightTest, OutdoorTintFollowsTheMinute) {
    Map_Flags = 1 << 3;
    Map_Color = kDay;
    const struct {
        int32_t minute, colour;
    } cases[] = {
        {0, kDay},
        {699, kDay},
        {700, kDay},
        {750, Rgb(110, 115, 115)},
        {799, Rgb(12, 41, 66)},
        {800, Rgb(10, 40, 65)},
        {1000, Rgb(10, 40, 65)},
        {1339, Rgb(10, 40, 65)},
        {1340, Rgb(10, 40, 65)},
        {1390, Rgb(109, 114, 114)},  // the single-precision 0.01 falls just short
        {1439, Rgb(207, 188, 163)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TintAt(c.minute), c.colour) << "minute " << c.minute;
    }
}

TEST_F(DayNightTest, IndoorsKeepsTheZoneColour) {
    Map_Flags = ~(1 << 3);
    Map_Color = kDay;
    for (int32_t minute : {0, 700, 750, 760, 800, 1200, 1390, 1439}) {
        EXPECT_EQ(TintAt(minute), kDay) << "minute " << minute;
    }
}

TEST_F(DayNightTest, SconcesAreRelitAtDuskOnly) {
    Map_Flags = 1 << 3;
    Map_Color = kDay;
    AddSconce(5010, 3, 1);     // empty, asks to be relit
    AddSconce(5020, 5, 0);     // empty, left empty
    AddSconce(5030, 3, 1, 9);  // not a sconce
    AddSconce(5040, 2, 1);     // already burning
    SetBit(Map_Tile[5040].Light, 1);
    AddSconce(-5, 3, 1);  // a damaged record off the map is passed over

    TintAt(759);
    TintAt(761);
    EXPECT_EQ(Map_Tile[5010].Obj_Decal, 3);

    TintAt(760);
    EXPECT_EQ(Map_Tile[5010].Obj_Decal, 2);
    EXPECT_EQ(CheckBit(Map_Tile[5010].Light, 1), 1);
    EXPECT_EQ(Map_Tile[5020].Obj_Decal, 5);
    EXPECT_EQ(Map_Tile[5020].Light, 0);
    EXPECT_EQ(Map_Tile[5030].Obj_Decal, 3);
    EXPECT_EQ(Map_Tile[5040].Obj_Decal, 2);
    EXPECT_EQ(Sys.Map_Coloration, Rgb(90, 100, 105));

    Map_Tile[5010].Obj_Decal = 3;
    ClearBit(Map_Tile[5010].Light, 1);
    Map_Flags = 0;  // indoors nothing is relit
    TintAt(760);
    EXPECT_EQ(Map_Tile[5010].Obj_Decal, 3);
}

TEST_F(DayNightTest, FlickerDrawsOnlyOnTwoPhases) {
    // Without the 10 Hz timer the tick count is 0, so the phase is the offset's.
    for (int32_t offset : {0, 1, 2, 4, 5, 7, 8, 9, 10, 12, -3, -6, -7, -14}) {
        SeedRnd(99);
        EXPECT_EQ(Sys.FlickerAlpha(offset), 1.0f) << offset;
        EXPECT_EQ(Sys.TorchFlicker, 1.0f);
        EXPECT_EQ(RndSeed(), 99) << "no draw for offset " << offset;
    }
    const struct {
        int32_t offset;
        double low;
    } phases[] = {{3, 0.7}, {13, 0.7}, {6, 0.6}, {20006, 0.6}};
    for (const auto& p : phases) {
        for (int32_t seed : {1, 12345, 777777}) {
            SeedRnd(seed);
            const float expected = float(Rnd(p.low, 1.0));
            SeedRnd(seed);
            const float got = Sys.FlickerAlpha(p.offset);
            EXPECT_EQ(got, expected) << p.offset;
            EXPECT_EQ(Sys.TorchFlicker, got);
            EXPECT_GE(got, float(p.low));
            EXPECT_LE(got, 1.0f);
        }
    }
}

TEST_F(DayNightTest, SetSeedWithoutTheRuleTouchesNothing) {
    Sys.Seed = 1000;
    Sys.OldTileSeed = 17;
    Sys.SeedAttempt = 3;
    SeedRnd(4242);
    for (int32_t tile : {17, 5050}) EXPECT_EQ(Sys.SetSeed(tile), 0);
    EXPECT_EQ(RndSeed(), 4242);
    EXPECT_EQ(Sys.OldTileSeed, 17);
    EXPECT_EQ(Sys.SeedAttempt, 3);
}

// The generator's state after reseeding with `seed` and, when asked, throwing one draw away.
int32_t StateAfter(int32_t seed, bool throw_one) {
    SeedRnd(seed);
    if (throw_one) Rand(4, 1);
    return RndSeed();
}

TEST_F(DayNightTest, SetSeedUnderNotRandomRepeatsPerTile) {
    SetBit(Sys.Rules, RULE_NOT_RANDOM);
    Sys.Seed = 1000;
    const int32_t t = 5050, u = 7020;
    const struct {
        int32_t tile, seed;
        bool thrown;
        int32_t attempt;
    } steps[] = {
        {t, 1000 + t, true, 0}, {t, 1000 + t + 1, false, 1}, {t, 1000 + t + 2, false, 2},
        {u, 1000 + u, true, 0}, {t, 1000 + t, true, 0},
    };
    for (const auto& s : steps) {
        const int32_t expected = StateAfter(s.seed, s.thrown);
        SeedRnd(31337);  // whatever ran before is forgotten
        EXPECT_EQ(Sys.SetSeed(s.tile), 0);
        EXPECT_EQ(RndSeed(), expected) << "tile " << s.tile << " seed " << s.seed;
        EXPECT_EQ(Sys.OldTileSeed, s.tile);
        EXPECT_EQ(Sys.SeedAttempt, s.attempt);
    }

    // The same tile gives the same outcome in every game with the same seed.
    Sys.OldTileSeed = 0;
    Sys.SetSeed(t);
    const int32_t first = Rand(1, 1000000);
    Sys.SetSeed(u);
    Sys.SetSeed(t);
    EXPECT_EQ(Rand(1, 1000000), first);
}

TEST_F(DayNightTest, SetSeedSumsWrapAndDropTheSignBit) {
    SetBit(Sys.Rules, RULE_NOT_RANDOM);
    Sys.Seed = 0x7fffffff;
    // 2^31 - 1 + 1 wraps to the sign bit alone, which reseeds like 0: with the default seed.
    const int32_t expected = StateAfter(RND_DEFAULT_SEED, true);
    Sys.SetSeed(1);
    EXPECT_EQ(RndSeed(), expected);
    Sys.Seed = -1;
    Sys.SetSeed(1);  // the same tile again: -1 + 1 + 1
    EXPECT_EQ(RndSeed(), 1);
}

}  // namespace
