// Whom a creature goes after.
#pragma once

#include <cstdint>

class TEntity;

// A creature must be nearer than this to be taken when the player was not.
constexpr int32_t PREY_FIRST_BOUND = 500;

// Chooses whom this idle creature goes after: the player when it sees him (hiding,
// invisibility, carried light, SightAbility, facing, hearing, line of sight, at most 700
// away), else or when nearer the nearest creature it may fight (by alignment, species and
// charm, under 600 away and in sight; under 500 when the player was not taken). Sets
// Target_Entity, Target_Range and Target_Tile only when a candidate is taken. A HELD creature
// or one with fewer than 15 frames per facing chooses nothing. Returns 0.
int32_t Find_Target(TEntity& self);

// While one lives, Find_Target looks for creatures through a grid of the zone's cells made from
// Entity_List (made again whenever the list gains or loses a creature) instead of walking the
// whole list: the same choice, found without measuring every creature. No creature may change its
// tile while one lives; the creatures' stage holds one (a step settles only on a frame). Scopes
// may nest; the grid lets go of the creatures when the outermost one ends.
class TTargetSearch {
public:
    TTargetSearch();
    ~TTargetSearch();
    TTargetSearch(const TTargetSearch&) = delete;
    TTargetSearch& operator=(const TTargetSearch&) = delete;
};
