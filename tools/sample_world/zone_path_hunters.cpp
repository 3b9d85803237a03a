// The wolf and the bandit archer beside the west path of "weeping_mountain". Each stands on the
// free grass cell beside a path cell nearest to its spot, at least kApart from the start tile and
// from every other creature of the zone, so that neither sees the hero at the start nor starts a
// fight with another creature.
#include "zone_path_hunters.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/checks.h"
#include "world/map_cells.h"

namespace sample {
namespace {

constexpr int32_t kWolf = 3;           // the sample table's Wolf
constexpr int32_t kBanditArcher = 53;  // the sample table's Bandit Archer
constexpr int32_t kStartTile = 11960;
// Farther than a creature looks for a target.
constexpr double kApart = 720.0;
// The path's floors (the dirt path and its two variants).
constexpr int32_t kPathFirst = 25, kPathLast = 27;

double PX(int32_t t) { return 64.0 * (t % MAP_COLUMNS) + 32.0 * ((t / MAP_COLUMNS) & 1); }
double PY(int32_t t) { return 16.0 * (t / MAP_COLUMNS); }
double Apart(int32_t a, int32_t b) { return std::hypot(PX(a) - PX(b), PY(a) - PY(b)); }

bool Path(const TTile& c) { return c.Base >= kPathFirst && c.Base <= kPathLast; }

bool Beside_Path(const SampleZone& zone, int32_t t) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(t, dir);
        if (n >= 0 && Path(zone.Map.Tiles[size_t(n)])) return true;
    }
    return false;
}

bool Usable(const SampleZone& zone, int32_t t) {
    const TTile& c = zone.Map.Tiles[size_t(t)];
    if (c.Base == 0 || Path(c) || c.Barrier != BARRIER_OPEN || c.Obj != 0 || c.Tile_Code != 0) return false;
    if (!Beside_Path(zone, t) || Apart(t, kStartTile) < kApart) return false;
    for (const TZone_Creature& k : zone.Creatures)
        if (Apart(t, k.Y * MAP_COLUMNS + k.X) < kApart) return false;
    return true;
}

// The usable cell nearest to the spot (x, y).
void Place(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    const int32_t spot = y * MAP_COLUMNS + x;
    int32_t best = -1;
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (Usable(zone, t) && (best < 0 || Apart(t, spot) < Apart(best, spot))) best = t;
    if (best < 0) throw std::runtime_error(std::string("weeping_mountain: no cell beside the path for ") + what);
    TZone_Creature c;
    c.ID = id;
    c.X = best % MAP_COLUMNS;
    c.Y = best / MAP_COLUMNS;
    c.Facing = facing;
    zone.Creatures.push_back(c);
}

}  // namespace

SampleZone With_Path_Hunters(SampleZone zone) {
    // The wolf where the path bends west of the home; the archer farther down towards the edge.
    Place(zone, kWolf, 45, 120, 3, "the wolf");
    Place(zone, kBanditArcher, 30, 118, 3, "the bandit archer");
    return zone;
}

}  // namespace sample
