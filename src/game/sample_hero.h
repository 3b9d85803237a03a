// The sample hero "Aldric", a young fighter with a fixed kit: the premade hero with which the
// runs of the sample game and their tests begin, and the hero of the premade player file
// "fighter".
#pragma once

#include <cstdint>

#include "model/inventory.h"

inline constexpr const char* SAMPLE_HERO_NAME = "Aldric";
inline constexpr int32_t SAMPLE_HERO_HP = 30;
inline constexpr int32_t SAMPLE_HERO_MP = 12;

// The sample hero's kit: master items by name, the slot each goes to and how many. Pack slot 1 is
// left to the artifact of a new game.
struct TKitEntry {
    const char* Name;
    int32_t Slot;
    int32_t Quantity;
};
inline constexpr TKitEntry SAMPLE_KIT[] = {
    {"Short Sword", SLOT_WEAPON, 1},  // the weapon
    {"Travelling Cloak", SLOT_CLOAK, 1},
    {"Low Boots", SLOT_BOOTS, 1},
    {"Arrow", SLOT_QUIVER, 20},                   // the quiver: a stack
    {"Healing Elixir I", SLOT_FIRST_BELT, 3},     // the belt: a stack of potions with a script
    {"Cat's Eyes Brew", SLOT_FIRST_BELT + 1, 1},  // a single potion with a script
    {"Spark", SLOT_FIRST_PACK + 1, 1},            // a scroll in the pack, learnt by its script
};
inline constexpr int32_t SAMPLE_GOLD = 25;
inline constexpr int32_t SAMPLE_TORCHES = 2;

// Makes `Player` the sample hero with full health and `PInv` his kit (a kit name missing from
// the master table leaves its slot empty), as the character editor hands a hero over. Returns 0.
int32_t Make_Sample_Hero();

// The sample hero, then the new-game set-up (INIT_NEW_GAME), then his spells (Spark, Firetouch,
// Fireball, Bless, Fleshboil), which the set-up would have wiped. Returns 0.
int32_t Start_Sample_Game();
