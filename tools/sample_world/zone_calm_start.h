// The animals of "weeping_mountain" (a wolf, a deer and a cave bear) away from the start and from
// every other creature, so that a new hero is not attacked on the first steps and no fight breaks
// out over the welcome text.
#pragma once

#include "zones.h"

namespace sample {

// The zone with the three animals added, each on the free grass cell nearest to its spot that lies
// neither on nor beside a path and out of sight of the start and of every other creature. Fails
// loudly when no such cell is left.
SampleZone With_Calm_Start(SampleZone zone);

}  // namespace sample
