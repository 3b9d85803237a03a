// The reset of the renderer (src/render/): the layer's own globals back to their starting state
// and, through Reset_Turn_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the highlighted creature and the drawing marks, the
// right-hand panel, the player's figure, the swirling sparks; then the layers below, in `scope`;
// then, in the program scope only, what the start-up set here: the map and icon sheets, the start-
// up pictures and fonts (the mouse map with them).
void Reset_Render_Layer(TResetScope scope);
