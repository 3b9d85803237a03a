// Timed effects: starting an effect (its save, stacking, side changes, message, sound and
// particles) and undoing its side changes when it ends. The upkeep and the creatures' turn
// count the slots down; the code that reads a slot applies its rule while it runs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "creatures/derived_values.h"
#include "creatures/light.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// Light, rounds and some particles belong to the player; with no game running the record at
// hand is the only one there is.
TEntity& The_Player(TEntity& self) {
    return Player ? *Player : self;
}

// A new light shows at once, before anything else happens, and may end hiding in shadows.
void Show_New_Light(TEntity& self) {
    ::Show_New_Light();
    Check_HideInShadow(self);
}

void Apply_Poison(TEntity& self, int32_t duration) {
    int32_t& turns = self.Effect[EFFECT_POISONED];
    int32_t& doses = self.Effect_Level[EFFECT_POISONED];
    if (Rand(1, 100) <= self.NET_TOX_RESIST) {
        Add_Message("[Save vs Toxins: SUCCESS!] " + self.Name + " has resisted the effects of the toxin!", 4);
        return;
    }
    if (turns == 0) {
        Add_Message("[Save vs Toxins: FAILED!] " + self.Name + " has been poisoned!", 2);
        doses = 1;
    } else {
        ++doses;
        Add_Message("[Save vs Toxins: FAILED!] " + self.Name + " has been further poisoned! [Poison x" +
                        std::to_string(doses) + "]",
                    2);
    }
    // A script can name any number of turns: the sum is kept within the 32-bit range.
    turns = int32_t(std::clamp<int64_t>(int64_t(turns) + duration, INT32_MIN, INT32_MAX));
    // For the player this product is all the damage the poison still has to deal.
    if (int64_t(turns) * int64_t(doses) > int64_t(self.MAX_HP)) Add_Message(self.Name + " is mortally poisoned...", 2);
    Add_Effect("Colored Mist", self.Tile, 8);
}

// Leatherskin and Stoneskin cannot run together: starting one ends the other on the spot.
void Neutralize(TEntity& self, int32_t other, const std::string& name) {
    if (self.Effect[size_t(other)] == 0) return;
    Add_Message("Your " + name + " effect has been neutralized.", 2);
    self.Effect[size_t(other)] = 0;
    self.Effect_Level[size_t(other)] = 0;
}

// One sound or particle effect that shows an effect starting, played at the creature's tile.
struct Show {
    const char* name;
    int32_t particle_level;  // kNoParticle: a sound
};
constexpr int32_t kNoParticle = -1;
constexpr int32_t kGivenTurns = -1;  // Plain_Effect::turns: the duration the caller gives

// An effect whose start is only: its turns (and level), one message, then sounds and particles
// in the order given.
struct Plain_Effect {
    int32_t id;
    int32_t turns;  // kGivenTurns, or a fixed count
    bool keeps_level;
    const char* message;
    int32_t colour;
    Show shows[4];
};

constexpr Plain_Effect kPlainEffects[] = {
    {EFFECT_CHAMELEON,
     kGivenTurns,
     false,
     "You blend in with your surroundings, making it harder for your enemies to target you.",
     3,
     {{"SFX_Compress", kNoParticle}, {"Flare", 2}}},
    {EFFECT_CHARMED,
     kGivenTurns,
     false,
     "An aura of enlightenment surrounds you, You are temporarily immune from curses!",
     3,
     {{"SFX_Compress", kNoParticle}, {"2_pos1", kNoParticle}, {"Flare", 2}, {"Flare", 1}}},
    {EFFECT_ENCHANT,
     kGivenTurns,
     false,
     "Weapons held in your hand now produce an additional 2 points of damage.",
     5,
     {{"SFX_Chimes", kNoParticle}, {"Shower", 2}}},
    {EFFECT_OGRE,
     kGivenTurns,
     true,
     "You feel a surge of strength and power.",
     3,
     {{"Flare Burst", 1}, {"SFX_Compress", kNoParticle}}},
    {EFFECT_NIMBLE,
     kGivenTurns,
     true,
     "You feel much more nimble and swift.",
     3,
     {{"Flare Burst", 4}, {"SFX_Haste", kNoParticle}}},
    {EFFECT_KEENSIGHT,
     100,
     true,
     "You feel as if you have a heightened sense of accuracy.",
     3,
     {{"Flare", 1}, {"2_pos1", kNoParticle}}},
    {EFFECT_EARMOR,
     kGivenTurns,
     true,
     "You have increased your tolerance to elements such as fire, cold and electricity.",
     3,
     {{"Flare", 1}, {"Swirl", 0}, {"SFX_Compress", kNoParticle}}},
    {EFFECT_PREDATOR,
     kGivenTurns,
     false,
     "You can now see the electromagnetic aura that all living creatures produce.",
     3,
     {{"Flare", 3}, {"2_pos1", kNoParticle}}},
    {EFFECT_FORT_MANA,
     10,
     false,
     "For the next 10 rounds, all spells can be cast using half the mana as normal.",
     3,
     {{"2_pos1", kNoParticle}, {"Flare", 2}}},
    {EFFECT_GREAT_PROT,
     120,
     false,
     "You have an overall increased level of protection again poisons, disease, elements and "
     "magick.",
     3,
     {{"SFX_Compress", kNoParticle}, {"Flare Burst", 2}}},
};

