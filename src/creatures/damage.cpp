// Damage and death of creatures and the player: Trauma, Death, Crushed.
#include <memory>
#include <string>

#include "core/challenges.h"
#include "core/checks.h"
#include "core/game_stats.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "creatures/experience.h"
#include "creatures/healing.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

constexpr int32_t GOD_MODE_DAMAGE = 500;

// The word naming what a damage type does to its victim.
const char* Kind_Word(int32_t type) {
    switch (type) {
    case DAMAGE_FIRE: return "fire damage";
    case DAMAGE_ELECTRIC: return "electric damage";
    case DAMAGE_MAGICK: return "magick damage";
    case DAMAGE_FREEZE: return "freezing damage";
    case DAMAGE_POISON: return "trauma from poison";
    case DAMAGE_HUNGER: return "trauma from starvation";
    case DAMAGE_DEHYDRATE: return "trauma from dehydration";
    case DAMAGE_PLASMA: return "plasma damage";
    case DAMAGE_PETRIFY: return "trauma as your internal organs turn to stone";
    case DAMAGE_FLESH: return "torn flesh";
    default: return "physical injury";
    }
}

// Whether a hit of this type draws blood.
bool Bleeds(int32_t type) {
    switch (type) {
    case DAMAGE_FIRE:
    case DAMAGE_ELECTRIC:
    case DAMAGE_MAGICK:
    case DAMAGE_FREEZE:
    case DAMAGE_POISON:
    case DAMAGE_HUNGER:
    case DAMAGE_DEHYDRATE:
    case DAMAGE_PLASMA:
    case DAMAGE_PETRIFY: return false;
    default: return true;
    }
}

// The sound of the hit at the victim's tile; where there are several, one is drawn.
std::string Hit_Sound(int32_t type) {
    switch (type) {
    case DAMAGE_ARROW: return "combat_arrow_hit";
    case DAMAGE_BLUDGEON: return Rand(1, 2) == 1 ? "combat_hit5" : "combat_hit6";
    case DAMAGE_CLEAVE: {
        static const char* const names[3] = {"combat_hit1", "combat_hit2", "combat_hit3"};
        return names[Rand(1, 3) - 1];
    }
    case DAMAGE_PIERCE: return Rand(1, 2) == 1 ? "deep_hit" : "pierce_hit";
    case DAMAGE_SLASH: {
        static const char* const names[3] = {"deep_hit", "combat_hit2", "combat_hit3"};
        return names[Rand(1, 3) - 1];
    }
    case DAMAGE_FIRE: return "damage_fire";
    case DAMAGE_BITE: return "bite_hit";
    case DAMAGE_GORE: return "pierce_hit";
    case DAMAGE_FREEZE: return "SFX_Freeze";
    case DAMAGE_FLESH: return "SFX_Entangle";
    default: return "";
    }
}

// A save: a draw strictly below the percentage succeeds.
bool Saves(int32_t percent) {
    return Rand(1, 100) < percent;
}

// The immunity and resistance lines of one damage class.
struct Guard {
    int32_t code;
    const char* immune;     // after the name
    bool resist_indented;   // three blanks before the name
    const char* resistant;  // after the name
};

constexpr Guard GUARD_FIRE{CLASS_FIRE, " is immune to fire!", false, " is resistant to fire! [50% damage reduction]"};
constexpr Guard GUARD_COLD{CLASS_COLD, " is immune to cold! No freezing damage!", false,
                           " is resistant to cold! [50% freezing damage reduction]"};
constexpr Guard GUARD_ELECTRIC{CLASS_ELECTRIC, " is immune to electricity! No Damage!", false,
                               " is resistant to electricity! [50% damage reduction]"};
constexpr Guard GUARD_MAGICK{CLASS_MAGICK, " is immune to damage from magick!", true,
                             " is resistant to damage from magick! [50% reduction of damage]"};
constexpr Guard GUARD_POISON{CLASS_POISON, " is immune to poison.", true,
                             " is resistant to poison weapons! [50% reduction of effect]"};
constexpr Guard GUARD_PIERCE{CLASS_PIERCE, " is immune to piercing weapons! No damage!", true,
                             " is resistant to piercing weapons! [50% damage reduction]"};
constexpr Guard GUARD_ARROW{CLASS_PIERCE, " is immune to arrows! No damage!", false,
                            " is resistant to arrows weapons! [50% damage reduction]"};
constexpr Guard GUARD_SLASH{CLASS_SLASH, " is immune to slashing weapons! No damage!", false,
                            " is resistant to slashing weapons! [50% damage reduction]"};
