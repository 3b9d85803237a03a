// The reset of the turn (src/turn/): the layer's own globals back to their starting state and,
// through Reset_Creatures_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, nothing of this layer's own (it holds no running game); then the layers below,
// in `scope`; then, in the program scope only, what the start-up set here: the disarming and lock
// picking answers.
void Reset_Turn_Layer(TResetScope scope);
