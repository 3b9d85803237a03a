// What the player's walk needs of the sample world: the splash steps' sounds, and in
// "weeping_mountain" a hollow west of the home with the meadow and forest grounds (5 to 12, the
// zone's grass being 1 to 4), a swamp at its heart and the bushes that rustle round it.
#pragma once

#include <string>

#include "zones.h"

namespace sample {

// sound/: "step_water1.wav", "step_water2.wav", "step_mud1.wav", "step_mud2.wav".
void MakeWalkSounds(const std::string& sound_dir);
// "weeping_mountain" with the hollow. Only grass changes, and only its ground: cells with a tile
// code or a creature keep what they hold, and the swamp takes only bare cells.
SampleZone WithWalkGrounds(SampleZone zone);

}  // namespace sample
