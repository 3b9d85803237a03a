// What the player sees of a trap being disarmed: the question box and the tumbler strip over
// the game view. The rules are in turn/disarm.*.
#pragma once

#include "turn/disarm.h"

// The view given to the disarming rules at start-up.
TDisarmView Disarm_View();

// Drops the pictures and the click of an attempt cut short. Called by the game's reset.
void Reset_Disarm_View();
