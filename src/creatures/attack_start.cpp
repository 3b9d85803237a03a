// The player's blows: starting an attack on a creature or a bash at a map object, arming the
// combat feats, and starting the feats' cool-downs.
#include "creatures/attack_start.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/light.h"
#include "creatures/timed_effects.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"

namespace {

// The item in an equipment slot; a blank item when there is no inventory or the slot is empty.
const TItem& Equipped(size_t slot) {
    static const TItem blank;
    if (!PInv || !PInv->Item[slot]) return blank;
    return *PInv->Item[slot];
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A refused player action: its log line and the notice sound, played directly.
void Refuse(const std::string& text, int32_t colour) {
    Add_Message(text, colour);
    Play_Notice();
}

bool Is_Empty_Wand(const TItem& weapon) {
    return weapon.Item_Category == IC_WAND && weapon.CondCurrent < 1;
}

// Melee first; a bow, a throwing weapon or a wand replaces it. Each call stamps a fresh start.
void Start_Blow(TEntity& player, const TItem& weapon) {
    player.SetAction(ACTION_MELEE);
    if (weapon.Skill_Req == SKILL_WEAPON_BOW) player.SetAction(ACTION_BOW);
    if (weapon.Skill_Req == SKILL_WEAPON_THROWN) player.SetAction(ACTION_RANGED);
    if (weapon.Item_Category == IC_WAND) player.SetAction(ACTION_WAND);
}

// Arms the ready feat of the weapon in hand (Shift held). The ready bit stays set: the blow that
// spends the feat clears it.
void Arm_Feat(TEntity& player, const TItem& weapon) {
    int32_t code = 0;
    switch (weapon.Skill_Req) {
    case SKILL_WEAPON_PIERCING:
        if (CheckBit(player.FLAG, EFLAG_DSTRIKE_READY))
            code = Contains(weapon.Description, "Spear") ? FEAT_SPEAR_DOUBLE_STRIKE : FEAT_DOUBLE_STRIKE;
        break;
    case SKILL_WEAPON_CLEAVING:
        if (CheckBit(player.FLAG, EFLAG_CLEAVE_READY)) code = FEAT_GREAT_CLEAVE;
        break;
    case SKILL_WEAPON_BLUDGEONING:
        if (CheckBit(player.FLAG, EFLAG_BLOW_READY)) code = FEAT_DEVASTATING_BLOW;
        break;
    case SKILL_WEAPON_SWORD:
        if (CheckBit(player.FLAG, EFLAG_RIPOSTE_READY)) code = FEAT_MASTERFUL_RIPOSTE;
        break;
    case SKILL_WEAPON_BOW:
        if (CheckBit(player.FLAG, EFLAG_FOCUS_READY)) code = FEAT_INTENSE_FOCUS;
        break;
    case SKILL_WEAPON_THROWN:
        if (CheckBit(player.FLAG, EFLAG_VOLLEY_READY)) code = FEAT_VOLLEY;
        break;
    default:
        if (CheckBit(player.FLAG, EFLAG_FURY_READY)) code = FEAT_FURY_STRIKE;
        break;
    }
    if (code == 0) return;
    player.SkillFeat = code;
    SFX(player.Sex == 1 ? "2_m_feat" : "2_f_feat");
    // A riposte and haste do not go together.
    if (code == FEAT_MASTERFUL_RIPOSTE && player.Effect[EFFECT_HASTE] > 0) {
        Remove_Effect(player, EFFECT_HASTE);
        Add_Message("The Haste effect was negated by using the feat.", 1);
    }
}

}  // namespace

int32_t Attack_INIT(TEntity& self, const std::shared_ptr<TEntity>& target, bool inventory_open) {
    if (!target) return 0;
    const TItem& weapon = Equipped(SLOT_WEAPON);
    if (Sys.CombatMode == COMBAT_PARRY) {
        Refuse("You cannot attack in Parry Combat Mode!", 1);
        return 0;
    }
    if (Is_Empty_Wand(weapon)) {
        Refuse("The " + weapon.Description + " you are holding is out of charges!", 1);
        return 0;
    }
    if (inventory_open) {
        Refuse(
            "You must close your inventory before you can perform an attack or interact with "
            "someone.",
            4);
        return 0;
    }

    // The player must be idle, but a helpless target can be struck anyway and a busy or dead one
    // never; any other state of the target leaves the player's own readiness in force.
    bool ready = self.Action == ACTION_IDLE;
    self.Face(target->Tile);
    switch (target->Action) {
    case ACTION_IDLE:
    case ACTION_STUNNED:
    case ACTION_HELD:
    case ACTION_FROZEN: ready = true; break;
    case ACTION_DEATH:
    case ACTION_DYING:
    case ACTION_MELEE:
    case ACTION_BOW:
    case ACTION_RANGED:
    case ACTION_CAST: ready = false; break;
    default: break;
    }
    if (!ready) return 0;

    self.Target_Entity = target;
    self.Target_Tile = target->Tile;
    if (LineOfSight(self.Tile, self.Target_Tile, LOS_SIGHT) != 0) {
        Refuse("Your target is obscured!", 2);
        return 0;
    }
    target->Dist_To_Player = int32_t(Distance(self.Tile, target->Tile));
    self.Target_Range = target->Dist_To_Player;

    if (weapon.Skill_Req == SKILL_WEAPON_BOW) {
        if (Equipped(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", 2);
            return 0;
        }
        if (CheckBit(self.Light, LIGHT_TORCH)) {
            TorchOff(self);
            Add_Message("Cannot hold a torch while using a bow!", 2);
        }
    }

    if (self.Target_Range > self.Range) {
        std::string text;
        int32_t colour = 1;
        if (target->ID < ENTITY_FIRST_PERSON_ID) {
            text = "You see a " + target->Name;
            if (target->Target_Entity.get() == &self) {
                text += " that has spotted you! It is currently out of your attack range";
            } else {
                text += " that isn't aware of your presence. It is currently out of your attack range";
                colour = 5;
            }
        } else {
            text = "This person is currently out of your attack range";
        }
        text += weapon.Skill_Req == SKILL_WEAPON_THROWN ? " for thrown weapons." : ".";
        Refuse(text, colour);
        return 0;
    }

    Start_Blow(self, weapon);
    // A riposte still armed from an earlier blow lapses once a new attack starts.
    if (self.SkillFeat == FEAT_MASTERFUL_RIPOSTE) self.SkillFeat = 0;
    if (Sys.ForceAttack == 1) Arm_Feat(self, weapon);
    return 1;
}

int32_t Bash_INIT(TEntity& self, int32_t highlighted_tile, int32_t pointer_tile) {
    const TItem& weapon = Equipped(SLOT_WEAPON);
    if (Is_Empty_Wand(weapon)) {
        Refuse("The " + weapon.Description + " you are holding is out of charges!", 1);
        return 0;
    }
    if (Sys.CombatMode == COMBAT_PARRY) {
        Refuse("You cannot bash an object while in Parry Mode!", 1);
        return 0;
    }
    // Throwing weapons with an area effect may be aimed at any tile.
    const bool area = Contains(weapon.Description, "Demon") || Contains(weapon.Description, "Charm Cloud") ||
                      Contains(weapon.Description, "Toxic Aura");
    int32_t aim = highlighted_tile;
    if (aim == 0) {
        if (!area) return 0;
        aim = pointer_tile;
    }
    if (aim == self.Tile) {
        Refuse("You cannot bash this object from this position.", 1);
        return aim;
    }
    self.Face(aim);
    if (LineOfSight(self.Tile, aim, LOS_SIGHT) != 0) {
        Refuse("Target is obscured!", 2);
        return aim;
    }
    const int32_t d = int32_t(Distance(self.Tile, aim));
    if (weapon.Skill_Req == SKILL_WEAPON_BOW) {
        if (Equipped(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", 2);
            return aim;
        }
        if (CheckBit(self.Light, LIGHT_TORCH)) TorchOff(self);
    }
    if (d > self.Range) {
        Refuse("Target is out of range!", 2);
        return aim;
    }
    self.Target_Tile = aim;
    SetBit(self.FLAG, EFLAG_BASH);
    Start_Blow(self, weapon);
    return aim;
}

int32_t ResetSkillFeat(TEntity& self) {
    struct Feat {
        int32_t skill;
        int32_t ready_bit;
        int32_t TEntity::*count;
    };
    static constexpr Feat feats[] = {
        {SKILL_UNARMED_COMBAT, EFLAG_FURY_READY, &TEntity::SFT_FURY},
        {SKILL_WEAPON_BLUDGEONING, EFLAG_BLOW_READY, &TEntity::SFT_BLOW},
        {SKILL_WEAPON_CLEAVING, EFLAG_CLEAVE_READY, &TEntity::SFT_CLEAVE},
        {SKILL_WEAPON_BOW, EFLAG_FOCUS_READY, &TEntity::SFT_FOCUS},
        {SKILL_WEAPON_SWORD, EFLAG_RIPOSTE_READY, &TEntity::SFT_RIPOSTE},
        {SKILL_WEAPON_PIERCING, EFLAG_DSTRIKE_READY, &TEntity::SFT_DSTRIKE},
        {SKILL_WEAPON_THROWN, EFLAG_VOLLEY_READY, &TEntity::SFT_VOLLEY},
    };
    for (const Feat& f : feats) {
        const int32_t net = self.NET_SKILL[size_t(f.skill)];
        int32_t& count = self.*f.count;
        if (net >= 10 && CheckBit(self.FLAG, f.ready_bit) == 0 && count < 1) count = std::max(85 - 2 * net, 5);
    }
    return 0;
}
