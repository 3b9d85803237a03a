// The character statistics window.
#pragma once

#include <cstdint>
#include <memory>

// The open statistics window. Its drawing and handling come with the window itself; the pointer
// reads its place and size.
class TStats {
public:
    int32_t x = 0;  // top left of the window on screen
    int32_t y = 0;
    float WIDTH = 0;  // the window's size
    float HEIGHT = 0;

    // "SFX_Stats_Open", then a new statistics window into GUI_Stats (replacing any open one),
    // placed beside the windows open now: (15, 20) alone, (450, 20) beside the inventory window,
    // (330, 20) beside the equipment window, (730, 40) beside both. Returns 0. (Defined with the
    // game's windows, game/stats_window_open.cpp: the places depend on windows above this layer.)
    static int32_t Create();
    // "SFX_Stats_Close", then GUI_Stats null. Returns 0.
    int32_t Close();
};

// The open statistics window; null while it is closed.
extern std::shared_ptr<TStats> GUI_Stats;

// The statistics window closed.
void Reset_Stats_Window_Globals();
