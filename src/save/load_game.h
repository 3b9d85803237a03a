// Loading a saved game in place of the running one.
#pragma once

#include <cstdint>

// Runs the rule check and the load dialog, then loads the chosen slot (game/load_game.cpp): 1
// when a saved game replaced the running one, else 0 with the running game unchanged.
int32_t Load_Game();
