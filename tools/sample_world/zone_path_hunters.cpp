// The wolf and the bandit archer beside the west path of "weeping_mountain". Each stands on the
// free grass cell beside a path cell nearest to its spot, beyond sight of the start tile and of
// every other creature of the zone, so that neither sees the hero at the start nor starts a fight
// with another creature.
#include "zone_path_hunters.h"

#include <cstdint>
#include <string>

#include "zone_placing.h"

namespace sample {
namespace {

constexpr int32_t kBanditArcher = 53;  // the sample table's Bandit Archer

bool Hunter_Cell(const SampleZone& zone, int32_t t) {
    return Free_Out_Of_Sight(zone, t) && Beside_Path(zone, t);
}

void Place_Hunter(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    Place_Nearest(zone, id, x, y, facing, Hunter_Cell,
                  std::string("weeping_mountain: no cell beside the path for ") + what);
}

}  // namespace

SampleZone With_Path_Hunters(SampleZone zone) {
    // The wolf where the path bends west of the home; the archer farther down towards the edge.
    Place_Hunter(zone, kStartZoneWolf, 45, 120, 3, "the wolf");
    Place_Hunter(zone, kBanditArcher, 30, 118, 3, "the bandit archer");
    return zone;
}

}  // namespace sample
