// The player's derived values.
#pragma once

#include <cstdint>

class TEntity;

// The player's derived values, recomputed in one pass from the base attributes and skills,
// conditions, timed effects, combat mode and the equipment in PInv: net attributes and
// skills, damage, to-hit, armour, damage reduction, reach, damage type, resistances, maxima,
// load and the penalty bits 12 to 17 of FLAG. Also keeps the equipment's lights, the amulet
// flame, the wealth and skill challenges and the two carried story items current. Called on
// the player only. Returns 0.
int32_t Update_Stats(TEntity& self);
