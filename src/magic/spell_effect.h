// Spell resolution: what a cast spell does once its casting is over, for the player, a creature
// or a script. The spell families each have their own branches; the frame pays the player's mana,
// rolls the amount and ends every resolution the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TEntity;
class TSpell;

// One resolution's values, fixed before the spell's branch runs.
struct TSpellCast {
    TEntity& caster;
    TSpell& spell;         // the caster's Casting_Spell
    int32_t amount = 0;    // Level dice of MinVal to MaxVal
    int32_t duration = 0;  // Level x Duration, in turns
};

// The branches' own results: most run to the shared tail; a few refusals end the resolution at
// once, leaving the caster's spell and targets as they were.
inline constexpr int32_t SPELL_TO_TAIL = 0;
inline constexpr int32_t SPELL_ENDED = 1;

// Resolves caster.Casting_Spell by its Name at its Level and returns 0: the mana cost, the amount
// and the duration; for the player (told apart by identity: the caster is Player) the
// announcement unless `quiet`, challenges 8 and 3 failed and the mana paid; then the branch of
// the spell's name, or "ERROR casting " + name for a name no branch has; last the shared tail,
// which clears the caster's Casting_Spell, Target_Entity and Target_Object. A caster without a
// spell to resolve is left alone.
int32_t Spell_Effect(TEntity& caster, int32_t quiet);

// The names the resolver knows, in the order it tries them.
inline constexpr int32_t SPELL_EFFECT_NAMES = 49;
extern const char* const Spell_Effect_Names[SPELL_EFFECT_NAMES];

// The spell families, one entry each, the spell told by cast.spell.Name: the damage spells hurt
// creatures and objects (damage_spells.cpp), the enhancements start a timed effect on the caster
// or charm a creature (enhancement_spells.cpp), the cures mend the caster (cure_spells.cpp), the
// control spells hold, stun or frighten creatures (control_spells.cpp) and the utility spells do
// the rest: waterskins, locks, lore, gruel, portals, the idol and traps (utility_spells.cpp).
int32_t Damage_Spell(TSpellCast& cast);
int32_t Enhancement_Spell(TSpellCast& cast);
int32_t Cure_Spell(TSpellCast& cast);
int32_t Control_Spell(TSpellCast& cast);
int32_t Utility_Spell(TSpellCast& cast);

// The zone's creatures as the list stands now: a spell that strikes several walks this copy, as
// a hit may take a creature out of the list.
std::vector<std::shared_ptr<TEntity>> Spell_Creatures_Now();
