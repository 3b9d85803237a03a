// The enhancement spells: each starts one timed effect on the caster (Charm on the creature aimed
// at). The effect's own start (its message, light, particles and sound) is the creature rule's;
// the spell only chooses the effect, its level and how long it runs.
#include <cstdint>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
#include "creatures/timed_effects.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "world/automap.h"

namespace {

// What an enhancement passes as the effect's level: the spell level or 0.
enum class TLevelPassed { SPELL, NONE };
// How long it runs: the spell table's turns per level, Level x those turns, or nothing at all.
enum class TTurnsPassed { PER_LEVEL, TOTAL, NONE };

struct TEnhancement {
    const char* name;
    int32_t effect;
    TLevelPassed level;
    TTurnsPassed turns;
};

constexpr TEnhancement kEnhancements[] = {
    {"Bless", EFFECT_BLESS, TLevelPassed::SPELL, TTurnsPassed::PER_LEVEL},
    {"Cat's Eyes", EFFECT_CATEYES, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Chameleon", EFFECT_CHAMELEON, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Dense Nimbus", EFFECT_DENSENIM, TLevelPassed::SPELL, TTurnsPassed::TOTAL},
    {"Element Armor", EFFECT_EARMOR, TLevelPassed::SPELL, TTurnsPassed::PER_LEVEL},
    {"Enchanted Weapon", EFFECT_ENCHANT, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Enkindled Weapon", EFFECT_ENKINDLE, TLevelPassed::SPELL, TTurnsPassed::PER_LEVEL},
    {"Gravedigger's Flame", EFFECT_GRAVEFLAME, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Guiding Light", EFFECT_GUIDING_LIGHT, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Haste", EFFECT_HASTE, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Invisibility", EFFECT_INVISIBLE, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Leatherskin", EFFECT_LEATHERSKIN, TLevelPassed::SPELL, TTurnsPassed::TOTAL},
    {"Nimbleness", EFFECT_NIMBLE, TLevelPassed::SPELL, TTurnsPassed::PER_LEVEL},
    {"Ogre Strength", EFFECT_OGRE, TLevelPassed::SPELL, TTurnsPassed::PER_LEVEL},
    {"Predator Sight", EFFECT_PREDATOR, TLevelPassed::NONE, TTurnsPassed::TOTAL},
    {"Protection From Curses", EFFECT_PROTECTION_FROM_CURSES, TLevelPassed::SPELL, TTurnsPassed::TOTAL},
    {"Reveal Map", EFFECT_REVEAL_MAP, TLevelPassed::SPELL, TTurnsPassed::NONE},
    {"Stoneskin", EFFECT_STONESKIN, TLevelPassed::SPELL, TTurnsPassed::TOTAL},
};

// Blessings mean nothing to an atheist: the spell is spent for nothing.
bool Refuses_Blessing(const TEntity& caster) {
    if (caster.Axiom != AXIOM_ATHEISTIC) return false;
    SFX("SFX_negative");
    Add_Message("Blessings have no effect on Atheistic persons.", 1);
    return true;
}

}  // namespace

int32_t Enhancement_Spell(TSpellCast& cast) {
    const TSpell& spell = cast.spell;
    if (spell.Name == "Charm") {
        // Aimed at a creature; a script cast with no creature aimed at charms nobody.
        if (cast.caster.Target_Entity) Charm(*cast.caster.Target_Entity, spell.Level, spell.Duration);
        return SPELL_TO_TAIL;
    }
    for (const TEnhancement& e : kEnhancements) {
        if (spell.Name != e.name) continue;
        if (e.effect == EFFECT_BLESS && Refuses_Blessing(cast.caster)) break;
        const int32_t level = e.level == TLevelPassed::SPELL ? spell.Level : 0;
        int32_t turns = 0;
        if (e.turns == TTurnsPassed::PER_LEVEL) turns = spell.Duration;
        if (e.turns == TTurnsPassed::TOTAL) turns = cast.duration;
        Apply_Effect(cast.caster, e.effect, level, turns);
        if (e.effect == EFFECT_REVEAL_MAP) AutoMapUpdate(spell.Level);
        break;
    }
    return SPELL_TO_TAIL;
}
