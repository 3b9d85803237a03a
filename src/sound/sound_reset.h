// The reset of the sound (src/sound/): the layer's own globals back to their starting state and,
// through Reset_Magic_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the sound cache; then the layers below, in `scope`;
// then, in the program scope only, what the start-up set here: the sound engine, the start-up
// sounds.
void Reset_Sound_Layer(TResetScope scope);
