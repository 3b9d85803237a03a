// The in-play frame: the world view, the right panel, the interface bar, the message log and
// the open windows.
#pragma once

#include <cstdint>

// Draws one complete in-play frame without presenting it. Returns 0.
int32_t Draw_Game_Screen();
