/*
 * Resolves the spell an entity is casting. Spell_Effect rolls its amount and duration into a
 * TSpellCast. When the caster is the player, it also logs the cast, fails two challenges and
 * charges mana. It then finds the branch by exact name match in kSpells and calls it. Unless the
 * branch returns SPELL_ENDED, the caster's spell and targets are cleared afterwards.
 * Spell_Effect_Names exports the table's names in the same order.
 */
#include "magic/spell_effect.h"

#include <array>
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/tw_framework.h"

namespace {

// Challenges a cast of the player fails: "The Alchemist", then "The True Warrior".
constexpr int32_t kChallengeAlchemist = 8;
constexpr int32_t kChallengeTrueWarrior = 3;

using TSpellBranch = int32_t (*)(TSpellCast&);

// One table row: a spell name and the branch that resolves it. Lookup takes the first exact match,
// so each name must appear once. It must include "Portal Set" and "Portal Recall", the names the
// spell book builds.
struct TSpellEntry {
    const char* name;
    TSpellBranch branch;
};

// In the order the names are compared.
constexpr TSpellEntry kSpells[SPELL_EFFECT_NAMES] = {
    {"Abyssal Freeze", &Damage_Spell},
    {"Bless", &Enhancement_Spell},
    {"Cat's Eyes", &Enhancement_Spell},
    {"Chameleon", &Enhancement_Spell},
    {"Charm", &Enhancement_Spell},
    {"Cure Ailments", &Cure_Spell},
    {"Cure Disease", &Cure_Spell},
    {"Compress Atmosphere", &Utility_Spell},
    {"Dehex", &Cure_Spell},
    {"Dense Nimbus", &Enhancement_Spell},
    {"Detox", &Cure_Spell},
    {"Divine Heal", &Cure_Spell},
    {"Draw Water", &Utility_Spell},
    {"Element Armor", &Enhancement_Spell},
    {"Enchanted Weapon", &Enhancement_Spell},
    {"Enkindled Weapon", &Enhancement_Spell},
    {"Entangle", &Control_Spell},
    {"Fireball", &Damage_Spell},
    {"Firetouch", &Damage_Spell},
    {"Polarclaw", &Damage_Spell},
    {"Spark", &Damage_Spell},
    {"Fleshboil", &Damage_Spell},
    {"Gravedigger's Flame", &Enhancement_Spell},
    {"Guiding Light", &Enhancement_Spell},
    {"Haste", &Enhancement_Spell},
    {"Ice Lance", &Damage_Spell},
    {"Invisibility", &Enhancement_Spell},
    {"Leatherskin", &Enhancement_Spell},
    {"Lock Melt", &Utility_Spell},
    {"Lore", &Utility_Spell},
    {"Malachi's Gruel", &Utility_Spell},
    {"Mass Boil", &Damage_Spell},
    {"Mystic Hammer", &Damage_Spell},
    {"Nimbleness", &Enhancement_Spell},
    {"Ogre Strength", &Enhancement_Spell},
    {"Portal Set", &Utility_Spell},
    {"Portal Recall", &Utility_Spell},
    {"Predator Sight", &Enhancement_Spell},
    {"Protection From Curses", &Enhancement_Spell},
    {"Reveal Map", &Enhancement_Spell},
    {"Sonic Blast", &Control_Spell},
    {"Dazzling Flare", &Control_Spell},
    {"Stoneskin", &Enhancement_Spell},
    {"Graven Idol", &Utility_Spell},
    {"Sunder Flesh", &Damage_Spell},
    {"Toxic Element", &Damage_Spell},
    {"Trapkill", &Utility_Spell},
    {"Turn Undead", &Control_Spell},
    {"Supernova", &Damage_Spell},
};

}  // namespace

// Copies kSpells' names index by index, keeping both arrays in the same order for callers that
// look names up by position.
const char* const Spell_Effect_Names[SPELL_EFFECT_NAMES] = {
    kSpells[0].name,  kSpells[1].name,  kSpells[2].name,  kSpells[3].name,  kSpells[4].name,  kSpells[5].name,
    kSpells[6].name,  kSpells[7].name,  kSpells[8].name,  kSpells[9].name,  kSpells[10].name, kSpells[11].name,
    kSpells[12].name, kSpells[13].name, kSpells[14].name, kSpells[15].name, kSpells[16].name, kSpells[17].name,
    kSpells[18].name, kSpells[19].name, kSpells[20].name, kSpells[21].name, kSpells[22].name, kSpells[23].name,
    kSpells[24].name, kSpells[25].name, kSpells[26].name, kSpells[27].name, kSpells[28].name, kSpells[29].name,
    kSpells[30].name, kSpells[31].name, kSpells[32].name, kSpells[33].name, kSpells[34].name, kSpells[35].name,
    kSpells[36].name, kSpells[37].name, kSpells[38].name, kSpells[39].name, kSpells[40].name, kSpells[41].name,
    kSpells[42].name, kSpells[43].name, kSpells[44].name, kSpells[45].name, kSpells[46].name, kSpells[47].name,
    kSpells[48].name,
};

int32_t Spell_Effect(TEntity& caster, int32_t quiet) {
    // The caster's copy is held for the whole resolution: a branch may replace the caster's own.
    const std::shared_ptr<TSpell> held = caster.Casting_Spell;
    if (!held) return 0;
    TSpell& spell = *held;
    // The cost is taken at the spell's own level before any branch runs.
    const int32_t cost = spell.Mana_Cost(spell.Level);
    TSpellCast cast{caster, spell};
    // The amount comes from RollDice on the spell's level and its MinVal to MaxVal range. The
    // duration is the level times Duration: level 3 with Duration 10 lasts 30.
    cast.amount = RollDice(spell.Level, spell.MinVal, spell.MaxVal);
    cast.duration = spell.Level * spell.Duration;
    // Only the player is charged and gets the message; quiet nonzero hides the message but still
    // charges the mana and fails both challenges.
    if (&caster == Player.get()) {
        if (quiet == 0) Add_Message("Casting " + spell.Name + ", Level " + std::to_string(spell.Level) + "...", 5);
        FailChallenge(kChallengeAlchemist);
        FailChallenge(kChallengeTrueWarrior);
        caster.Current_MP -= cost;
    }
    // The mana is already spent before the lookup, so an unmatched name still costs the player.
    const TSpellEntry* entry = nullptr;
    for (const TSpellEntry& e : kSpells) {
        if (spell.Name != e.name) continue;
        entry = &e;
        break;
    }
    if (!entry) {
        // An unmatched name logs an error in colour 2, then falls through to the clearing below.
        Add_Message("ERROR casting " + spell.Name, 2);
    } else if (entry->branch(cast) == SPELL_ENDED) {
        // On SPELL_ENDED the caster's spell and targets stay as the branch left them.
        return 0;
    }
    caster.Casting_Spell.reset();
    caster.Target_Entity.reset();
    caster.Target_Object.reset();
    return 0;
}
