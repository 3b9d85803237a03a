#include "zone_calm_start.h"

#include <cstdint>
#include <string>

#include "core/checks.h"
#include "creatures/creature_turn.h"
#include "creatures/target_choice.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

constexpr int32_t kDeer = 7;       // the sample table's Deer
constexpr int32_t kCaveBear = 10;  // the sample table's Cave Bear
constexpr int32_t kVillager = 50;  // the sample table's Villager
// How far an animal stays from a hidden trap: beyond where it wanders while idle.
constexpr double kTrapClear = 480.0;
// How many cells of the map's rim an animal keeps off.
constexpr int32_t kRimKeptOff = 4;

// A free cell off the rim, off the path and clear of the hidden trap fields: a wandering animal
// springing a trap fills the log too.
bool Calm_Ground(const SampleZone& zone, int32_t t) {
    const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
    if (x < kRimKeptOff || y < kRimKeptOff || x >= MAP_COLUMNS - kRimKeptOff || y >= MAP_ROWS - kRimKeptOff)
        return false;
    if (!Free_Ground(zone, t) || Beside_Path(zone, t)) return false;
    for (const auto& rec : zone.Map.Ext_Tiles)
        if (rec->Trap > 0 && Cell_Apart(t, rec->Tile) < kTrapClear) return false;
    return true;
}

bool Calm_Cell(const SampleZone& zone, int32_t t) {
    return Calm_Ground(zone, t) && Free_Out_Of_Sight(zone, t);
}

void Place_Calm(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    Place_Nearest(zone, id, x, y, facing, Calm_Cell, std::string("weeping_mountain: no calm cell for ") + what);
}

}  // namespace

SampleZone With_Calm_Start(SampleZone zone) {
    // The bear up among the rocks north of the shed, the wolf and the deer south of the yard.
    Place_Calm(zone, kCaveBear, 46, 70, 3, "the cave bear");
    Place_Calm(zone, kStartZoneWolf, 62, 170, 2, "the wolf");
    Place_Calm(zone, kDeer, 76, 150, 7, "the deer");
    // The bandit hunts any other kind nearer than his prey bound that he sees, and he and the
    // villager each wander up to the home leash from their places: his post lies farther from hers
    // than the bound and both leashes together, so no wandering brings her within his reach (by the
    // home he killed her in the first turns of every game). Out of sight of the start, he stands
    // beyond the bound from every other creature too.
    Place_Nearest(
        zone, kBandit, 62, 78, 1,
        [](const SampleZone& z, int32_t t) {
            if (!Calm_Ground(z, t) || Cell_Apart(t, kStartZoneStartTile) < kBeyondSight) return false;
            for (const TZone_Creature& c : z.Creatures) {
                const double apart = Distance(t, c.Y * MAP_COLUMNS + c.X);
                if (apart < PREY_FIRST_BOUND) return false;
                if (c.ID == kVillager && apart <= PREY_FIRST_BOUND + 2 * HOME_LEASH) return false;
            }
            return true;
        },
        "weeping_mountain: no calm cell for the bandit");
    return zone;
}

}  // namespace sample
