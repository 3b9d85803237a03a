// Whether the straight line between two cells is blocked, sampled through the mouse map.
#pragma once

#include <cstdint>

// The two modes of LineOfSight.
inline constexpr int32_t LOS_SIGHT = 0;  // lenient: only barriers 1 and 2 block
inline constexpr int32_t LOS_WALK = 1;   // strict (any mode but 0): every nonzero barrier blocks

// 1 when the line from the centre of cell `from` towards the centre of cell `to` is blocked, 0
// when it is clear. The line is walked in 4-pixel steps along its longer axis; each sample's cell
// is found with GetTileFromPixel under the current view handle. The first samples lie inside the
// start cell, so its own barrier counts; the target's never does. A sample that falls on cell 0
// or above the zone ends the walk as clear. The answer need not be symmetric.
//
// A cell index outside the zone (from or to) cannot be seen or walked to: the answer is 1.
int32_t LineOfSight(int32_t from, int32_t to, int32_t mode);
