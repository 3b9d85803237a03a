// The reset of the creature rules (src/creatures/): the layer's own globals back to their starting
// state and, through Reset_World_Layer, those of every layer below it (game/game_reset.h gives the
// whole order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the creatures' sprite sheets, let go into the keeping
// of decoded sheets, which a game reset keeps: the sheets are the data's, decoded once, and the
// next game's zones take them back; then the layers below, in `scope`; then, in the program scope
// only, what the start-up set here: the sprite sheets, the kept sheets, the projectiles' pictures.
void Reset_Creatures_Layer(TResetScope scope);
