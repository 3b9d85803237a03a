// Zone loading and edge travel: making another zone (or the same one again) the zone in memory.
//
// A load finds the zone's files (the working folder first, which makes it a visited zone, else
// the maps folder or "mods/"), reads them all before it changes anything, and only then replaces
// the zone in memory: the cells, the extended records, the burning tiles, the creatures and the
// automap picture, with the player placed, the zone's music, ambience, tint and weather
// restarted and its entrance script (fresh zone) or return script (visited zone) run.
//
// In travel mode the zone being left runs its exit script and is written to the working folder
// first, so a later visit finds it as it was left. A zone name with no zone map file, or one that
// is not a plain file name, changes nothing: the player reads that there is nothing more in that
// direction. A damaged zone file, or a zone being left that cannot be written, also changes
// nothing and is reported in the message log and on standard error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Image;
}

// Load modes.
inline constexpr int32_t ZONE_IN_PLACE = 0;  // new game, loaded game, "reload", "dev_map"
inline constexpr int32_t ZONE_TRAVEL = 1;    // edge travel, quick travel, portal, "map_port"

// Entry codes of edge travel: the player arrives across the opposite edge.
inline constexpr int32_t ENTRY_FROM_SOUTH_EDGE = -1;  // went north: 196 rows down
inline constexpr int32_t ENTRY_FROM_WEST_EDGE = -2;   // went east: 98 columns left
inline constexpr int32_t ENTRY_FROM_NORTH_EDGE = -3;  // went south: 196 rows up
inline constexpr int32_t ENTRY_FROM_EAST_EDGE = -4;   // went west: 98 columns right

// Turns after which the creatures of a zone left behind have gone back to their home tiles.
inline constexpr int32_t ZONE_GO_HOME_TURNS = 30;

// The message of a zone that does not exist.
inline constexpr const char* NO_ZONE_MESSAGE =
    "There is nothing more in this direction. Turn back- your fate awaits elsewhere.";

// The zone's backdrop (none when Parallax_Map_Name is "" or "EMPTY"), fog layer ("atmo_fog.png"
// with zone flag 5) and cloud layer ("cloud_a.png" with zone flag 8); nullptr for none.
extern std::shared_ptr<plat::Image> Parallax_Image;
extern std::shared_ptr<plat::Image> Fog_Map;
extern std::shared_ptr<plat::Image> Cloud_Map;
// The special object images drawn for map objects 1000 to 1003 (SpGFX[1] to SpGFX[4]; entry 0
// unused). A zone that holds none of an object keeps the image the zone before left.
extern std::array<std::shared_ptr<plat::Image>, 5> SpGFX;

// Makes the zone `name` the zone in memory. `mode` is ZONE_TRAVEL or ZONE_IN_PLACE; `entry`
// (travel mode only) is the arrival tile when above 0, the zone's start tile when 0, or an edge
// code ENTRY_FROM_*; any other negative value leaves the player's tile. An arrival off the map is
// brought onto it. Returns 0 in every case. A zone that cannot be loaded leaves the zone in
// memory; `failure`, when given, then receives why, naming the file (a caller with no zone to
// stay in, the new game, cannot go on).
int32_t Load_Zone(const std::string& name, int32_t entry, int32_t mode, std::string* failure = nullptr);

// Edge travel from a grid zone (named by two digits of column and then the row): direction 1
// north, 2 east, 3 south, 4 west loads the neighbouring grid zone in travel mode. Returns 0.
int32_t AutoLoad_Map(int32_t direction);

// The name of the grid zone next to `name` in `direction` (1 to 4) and the entry code of the
// arrival; any other direction gives the zone itself again and entry 0.
std::string Neighbour_Zone_Name(const std::string& name, int32_t direction, int32_t& entry);

// The hit points a wounded creature has when the player comes back to its zone: half of what it
// was missing is regained.
int32_t Returning_HP(int32_t current, int32_t max);

// No backdrop, fog, cloud or special images.
void Reset_Zone_Loading_Globals();
