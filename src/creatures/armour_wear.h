// Wear of the player's worn equipment by hits, lava, acid and explosions.
#pragma once

#include <cstdint>

// Wears the item in the player's equipment slot `slot` (82 to 93) by `amount` of harm of
// `damage_type`, while the game rule "Equipment degrades" is on: the weapon slot, items that
// never wear, poison, hunger and thirst, metal against fire and frost, and "Fireproof" or
// "Dragon" items against fire, frost and lava are spared. The wear is amount x 3 times the
// wear rate of the player's net skill in the item's kind (at least 1), written to the log; an
// item whose condition falls below 1 is destroyed and its slot emptied. Damage type 17 is wear
// from travel, 18 lava heat, 20 acid. Returns 0.
int32_t Damage_Armor(int32_t slot, int32_t damage_type, int32_t amount);

// True when the player's inventory slot `slot` holds an item (a blank item's Description is
// empty); false without an inventory or for a slot outside it.
bool Equipment_Slot_Filled(int32_t slot);

// The armour-skill tests on the player's equipment in PInv. 1 when a worn light-armour (heavy-
// armour) piece of the helm, torso, legs, boots, gauntlets, cloak or belt slot needs a higher
// grade than the player's net Light Armor (Heavy Armor) skill, else 0.
int32_t Check_For_LA_Skill();
int32_t Check_For_HA_Skill();
// 1 when a shield is worn without any Shields skill, else 0.
int32_t Check_For_SH_Skill();