constexpr Guard GUARD_BLUDGEON{CLASS_BLUDGEON, " is immune to bludgeoning weapons! No damage!", false,
                               " is resistant to bludgeoning weapons! [50% damage reduction]"};

// Immunity stops the hit (true); resistance halves the amount, the fraction dropped.
bool Immune_Or_Resist(const TEntity& victim, const Guard& g, int32_t& amount) {
    if (victim.NPC_Immunity == g.code) {
        Add_Message(victim.Name + g.immune, 1);
        return true;
    }
    if (victim.NPC_Resistance == g.code) {
        Add_Message((g.resist_indented ? "   " : "") + victim.Name + g.resistant, 1);
        amount = int32_t(float(amount) * 0.5f);
    }
    return false;
}

int32_t Now_Tick() {
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

// The list's own reference to the creature, or nullptr when it is not in the list.
std::shared_ptr<TEntity> Listed(const TEntity* e) {
    for (const auto& c : Entity_List)
        if (c.get() == e) return c;
    return nullptr;
}

}  // namespace

namespace {

// The victim's save, immunity or resistance against the damage type, with the sparks and sounds
// some types show first. True when the hit is stopped; a resistance halves amount.
bool Stops_Hit(TEntity& self, int32_t type, int32_t& amount) {
    const int32_t tile = self.Tile;
    switch (type) {
    case DAMAGE_FLESH:
        if (Saves(self.NET_MAG_RESIST)) {
            Add_Message("[Save vs. Magick: SUCCESS!] " + self.Name + " incurred no flesh damage.", 5);
            return true;
        }
        return false;
    case DAMAGE_FIRE:
        if (Saves(self.NET_ELM_RESIST)) {
            Add_Message("[Save vs. Element: SUCCESS!] " + self.Name + " incurred no fire damage.", 5);
            return true;
        }
        Add_Effect("FireDamage", tile, 1);
        return Immune_Or_Resist(self, GUARD_FIRE, amount);
    case DAMAGE_FREEZE:
        // The player saves against the cold; a creature is immune or resists it.
        if (self.ID != 0) return Immune_Or_Resist(self, GUARD_COLD, amount);
        if (Saves(self.NET_ELM_RESIST)) {
            Add_Message("[Save vs. Element: SUCCESS!] " + self.Name + " incurred no freezing damage.", 5);
            return true;
        }
        Add_Effect("FreezeDamage", tile, 1);
        return false;
    case DAMAGE_ELECTRIC:
        Add_Effect("Electric", tile, 1);
        SFX("2_shock");
        if (Saves(self.NET_ELM_RESIST)) {
            Add_Message("[Save vs. Element: SUCCESS!] " + self.Name + " incurred no electric damage.", 5);
            return true;
        }
        return Immune_Or_Resist(self, GUARD_ELECTRIC, amount);
    case DAMAGE_MAGICK:
        Add_Effect("MagSparks", tile, 1);
        ADVANCED_SFX("energy", tile);
        if (Saves(self.NET_MAG_RESIST)) {
            Add_Message("[Save vs. Magick: SUCCESS!] " + self.Name + " incurred no magick damage.", 5);
            return true;
        }
        return Immune_Or_Resist(self, GUARD_MAGICK, amount);
    case DAMAGE_POISON: return Immune_Or_Resist(self, GUARD_POISON, amount);
    case DAMAGE_ARROW: return Immune_Or_Resist(self, GUARD_ARROW, amount);
    case DAMAGE_BLUDGEON: return Immune_Or_Resist(self, GUARD_BLUDGEON, amount);
    case DAMAGE_PIERCE: return Immune_Or_Resist(self, GUARD_PIERCE, amount);
    case DAMAGE_SLASH: return Immune_Or_Resist(self, GUARD_SLASH, amount);
    case DAMAGE_PLASMA:
        Add_Effect("MagSparks", tile, 1);
        ADVANCED_SFX("energy", tile);
        return false;
    default: return false;
    }
}

// The player's side of a hit that landed: the message, blood, a cry of pain (not for the
// quiet hurts of poison, hunger and thirst) and the heartbeat. God mode keeps one point.
void Player_Hurt(TEntity& self, int32_t tile, int32_t type, const std::string& line, bool bleeds) {
    Add_Message(line + ".", 2);
    if (bleeds) {
        Add_Effect("Blood", tile, 1);
        Alter_Map(MAP_BLOOD_SPLATTER, tile, nullptr);
        if (self.Current_HP < -5) Add_Effect("Gibs", tile, 1);
    }
    const bool quiet = type == DAMAGE_POISON || type == DAMAGE_HUNGER || type == DAMAGE_DEHYDRATE;
    if (self.Current_HP > 0 && !quiet) {
        if (self.Sex == 1)
            SFX(Rand(1, 2) == 1 ? "SFX_Hurt1" : "SFX_Hurt2");
        else
            SFX(Rand(1, 2) == 1 ? "SFX_Hurt4" : "SFX_Hurt5");
        if (self.Action == ACTION_IDLE) {
            self.Action = ACTION_HIT;
            self.Event_Point = Now_Tick();
        }
    }
    AdjHeartBeat(self);
    if (Sys.GodMode != 0 && self.Current_HP <= 0) self.Current_HP = 1;
}

// A creature that lives through a hit: it may flee when critically hurt or frightened by fire,
// and a friendly or neutral one hurt by the player turns hostile and marks the player's crime.
void Creature_Survives_Hit(TEntity& self, int32_t tile, int32_t type, int32_t credit, const std::string& line) {
    Add_Message(line + ".", 4);
    if (self.FleeCond == FLEE_WHEN_HURT && 5 * self.Current_HP <= self.MAX_HP && Rand(1, 10) == 1) {
        Add_Message(self.Name + " is critically injured and attempts to flee!", 5);
        self.Effect[EFFECT_SCARED] = 50;
        Add_Effect("Sparkles", tile, 1);
    }
    if (credit != 0) {
        if (self.Alignment > 0 && Player) SetBit(Player->FLAG, EFLAG_CRIME);
        if (self.Alignment == ALIGNMENT_NEUTRAL) {
            self.Alignment = ALIGNMENT_ANGERED;
            if (self.Mobility == 2 && self.FrameCount > 16) self.Mobility = 1;
        }
    }
    if (type == DAMAGE_FIRE && self.FleeCond == FLEE_FROM_FIRE && Rand(1, 4) == 1) {
        Add_Message(self.Name + " is frightened by the fire and flees!", 5);
        self.Effect[EFFECT_SCARED] = 20;
        Add_Effect("Sparkles", tile, 1);
    }
}

// The player's kills count towards experience, the game's statistics and the challenges.
void Credit_Kill(const TEntity& victim, int32_t type, int32_t magick) {
    if (Player) {
        Gain_Experience(*Player, float(victim.Award_XP));
        Player->Target_Entity = nullptr;
    }
    auto& stats = Sys.GameStats;
    stats[GAMESTAT_KILLS] += 1;
    if (stats[GAMESTAT_KILLS] > 20) FailChallenge(CHALLENGE_PACIFIST);
    if (stats[GAMESTAT_KILLS] >= 400) SetBit(Sys.Challenges, CHALLENGE_HELLBRINGER);
    if (type == DAMAGE_ARROW) stats[GAMESTAT_ARROW_KILLS] += 1;
    if (type == DAMAGE_PORTCULIS) stats[GAMESTAT_PORTCULLIS_KILLS] += 1;
    if (magick != 0) stats[GAMESTAT_SPELL_KILLS] += 1;
    if (5 * stats[GAMESTAT_ARROW_KILLS] < 4 * stats[GAMESTAT_KILLS]) FailChallenge(CHALLENGE_TRUE_RANGER);
}

// A creature brought to no hit points starts dying: its cry, vaporized by plasma or torn apart,
// the healer's challenge for a friendly death, and the player's credit for the kill.
void Creature_Killed(TEntity& self, int32_t tile, int32_t type, int32_t credit, int32_t magick) {
    if (!self.SND_DIE.empty()) ADVANCED_SFX(self.SND_DIE, tile);
    self.SetAction(ACTION_DYING);
    self.Target_Entity = nullptr;
    if (type == DAMAGE_PLASMA) {
        Add_Effect("Vaporize", tile, 0);
        ADVANCED_SFX("vaporize", tile);
    } else if (self.BloodType > 0) {
        Add_Effect("Gibs", tile, self.BloodType);
    }
    // A few people die by the story's own course; their deaths are nobody's failure.
    if ((self.Alignment == ALIGNMENT_NEUTRAL || self.Alignment == ALIGNMENT_ANGERED) && self.Name != "An injured man" &&
        self.Name != "Crazy Bernard" && self.Name != "Baizel")
        FailChallenge(CHALLENGE_TRUE_HEALER);
    if (credit != 0) Credit_Kill(self, type, magick);
}

}  // namespace

