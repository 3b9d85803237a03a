// The item containers near the start of "weeping_mountain": a clam, a pile of dropped things, an
// empty chest, a chest of named things and an owned cupboard, all inside the hero's home.
#pragma once

#include "zones.h"

namespace sample {

// Adds the containers to the zone and returns it. Each goes on the first free cell of its own
// list (no object, use or record there, and not beside the start tile); one with no free cell is
// left out.
SampleZone Add_Start_Containers(SampleZone zone);

}  // namespace sample
