// The reset of the scripts (src/script/): the layer's own globals back to their starting state and,
// through Reset_Items_Layer, those of every layer below it (game/game_reset.h gives the whole
// order). A test program resets through the reset of the top layer it links.
#pragma once

#include "core/core_reset.h"

// In either scope, this layer's running game: the scripted scene's view, the story events, the
// conversation, the text entry, the narrative, the screen fade; then the layers below, in `scope`;
// then, in the program scope only, nothing more (the start-up sets nothing here).
void Reset_Script_Layer(TResetScope scope);
