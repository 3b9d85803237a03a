// The least new game, standing in for the front end's character editor, rules screen and
// prologue: a fixed sample hero with a fixed kit, fresh weather, the clock at 0, the start zone
// at its start tile, the player's stage, then the first turn's upkeep.
#pragma once

#include <cstdint>

#include "items/inventory.h"

// The zone every new game begins in.
inline constexpr const char* START_ZONE = "weeping_mountain";

// The sample hero.
inline constexpr const char* SAMPLE_HERO_NAME = "Aldric";
inline constexpr int32_t SAMPLE_HERO_HP = 30;
inline constexpr int32_t SAMPLE_HERO_MP = 12;
// A new game's player faces south-east.
inline constexpr int32_t NEW_GAME_FACING = 4;

// The sample hero's kit: master items by name, the slot each goes to and how many.
struct TKitEntry {
    const char* Name;
    int32_t Slot;
    int32_t Quantity;
};
inline constexpr TKitEntry SAMPLE_KIT[] = {
    {"Short Sword", SLOT_WEAPON, 1},        // the weapon
    {"Travelling Cloak", SLOT_CLOAK, 1},
    {"Low Boots", SLOT_BOOTS, 1},
    {"Arrow", SLOT_QUIVER, 20},      // the quiver: a stack
    {"Healing Elixir I", SLOT_FIRST_BELT, 3},   // the belt: a stack of potions with a script
    {"Cat's Eyes Brew", SLOT_FIRST_BELT + 1, 1},  // a single potion with a script
    {"Spark", SLOT_FIRST_PACK, 1},  // a scroll in the pack, learnt by its script
};
inline constexpr int32_t SAMPLE_GOLD = 25;
inline constexpr int32_t SAMPLE_TORCHES = 2;

// Makes the player, the inventory, the weather and the clock anew, loads the start zone at its
// start tile in the player's stage, tints the map and runs EndOfTurn(1). A kit name missing
// from the master table leaves its slot empty. Returns 0.
int32_t INIT_NEW_GAME();

