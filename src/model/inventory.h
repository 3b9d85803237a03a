// The player's inventory and the item carried on the pointer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class TItem;

// Slots of TInventory::Item: 1 to 79 the pack, 80 the gold cell of the pack grid (it shows the
// gold and never holds an item), 81 to 93 equipment, 94 to 103 belt; 0 unused.
inline constexpr int32_t INVENTORY_SLOTS = 104;
inline constexpr int32_t SLOT_FIRST_PACK = 1;
inline constexpr int32_t SLOT_LAST_PACK = 79;
inline constexpr int32_t SLOT_GOLD_CELL = 80;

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
// True for the equipment slots, the quiver to the boots.
inline constexpr bool Is_Equipment_Slot(int32_t slot) {
    return slot >= SLOT_QUIVER && slot <= SLOT_BOOTS;
}
// The belt slots.
inline constexpr int32_t SLOT_FIRST_BELT = 94;
inline constexpr int32_t SLOT_LAST_BELT = 103;

// The key ring's places and the equipment configurations the player may store.
inline constexpr int32_t KEY_RING_PLACES = 20;
inline constexpr int32_t EQUIPMENT_LAYOUTS = 2;
inline constexpr int32_t EQUIPMENT_SLOT_COUNT = 13;  // slots 81 to 93

class TInventory {
public:
    // Every slot holds an item record; an empty slot holds a blank item (empty Description). A
    // new inventory's slots are null until Init fills them, so every maker calls Init at once.
    std::array<std::shared_ptr<TItem>, INVENTORY_SLOTS> Item;
    int32_t Gold = 0;  // gold carried; callers that take gold check it first
    // The key ring: the names of the keys carried, "" a free place. Keys are never items.
    std::array<std::string, KEY_RING_PLACES> Keys;
    int32_t Torches = 0;     // torches carried
    int32_t Torch_Time = 0;  // turns the lit torch has burned
    // Two stored equipment configurations: entry [k][n] the Description of the item worn in slot
    // 81 + n when configuration k + 1 was stored, "EMPTY" for a free slot; [k][0] "" while
    // configuration k + 1 was never stored.
    std::array<std::array<std::string, EQUIPMENT_SLOT_COUNT>, EQUIPMENT_LAYOUTS> Layout;

    // The first slot (0 to 103) whose item is named exactly `name`; else 1 when the key ring
    // holds the name; else 0. So "" finds the blank item of slot 0.
    int32_t Locate_Item(const std::string& name) const;
    // The slot of the first item named `name`, 0 for none. A name held only on the key ring has no
    // slot (Locate_Item answers slot 1 for it, which holds some other item).
    int32_t Slot_Holding(const std::string& name) const;
    // One unit less in the slot: a stack shrinks by 1, a single item leaves a blank item. A slot
    // outside 0 to 103 changes nothing. Returns 0.
    int32_t Remove(int32_t slot);
    // Every slot gets a new blank item; gold, keys, torches and layouts stay. Returns 0.
    int32_t Init();
};

// The player's inventory, present while a game runs; null otherwise.
extern std::shared_ptr<TInventory> PInv;
// The item carried on the pointer between windows; null when none.
extern std::shared_ptr<TItem> Held_Item;

// Drops the inventory and the held item.
void Reset_Inventory_Globals();
