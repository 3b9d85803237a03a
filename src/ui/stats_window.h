// The character statistics window.
#pragma once

#include <cstdint>
#include <memory>

// The open statistics window. Its drawing and handling come with the window itself; the pointer
// reads its place and size. The game opens and closes it (game/stats_window_open.h): where it
// opens depends on windows above this layer.
class TStats {
public:
    int32_t x = 0;  // top left of the window on screen
    int32_t y = 0;
    float WIDTH = 0;  // the window's size
    float HEIGHT = 0;
};

// The open statistics window; null while it is closed.
extern std::shared_ptr<TStats> GUI_Stats;

// The statistics window closed.
void Reset_Stats_Window_Globals();
