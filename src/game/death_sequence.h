// The player's death: the end of the running game and the way back into a new one.
#pragma once

#include <cstdint>

// Until the death screen exists: the running game is cleared, the title runs and the least new
// game begins. Returns 0 once the new game runs; the caller goes on with it.
int32_t Death_Sequence();
