// The resolution of a cast spell, as the layers below the magic reach it: the cast action of the
// player and the creatures and the script keyword "spell" resolve a caster's Casting_Spell here.
// The resolver itself lives with the spells (magic/spell_effect.h, Spell_Effect); the game sets
// it (game/interface_wiring.cpp).
#pragma once

#include <cstdint>
#include <string>

class TEntity;

using TSpellResolver = int32_t (*)(TEntity& caster, int32_t quiet);
// Sets the resolver. It is wiring: no reset drops it.
void Set_Spell_Resolver(TSpellResolver resolver);

// Resolves caster.Casting_Spell (Spell_Effect) and returns 0; unwired, nothing happens.
int32_t Resolve_Spell(TEntity& caster, int32_t quiet);

// The name of caster.Casting_Spell (the timelines choose a spell's missile by it); empty when the
// caster holds no spell.
std::string Casting_Spell_Name(const TEntity& caster);
