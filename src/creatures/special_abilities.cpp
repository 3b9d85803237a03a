#include "creatures/creature_turn.h"

#include "creatures/entity.h"

// Filled in with the creatures' special abilities.
void Creature_Special_Ability(const std::shared_ptr<TEntity>&) {}
