// The reset of the records (src/model/): the layer's own globals back to their starting state and,
// through Reset_Core_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the player and the creatures (their targets dropped
// first, as creatures and map objects may hold each other), the inventory and the held item; then
// the layers below, in `scope`; then, in the program scope only, what the start-up set here: the
// spells and the master items.
void Reset_Model_Layer(TResetScope scope);
