// The reset of the saved games (src/save/): the layer's own globals back to their starting state
// and, through Reset_Sound_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, nothing of this layer's own (it holds no running game); then the layers below,
// in `scope`; then, in the program scope only, what the start-up set here: the load dialog's hooks.
void Reset_Save_Layer(TResetScope scope);
