// The built sample world's files, read back by the tests of the generator that made them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "world/zone_files.h"

inline const std::filesystem::path kFiles = QUENDRITH_FILES_DIR;

// A zone of the sample world as its files hold it.
struct ReadZone {
    TZone_Map map;
    std::vector<TZone_Creature> creatures;
};

// The sample world's zone `name`, read from its map and creature files; a file that does not
// read fails the test.
inline ReadZone Load_Sample_Zone(const std::string& name) {
    ReadZone z;
    std::string error;
    EXPECT_TRUE(Read_Zone_Map_File((kFiles / "maps" / (name + ".map")).string(), ZONE_FRESH, z.map, error))
        << name << ": " << error;
    EXPECT_TRUE(Read_Zone_Creature_File((kFiles / "maps" / (name + ".ent")).string(), ZONE_FRESH, z.creatures, error))
        << name << ": " << error;
    return z;
}
