// The damage spells: nine that strike one target, "Fireball" that explodes at its target, and
// "Mass Boil" and "Supernova" that strike everything around the player.
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/view_requests.h"
#include "creatures/damage.h"
#include "creatures/timed_effects.h"
#include "magic/spell_effect.h"
#include "model/entity.h"
#include "model/spell.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "world/blast.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace {

// Reach of "Mass Boil" and "Supernova": creatures nearer the player than this, objects nearer
// the caster.
constexpr int32_t kBurstReach = 600;
// The weather's factors: rain weakens fire and strengthens lightning.
constexpr float kWeatherFire = 0.5f;
// For example, a 7-point Spark in the rain does int(7 × 1.5) = 10, and a 7-point Firetouch does
// int(7 × 0.5) = 3.
constexpr float kWeatherElectric = 1.5f;
// "Sunder Flesh" rolls its own dice whatever the table says.
constexpr int32_t kSunderLow = 5;
constexpr int32_t kSunderHigh = 7;
// An object that sets off a script when a spell strikes it: tile code 7 with Obj 65 to 68.
constexpr int32_t kTriggerCode = 7;
constexpr int32_t kTriggerFirst = 65;
// Both ends are inclusive: Fireball tests with >= and <=.
constexpr int32_t kTriggerLast = 68;
// Tile codes "Supernova" passes over: 6, 13, 14 and anything above 18.
constexpr int32_t kLastObjectCode = 18;

// The "Trauma" of a damage spell: the player's side and a spell, whoever cast it.
void Hurt(TEntity& target, int32_t damage, int32_t type) {
    // Every branch in this file deals its damage through here, so the last three arguments never
    // differ between spells.
    Trauma(target, damage, type, 1, 1, "");
}

// Truncated toward zero, as every factor of a damage value is.
int32_t Damage_Times(int32_t damage, float factor) {
    // For example, 7 × 0.5 = 3.5 gives 3, and 7 × 1.5 = 10.5 gives 10.
    return int32_t(float(damage) * factor);
}

// Only Firetouch, Polarclaw, Spark, Ice Lance and Fireball call this. The other branches leave the
// caster's hidden flag as it was.
void Unhide(TEntity& caster) {
    ClearBit(caster.FLAG, EFLAG_HIDDEN);
}

int32_t Target_Tile(const TSpellCast& cast) {
    // The tile the spell was aimed at. Branches that may hit an object instead of a creature read
    // it, so they never dereference a missing creature.
    return cast.spell.Target_Tile;
}

// The shared single-target end: the creature, then the object, when present.
void Strike(TSpellCast& cast, int32_t damage, int32_t type, const char* object_sound = nullptr) {
    // A creature and an object may both be set, and each then takes the full damage.
    if (cast.caster.Target_Entity) Hurt(*cast.caster.Target_Entity, damage, type);
    if (cast.caster.Target_Object) {
        // Only objects get the extra sound, and only Mystic Hammer passes one.
        if (object_sound) ADVANCED_SFX(object_sound, Target_Tile(cast));
        TileTrauma(cast.caster.Target_Object, float(damage), type);
    }
}

void Abyssal_Freeze(TSpellCast& cast) {
    // Dereferenced without a check: the table marks this spell needs_creature, so Damage_Spell
    // returns before calling it when no creature is aimed at.
    TEntity& target = *cast.caster.Target_Entity;
    Add_Effect("Colored Smoke", target.Tile, 6);
    Add_Effect("Frost", target.Tile, 0);
    ADVANCED_SFX("SFX_Freeze", target.Tile);
    Hurt(target, cast.amount, DAMAGE_FREEZE);
}

void Firetouch(TSpellCast& cast) {
    int32_t damage = cast.amount;
    // The weather is read at the target's tile, not the caster's.
    if (EffectedByWeather(Target_Tile(cast)) != 0) {
        damage = Damage_Times(damage, kWeatherFire);
        Add_Message("The weather condition has decreased the amount of damage!", 1);
    }
    Strike(cast, damage, DAMAGE_FIRE);
    Unhide(cast.caster);
}

void Polarclaw(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    ADVANCED_SFX("SFX_Freeze", target.Tile);
    Add_Effect("Frost", target.Tile, 0);
    Hurt(target, cast.amount, DAMAGE_FREEZE);
    Unhide(cast.caster);
}

