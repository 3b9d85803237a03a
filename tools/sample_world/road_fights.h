// The main road's fights and finds sized for a new hero: in the woods ("5049") the bandit with the
// foreman's key keeps watch on the road, alone, and a poacher's cache by the road's end holds a
// bow, a ring that steadies a lock picker's fingers and lock picks; a trodden path leads from the
// road to the crack down into the old mine. In the mine ("old_mine") a locked miner's chest by the
// way in holds what a first healing elixir is mixed from.
#pragma once

#include "zones.h"

namespace sample {

// The bandit carrying the foreman's key, the poacher's cache and the path to the crack. Throws
// SampleError when the woods have no key bandit.
SampleZone With_Woods_Lookout(SampleZone zone);
// The miner's chest, locked with a lock a pick opens, beside the mine's way in.
SampleZone With_Miners_Chest(SampleZone zone);

}  // namespace sample
