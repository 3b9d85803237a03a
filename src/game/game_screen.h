// The in-play frame as the game draws it: the glue over the world view (render/game_screen.h)
// and the layers above it. Every frame loop reaches it through Draw_Game_Screen, whose drawer the
// game sets at start-up (`Connect_Interface`).
#pragma once

#include <cstdint>

// Draws one complete in-play frame without presenting it: gathers what the frame reads of the
// layers above render/ (the pointer, the open windows, the worn cloak, the zone's pictures), draws
// the world view and then the interface, and clears what lies under the pointer by the open
// windows. Returns 0. Does nothing while no game runs (no player, inventory or pointer) or no
// frame is open to draw into.
int32_t Draw_Whole_Game_Screen();