int32_t Trauma(TEntity& self, int32_t amount, int32_t type, int32_t credit, int32_t magick,
               const std::string& /*text*/) {
    if (Sys.GodMode != 0 && credit != 0) amount = GOD_MODE_DAMAGE;
    if (self.Action == ACTION_DYING) return 0;
    // A creature whose death has run stays readable for whoever still holds it (a missile in
    // flight): hitting it again must not kill it, credit its experience and count it twice.
    if (&self != Player.get() && self.Action == ACTION_DEATH && self.Mobility == 0 && self.Current_HP < 1) return 0;

    const int32_t tile = self.Tile;
    const std::string kind = Kind_Word(type);
    if (Stops_Hit(self, type, amount)) return 0;

    const std::string line =
        self.Name + " suffers " + std::to_string(amount) + (amount == 1 ? " point of " : " points of ") + kind;
    ADVANCED_SFX(Hit_Sound(type), tile);
    self.Current_HP -= amount;
    Add_Effect("Floatie", tile, amount);
    const bool bleeds = Bleeds(type);

    if (self.ID == 0) {
        Player_Hurt(self, tile, type, line, bleeds);
        return 0;
    }

    if (self.Current_HP <= 0)
        Add_Message(line + " and dies!", 4);
    else
        Creature_Survives_Hit(self, tile, type, credit, line);

    // The game's statistics keep the hardest blow the player dealt without magick.
    if (type < 6 && credit != 0 && magick == 0 && amount > Sys.GameStats[GAMESTAT_HARDEST_BLOW])
        Sys.GameStats[GAMESTAT_HARDEST_BLOW] = amount;

    if (type != DAMAGE_FIRE && type != DAMAGE_POISON) {
        if (self.Current_HP > 0 && !self.SND_HURT.empty()) ADVANCED_SFX(self.SND_HURT, tile);
        if (self.Action == ACTION_IDLE) self.SetAction(ACTION_HIT);
    }

    if (bleeds) {
        Add_Effect("Blood", tile, self.BloodType);
        if (self.BloodType == 1) Alter_Map(MAP_BLOOD_SPLATTER, tile, nullptr);
    }

    if (self.Current_HP <= 0) Creature_Killed(self, tile, type, credit, magick);
    return 0;
}

