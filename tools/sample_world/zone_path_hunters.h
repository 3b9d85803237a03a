// Two hunters beside the mountain's west path in "weeping_mountain", out of sight of the start and
// of each other: a wolf (melee) and a bandit archer (bow), for the creatures' actions to be seen.
#pragma once

#include "zones.h"

namespace sample {

// The zone with the wolf and the bandit archer added beside the path. Fails loudly when no free
// cell beside the path keeps its distances.
SampleZone With_Path_Hunters(SampleZone zone);

}  // namespace sample
