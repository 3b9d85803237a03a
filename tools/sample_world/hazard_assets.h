// The sample world's hazards: the trap and lock pictures and sounds, and the traps, locks,
// remains, kegs and blast targets of "weeping_mountain".
#pragma once

#include <string>

#include "zones.h"

namespace sample {

// gfx/: "trap.png" (4 cells of 250 x 99), "tumbler_a.png" (15 of 50 x 100), "tumbler_f.png".
void MakeHazardPictures(const std::string& gfx_dir);
// sound/: the blasts, traps, disarming, keys, lock picks, sconces, doors and bashes.
void MakeHazardSounds(const std::string& sound_dir);
// "weeping_mountain": floor traps of kinds 1 to 10 and a spotted one on the path, locked chests,
// remains, a corpse, a coffin, a stone object, a ceramic vessel, the blast groups' objects and
// three kegs in reach of each other, south-west of the home away from the start.
SampleZone WithHazards(SampleZone zone);

}  // namespace sample
