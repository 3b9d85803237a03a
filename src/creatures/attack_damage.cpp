// The hit of an attack: the damage roll, its chain of named multipliers, the flat bonus, the blow
// dealt through Trauma and the hit and modifier lines of the message log.
//
// The order of the random draws is part of the rules (a seeded game repeats to the bit): the
// hiding draw (only for a hidden player), the roll, the critical draw (always), the Nefarious draw
// (only for a Nefarious attacker) and the damage-reduction draw (only against a defender with
// damage reduction).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/challenges.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/attack.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

namespace {

// The combat factors are single-precision reals: 1.3f and 0.7f sit slightly below their decimals,
// so a roll of 10 in power mode comes to 12, not 13.
constexpr float POWER_FACTOR = 1.3f;
constexpr float FINESSE_FACTOR = 0.7f;

// Whole part of a product formed in double precision, kept inside the 32-bit range so that a
// damaged creature table cannot overflow it.
int32_t Truncate(double value) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lo, hi));
}

// True when the player holds anything in the weapon slot.
bool Weapon_Held() {
    if (!PInv) return false;
    const auto& weapon = PInv->Item[SLOT_WEAPON];
    return weapon && !weapon->Description.empty();
}

// Multiplies one factor into the chain and appends its piece.
void Apply(TAttack& a, float factor, const char* piece) {
    a.DamageMult *= factor;
    a.DamageMods += piece;
}

// The critical hit's flourish, also that of a Nefarious attack.
void Power_Flourish(int32_t tile) {
    Add_Effect("Power", tile, 0);
    SFX("sfx_power");
}

// The skill feat of the attack: its factor, its piece, and the ready bit it uses up.
void Apply_Feat(TAttack& a) {
    TEntity& attacker = *a.Attacker;
    TEntity& defender = *a.Defender;
    switch (attacker.SkillFeat) {
    case FEAT_DEVASTATING_BLOW:  // the armour counts half from the next attack on
        Apply(a, 2.0f, " x2 Damage Devastating Blow,");
        ClearBit(attacker.FLAG, EFLAG_BLOW_READY);
        defender.NET_AR = Truncate(double(defender.NET_AR) * 0.5);
        Add_Message(defender.Name + " armor halved because of your Devastating Blow!", 4);
        break;
    case FEAT_FURY_STRIKE:
        Apply(a, 4.0f, " x4 Damage Fury Strike,");
        ClearBit(attacker.FLAG, EFLAG_FURY_READY);
        break;
    case FEAT_INTENSE_FOCUS:
        Apply(a, 3.0f, " x3 Damage Intense Focus,");
        ClearBit(attacker.FLAG, EFLAG_FOCUS_READY);
        break;
    case FEAT_GREAT_CLEAVE:  // no factor, every creature cleaved uses up the bit again
        ClearBit(attacker.FLAG, EFLAG_CLEAVE_READY);
        break;
    default:  // riposte, volley and double strike act elsewhere
        break;
    }
}

}  // namespace

void Attack_Hit(TAttack& a) {
    TEntity& attacker = *a.Attacker;
    TEntity& defender = *a.Defender;
    const int32_t tile = defender.Tile;

    // A hidden player who lands a blow may be seen: one chance in the hiding skill.
    if (a.ByPlayer == 1 && CheckBit(attacker.FLAG, EFLAG_HIDDEN) != 0) {
        const int32_t skill = Player ? Player->NET_SKILL[SKILL_HIDE_SHADOWS] : 0;
        if (Rand(skill, 1) == 1) {
            ClearBit(attacker.FLAG, EFLAG_HIDDEN);
            Add_Message("You have been seen hiding in the shadow!", 2);
        }
    }

    // Any hit of the player's breaks the challenge of the pure mage.
    if (a.ByPlayer == 1) FailChallenge(CHALLENGE_PURE_MAGE);

    const int32_t net = attacker.NET_DAMAGE;
    const int32_t roll = std::max(1, Rand(Truncate(double(net) * 0.5), net));
    a.HitDamage = roll;

    a.DamageMult = 1.0f;
    a.DamageMods.clear();
    a.CritHit = 0;

    if (attacker.ID == 0) {
        Add_Message("     >>> HIT! <<<", 5);
    } else if (a.FarFight != 1) {
        Add_Message("     <<< HIT! >>>", 2);
    }

    // The chain of multipliers, each tested by itself in this order.
    if (a.ByPlayer == 1 && Sys.CombatMode == COMBAT_POWER_STRIKE) Apply(a, POWER_FACTOR, " +30% Power Strike,");
    if (a.ByPlayer == 1 && Sys.CombatMode == COMBAT_FINESSE_STRIKE) Apply(a, FINESSE_FACTOR, " -30% Finesse Strike,");
    if (attacker.Effect[EFFECT_ENCHANT] != 0 && Weapon_Held()) {
        a.DamageMods += " Enchanted Weapon,";
        Add_Effect("Enchanted", tile, 0);
    }
    if (a.ByPlayer == 1 && attacker.SkillFeat != 0) Add_Effect("Feat", tile, 0);
    if (Rand(30, 1) == 1) {  // one in 30, for creatures too
        a.CritHit = 1;
        Apply(a, 2.0f, " x2 Critical Hit,");
        Power_Flourish(tile);
    }
    if (attacker.SkillFeat != 0) Apply_Feat(a);
    if (defender.Effect[EFFECT_STUNNED] > 0) Apply(a, 2.0f, " x2 Stunned Target,");
    if (attacker.Axiom == 4 && Rand(20, 1) == 1) {
        Apply(a, 1.5f, " +50% Nefarious Attack,");
        Power_Flourish(tile);
    }
    if (defender.DamageRed > 0 && Rand(100, 1) < defender.DamageRed) {
        Apply(a, 0.5f, " Halved by Damage Reduction,");
    }

    // The floor of 1 comes after the factors, the flat bonus after the floor.
    a.HitDamage = std::max(1, Truncate(double(roll) * double(a.DamageMult)));
    if (attacker.BONUS_DAMAGE != 0) {
        a.HitDamage = Truncate(double(a.HitDamage) + double(attacker.BONUS_DAMAGE));
        a.DamageMods += '+';
        a.DamageMods += std::to_string(attacker.BONUS_DAMAGE);
        a.DamageMods += " Damage Bonus";
    }

    // A negative bonus can bring the total to 0 or below; such a blow deals nothing (a negative
    // amount would heal the defender) and writes no modifier line.
    if (a.HitDamage > 0) {
        Trauma(defender, a.HitDamage, a.DamageType, a.ByPlayer, 0, "");
        if (!a.DamageMods.empty()) Add_Message("[Damage Modifiers]: " + a.DamageMods, 5);
    }
}
