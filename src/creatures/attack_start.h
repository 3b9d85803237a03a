// The player's blows: starting an attack on a creature or a bash at a map object, and the combat
// feats' cool-downs. The player's actions in game/ read the pointer and hand these their target.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// Starts the cool-down of every combat feat of `self` that is neither ready nor counting: a net
// skill of 10 or more gives max(85 - 2 x net skill, 5) turns. Returns 0.
int32_t ResetSkillFeat(TEntity& self);

// The player's blow at creature `target` (null: nothing happens): refused with a log line and
// the notice sound in parry mode, with an empty wand, with the inventory window open (the caller
// says whether it is), with the line blocked, with a bow and no arrows or beyond Range; silently
// while the player or the target is not ready (the player still turns). Otherwise sets
// Target_Entity, Target_Tile, Target_Range, the melee, bow, ranged or wand action, and with Shift
// held arms the ready combat feat of the weapon in SkillFeat. Called on the player only. Returns 1
// when the blow starts, else 0.
int32_t Attack_INIT(TEntity& self, const std::shared_ptr<TEntity>& target, bool inventory_open);

// The player's blow at the map object on `highlighted_tile` (0: none highlighted); with nothing
// highlighted an area-effect throwing weapon aims at `pointer_tile`, the tile under the pointer,
// and any other weapon does nothing. Then the same refusals as an attack, and Target_Tile, the
// bash bit of FLAG and the action. Called on the player only. Returns the tile aimed at (the
// action keeps it highlighted, refused or not), or 0 when the bash stopped before aiming.
int32_t Bash_INIT(TEntity& self, int32_t highlighted_tile, int32_t pointer_tile);
