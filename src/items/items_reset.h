// The reset of the items and their windows (src/items/): the layer's own globals back to their
// starting state and, through Reset_UI_Layer, those of every layer below it (game/game_reset.h
// gives the whole order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the inventory window, the open container, the
// merchant and the trade, the equipment window; then the layers below, in `scope`; then, in the
// program scope only, nothing more (the start-up sets nothing here).
void Reset_Items_Layer(TResetScope scope);
