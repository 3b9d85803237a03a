// Small area hazards around a centre cell: fire bursts, charm mist, toxic fumes and acid spray.
#pragma once

#include <array>
#include <cstdint>

// Scatter kinds.
inline constexpr int32_t SCATTER_FIRE = 1;
inline constexpr int32_t SCATTER_CHARM = 2;
inline constexpr int32_t SCATTER_TOXIC = 3;

// Positions of a scatter pattern: the centre, four diagonals (radius 1), four straight
// neighbours (2), four cells two steps diagonally (3).
inline constexpr int32_t SCATTER_POSITIONS = 13;

// The pattern around `tile` for `radius`, in visiting order. A position that is not in the
// pattern, lies off the map, or would wrap past a row's end (more than one column from the
// centre's column) holds -1.
std::array<int32_t, SCATTER_POSITIONS> Scatter_Pattern(int32_t tile, int32_t radius);

// Spreads the hazard of `kind` over the pattern of `tile` and `radius`: fire sets floors alight
// (or renews their fire to 20 turns), charm mist charms the creatures there (level 6, 40 turns),
// toxic fumes poison them for 40 turns. The player is never touched. Returns 0.
int32_t ScatterEffect(int32_t tile, int32_t kind, int32_t radius);

// Acid over a cell and its eight neighbours: the creatures there take 11 to 20 (the player's
// doing); the player there may dodge (a "Very" speed check), else takes 45 to 60 and a random
// piece of worn equipment is splashed. Returns 0.
int32_t AcidSpray(int32_t tile);
