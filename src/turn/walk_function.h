// One attempt to start a step of the player toward the neighbouring tile in the pointer's walking
// direction.
#pragma once

#include <cstdint>

// Starts at most one step of the player in direction Pointer.Angle (1 to 8, clockwise from
// north) and refuses while the player is busy, so callers may call it on every frame of a held
// button, key or walk lock. Returns 0.
//
// For now the player's steps are not started here: the call does nothing.
int32_t Walk_Function();
