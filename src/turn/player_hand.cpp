/*
 * Stores the game's hand hooks and answers through them, with a fallback when a hook is unset.
 */
#include "turn/player_hand.h"

#include "resources/qx_consts.h"

namespace {

TPlayerHandHooks g_hooks;

}  // namespace

void Set_Player_Hand_Hooks(const TPlayerHandHooks& hooks) {
    g_hooks = hooks;
}

TWeaponHand Player_Weapon_Hand() {
    TWeaponHand hand;
    // If the fill fails, the partly filled record is dropped in favour of a fresh fist.
    if (g_hooks.weapon_hand && g_hooks.weapon_hand(hand)) return hand;
    TWeaponHand fist;
    fist.Damage_Type = DAMAGE_BLUDGEON;
    fist.Thrown_Damage_Type = DAMAGE_PIERCE;
    return fist;
}

void Spend_Wand_Charge() {
    if (g_hooks.spend_wand_charge) g_hooks.spend_wand_charge();
}
