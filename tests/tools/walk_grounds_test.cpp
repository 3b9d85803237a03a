// The sample world's walking grounds: "weeping_mountain" holds the grounds 1 to 12, a swamp, and
// every bush that rustles, each bush passable; the splash steps' sounds are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/sample_files.h"
#include "turn/walk_function.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

TEST(SampleWorld, StartZoneHoldsTheWalkingGrounds) {
    TZone_Map map;
    std::string error;
    ASSERT_TRUE(Read_Zone_Map_File((kFiles / "maps" / "weeping_mountain.map").string(), ZONE_FRESH, map, error))
        << error;
    std::set<int32_t> grounds, bushes;
    int32_t swamp = 0;
    for (const TTile& c : map.Tiles) {
        grounds.insert(c.Base);
        swamp += c.Base == BASE_SWAMP;
        if (Rustling_Object(c.Obj)) {
            bushes.insert(c.Obj);
            EXPECT_EQ(c.Barrier, BARRIER_OPEN) << c.Obj;
        }
    }
    for (int32_t g = 1; g <= 12; ++g) EXPECT_TRUE(grounds.count(g)) << g;
    EXPECT_GE(swamp, 3);
    EXPECT_EQ(bushes, (std::set<int32_t>{98, 129, 130, 131, 132, 133}));
    for (const char* s : {"step_water1", "step_water2", "step_mud1", "step_mud2", "bush_rustle", "2_swallow"})
        EXPECT_TRUE(std::filesystem::exists(kFiles / "sound" / (std::string(s) + ".wav"))) << s;
}

}  // namespace
