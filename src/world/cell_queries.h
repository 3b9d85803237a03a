// Small questions about cells that many subsystems ask: where a thing can be set down near a cell,
// whether a wide creature fits between the walls around a cell, whether the weather reaches a
// cell. They read the cells and change nothing.
#pragma once

#include <cstdint>

// The first suitable cell of the 25-cell spiral around t (t itself, its eight neighbours clockwise
// from north, then the second ring clockwise from two steps north): a cell with a floor other than
// 97, 109, 111..113, 119, 120, no object, barrier or tile code, and none of flag bits 1, 2, 5, 7, 8,
// 10. A candidate off the map or across a row's end is never suitable. When none is suitable the
// answer is t itself, whatever t holds; so only t = 0 (always blocked) gives 0.
int32_t Get_Drop_Space(int32_t t);

// 1 when none of the four diagonal neighbours of t (north-east, south-east, south-west, north-west)
// has any barrier, else 0. A neighbour off the map or across a row's end counts as a barrier.
int32_t LateralTilesClear(int32_t t);

// 1 when the running weather reaches cell t: the zone is outdoors, rain or snow elements are
// falling, the event is not plain snow, and the floor is not sheltered (33..80); else 0.
int32_t EffectedByWeather(int32_t t);
