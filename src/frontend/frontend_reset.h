// The reset of the screens outside play (src/frontend/): the layer's own globals back to their
// starting state and, through Reset_Save_Layer, those of every layer below it (game/game_reset.h
// gives the whole order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the character editor; then the layers below, in
// `scope`; then, in the program scope only, what the start-up set here: the launcher's values.
void Reset_Frontend_Layer(TResetScope scope);
