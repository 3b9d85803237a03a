/*
 * Applies a blow to a breakable map object through its extended record: the damage is scaled by
 * damage type and object kind, taken off the record's hit points and shown as effects, and once
 * the hit points run out the object is destroyed through Alter_Map. A blow the object survives may
 * spring its trap on the player or release a creature from a special object. That creature comes
 * from a maker the wiring installs with Set_Creature_Maker. Hit-trigger objects react before the
 * hit-point check, so they respond even when they have no hit points.
 */
#include "world/object_damage.h"

#include <string>

#include "core/challenges.h"
#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/script_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/cell_queries.h"
#include "world/effects.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/traps.h"

namespace {

// Null until Set_Creature_Maker is called; while it is null, special objects release nothing.
TCreatureMaker Creature_Maker = nullptr;

int32_t Now_60hz() {
    // Without a 60 Hz timer this returns 0, so the shake timestamp is 0.
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

// Example: a pierce blow of 10 gives 5 on a special object and 2 on anything else, and a blast
// gives 20. Plasma ignores the given damage and gives 301 to 375.
float Scaled_Damage(float damage, int32_t type, int32_t tile_code, int32_t tile) {
    const bool special = tile_code == TC_SPECIAL;
    switch (type) {
    case DAMAGE_PIERCE: return damage * (special ? 0.5f : 0.2f);
    case DAMAGE_SLASH: return special ? damage : damage * 0.5f;
    case DAMAGE_FIRE:
        if (!special) {
            Add_Effect("FireDamage", tile, 0);
            ADVANCED_SFX("damage_fire", tile);
        }
        return damage;
    case DAMAGE_ELECTRIC: return special ? damage : damage * 0.3f;
    case DAMAGE_BLAST: return damage * 2.0f;
    case DAMAGE_FREEZE: return special ? damage : damage * 0.05f;
    case DAMAGE_PLASMA: return float(300 + Rand(1, 75));
    default: return damage;
    }
}

// The integer part toward zero of a real, kept inside int32_t so huge or odd damage cannot wrap.
int32_t Whole(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

}  // namespace

int32_t TileTrauma(const std::shared_ptr<TTInfo>& record, float damage, int32_t type) {
    if (!record) return 0;
    // Hold the record for the whole blow: an explosion set off below may remove it from the list.
    const std::shared_ptr<TTInfo> rec = record;
    const int32_t t = rec->Tile;
    if (!Valid_Tile(t)) return 0;
    TTile& cell = Map_Tile[t];

    // God mode replaces the damage before scaling, so a pierce blow on a door still comes to 500 ×
    // 0.2 = 100.
    if (Sys.GodMode != 0) damage = 500.0f;

    // Hit-triggered objects react to every blow but fire, whatever their hit points.
    if (type != DAMAGE_FIRE && cell.Tile_Code == TC_HIT_TRIGGER && cell.Obj >= 65 && cell.Obj <= 68) {
        if (rec->Lock == 0) {
            Add_Effect("Trap Blast", t, 0);
            if (!rec->Script.empty()) Script_Request(rec->Script, t, 0, 1);
        } else {
            ADVANCED_SFX("sfx_container_latch", t);
        }
    }

    // State 3 is set when a door is smashed below, so a smashed door takes no further damage.
    if (rec->HP <= 0 || rec->State == 3) return 0;

    damage = Scaled_Damage(damage, type, cell.Tile_Code, t);

    Tile_Shake[0] = t;
    Tile_Shake[1] = Now_60hz();

    // Spent before any explosion below, so a blast returning here finds nothing left to hit.
    rec->HP = Whole(double(float(rec->HP) - damage));

    // The floating number is the scaled damage truncated toward zero, so 2.7 shows as 2.
    Add_Effect("Floatie", t, Whole(damage));
    Add_Effect("Wood Chips", t, 0);

    // A crime is requested on every blow to a container or door, whether or not it breaks.
    if (cell.Tile_Code == TC_CONTAINER || cell.Tile_Code == TC_DOOR) Script_Request("commit_crime", 0, 0, 1);

    if (rec->HP <= 0) {
        switch (cell.Tile_Code) {
        case TC_BARREL:
        case TC_REMAINS: Alter_Map(MAP_SMASH_BARREL, t, rec); break;
        case TC_CONTAINER:
            if (rec->Lock > 0) FailChallenge(CHALLENGE_TRUE_THIEF);
            Alter_Map(MAP_SMASH_CONTAINER, t, rec);
            break;
        case TC_DOOR:
            if (rec->Lock > 0) FailChallenge(CHALLENGE_TRUE_THIEF);
            Alter_Map(MAP_SMASH_DOOR, t, rec);
            rec->State = 3;
            break;
        case TC_KEG:
        case TC_FUSED_KEG: Alter_Map(MAP_KEG_BLOW, t, rec); break;
        case TC_SPECIAL:
            Alter_Map(MAP_DESTROY_SPECIAL, t, rec);
            if (!rec->Script.empty()) Script_Request(rec->Script, t, 0, 1);
            break;
        default: break;
        }
        // Overkill is clamped after the map change, and the trap and its known flag are cleared,
        // so a broken object never springs a trap.
        if (rec->HP < 0) rec->HP = 0;
        rec->Trap = 0;
        ClearBit(Map_Tile[t].Flag, TFLAG_TRAP_KNOWN);
        return 0;
    }

    // There is one chance in five per blow the object survives.
    if (rec->Trap > 0 && Rand(1, 5) == 1) {
        Add_Message("Damage to this object has caused a trap to be sprung!", 2);
        Deploy_Trap(rec, Player);
    }
    // XT_FLAG is used as the creature id, with one chance in eight per blow, and the creature is
    // placed at the drop space near the object.
    if (Map_Tile[t].Tile_Code == TC_SPECIAL && rec->XT_FLAG != 0 && Rand(1, 8) == 1) {
        auto creature = Creature_Maker ? Creature_Maker(rec->XT_FLAG, Get_Drop_Space(t)) : nullptr;
        if (creature) {  // an id that names no creature makes none
            Entity_List.AddLast(creature);
            Add_Message("A " + creature->Name + " has emerged!", 2);
        }
    }
    return 0;
}

void Set_Creature_Maker(TCreatureMaker maker) {
    Creature_Maker = maker;
}
