/*
 * Supplies the turn engine's hand hooks. Reading the hand copies the weapon slot's item, or a
 * default TItem when the slot is empty, and spending a charge lowers that item's CondCurrent by
 * one, doing nothing when the slot is empty.
 */
#include "game/player_hand.h"

#include <cstddef>

#include "model/inventory.h"
#include "model/item.h"

namespace {

const std::shared_ptr<TItem>* Filled_Weapon_Slot() {
    if (!PInv) return nullptr;
    const auto& slot = PInv->Item[size_t(SLOT_WEAPON)];
    return slot ? &slot : nullptr;
}

bool Weapon_Hand(TWeaponHand& hand) {
    // Without an inventory the hand is left unfilled and reported as unread.
    if (!PInv) return false;
    const auto* slot = Filled_Weapon_Slot();
    const TItem blank;
    const TItem& item = slot ? **slot : blank;
    hand.Description = item.Description;
    hand.Damage_Type = item.Get_Damage_Type();
    hand.Thrown_Damage_Type = item.Get_Thrown_Damage_Type();
    hand.Quantity = item.Quantity;
    return true;
}

void Spend_Charge() {
    if (const auto* slot = Filled_Weapon_Slot()) (*slot)->CondCurrent -= 1;
}

}  // namespace

TPlayerHandHooks Player_Hand_Hooks() {
    TPlayerHandHooks hooks;
    hooks.weapon_hand = &Weapon_Hand;
    hooks.spend_wand_charge = &Spend_Charge;
    return hooks;
}
