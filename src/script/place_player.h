// Putting the player on a cell of the current zone at once: the one placing routine of the
// script moves, the teleports and the inn's bed.
#pragma once

#include <cstdint>

// Moves the player to tile `t` (0 to 19999, tested by the caller): the occupied mark leaves the
// old cell, the view origin follows (column - 8, row - 18), X, Y, Tile and IsYOdd are set, the
// neighbouring cells recomputed, and the new cell marked occupied. No effect, sound or time.
void Place_Player(int32_t t);
