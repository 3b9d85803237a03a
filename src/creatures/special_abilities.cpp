// The special abilities of creatures (Ability above 15), used instead of an attack or a step in one
// decision in five while the target is in sight: the ranged abilities (16, 17, 23), the sonic
// blast (25), the screech (26), the battle-cry (27), the death gaze (28) and the skeleton
// summoning (29). Any other ability, or one whose reach condition fails, spends the turn silently.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "creatures/attack.h"
#include "creatures/creature_turn.h"
#include "creatures/damage.h"
#include "creatures/generation.h"
#include "creatures/projectiles.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Reaches: a target at exactly the reach is already out of it.
constexpr int32_t SONIC_BLAST_REACH = 340;
constexpr int32_t SCREECH_REACH = 330;
constexpr int32_t DEATH_GAZE_REACH = 200;

constexpr int32_t PETRIFY_DAMAGE = 500;
constexpr int32_t SKELETON_ID = 18;

// The fixed cells of the story's map whose objects the battle-cry shatters, in whatever zone it
// sounds.
constexpr std::array<int32_t, 10> BATTLE_CRY_CELLS = {7053, 7153, 6651, 6751, 7846, 7746, 7647, 8551, 8651, 8750};

// The save of a target against magick: passed when Rand(1, 100) is at most its resistance.
bool Saves_Against_Magick(const TEntity& target) {
    return Rand(1, 100) <= target.NET_MAG_RESIST;
}

bool Is_Player(const std::shared_ptr<TEntity>& e) {
    // By identity, not by ID 0: a creature-table id 0 is a creature like any other.
    return e && e == Player;
}

// Makes a creature of table id `id` on the first free cell near `tile` and adds it to the zone,
// as the script command "drop_ent" does. Nothing is made where no cell can be found or when the
// table has no creature of that id.
void Drop_Creature(int32_t id, int32_t tile) {
    const int32_t cell = Get_Drop_Space(tile);
    if (cell == 0 || !Valid_Tile(cell)) return;
    std::shared_ptr<TEntity> e = Generate_Entity(id, cell);
    if (!e) return;
    Entity_List.AddLast(e);
    Add_Effect("Flare", cell, 1);
}

void Sonic_Blast(TEntity& c, const std::shared_ptr<TEntity>& target) {
    if (c.Target_Range >= SONIC_BLAST_REACH || target->Effect[EFFECT_STUNNED] != 0) return;
    ADVANCED_SFX("phoenix_blast", c.Tile);
    Add_Effect("Sonic", c.Tile, 6);
    if (Saves_Against_Magick(*target)) {
        Add_Message("[Save vs. Magick: SUCCESS] " + target->Name + " has avoided being stunned.", 4);
        return;
    }
    Add_Message("[Save vs. Magick: FAIL] " + target->Name + " has been stunned by a " + c.Name + " sonic blast!", 1);
    if (Is_Player(target)) {
        Apply_Effect(*target, EFFECT_STUNNED, 2, 5);
    } else {
        // A creature is only counted stunned: its action goes on until the counter runs out.
        target->Effect[EFFECT_STUNNED] = 5;
    }
    Add_Effect("Stunned", target->Tile, 0);
}

void Screech(TEntity& c, const std::shared_ptr<TEntity>& target) {
    if (c.Target_Range >= SCREECH_REACH) return;
    ADVANCED_SFX("harpy_yell", c.Tile);
    Add_Effect("Sonic", c.Tile, 6);
    if (Saves_Against_Magick(*target)) {
        Add_Message(
            "[Save vs. Magick: SUCCESS] " + target->Name + " has avoided injury from the screech of the Phoenix.", 4);
        return;
    }
    Add_Message("[Save vs. Magick: FAIL] " + target->Name + " has been blasted by a Phoenix screech!", 1);
    Trauma(*target, Rand(10, 20), DAMAGE_SLASH, 0, 0, "");
    Add_Effect("Compress", target->Tile, 0);
}

void Battle_Cry(TEntity& c) {
    Add_Effect("Trapkill", c.Tile, 0);
    SFX("bullfrog_battlecry");
    Add_Message(c.Name + " has issued a powerful and fearsom battlecry!", 1);
    for (const int32_t cell : BATTLE_CRY_CELLS) {
        if (!Valid_Tile(cell)) continue;
        TTile& t = Map_Tile[size_t(cell)];
        if (t.Obj == 0) continue;
        t.Obj = 0;
        t.Barrier = 0;
        Add_Effect("Colored Smoke", cell, 4);
    }
    // The cry hurts the player whoever the creature is after.
    if (Player) Trauma(*Player, Rand(5, 8), DAMAGE_BLUDGEON, 0, 1, "");
}