// Starts id when it is a plain effect; false when it is not one.
bool Start_Plain_Effect(TEntity& self, int32_t id, int32_t level, int32_t duration) {
    for (const Plain_Effect& row : kPlainEffects) {
        if (row.id != id) continue;
        self.Effect[size_t(id)] = row.turns == kGivenTurns ? duration : row.turns;
        if (row.keeps_level) self.Effect_Level[size_t(id)] = level;
        Add_Message(row.message, row.colour);
        for (const Show& show : row.shows) {
            if (!show.name) break;
            if (show.particle_level == kNoParticle)
                SFX(show.name);
            else
                Add_Effect(show.name, self.Tile, show.particle_level);
        }
        return true;
    }
    return false;
}

// Paralysis and stun: the effect runs and the player leaves parry mode. The caller then stops
// the walking on and recomputes the derived values.
void Incapacitate(TEntity& self, int32_t id, int32_t duration, const std::string& message) {
    self.Effect[size_t(id)] = duration;
    if (Sys.CombatMode == COMBAT_PARRY) Sys.CombatMode = COMBAT_NORMAL;
    Add_Message(message, 5);
}

// Leatherskin and Stoneskin: the other one ends, the flesh hardens by the given level.
void Harden_Skin(TEntity& self, int32_t id, int32_t other, const std::string& other_name, int32_t level,
                 const std::string& message, int32_t duration) {
    Neutralize(self, other, other_name);
    self.Effect[size_t(id)] = duration;
    self.Effect_Level[size_t(id)] = level;
    Add_Message(message, 3);
    Add_Effect("Flare", self.Tile, 1);
    Add_Effect("Swirl", self.Tile, 0);
    SFX("sfx_entangle");
}

// A magical light over the player's head: its light bit, then the running time; the new light
// shows at once.
void Light_Up(TEntity& self, int32_t id, int32_t bit, int32_t duration, const std::string& message, const char* sound) {
    SetBit(The_Player(self).Light, bit);
    Adjust_Light(self);
    self.Effect[size_t(id)] = duration;
    Add_Message(message, 3);
    Add_Effect("Flare", self.Tile, 3);
    SFX(sound);
    Show_New_Light(self);
}

// The afflictions a creature suffers: paralysis, poison, stun, a trip and blindness. False when
// id is none of them.
bool Start_Affliction(TEntity& self, int32_t id, int32_t duration) {
    auto set = [&self](int32_t slot, int32_t turns) { self.Effect[size_t(slot)] = turns; };
    const int32_t T = self.Tile;
    switch (id) {
    case EFFECT_PARALYZED:
        Incapacitate(self, id, duration,
                     "You are paralyzed and cannot perform any actions. Press [SPACE] to pass "
                     "this round.");
        Sys.ConstWalk = 0;
        Update_Stats(self);
        return true;
    case EFFECT_POISONED: Apply_Poison(self, duration); return true;
    case EFFECT_STUNNED:
        Incapacitate(self, id, duration,
                     "You are stunned and cannot perform any actions. Press [SPACE] to pass "
                     "this round.");
        Update_Stats(self);
        Sys.ConstWalk = 0;
        return true;
    case EFFECT_TRIPPED:
        set(id, 1);
        Add_Message(self.Name + " is off-balance for one round.", 3);
        Add_Effect("Stunned", T, 0);
        ADVANCED_SFX("sfx_slip", T);
        return true;
    case EFFECT_BLIND:
        Add_Message("You have been temporarily blinded by a toxic spray!", 3);
        set(id, duration);
        return true;
    default: return false;
    }
}

