// The game-rules screen shown after a new character has been accepted.
#pragma once

#include <cstdint>

// The modal rules screen; returns once the player has confirmed the rules. Returns 0. Nothing is
// shown yet.
int32_t SetGameRules();
