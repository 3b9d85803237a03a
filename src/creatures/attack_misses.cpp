// The ways an attack fails once its to-hit chance is known: the defender's dodge, the to-hit
// modifier line, the three kinds of miss (plain, glancing, parried) with their lines, effects and
// sounds, the crime of missing a creature that is not hostile, and the Masterful Riposte, which
// turns a blow on the player in that stance into a counter-blow at the attacker.

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/damage.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// The item in the player's weapon slot. The slot always holds an item (a blank one when empty);
// with no game running there is no inventory, and a blank item stands in for it.
const TItem& Weapon_Slot() {
    static const TItem blank;
    if (!PInv) return blank;
    const auto& item = PInv->Item[SLOT_WEAPON];
    return item ? *item : blank;
}

// Oil and flasks are thrown, not swung: nothing they touch can glance off or be parried.
bool Thrown_Container(const TItem& weapon) {
    return weapon.Description.find("Demon Oil") != std::string::npos ||
           weapon.Description.find("Flask") != std::string::npos;
}

}  // namespace

bool Attack_Dodge(TAttack& a) {
    TEntity& def = *a.Defender;
    const int32_t dodge = def.NET_SKILL[SKILL_DODGE];
    if (def.Effect[EFFECT_PARALYZED] != 0 || def.Effect[EFFECT_STUNNED] != 0 || dodge <= 0) return false;
    // Out of 110, not 100: a quick, skilled defender still cannot count on it.
    if (Rand(1, 110) > dodge + def.NET_ATT[ATT_SPEED] / 2) return false;

    Add_Message(def.Name + " has successfully dodged the attack!", a.MsgColor);
    // A melee attacker lunging into empty air is left off balance; an archer at range is not.
    if (a.Attacker->Target_Range < MELEE_REACH) Apply_Effect(*a.Attacker, EFFECT_TRIPPED, 0, 0);
    return true;
}

void Attack_Modifier_Line(TAttack& a) {
    if (a.ToHitMods.empty()) return;
    // Every label starts with a blank; the first one's is dropped so the heading's own two
    // blanks lead into it.
    Add_Message("     [ToHit Modifiers]:  " + a.ToHitMods.substr(1), a.MsgColor);
}

bool Attack_Miss(TAttack& a) {
    if (a.HitRoll <= a.ToHit) return false;

    TEntity& att = *a.Attacker;
    TEntity& def = *a.Defender;
    const TItem& weapon = Weapon_Slot();

    a.MissKind = a.HitRoll < a.ToHit + 5 ? 2 : 1;
    if (Player && a.Defender == Player && Sys.CombatMode == COMBAT_PARRY) a.MissKind = 3;
    if (Thrown_Container(weapon)) a.MissKind = 1;

    switch (a.MissKind) {
    case 1:
        if (a.FarFight == 0) Add_Message("     MISS...", a.MsgColor);
        if (att.Range > MELEE_REACH) Add_Effect("Dirt", def.Tile, 0);
        break;
    case 2:
        Add_Effect("Trap Blast", def.Tile, 0);
        if (a.ByPlayer != 0) {
            Add_Message("     Your weapon has made contact, but glanced off without causing damage!", a.MsgColor);
            if (att.Range > MELEE_REACH) {
                if (weapon.Skill_Req == SKILL_WEAPON_BOW) {
                    Add_Effect("Deflected Projectile", def.Tile, 7);
                } else if (weapon.Skill_Req == SKILL_WEAPON_THROWN) {
                    Add_Effect("Deflected Projectile", def.Tile, 6);
                }
            } else {
                SFX("2_weapon_glance");
            }
        } else if (a.FarFight == 0) {
            Add_Message("     The attack glances off without causing damage!", a.MsgColor);
        }
        break;
    default:  // 3: the player in parry mode turns the blow aside
        Add_Message("     You have parried the attack!", a.MsgColor);
        ADVANCED_SFX("2_weapon_glance", Player->Tile);
        Add_Effect("Trap Blast", def.Tile, 0);
        Player->Frame = 12;
        break;
    }

    if (att.Attack_Damage_Type == DAMAGE_SLASH) {
        ADVANCED_SFX(Rand(1, 2) == 1 ? "combat_sword_miss1" : "combat_sword_miss2", def.Tile);
    } else {
        ADVANCED_SFX("combat_miss", def.Tile);
    }

    // Swinging at a creature that meant no harm is a crime even when the blow misses.
    if (a.ByPlayer != 0 && def.Alignment > 0) {
        if (Player) SetBit(Player->FLAG, EFLAG_CRIME);
        def.Alignment = ALIGNMENT_ANGERED;
        if (def.Mobility == 2) def.Mobility = 1;
    }
    return true;
}

bool Attack_Riposte(TAttack& a) {
    TEntity& att = *a.Attacker;
    TEntity& def = *a.Defender;
    if (def.SkillFeat != FEAT_MASTERFUL_RIPOSTE) return false;
    const int32_t bonus = Player ? Player->BONUS_DAMAGE : 0;
    // The blade cannot touch an ethereal being without bonus damage, nor reach an archer.
    if (att.BloodType == BLOOD_ETHEREAL && bonus == 0) return false;
    if (att.Target_Range > MELEE_REACH) return false;

    Add_Effect("Trap Blast", def.Tile, 0);
    SFX("2_weapon_glance");
    Add_Message("PARRIED!", 3);
    const TItem& weapon = Weapon_Slot();
    // Copied first: the counter-blow may kill the attacker and run scripts that change the slot.
    const int32_t amount = weapon.Base_Damage;
    const int32_t type = weapon.Get_Damage_Type();
    Trauma(att, amount, type, 1, 0, "");
    return true;
}
