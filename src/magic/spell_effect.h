// Spell resolution: what a cast spell does once its casting is over, for the player, a creature
// or a script. The spell families each have their own branches; the frame pays the player's mana,
// rolls the amount and ends every resolution the same way.
#pragma once

#include <cstdint>

class TEntity;
class TSpell;

// One resolution's values, fixed before the spell's branch runs.
struct TSpellCast {
    TEntity& caster;
    TSpell& spell;        // the caster's Casting_Spell
    int32_t amount = 0;   // Level dice of MinVal to MaxVal
    int32_t duration = 0; // Level x Duration, in turns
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

// The spell families, one entry each, the spell told by cast.spell.Name. The damage spells
// (damage_spells.cpp) hurt creatures and objects; the others are not made yet and do nothing,
// reaching the shared tail.
int32_t Damage_Spell(TSpellCast& cast);
int32_t Enhancement_Spell(TSpellCast& cast);
int32_t Cure_Spell(TSpellCast& cast);
int32_t Control_Spell(TSpellCast& cast);
int32_t Utility_Spell(TSpellCast& cast);
