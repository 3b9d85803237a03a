// Placing things in the sample zones: creatures, among them the start zone's of "weeping_mountain"
// on free cells chosen by distance (the measures and the nearest-cell search that the calm start and
// the path's hunters share), and objects with their extended records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "zones.h"

namespace sample {

// The start zone's creature kinds in the sample creature table.
inline constexpr int32_t kStartZoneWolf = 3;
// Where a new hero wakes in "weeping_mountain".
inline constexpr int32_t kStartZoneStartTile = 11960;
// Farther than a creature looks for a target.
inline constexpr double kBeyondSight = 720.0;

// The distance between two cells' centres in world pixels.
double Cell_Apart(int32_t a, int32_t b);
// Whether the cell's floor is the dirt path or one of its two variants.
bool Path_Floor(const TTile& c);
// Whether one of the eight cells around t has a path floor.
bool Beside_Path(const SampleZone& zone, int32_t t);
// Whether t is a free grass cell off the path and off the map's edge, beyond sight of the start and
// of every creature already in the zone.
bool Free_Out_Of_Sight(const SampleZone& zone, int32_t t);

// Adds creature `id` on (x, y) facing `facing`, with `script` in place of the creature table's
// when it is not empty.
void Place_Creature(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const std::string& script = "");

// Adds creature `id` facing `facing` on the cell nearest to (x, y) that `usable` accepts. Throws
// std::runtime_error with `none` when no cell does.
void Place_Nearest(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing,
                   const std::function<bool(const SampleZone&, int32_t)>& usable, const std::string& none);

// A new extended record for cell `tile` with the description and script, added to the zone's map.
// Returns the record for the caller to fill further.
TTInfo& Add_Record(SampleZone& zone, int32_t tile, const std::string& description, const std::string& script = "");

// Object `obj` on (x, y) with barrier `barrier`, tile code `code` and an extended record holding
// the description and script; the cell's decal cleared, its floor kept unless it is water (or
// nothing), which becomes grass. Returns the record for the caller to fill further.
TTInfo& Place_Object(SampleZone& zone, int32_t x, int32_t y, int32_t obj, int32_t barrier, int32_t code,
                     const std::string& description, const std::string& script = "");

}  // namespace sample
