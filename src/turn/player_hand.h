// What the player's action timelines read of the layers above the turn engine: the item in the
// weapon hand, and the one change they make to that item, a wand's charge spent. The inventory
// lives above the turn engine, so the game gives the hooks at start-up (`Connect_Interface`);
// without them (tests, tools) the hand is empty and no charge is spent. It is wiring: no reset
// drops it. (The left button the game hands the animation pass itself, turn/animation.h.)
#pragma once

#include <cstdint>
#include <string>

// The only wand whose bolt flies as a projectile and deals plasma damage, by its exact name.
inline constexpr const char* PLASMA_WAND_NAME = "Plasma Wand";

// The item in the weapon hand as the timelines see it.
struct TWeaponHand {
    std::string Description;         // the shown name; empty for an empty hand
    int32_t Damage_Type = 0;         // the damage type the item deals (TItem::Get_Damage_Type)
    int32_t Thrown_Damage_Type = 0;  // the damage type of the item thrown (TItem::Get_Thrown_Damage_Type)
    int32_t Quantity = 0;            // the units of the stack; 0 for an empty hand
};

struct TPlayerHandHooks {
    // Fills the record from the weapon hand; false while there is no inventory.
    bool (*weapon_hand)(TWeaponHand& hand) = nullptr;
    // The weapon hand's CondCurrent (a wand's charges) down by one, without a lower bound.
    void (*spend_wand_charge)() = nullptr;
};
void Set_Player_Hand_Hooks(const TPlayerHandHooks& hooks);

// The item in the weapon hand; an empty hand (no name, damage type 2, bludgeon) without a hook.
TWeaponHand Player_Weapon_Hand();
// One charge of the wand in hand spent; nothing without a hook.
void Spend_Wand_Charge();
