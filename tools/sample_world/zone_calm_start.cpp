#include "zone_calm_start.h"

#include <cstdint>
#include <string>

#include "core/checks.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

constexpr int32_t kDeer = 7;       // the sample table's Deer
constexpr int32_t kCaveBear = 10;  // the sample table's Cave Bear
// How far an animal stays from a hidden trap: beyond where it wanders while idle.
constexpr double kTrapClear = 480.0;
// How many cells of the map's rim an animal keeps off.
constexpr int32_t kRim = 4;

bool Usable(const SampleZone& zone, int32_t t) {
    const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
    if (x < kRim || y < kRim || x >= MAP_COLUMNS - kRim || y >= MAP_ROWS - kRim) return false;
    if (!Free_Out_Of_Sight(zone, t) || Beside_Path(zone, t)) return false;
    // A wandering animal kept off the hidden trap fields: one springing a trap fills the log too.
    for (const auto& rec : zone.Map.Ext_Tiles)
        if (rec->Trap > 0 && Cell_Apart(t, rec->Tile) < kTrapClear) return false;
    return true;
}

void Place(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    Place_Nearest(zone, id, x, y, facing, Usable, std::string("weeping_mountain: no calm cell for ") + what);
}

}  // namespace

SampleZone With_Calm_Start(SampleZone zone) {
    // The bear up among the rocks north of the shed, the wolf and the deer south of the yard.
    Place(zone, kCaveBear, 46, 70, 3, "the cave bear");
    Place(zone, kStartZoneWolf, 62, 170, 2, "the wolf");
    Place(zone, kDeer, 76, 150, 7, "the deer");
    return zone;
}

}  // namespace sample
