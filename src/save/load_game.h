// Loading a saved game in place of the running one.
#pragma once

#include <cstdint>

// Runs the load dialog: 1 when a saved game replaced the running one, else 0 with the running
// game unchanged.
//
// For now no game is loaded: the call answers 0.
int32_t Load_Game();
