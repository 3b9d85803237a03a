// The player's inventory and the item carried on the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class TItem;

// Slots of TInventory::Item: 1 to 80 the pack, 81 to 93 equipment, 94 to 103 belt; 0 unused.
inline constexpr int32_t INVENTORY_SLOTS = 104;

// The equipment slots of TInventory::Item. Worn equipment whose bonuses act runs from the helm to
// the boots; the quiver holds arrows only.
inline constexpr int32_t SLOT_QUIVER = 81;
inline constexpr int32_t SLOT_HELM = 82;
inline constexpr int32_t SLOT_CLOAK = 83;
inline constexpr int32_t SLOT_AMULET = 84;
inline constexpr int32_t SLOT_TORSO = 85;
inline constexpr int32_t SLOT_WEAPON = 86;
inline constexpr int32_t SLOT_BELT = 87;
inline constexpr int32_t SLOT_GAUNTLETS = 88;
inline constexpr int32_t SLOT_LEGS = 89;
inline constexpr int32_t SLOT_RING_1 = 90;
inline constexpr int32_t SLOT_RING_2 = 91;
inline constexpr int32_t SLOT_SHIELD = 92;
inline constexpr int32_t SLOT_BOOTS = 93;
// The belt slots.
inline constexpr int32_t SLOT_FIRST_BELT = 94;
inline constexpr int32_t SLOT_LAST_BELT = 103;

class TInventory {
public:
    // Every slot holds an item record; an empty slot holds a blank item.
    std::array<std::shared_ptr<TItem>, INVENTORY_SLOTS> Item;
    int32_t Gold = 0;     // gold carried
    int32_t Torches = 0;  // torches carried
    int32_t gui = 0;      // not 0 while the inventory window is open
    int32_t x = 0;        // top left of the inventory window on screen
    int32_t y = 0;
    int32_t WIDE = 0;     // the inventory window's size
    int32_t HIGH = 0;

    // Fills every slot with a blank item.
    TInventory();

    // Draws one item icon centred on (x, y): frame, backdrop, icon with its material tint, stack
    // mark and quantity. Returns 0. The icon sheets come with the inventory windows; until then
    // nothing is drawn.
    int32_t DrawIcon(const std::shared_ptr<TItem>& item, int32_t x, int32_t y);
};

// The player's inventory, present while a game runs; null otherwise.
extern std::shared_ptr<TInventory> PInv;
// The item carried on the pointer between windows; null when none.
extern std::shared_ptr<TItem> Held_Item;

// Drops the inventory and the held item.
void Reset_Inventory_Globals();
