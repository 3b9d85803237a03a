// The game statistics and challenges screen: a modal screen opened from the interface bar.
#pragma once

#include <cstdint>

// Runs the statistics and challenges screen until the player closes it. Returns 0.
int32_t Game_Stats_Screen();
