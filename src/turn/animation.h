// The timed actions of the player and the creatures, advanced once per pass of the main loop.
#pragma once

#include <cstdint>

// One pass over the running actions; returns 0. In order: the fireflies, the player's idle frames,
// then each of the player's timed actions tick by tick (the melee swing, bow and wand shots, a
// throw, a cast, the recoil from a blow, the walking pace: animation_steps.h), the view's slide for
// a walking step and the step's end, every creature's action (creature_timelines.cpp), and the
// end of a shaken object. A player action that spends a round ends by handing it to Advance_Stage.
//
// The game reads its pointer and hands the pass the left button (0 up, 1 pressed on this frame, 2
// held) as the pointer holds it: the idle frames and the end of a step look at it where they
// stand, so a button that a script run on the step's arrival cleared (a message box clears it) is
// seen cleared, as it is.
int32_t Animation_Controller(const int32_t& left_button);