void Spark(TSpellCast& cast) {
    // The visuals and sound play even when neither a creature nor an object is struck.
    const int32_t tile = Target_Tile(cast);
    Add_Effect("Electric", tile, 0);
    Add_Effect("Colored Mist", tile, 4);
    ADVANCED_SFX("2_shock", tile);
    int32_t damage = cast.amount;
    if (EffectedByWeather(tile) != 0) {
        damage = Damage_Times(damage, kWeatherElectric);
        Add_Message("The weather condition has increased the amount of damage!", 1);
    }
    Strike(cast, damage, DAMAGE_ELECTRIC);
    Unhide(cast.caster);
}

void Ice_Lance(TSpellCast& cast) {
    const int32_t tile = Target_Tile(cast);
    Add_Effect("Electric", tile, 6);
    Add_Effect("Frost", tile, 0);
    ADVANCED_SFX("ice_lance", tile);
    // Ice Lance deals bludgeoning damage, not cold.
    Strike(cast, cast.amount, DAMAGE_BLUDGEON);
    Unhide(cast.caster);
}

void Mystic_Hammer(TSpellCast& cast) {
    const int32_t tile = Target_Tile(cast);
    Add_Effect("MagSparks", tile, 0);
    ADVANCED_SFX("SFX_Compress", tile);
    Strike(cast, cast.amount, DAMAGE_BLUDGEON, "sfx_bash");
}

void Fleshboil(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    // The spell table's dice are rolled here, and cast.amount is ignored. Mass Boil rolls the same
    // way.
    const int32_t damage = RollDice(cast.spell.Level, cast.spell.MinVal, cast.spell.MaxVal);
    Add_Effect("Colored Smoke", target.Tile, 4);
    Add_Effect("Divine Light", target.Tile, 0);
    ADVANCED_SFX("SFX_Fleshboil", target.Tile);
    Hurt(target, damage, DAMAGE_MAGICK);
}

void Sunder_Flesh(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    // Only the spell's Level comes from the table, as the number of dice.
    const int32_t damage = RollDice(cast.spell.Level, kSunderLow, kSunderHigh);
    Add_Effect("Flare", target.Tile, 1);
    Hurt(target, damage, DAMAGE_FLESH);
}

void Toxic_Element(TSpellCast& cast) {
    TEntity& target = *cast.caster.Target_Entity;
    // Deals no damage directly: poison for Level × Duration turns. For example, level 3 with
    // Duration 4 gives 12.
    Apply_Effect(target, EFFECT_POISONED, 0, cast.spell.Level * cast.spell.Duration);
    // Only a neutral creature turns hostile; any other alignment is kept.
    if (target.Alignment == ALIGNMENT_NEUTRAL) target.Alignment = ALIGNMENT_ANGERED;
    Add_Effect("Colored Smoke", target.Tile, 1);
    ADVANCED_SFX("SFX_Poison", target.Tile);
}

void Fireball(TSpellCast& cast) {
    int32_t centre = 0;
    if (cast.caster.Target_Entity) centre = cast.caster.Target_Entity->Tile;
    const std::shared_ptr<TTInfo> object = cast.caster.Target_Object;
    if (object) {
        // When both are set, an object overrides a creature's tile as the blast's centre.
        centre = object->Tile;
        const TTile& cell = Map_Tile[size_t(object->Tile)];
        // Only the object record's script fires, and only when its map cell is a trigger. The
        // blast still follows.
        if (cell.Tile_Code == kTriggerCode && cell.Obj >= kTriggerFirst && cell.Obj <= kTriggerLast)
            Parse_Script(object->Script, object->Tile, 0, 1);
    }
    Unhide(cast.caster);
    Blast(centre, cast.amount);
}

void Mass_Boil(TSpellCast& cast) {
    // The loop runs over a copy of Entity_List, so any change Hurt makes to that list leaves the
    // loop intact.
    for (const auto& e : Spell_Creatures_Now()) {
        // Distance is measured from the player, not the caster. A creature at exactly 600 is
        // spared.
        if (e->Dist_To_Player >= kBurstReach) continue;
        // Each creature gets its own roll.
        const int32_t damage = RollDice(cast.spell.Level, cast.spell.MinVal, cast.spell.MaxVal);
        Add_Effect("Colored Smoke", e->Tile, 4);
        Add_Effect("Divine Light", e->Tile, 0);
        Hurt(*e, damage, DAMAGE_MAGICK);
        // The sound is not positioned and plays once for each creature hit.
        SFX("SFX_Fleshboil");
    }
}

