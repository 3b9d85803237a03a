// The creatures' stage of a turn: one pass over Entity_List giving each creature its upkeep and
// each idle creature its reactions and one decision, then the end of the stage.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;

// A creature farther than this from its home tile, with nothing to chase, walks back.
constexpr double HOME_LEASH = 320.0;

// The creatures' stage: called by the main loop on a frame on which Sys.STAGE is 2. Ends by
// asking for the stage's close (Stage_Close_Request, core/script_requests.h), which the turn's
// Advance_Stage carries out: the turn goes back to the player. Returns 0.
int32_t Entity_Turn();

// The reactions of an idle creature, in the order the pass calls them.
// Hearing: clears and sets again FLAG bit 21; returns the line of sight from the creature to the
// player (LineOfSight's result: 1 blocked, 0 clear) when the answer hung on it, else
// LINE_NOT_WALKED; the crime test uses it again, or walks it itself when it needs it.
inline constexpr int32_t LINE_NOT_WALKED = -1;
int32_t Creature_Hearing(const std::shared_ptr<TEntity>& c);
// Burning tile, lava, active zapper, fear, in that order. Returns true when the turn ends.
bool Creature_Hazards(const std::shared_ptr<TEntity>& c);
// A neutral creature that sees or hears a crime of the player turns angry. `line_blocked` is
// Creature_Hearing's answer.
void Creature_Crime_Witness(const std::shared_ptr<TEntity>& c, int32_t line_blocked);
// The decision of an idle creature: target, attack, special ability, chase, flight, home, wander.
void Creature_Decide(const std::shared_ptr<TEntity>& c);
// The creature's special ability, given its target in sight and Target_Range set.
void Creature_Special_Ability(const std::shared_ptr<TEntity>& c);
// Where the missile of a creature's RANGED action lands on its target, by its Ability: 17 a toxic
// spray that may blind the player, 23 a freezing bolt, any other an ordinary attack (AI_Attack
// with its Attack_Damage_Type). Nothing happens without a target.
void Ranged_Missile_Arrival(const std::shared_ptr<TEntity>& c);
