// The timed actions of the player and the creatures, advanced once per pass of the main loop.
#pragma once

#include <cstdint>

// One pass over the running actions; returns 0. In order: the fireflies, the player's idle frames,
// then each of the player's timed actions tick by tick (the melee swing, bow and wand shots, a
// throw, a cast, the recoil from a blow, the walking pace: animation_steps.h), the view's slide for
// a walking step and the step's end, every creature's action (creature_timelines.cpp), and the
// end of a shaken object. A player action that spends a round ends by handing it to Advance_Stage.
int32_t Animation_Controller();