// A hit of "Supernova" on `tile`: its damage, halved by the weather there.
int32_t Supernova_Damage(const TSpellCast& cast, int32_t tile, bool& weather) {
    int32_t damage = RollDice(cast.spell.Level, cast.spell.MinVal, cast.spell.MaxVal);
    if (EffectedByWeather(tile) != 0) {
        damage = Damage_Times(damage, kWeatherFire);
        // The flag is only ever set, never cleared. Supernova therefore shows its weather message
        // once after all hits, however many were weakened.
        weather = true;
    }
    Add_Effect("Colored Smoke", tile, 5);
    Add_Effect("Blast", tile, 0);
    return damage;
}

bool Supernova_Object(const TTInfo& record) {
    // A tile outside the map is rejected before Map_Tile is indexed.
    if (record.Tile < 0 || record.Tile >= MAP_TILES) return false;
    const int32_t code = Map_Tile[size_t(record.Tile)].Tile_Code;
    // For example, codes 7 and 12 are struck, while 6, 13, 14 and 19 are passed over.
    return code != 6 && code != 13 && code != 14 && code <= kLastObjectCode;
}

void Supernova(TSpellCast& cast) {
    SFX("SFX_Compress");
    Add_Effect("Flare Burst", cast.caster.Tile, 1);
    Request_View(TViewMoment::SUPERNOVA_FLARE);
    bool weather = false;
    for (const auto& e : Spell_Creatures_Now()) {
        if (e->Dist_To_Player >= kBurstReach) continue;
        const int32_t damage = Supernova_Damage(cast, e->Tile, weather);
        Hurt(*e, damage, DAMAGE_FIRE);
        ADVANCED_SFX("SFX_Fire_Rush", e->Tile);
        Request_View(TViewMoment::SUPERNOVA_HIT);
    }
    std::vector<std::shared_ptr<TTInfo>> objects;
    // Copied first, so TileTrauma can change Ext_Tile_List without disturbing the loop.
    for (const auto& record : Ext_Tile_List) objects.push_back(record);
    for (const auto& record : objects) {
        // Objects are measured from the caster's tile, while creatures above were measured from
        // the player.
        if (Distance(record->Tile, cast.caster.Tile) >= kBurstReach || !Supernova_Object(*record)) continue;
        const int32_t damage = Supernova_Damage(cast, record->Tile, weather);
        TileTrauma(record, float(damage), DAMAGE_FIRE);
        ADVANCED_SFX("SFX_Fire_Rush", record->Tile);
        Request_View(TViewMoment::SUPERNOVA_HIT);
    }
    if (weather) Add_Message("The weather conditions has reduced the amount of damage!", 1);
}

using TDamageBranch = void (*)(TSpellCast&);

// One row of the dispatch table: a spell name and the branch it runs.
struct TDamageSpell {
    const char* name;
    TDamageBranch branch;
    bool needs_creature;  // acts on the target creature without the casting's promise of one
};

// Searched in order and matched by exact name. Only the first matching row runs.
constexpr TDamageSpell kDamageSpells[] = {
    {"Abyssal Freeze", &Abyssal_Freeze, true},
    {"Fireball", &Fireball, false},
    {"Firetouch", &Firetouch, false},
    {"Polarclaw", &Polarclaw, true},
    {"Spark", &Spark, false},
    {"Fleshboil", &Fleshboil, true},
    {"Ice Lance", &Ice_Lance, false},
    {"Mass Boil", &Mass_Boil, false},
    {"Mystic Hammer", &Mystic_Hammer, false},
    {"Sunder Flesh", &Sunder_Flesh, true},
    {"Toxic Element", &Toxic_Element, true},
    {"Supernova", &Supernova, false},
};

}  // namespace

// A snapshot of the creature list, with each entry sharing ownership. Later adds or removals in
// Entity_List do not reach it.
std::vector<std::shared_ptr<TEntity>> Spell_Creatures_Now() {
    std::vector<std::shared_ptr<TEntity>> all;
    for (const auto& e : Entity_List) all.push_back(e);
    return all;
}

// Always returns SPELL_TO_TAIL. An unknown name, or a missing required creature, casts nothing.
int32_t Damage_Spell(TSpellCast& cast) {
    for (const TDamageSpell& d : kDamageSpells) {
        if (cast.spell.Name != d.name) continue;
        // A script may resolve a creature's spell with no creature aimed at: nothing to strike.
        if (d.needs_creature && !cast.caster.Target_Entity) return SPELL_TO_TAIL;
        d.branch(cast);
        break;
    }
    return SPELL_TO_TAIL;
}
