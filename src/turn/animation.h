// The timed actions of the player and the creatures, advanced once per pass of the main loop.
#pragma once

#include <cstdint>

// Advances every running action by the 60 Hz ticks since it began; ends a finished actor's
// action. Returns 0.
int32_t Animation_Controller();
