// Making camp: the player's rest, a modal command with frames of its own.
#pragma once

#include <cstdint>

// Refuses where no rest is possible, else asks and rests turn by turn until woken. Returns 0.
//
// For now resting is not possible: the call does nothing.
int32_t Player_Camp();
