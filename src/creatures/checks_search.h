// The player's checks: searching the cells around, hiding in shadows, attribute rolls.
#pragma once

#include <cstdint>

class TEntity;

// The player's passive search of the neighbouring cells. Returns 0.
int32_t AreaCheck(TEntity& self);
// Sets or clears the player's hidden-in-shadows state from HIDE_SHADOWS, the light the last
// frame left on the player's tile (LUM), cover by big objects around, the player's own lights
// and whether a creature targets the player. Returns 0.
int32_t Check_HideInShadow(TEntity& self);
// The player's roll of base attribute 1 to 8 against a difficulty (25 "Easy", 50 "Somewhat",
// 75 "Very", 99 "Extremely"): success when Rand(1, difficulty) is at most the attribute,
// reported in the message log. 1 success, 0 failure, -1 (no roll, no line) for a creature.
int32_t Attribute_Check(TEntity& self, int32_t attribute, int32_t difficulty);
