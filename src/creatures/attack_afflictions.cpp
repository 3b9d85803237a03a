// What a blow that hit leaves behind once its damage is dealt: a concussing creature's crushing
// critical, the fire of an enkindled weapon, the bonus damage of the player's magical equipment
// and the attacker's own poison, paralysing toxins, disease or curse. The four run in that order
// on every blow that reaches the damage step, whether or not the defender survived it; the random
// draws they make (and the order of them) are part of the rules.
#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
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

// One chance of 1 in n: a single draw that must come out 1.
bool One_In(int32_t n) {
    return Rand(1, n) == 1;
}

// The item in one of the player's inventory slots, or null when there is no inventory.
const TItem* Slot_Item(int32_t slot) {
    if (!PInv) return nullptr;
    return PInv->Item[size_t(slot)].get();
}

void Concussion(const TAttack& a, TEntity& attacker, TEntity& defender) {
    if (a.ByPlayer != 0 || a.CritHit != 1) return;
    if (attacker.Ability != ABILITY_CONCUSS || defender.ID != 0) return;
    // Only a blow of exactly twice the creature's best roll: the critical factor alone on its
    // highest roll, or a lower roll doubled again by another multiplier.
    if (int64_t(a.HitDamage) != 2 * int64_t(attacker.NET_DAMAGE)) return;
    SetBit(defender.FLAG, EFLAG_CONCUSSION);
    Add_Message("The massive damage has given you a concussion! (All Skills reduced by 50%)", 2);
    Add_Effect("Shower", defender.Tile, 1);
    SFX("boink");
    SFX("Cursed");
}

void Enkindled_Weapon(const TAttack& a, TEntity& attacker, TEntity& defender) {
    if (attacker.Effect[EFFECT_ENKINDLE] == 0) return;
    const TItem* weapon = Slot_Item(SLOT_WEAPON);
    if (weapon == nullptr || weapon->Description.empty()) return;
    Add_Effect("Sparks", defender.Tile, 2);
    ADVANCED_SFX("enk", defender.Tile);
    const int64_t fire = 2 * int64_t(attacker.Effect_Level[EFFECT_ENKINDLE]);
    Trauma(defender, int32_t(fire), DAMAGE_FIRE, a.ByPlayer, 0, "");
}

void Equipment_Bonuses(TEntity& defender) {
    for (int32_t slot = SLOT_HELM; slot <= SLOT_BOOTS; ++slot) {
        const TItem* item = Slot_Item(slot);
        if (item == nullptr) continue;
        // Each bonus place acts alone: two rings of fire burn twice, each with its own save.
        for (size_t place = 0; place < item->Bonus.size(); ++place) {
            const int32_t amount = item->BonusVal[place];
            switch (item->Bonus[place]) {
            case BONUS_FIRE: Trauma(defender, amount, DAMAGE_FIRE, 1, 0, ""); break;
            case BONUS_FREEZE: Trauma(defender, amount, DAMAGE_FREEZE, 1, 0, ""); break;
            case BONUS_MAGICK: Trauma(defender, amount, DAMAGE_MAGICK, 1, 0, ""); break;
            case BONUS_POISON: Apply_Effect(defender, EFFECT_POISONED, 1, amount); break;
            case BONUS_ELECTRIC: Trauma(defender, amount, DAMAGE_ELECTRIC, 1, 0, ""); break;
            default: break;
            }
        }
    }
}

// Paralysing toxins once their chance has come out: the save roll up to `save_top` against the
// defender's toxin resistance. The paralysis is written straight into the effect table and
// replaces any earlier one, even a longer one.
void Paralysing_Toxins(TEntity& defender, int32_t save_top, int32_t base_turns, int32_t extra_top,
                       const std::string& failed, const std::string& resisted) {
    const int32_t roll = Rand(1, save_top);
    if (roll > defender.NET_TOX_RESIST) {
        const int32_t turns = base_turns + Rand(1, extra_top);
        Add_Message(failed + defender.Name + " has been injected with paralyzing toxins!", 2);
        defender.Effect[EFFECT_PARALYZED] = turns;
        if (defender.ID == 0) Add_Message("You are paralyzed and cannot perform any actions!!", 5);
        Add_Effect("Blood", defender.Tile, 1);
    } else {
        Add_Message(resisted + defender.Name + " was injected with paralyzing toxins, but resisted the effects!", 4);
    }
}

void Special_Attack(TEntity& attacker, TEntity& defender) {
    const int32_t ability = attacker.Ability;
    switch (ability) {
    case ABILITY_POISON_WEAK:
        if (One_In(15)) Apply_Effect(defender, EFFECT_POISONED, 0, 10 + Rand(1, 10));
        break;
    case ABILITY_POISON:
        if (One_In(10)) Apply_Effect(defender, EFFECT_POISONED, 0, 30 + Rand(1, 20));
        break;
    case ABILITY_POISON_STRONG:
        if (One_In(5)) Apply_Effect(defender, EFFECT_POISONED, 0, 60 + Rand(1, 30));
        break;
    case ABILITY_PARALYSE:
        if (One_In(15))
            Paralysing_Toxins(defender, 100, 2, 2, "[Save vs Toxins: FAILED!] ", "[Save vs Toxins: SUCCESS!]  ");
        break;
    case ABILITY_PARALYSE_HEAVY:
        if (One_In(15))
            Paralysing_Toxins(defender, 75, 4, 5, "[Save vs Heavy Toxins: FAILED!] ",
                              "[Save vs Heavy Toxins: SUCCESS!]  ");
        break;
    case ABILITY_CURSE:
        // The chance is drawn whoever the defender is; only the player can be cursed.
        if (One_In(10) && defender.ID == 0) Curse(defender);
        break;
    default:
        if (ability >= ABILITY_DISEASE_FIRST && ability <= ABILITY_DISEASE_LAST && One_In(15))
            Catch_Disease(defender, DISEASE_FIRST_BIT + ability - ABILITY_DISEASE_FIRST);
        break;
    }
}

}  // namespace

void Attack_Afflictions(TAttack& a) {
    if (!a.Attacker || !a.Defender) return;
    // Held by value: a blow that kills may take the defender out of every list that holds it.
    const std::shared_ptr<TEntity> attacker = a.Attacker;
    const std::shared_ptr<TEntity> defender = a.Defender;
    Concussion(a, *attacker, *defender);
    Enkindled_Weapon(a, *attacker, *defender);
    if (Player && attacker == Player) Equipment_Bonuses(*defender);
    Special_Attack(*attacker, *defender);
}
