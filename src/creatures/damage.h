// Damage to a creature or the player, and the end of a creature.
#pragma once

#include <cstdint>
#include <string>

class TEntity;

// Damage: `amount` of damage type `type` (DAMAGE_*, 20 plasma, 21 petrification, 22 flesh-
// sundering magick, anything else plain) lands on this creature or the player after god mode,
// saves, immunity and resistance. `credit` non-zero: the player caused it; `magick` non-zero:
// a spell or magical source. A creature left at 0 hit points or less starts dying (and ignores
// damage from then on); the player only loses hit points. `text` is not read. Returns 0.
int32_t Trauma(TEntity& self, int32_t amount, int32_t type, int32_t credit, int32_t magick,
               const std::string& text = "");
// Ends a creature whose dying action has run: frees its tiles, runs its death script and takes
// it out of Entity_List. The record stays valid for whoever still holds it, marked dead
// (Action DEATH, Mobility 0). Returns 0.
int32_t Death(TEntity& self);
// Kills a creature under a closing portcullis on the spot. Returns 0.
int32_t Crushed(TEntity& self);
