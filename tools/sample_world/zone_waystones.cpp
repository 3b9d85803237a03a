// The waystones by the sample world's quick-travel points: a stone near each point's arrival cell
// whose script activates the point. The first stone of a journey starts the quest of the
// waystones (quest 8), Elderoak's finishes it; a stone touched again ends its script at once.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int kWaystoneObj = 56;  // a standing boulder

struct TWaystone {
    const char* zone;
    int32_t x0, x1, y0, y1;  // where the stone may stand, scanned row by row
    const char* script;
};

// Each zone's stone, clear of the roads the hero walks.
const TWaystone kWaystones[] = {
    {"5050", 41, 43, 110, 113, "activate_qt 1 quest 8 1"},
    {"4950", 43, 46, 64, 68, "activate_qt 2"},
    {"4949", 43, 46, 92, 95, "activate_qt 3 quest 8 9"},
};

bool Free_For_Stone(const SampleZone& z, int32_t tile) {
    return Cell_Free(z, tile) && tile != z.Map.Header.Start_Tile;
}

void Place_Stone(SampleZone& z, const TWaystone& w) {
    for (int32_t y = w.y0; y <= w.y1; ++y) {
        for (int32_t x = w.x0; x <= w.x1; ++x) {
            const int32_t tile = Tile(x, y);
            if (!Free_For_Stone(z, tile)) continue;
            TTile& c = z.Map.Tiles[size_t(tile)];
            c.Obj = kWaystoneObj;
            c.Tile_Code = TC_SCRIPTED_OBSTACLE;
            c.Barrier = BARRIER_SOLID;
            Add_Record(z, tile, "a waystone carved with a traveller's mark.", w.script);
            return;
        }
    }
    std::cerr << "sample world: no room for the waystone of " << w.zone << "\n";
}

}  // namespace

std::vector<SampleZone> With_Waystones(std::vector<SampleZone> zones) {
    for (const TWaystone& w : kWaystones)
        for (SampleZone& z : zones)
            if (z.Name == w.zone) Place_Stone(z, w);
    return zones;
}

}  // namespace sample
