// The reset of the turn (src/turn/): the layer's own globals back to their starting state and,
// through Reset_Creatures_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// Nothing of this layer's own (it holds no running game, and its wiring is no state): the layers
// below, in `scope`.
void Reset_Turn_Layer(TResetScope scope);
