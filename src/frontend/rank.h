// The final score screen.
#pragma once

#include <cstdint>

// Shows the final score screen in a modal loop of its own until the player holds Escape; changes
// no game state. Returns 0. For now it shows nothing and returns at once.
int32_t Rank();