// The spell effects that are more than a plain start: lights, protections that name their level,
// the skins, invisibility, haste, Bless and the map's sonic wave.
void Start_Spell_Effect(TEntity& self, int32_t id, int32_t level, int32_t duration) {
    const int32_t T = self.Tile;
    TEntity& hero = The_Player(self);
    auto set = [&self](int32_t slot, int32_t turns) { self.Effect[size_t(slot)] = turns; };
    auto set_level = [&self](int32_t slot, int32_t value) { self.Effect_Level[size_t(slot)] = value; };
    switch (id) {
    case EFFECT_DENSENIM:
        set(id, duration);
        set_level(id, level);
        Add_Message("A bubble of dense air surrounds you, protecting you from " +
                        std::to_string(int64_t(level) * 10 + 30) + "% of all physical projectiles.",
                    3);
        Add_Effect("Bubble", hero.Tile, 0);
        SFX("SFX_Deflect");
        break;
    case EFFECT_CATEYES:
        set(id, duration);
        SetBit(hero.Light, LIGHT_CATEYES);
        Adjust_Light(self);
        Add_Message("Your eyesight has become hyper-sensitive to the dark.", 3);
        Add_Effect("Flare", T, 3);
        SFX("2_pos1");
        break;
    case EFFECT_GRAVEFLAME:
        Light_Up(self, id, LIGHT_GRAVEFLAME, duration,
                 "A magickal red flame hovers above your head, illuminating your surroundings.", "SFX_TorchOn");
        break;
    case EFFECT_GUIDING_LIGHT:
        Light_Up(self, id, LIGHT_GUIDING_LIGHT, duration,
                 "A magickal blue orb hovers above your head, illuminating your surroundings.", "sfx_cure");
        break;
    case EFFECT_BLESS:
        Add_Message(self.Axiom == 4 ? "The gods of the underworld have temporarily granted you "
                                      "heightened combat skills."
                                    : "You have been blessed by divinity and temporarily possess "
                                      "heightened combat skills.",
                    3);
        Add_Effect("Flare", T, 4);
        Add_Effect("Divine Light", hero.Tile, 0);
        SFX("SFX_Bless");
        set_level(id, level);
        set(id, 100);
        break;
    case EFFECT_HASTE:
        set(id, duration);
        hero.RoundsPerTurn = 2;
        Add_Message("You feel as if you are moving twice as fast as the world around you.", 3);
        Add_Effect("Flare Burst", T, 4);
        SFX("SFX_Haste");
        break;
    case EFFECT_INVISIBLE:
        set(id, duration);
        Add_Message("You are now invisible!", 3);
        Add_Effect("Flare", T, 4);
        SFX("SFX_Compress");
        for (const auto& creature : Entity_List)
            if (creature && creature->Target_Entity.get() == &self) creature->Target_Entity = nullptr;
        break;
    case EFFECT_LEATHERSKIN:
        Harden_Skin(self, id, EFFECT_STONESKIN, "Stoneskin", 5,
                    "Your flesh becomes tough and thickened like leather (+5 Armor Rating, +5 "
                    "Damage Reduction).",
                    duration);
        break;
    case EFFECT_STONESKIN:
        Harden_Skin(self, id, EFFECT_LEATHERSKIN, "Leatherskin", 15,
                    "Your flesh becomes hard like stone, yet you still feel light and nimble "
                    "(+10 Armor Rating, +15 Damage Reduction)",
                    duration);
        break;
    case EFFECT_REVEAL_MAP:
        // The mapping itself is the spell's; the slot keeps no running time. A script may start
        // the effect with no spell being cast: the wave then shows at level 1.
        Add_Message("A sonic wave maps your surroundings.", 3);
        SFX("SFX_Ping");
        Add_Effect("Sonic", hero.Tile, self.Casting_Spell ? self.Casting_Spell->Level : 1);
        break;
    case EFFECT_ENKINDLE:
        set(id, duration);
        set_level(id, level);
        Add_Message("Weapons held in your hand now produce an additional " + std::to_string(int64_t(level) * 2) +
                        " points of fire damage.",
                    5);
        SFX("SFX_Chimes");
        Add_Effect("Shower", T, 2);
        break;
    default:
        // 3, 6, 29, 30 and ids outside the table start nothing.
        break;
    }
}

}  // namespace

int32_t Apply_Effect(TEntity& self, int32_t id, int32_t level, int32_t duration) {
    if (!Start_Plain_Effect(self, id, level, duration) && !Start_Affliction(self, id, duration))
        Start_Spell_Effect(self, id, level, duration);

    // A negative level comes from inside the recomputation of the derived values itself.
    if (level >= 0 && self.ID == 0) Update_Stats(self);
    return 0;
}

int32_t Remove_Effect(TEntity& self, int32_t id) {
    switch (id) {
    case EFFECT_CATEYES:
        ClearBit(The_Player(self).Light, LIGHT_CATEYES);
        Adjust_Light(self);
        break;
    case EFFECT_GRAVEFLAME:
        ClearBit(self.Light, LIGHT_GRAVEFLAME);
        Adjust_Light(self);
        Show_New_Light(self);
        break;
    case EFFECT_GUIDING_LIGHT:
        ClearBit(self.Light, LIGHT_GUIDING_LIGHT);
        Adjust_Light(self);
        Show_New_Light(self);
        break;
    case EFFECT_HASTE:
        self.RoundsPerTurn = 1;
        self.Effect[EFFECT_HASTE] = 0;
        Update_Stats(self);
        break;
    case EFFECT_POISONED:
        Add_Message("Your body has successfully neutralized the poisons in your bloodstream.", 4);
        break;
    default: Update_Stats(self); break;
    }
    return 0;
}
