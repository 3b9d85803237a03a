// Placing things in the sample zones: creatures, among them the start zone's of "weeping_mountain"
// on free cells chosen by distance (the measures and the nearest-cell search that the calm start and
// the path's hunters share), and objects with their extended records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/checks.h"
#include "zones.h"

namespace sample {

// The start zone's creature kinds in the sample creature table.
inline constexpr int32_t kStartZoneWolf = 3;
// Where a new hero wakes in "weeping_mountain".
inline constexpr int32_t kStartZoneStartTile = 11960;
// Farther than a creature looks for a target.
inline constexpr double kBeyondSight = 720.0;
// The start zone's home: its back corner, as the zone's builder lays it out.
inline constexpr int32_t kHomeX = 60, kHomeY = 110;
// Creature kinds of the sample creature table that several zones place.
inline constexpr int32_t kSkeleton = 6;
inline constexpr int32_t kBandit = 52;
// The lever object, and the State of a lever that is up.
inline constexpr int32_t kLeverObj = 60;
inline constexpr int32_t kLeverUp = 5;
// The trees' objects.
inline constexpr int32_t kFirstTree = 251, kLastTree = 255;
// The walls' objects: families of 16 pictures from the first, a family's k-th picture is family +
// k; its pictures 8 and 9 are the waist-high walls.
inline constexpr int32_t kFirstWall = 256, kLastWall = 415, kWallFamily = 16;
inline constexpr int32_t kLowUpperLeft = 8, kLowUpperRight = 9;
// A barrel without a record.
inline constexpr int32_t kCornerBarrel = 121;

// The map's tile number of cell (x, y).
inline int32_t Tile(int32_t x, int32_t y) {
    return y * MAP_COLUMNS + x;
}
// The cell (x, y) of the zone's map, or its cell of tile t.
inline TTile& Cell(SampleZone& zone, int32_t x, int32_t y) {
    return zone.Map.Tiles[size_t(Tile(x, y))];
}
inline TTile& Cell(SampleZone& zone, int32_t t) {
    return zone.Map.Tiles[size_t(t)];
}
inline const TTile& Cell(const SampleZone& zone, int32_t t) {
    return zone.Map.Tiles[size_t(t)];
}
// Where cell (x, y) lies in world pixels: a cell is 64 wide and 16 down the rows, odd rows half a
// cell to the right.
inline double Cell_X(int32_t x, int32_t y) {
    return 64.0 * x + 32.0 * (y & 1);
}
inline double Cell_Y(int32_t y) {
    return 16.0 * y;
}
// The cell `a` steps south-east and `b` steps south-west of the start zone's home's back corner.
inline std::pair<int32_t, int32_t> Home_Cell(int a, int b) {
    return {kHomeX + (a - b - ((a + b) & 1)) / 2, kHomeY + a + b};
}

// The distance between two cells' centres in world pixels.
double Cell_Apart(int32_t a, int32_t b);
// Whether the cell's floor is the dirt path or one of its two variants.
bool Path_Floor(const TTile& c);
// Whether one of the eight cells around t has a path floor.
bool Beside_Path(const SampleZone& zone, int32_t t);
// Whether t is a free grass cell off the path: open, with no object and no tile code.
bool Free_Ground(const SampleZone& zone, int32_t t);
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

// Tile code `code` on cell (x, y), or on tile t, and a new extended record for it with the
// description. Returns the record for the caller to fill further.
TTInfo& Coded_Record(SampleZone& zone, int32_t x, int32_t y, int32_t code, const std::string& description);
TTInfo& Coded_Record(SampleZone& zone, int32_t t, int32_t code, const std::string& description);

// Object `obj` on (x, y) with barrier `barrier`, tile code `code` and an extended record holding
// the description and script; the cell's decal cleared, its floor kept unless it is water (or
// nothing), which becomes grass. Returns the record for the caller to fill further.
TTInfo& Place_Object(SampleZone& zone, int32_t x, int32_t y, int32_t obj, int32_t barrier, int32_t code,
                     const std::string& description, const std::string& script = "");

}  // namespace sample
