// What the start of "weeping_mountain" shows besides the home: the lights, decals and hazards the
// world view draws, and the creatures placed at fixed distances from the start tile.
#pragma once

#include "zones.h"

namespace sample {

// The zone with the start area's sights added; the zone must be "weeping_mountain" as the
// builder made it (the home's walls where they are). Fails loudly when a chosen cell is taken.
SampleZone WithStartAreaSights(SampleZone zone);

}  // namespace sample
