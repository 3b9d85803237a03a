// The reset of the magic (src/magic/): the layer's own globals back to their starting state and,
// through Reset_Script_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the spell book and the mixer; then the layers below,
// in `scope`; then, in the program scope only, what the start-up set here: the spell book's page.
void Reset_Magic_Layer(TResetScope scope);