int32_t Death(TEntity& self) {
    // The death script may clear or reload the zone's creatures: hold the record until done.
    const std::shared_ptr<TEntity> keep = Listed(&self);

    self.Mobility = 0;
    self.Action = ACTION_DEATH;
    const int32_t tile = self.Tile;
    if (self.BloodType == 1) Alter_Map(MAP_BLOOD_POOL, tile, nullptr);
    if (Valid_Tile(tile)) ClearBit(Map_Tile[tile].Flag, TFLAG_OCCUPIED);
    if (self.Travel_Dir >= 1 && self.Travel_Dir <= 8) {
        const int32_t to = self.AreaTile[size_t(self.Travel_Dir)];
        if (to != 0 && Valid_Tile(to)) ClearBit(Map_Tile[to].Flag, TFLAG_RESERVED);
    }
    self.Target_Entity = nullptr;
    if (!self.Script.empty()) Script_Request(self.Script, tile, 0, 1);
    if (keep) Entity_List.Remove(keep);
    return 0;
}

int32_t Crushed(TEntity& self) {
    const std::shared_ptr<TEntity> keep = Listed(&self);

    // Whoever still holds the creature (a target, the highlight) must see it gone.
    self.Mobility = 0;
    self.Action = ACTION_DEATH;
    const int32_t tile = self.Tile;
    Add_Message(std::string(self.ID < ENTITY_FIRST_PERSON_ID ? "You've crushed a " : "You've crushed ") + self.Name +
                    " under a portcullis!",
                4);
    if (Player) Gain_Experience(*Player, 25.0f);
    Add_Effect("Floatie", tile, 600 + Rand(1, 100));
    Add_Effect("Gibs", tile, 0);
    if (Valid_Tile(tile)) ClearBit(Map_Tile[tile].Flag, TFLAG_OCCUPIED);
    if (!self.Script.empty()) Script_Request(self.Script, tile, 0, 1);
    self.Target_Entity = nullptr;
    if (keep) Entity_List.Remove(keep);
    Sys.GameStats[GAMESTAT_KILLS] += 1;
    Sys.GameStats[GAMESTAT_PORTCULLIS_KILLS] += 1;
    return 0;
}
