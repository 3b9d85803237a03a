// The player's left button and weapon hand as the turn engine's action timelines read them.
#pragma once

#include "turn/player_hand.h"

// The hooks given to the timelines at start-up: the pointer's left button, the item in the
// weapon hand (`PInv` slot 86) and the spending of its charges.
TPlayerHandHooks Player_Hand_Hooks();
