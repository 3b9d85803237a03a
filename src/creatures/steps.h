// A creature's steps.
#pragma once

#include <cstdint>

class TEntity;

// A creature's single step (directions 1 to 8 clockwise from north; one tile per call, no
// route planned). The choosers move only a creature whose Mobility is 1; MoveTowards,
// MoveAway, FindPath and MoveRandom also need ENTITY_FULL_ANIMATION_FRAMES and do nothing
// for a dying creature, and an entangled one (EFFECT_ENTANGLED) is set HELD instead. All
// return 0.
// Straight towards tile t by the screen angle, else the acceptable neighbour nearest to t
// (under 600 away) that is not the way back.
int32_t MoveTowards(TEntity& self, int32_t t);
// Straight away from tile t, else the acceptable neighbour farthest from it.
int32_t MoveAway(TEntity& self, int32_t t);
// Opens the closed unlocked doors beside a creature that may open doors, then steps to the
// neighbour nearest to t, weighted against the tile the creature came from.
int32_t FindPath(TEntity& self, int32_t t);
// Up to 10 random directions; the first free one is taken.
int32_t MoveRandom(TEntity& self);
// Off a burning tile: a random acceptable direction (hazards allowed), else the acceptable
// neighbour farthest from the player.
int32_t Move_From_Fire(TEntity& self);
// Commits a step to AreaTile[direction]: direction, facing and RevDir, destination ToX/ToY,
// the destination's reservation (flag bit 8), WALK, then the splash or walk sound of the
// tile being left. A direction outside 1 to 8 or with no neighbour changes nothing.
int32_t Approved_To_Walk(TEntity& self, int32_t direction);
