// The map's cells by place, for the tests that lay out a scene cell by cell on the map.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/checks.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"

// The number of the cell in column x of row y.
constexpr int32_t Cell(int32_t x, int32_t y) {
    return y * MAP_COLUMNS + x;
}

// A cell in the middle of the map (row 50, which is even; column 50), far from every edge.
inline constexpr int32_t kMidTile = 5050;

// The cell `steps` steps from t in direction dir.
constexpr int32_t Walk(int32_t t, int32_t dir, int32_t steps) {
    for (int32_t i = 0; i < steps; ++i) t = Adjacent_Tile(t, dir);
    return t;
}

// Whether a creature can be put on cell t: on the map, with a floor, open, without an object and
// unoccupied.
inline bool Free_Cell(int32_t t) {
    if (!Valid_Tile(t)) return false;
    const TTile& c = Map_Tile[size_t(t)];
    return c.Base != 0 && c.Barrier == BARRIER_OPEN && c.Obj == 0 && CheckBit(c.Flag, TFLAG_OCCUPIED) == 0;
}
