// AI_Attack: the entry checks that can stop an attack before it is rolled, the order of the
// steps that resolve it, and the closing steps (retarget, wear, feat reset, derived values).
#include "creatures/attack.h"

#include <cstddef>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/armour_wear.h"
#include "creatures/damage.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// The shield turns anything not struck from a diagonal neighbour or closer.
constexpr int32_t SHIELD_RANGE = 60;
// Two creatures fighting this far from the player do it quietly.
constexpr int32_t FAR_FIGHT_DISTANCE = 600;
constexpr int32_t WEAR_ATTACK = 1;
constexpr int32_t WEAR_FEAT = 4;

std::shared_ptr<TItem> Player_Slot(size_t slot) {
    if (!PInv || slot >= PInv->Item.size()) return nullptr;
    return PInv->Item[slot];
}

// The projectile turned aside: shown on the defender and heard.
void Deflect(const TEntity& attacker, const TEntity& defender, const std::string& line) {
    Add_Effect("Deflected Projectile", defender.Tile, attacker.NPC_ProjectileType);
    if (!line.empty()) Add_Message(line, 1);
    Add_Effect("Bubble", defender.Tile, 0);
    SFX("sfx_deflect");
}

// The checks before an attack is rolled: an ethereal defender untouched, a bomb's own blast,
// then (once the base to-hit is set) a shot turned aside by a dense nimbus, an immunity or
// resistance to projectiles, or the player's shield. True when the attack ends here. HitRoll is
// drawn here, before any other roll of these checks.
bool Entry_Stops(TAttack& a) {
    TEntity& att = *a.Attacker;
    TEntity& def = *a.Defender;

    // An ethereal being is touched only by fire, frost, magick, lightning or bonus damage.
    if (def.BloodType == BLOOD_ETHEREAL && att.BONUS_DAMAGE == 0 && a.DamageType != DAMAGE_FIRE &&
        a.DamageType != DAMAGE_FREEZE && a.DamageType != DAMAGE_MAGICK && a.DamageType != DAMAGE_ELECTRIC) {
        if (a.ByPlayer == 1) {
            Add_Message(
                "Your attack has no effect on this ethereal being. You must use a weapon or "
                "magickal enhancement capable of inflicting bonus damage.",
                2);
        }
        ADVANCED_SFX("combat_miss", def.Tile);
        return true;
    }

    // A bomb's attack is its own blast; the defender is not touched by this call.
    if (att.Ability == ABILITY_BOMB) {
        ADVANCED_SFX("bombthug_attack", att.Tile);
        ADVANCED_SFX(att.SND_ATTACK, att.Tile);
        Trauma(att, 10, DAMAGE_FIRE, 0, 0, "");
        return true;
    }

    a.ToHitMods.clear();
    a.ToHit = 3 * att.NET_TOHIT - 2 * def.NET_AR + 50;
    a.HitRoll = Rand(1, 100);
    a.FarFight = (att.ID != 0 && def.ID != 0 && def.Dist_To_Player > FAR_FIGHT_DISTANCE) ? 1 : 0;
    a.MsgColor = a.ByPlayer == 1 ? 5 : 1;

    const bool shot = att.Target_Range > MELEE_REACH;
    if (def.Effect[EFFECT_DENSENIM] != 0 && shot) {
        const int32_t r = Rand(1, 100);
        if (r < 10 * def.Effect_Level[EFFECT_DENSENIM] + 30) {
            Add_Effect("Deflected Projectile", def.Tile, att.NPC_ProjectileType);
            Add_Message("Projectile deflected by Dense Nimbus!", 4);
            Add_Effect("Bubble", def.Tile, 0);
            SFX("sfx_deflect");
            return true;
        }
    }
    if (def.NPC_Immunity == CLASS_PROJECTILE && shot) {
        Deflect(att, def, def.Name + " is Immune to Projectile attacks!");
        return true;
    }
    // Resistance stops half the shots whole; a shot that gets through is not weakened here.
    if (def.NPC_Resistance == CLASS_PROJECTILE && shot && Rand(1, 2) == 1) {
        Deflect(att, def, def.Name + " is 50% Resistant to Projectile attacks!");
        return true;
    }

    if (def.ID == 0 && att.Target_Range > SHIELD_RANGE) {
        const auto shield = Player_Slot(SLOT_SHIELD);
        const int32_t skill = def.NET_SKILL[SKILL_ARMOR_SHIELDS];
        if (shield && !shield->Description.empty() && shield->Skill_Req == SKILL_ARMOR_SHIELDS && skill > 10) {
            const int32_t r = Rand(1, 100);
            if (r < 2 * (skill - 10)) {
                Add_Message("You have deflected the attack with your shield!", 4);
                Add_Effect("Trap Blast", def.Tile, 0);
                Add_Effect("Deflected Projectile", def.Tile, att.NPC_ProjectileType);
                return true;
            }
        }
    }
    return false;
}