void Death_Gaze(TEntity& c, const std::shared_ptr<TEntity>& target) {
    if (c.Target_Range >= DEATH_GAZE_REACH) return;
    Add_Effect("Trapkill", c.Tile, 0);
    SFX("death_gaze");
    Add_Message(c.Name + " gazes!", 1);
    SFX("death_gaze2");
    Add_Effect("Sparkles", target->Tile, 2);
    Add_Effect("MagSparks", target->Tile, 5);
    if (Is_Player(target)) {
        if (Saves_Against_Magick(*target)) {
            Add_Message("[Save vs Magick SUCCESS!]", 1);
            return;
        }
        Add_Message("[Save vs Magick FAILED!] ", 2);
        Add_Message("You have been turned to stone!", 2);
        target->Axiom = AXIOM_STONE;
        Trauma(*target, PETRIFY_DAMAGE, DAMAGE_PETRIFY, 0, 1, "");
        Turned_to_Stone = 1;
        return;
    }
    // A creature makes no save of its own here: magick damage brings its own.
    Add_Message(target->Name + " has been stuck with a deathly gaze!", 2);
    Trauma(*target, PETRIFY_DAMAGE, DAMAGE_MAGICK, 0, 1, "");
}

void Summon_Skeleton(TEntity& c) {
    Add_Message(c.Name + " has summoned a skeleton!", 1);
    Add_Effect("Trapkill", c.Tile, 0);
    SFX("death_gaze");
    const int32_t spot = Get_Drop_Space(c.Tile);
    SFX("death_gaze2");
    Add_Effect("Sparkles", spot, 2);
    Add_Effect("MagSparks", spot, 5);
    // The skeleton comes as the script command places creatures; without the interpreter wired
    // (the rules on their own) the same placing is done here.
    if (Script_Request_Players().script)
        Script_Request("drop_ent " + std::to_string(SKELETON_ID) + " " + std::to_string(spot), spot, 0, 1);
    else
        Drop_Creature(SKELETON_ID, spot);
}

}  // namespace

void Ranged_Missile_Arrival(const std::shared_ptr<TEntity>& self) {
    if (!self) return;
    // Held here: the damage below may make someone drop the creature or its target.
    const std::shared_ptr<TEntity> target = self->Target_Entity;
    if (!target) return;
    switch (self->Ability) {
    case ABILITY_TOXIC_SPRAY:
        // The spray is a danger to the player's eyes only.
        if (Player) {
            if (Rand(1, 100) > Player->NET_TOX_RESIST) {
                Add_Message("[Save vs Toxins FAILED!] ", 2);
                const int32_t turns = Rand(2, 5);
                Apply_Effect(*Player, EFFECT_BLIND, 0, turns);
            } else {
                Add_Message("[Save vs Toxins SUCCESS!]", 1);
            }
        }
        Add_Effect("Colored Smoke", target->Tile, 5);
        SFX("sfx_poison");
        break;
    case ABILITY_FREEZING_BOLT:
        Trauma(*target, Rand(10, 20), DAMAGE_FREEZE, 0, 0, "");
        Add_Effect("Colored Smoke", target->Tile, 4);
        SFX("sfx_freeze");
        break;
    default: AI_Attack(self, target, self->Attack_Damage_Type); break;
    }
}

void Creature_Special_Ability(const std::shared_ptr<TEntity>& self) {
    if (!self) return;
    TEntity& c = *self;
    const std::shared_ptr<TEntity> target = c.Target_Entity;
    switch (c.Ability) {
    case ABILITY_RANGED_ATTACK:
    case ABILITY_TOXIC_SPRAY:
    case ABILITY_FREEZING_BOLT:
        if (!target) return;
        // At any distance and without turning: the missile is sure to reach a target in sight.
        // The creature waits for it; its arrival (stage 10, set by the flight or at once when
        // the launch is refused) is played by the animation, which then calls
        // Ranged_Missile_Arrival.
        c.SetAction(ACTION_RANGED);
        c.ActionStage = STAGE_PROJECTILE_FLYING;
        TLinePlot::Create(c.Tile, target->Tile, std::to_string(c.NPC_ProjectileType), self);
        break;
    case ABILITY_SONIC_BLAST:
        if (target) Sonic_Blast(c, target);
        break;
    case ABILITY_SCREECH:
        if (target) Screech(c, target);
        break;
    case ABILITY_BATTLE_CRY: Battle_Cry(c); break;
    case ABILITY_DEATH_GAZE:
        if (target) Death_Gaze(c, target);
        break;
    case ABILITY_SUMMON_SKELETON: Summon_Skeleton(c); break;
    default: break;
    }
}
