#include "zone_calm_start.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/checks.h"
#include "world/map_cells.h"

namespace sample {
namespace {

constexpr int32_t kWolf = 3;      // the sample table's Wolf
constexpr int32_t kDeer = 7;      // the sample table's Deer
constexpr int32_t kCaveBear = 10; // the sample table's Cave Bear
constexpr int32_t kStartTile = 11960;
// Farther than a creature looks for a target.
constexpr double kApart = 720.0;
// How far an animal stays from a hidden trap: beyond where it wanders while idle.
constexpr double kTrapClear = 480.0;
// The path's floors (the dirt path and its two variants).
constexpr int32_t kPathFirst = 25, kPathLast = 27;

double PX(int32_t t) { return 64.0 * (t % MAP_COLUMNS) + 32.0 * ((t / MAP_COLUMNS) & 1); }
double PY(int32_t t) { return 16.0 * (t / MAP_COLUMNS); }
double Apart(int32_t a, int32_t b) { return std::hypot(PX(a) - PX(b), PY(a) - PY(b)); }

bool Path(const TTile& c) { return c.Base >= kPathFirst && c.Base <= kPathLast; }

bool Near_Path(const SampleZone& zone, int32_t t) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(t, dir);
        if (n >= 0 && Path(zone.Map.Tiles[size_t(n)])) return true;
    }
    return false;
}

bool Usable(const SampleZone& zone, int32_t t) {
    const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
    if (x < 4 || y < 4 || x >= MAP_COLUMNS - 4 || y >= MAP_ROWS - 4) return false;
    const TTile& c = zone.Map.Tiles[size_t(t)];
    if (c.Base == 0 || Path(c) || c.Barrier != BARRIER_OPEN || c.Obj != 0 || c.Tile_Code != 0) return false;
    if (Near_Path(zone, t) || Apart(t, kStartTile) < kApart) return false;
    for (const TZone_Creature& k : zone.Creatures)
        if (Apart(t, k.Y * MAP_COLUMNS + k.X) < kApart) return false;
    // A wandering animal kept off the hidden trap fields: one springing a trap fills the log too.
    for (const auto& rec : zone.Map.Ext_Tiles)
        if (rec->Trap > 0 && Apart(t, rec->Tile) < kTrapClear) return false;
    return true;
}

void Place(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    const int32_t spot = y * MAP_COLUMNS + x;
    int32_t best = -1;
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (Usable(zone, t) && (best < 0 || Apart(t, spot) < Apart(best, spot))) best = t;
    if (best < 0) throw std::runtime_error(std::string("weeping_mountain: no calm cell for ") + what);
    TZone_Creature c;
    c.ID = id;
    c.X = best % MAP_COLUMNS;
    c.Y = best / MAP_COLUMNS;
    c.Facing = facing;
    zone.Creatures.push_back(c);
}

}  // namespace

SampleZone With_Calm_Start(SampleZone zone) {
    // The bear up among the rocks north of the shed, the wolf and the deer south of the yard.
    Place(zone, kCaveBear, 46, 70, 3, "the cave bear");
    Place(zone, kWolf, 62, 170, 2, "the wolf");
    Place(zone, kDeer, 76, 150, 7, "the deer");
    return zone;
}

}  // namespace sample