// An attack that cannot miss skips the announcement, the dodge, the modifier line and the roll.
bool Is_Rolled(const TAttack& a) {
    return !(a.DamageType == DAMAGE_PLASMA || a.Attacker->SkillFeat != 0 ||
             a.Defender->SkillFeat == FEAT_MASTERFUL_RIPOSTE || (a.Attacker->ID == 0 && Sys.GodMode != 0));
}

// What follows every attack that has landed (also one that killed the defender): the defender's
// new target, the wear of the player's weapon or armour, the end of a one-blow feat and the
// player's derived values.
void Close_Attack(TAttack& a) {
    TEntity& att = *a.Attacker;
    TEntity& def = *a.Defender;

    // The defender turns on whoever hurt it when that one is nearer than its present target.
    if (!def.Target_Entity || att.Target_Range < def.Target_Range) def.Target_Entity = a.Attacker;

    if (att.ID == 0 && CheckBit(Sys.Rules, RULE_EQUIPMENT_DEGRADES)) {
        if (const auto weapon = Player_Slot(SLOT_WEAPON)) {
            const int32_t k = weapon->Skill_Req;
            const int32_t skill = (k > 0 && k < ENTITY_NET_SKILL_SLOTS) ? att.NET_SKILL[size_t(k)] : 0;
            weapon->Wear_Weapon(att.SkillFeat < 0 ? WEAR_FEAT : WEAR_ATTACK, skill);
        }
    }

    if (def.ID == 0) {
        const int32_t slot = Rand(SLOT_HELM, SLOT_LEGS);
        Damage_Armor(slot, a.DamageType, a.HitDamage);
    }

    switch (att.SkillFeat) {
    case FEAT_DEVASTATING_BLOW:
    case FEAT_FURY_STRIKE:
    case FEAT_INTENSE_FOCUS:
    case FEAT_GREAT_CLEAVE: att.SkillFeat = 0; break;
    default: break;  // the riposte stance, the volley and double strikes outlast the blow
    }

    if (Player) Update_Stats(*Player);
}

}  // namespace

int32_t AI_Attack(const std::shared_ptr<TEntity>& attacker, const std::shared_ptr<TEntity>& defender,
                  int32_t damage_type) {
    if (!defender || defender->Action == ACTION_DYING || defender->Current_HP < 1) return 0;

    TAttack a;
    a.Attacker = attacker;
    a.Defender = defender;
    a.DamageType = damage_type;
    a.ByPlayer = (Player && attacker == Player) ? 1 : 0;
    if (a.ByPlayer == 1) Combat_Music_Request();
    if (Player && defender == Player) Combat_Music_Request();

    if (Entry_Stops(a)) return 0;

    Attack_ToHit_Modifiers(a);
    Attack_Clamp_ToHit(a);
    Attack_Choose_Verb(a);

    if (Is_Rolled(a)) {
        Attack_Announce(a);
        if (Attack_Dodge(a)) return 0;
        Attack_Modifier_Line(a);
        if (Attack_Miss(a)) return 0;
    }
    if (Attack_Riposte(a)) return 0;

    Attack_Hit(a);
    Attack_Afflictions(a);
    Close_Attack(a);
    return 0;
}
