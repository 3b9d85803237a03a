// Opening, closing and drawing the statistics window (ui/stats_window.h): where it stands depends
// on the item windows open beside it, so this is the game's.
#pragma once

#include <cstdint>

#include "ui/stats_window.h"

// The window's place for the inventory and equipment windows open now.
TStatsPlace Stats_Window_Target();
// "SFX_Stats_Open", then a new statistics window into GUI_Stats (replacing any open one), placed
// beside the windows open now: (15, 20) alone, (450, 20) beside the inventory window, (330, 20)
// beside the equipment window, (730, 40) beside both; its pictures loaded. Returns 0.
int32_t Create_Stats_Window();
// "SFX_Stats_Close", then GUI_Stats null. Returns 0.
int32_t Close_Stats_Window();
// One frame of the open window, gliding toward its place for the windows open now; nothing while
// it is closed. Returns 0.
int32_t Draw_Stats_Window();
