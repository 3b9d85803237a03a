// The reset of the interface's pieces (src/ui/): the layer's own globals back to their starting
// state and, through Reset_Render_Layer, those of every layer below it (game/game_reset.h gives the
// whole order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the statistics window, the viewing glass; then the
// layers below, in `scope`; then, in the program scope only, what the start-up set here: the
// pointer, the message box's and quantity slider's answers, the log panel's offsets, the pointer's
// sounds.
void Reset_UI_Layer(TResetScope scope);
