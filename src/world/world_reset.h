// The reset of the zone (src/world/): the layer's own globals back to their starting state and,
// through Reset_Model_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the projectiles and the other effect lists, the
// zone's cells and object records, its header, the automap, the view handle, the weather; then the
// layers below, in `scope`; then, in the program scope only, what the start-up set here: the effect
// pictures, the automap picture, the mouse map's geometry, the screen effects, the explosion probe.
void Reset_World_Layer(TResetScope scope);
