// Whom a creature goes after.
#pragma once

#include <cstdint>

class TEntity;

// Chooses whom this idle creature goes after: the player when it sees him (hiding,
// invisibility, carried light, SightAbility, facing, hearing, line of sight, at most 700
// away), else or when nearer the nearest creature it may fight (by alignment, species and
// charm, under 600 away and in sight; under 500 when the player was not taken). Sets
// Target_Entity, Target_Range and Target_Tile only when a candidate is taken. A HELD creature
// or one with fewer than 15 frames per facing chooses nothing. Returns 0.
int32_t Find_Target(TEntity& self);
