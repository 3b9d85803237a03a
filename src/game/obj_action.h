// Using the map object under the pointer (HL_Tile).
#pragma once

#include <cstdint>

// The player uses the highlighted map object: the mouse buttons are cleared; an object out of
// sight is refused ("Object is obscured.", colour 1); otherwise the player turns toward it.
// Returns 0.
//
// For now the object's own use (looking at it, locks, traps, containers, doors and the others)
// is not made: past the turn the call does nothing.
int32_t Obj_Action();
