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

// The entries of an area list that an area of `radius` fills: 1 for 0 or less, then 5, 9, 13.
int32_t Area_Entries(int32_t radius);

// The area list around `tile`: its first `entries` entries (at most 13) by plain index
// arithmetic in visiting order, nothing keeping them inside the map or their row; the others 0.
// Ring 1 follows the parity of the tile's row, rings 2 and 3 do not.
std::array<int32_t, SCATTER_POSITIONS> Reach_List(int32_t tile, int32_t entries);

// The reach list of the weapon value `weapon_value` (the first bonus id of the wielded weapon)
// around the pointed tile: the centre and ring 1 for BONUS_REACH_1, ring 2 from BONUS_REACH_2 on,
// ring 3 for BONUS_REACH_3 alone; all 0 for a value below BONUS_REACH_1.
std::array<int32_t, SCATTER_POSITIONS> Weapon_Reach(int32_t pointed, int32_t weapon_value);

// Whether tile `t` is a filled entry (not 0) of the list.
bool In_Reach(const std::array<int32_t, SCATTER_POSITIONS>& list, int32_t t);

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
