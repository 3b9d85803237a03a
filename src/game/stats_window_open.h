// Opening and closing the statistics window (ui/stats_window.h): where it opens depends on the
// item windows open beside it, so this is the game's.
#pragma once

#include <cstdint>

// "SFX_Stats_Open", then a new statistics window into GUI_Stats (replacing any open one), placed
// beside the windows open now: (15, 20) alone, (450, 20) beside the inventory window, (330, 20)
// beside the equipment window, (730, 40) beside both. Returns 0.
int32_t Create_Stats_Window();
// "SFX_Stats_Close", then GUI_Stats null. Returns 0.
int32_t Close_Stats_Window();
