// The player's inventory and the item carried on the pointer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class TItem;
namespace plat {
class Image;
}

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

// The inventory window's picture, and where its grid of 8 x 10 cells of 50 pixels lies on screen.
inline constexpr const char* INVENTORY_WINDOW_FILE = "inventory_window.png";
inline constexpr int32_t INVENTORY_GRID_X = 20;
inline constexpr int32_t INVENTORY_GRID_Y = 30;
inline constexpr int32_t INVENTORY_COLUMNS = 8;
inline constexpr int32_t INVENTORY_ROWS = 10;
inline constexpr int32_t ITEM_CELL = 50;
// The inventory and equipment windows open with an outline that grows for this many frames.
inline constexpr int32_t WINDOW_OUTLINE_FRAMES = 10;  // every item window's cell, items drawn centred in it

// Entries of MenuFlare: the interface-bar buttons the inventory makes flare.
inline constexpr size_t FLARE_INVENTORY = 1;
inline constexpr size_t FLARE_KEY_RING = 5;

class TInventory {
public:
    // Every slot holds an item record; an empty slot holds a blank item (empty Description).
    std::array<std::shared_ptr<TItem>, INVENTORY_SLOTS> Item;
    int32_t Gold = 0;     // gold carried; callers that take gold check it first
    // The key ring: the names of the keys carried, "" a free place. Keys are never items.
    std::array<std::string, KEY_RING_PLACES> Keys;
    int32_t Torches = 0;     // torches carried
    int32_t Torch_Time = 0;  // turns the lit torch has burned
    // Two stored equipment configurations: entry [k][n] the Description of the item worn in slot
    // 81 + n when configuration k + 1 was stored, "EMPTY" for a free slot; [k][0] "" while
    // configuration k + 1 was never stored.
    std::array<std::array<std::string, EQUIPMENT_SLOT_COUNT>, EQUIPMENT_LAYOUTS> Layout;
    // The inventory window: its picture (drawn 6 pixels up and left of the grid), its size less
    // one pixel, the grid's top left corner on screen, and the zoom-open outline (edges, growth
    // per frame and the frames drawn since it opened).
    std::shared_ptr<plat::Image> GFX;
    int32_t WIDE = 0;
    int32_t HIGH = 0;
    int32_t x = INVENTORY_GRID_X;
    int32_t y = INVENTORY_GRID_Y;
    float X1 = 0, X2 = 0;
    float Y1 = 0, Y2 = 0;
    float XStep = 0;
    float YStep = 0;
    int32_t PopUpLoop = 0;
    int32_t gui = 0;      // 1 while the inventory window is open, else 0

    // Loads the window's picture, INVENTORY_WINDOW_FILE from the graphics folder (a missing
    // picture draws nothing and leaves the size at -1). The slots stay Null until Init fills
    // them, so every maker of an inventory calls Init at once.
    TInventory();

    // The first slot (0 to 103) whose item is named exactly `name`; else 1 when the key ring
    // holds the name; else 0. So "" finds the blank item of slot 0.
    int32_t Locate_Item(const std::string& name) const;
    // The slot of the first item named `name`, 0 for none. A name held only on the key ring has no
    // slot (Locate_Item answers slot 1 for it, which holds some other item).
    int32_t Slot_Holding(const std::string& name) const;
    // Adds (positive) or takes (negative) gold, with the coin sound and a log line naming the
    // player; 0 changes nothing but the inventory button's flare. The gold stops at the ends of
    // the 32-bit range, never wrapping: the sound and the line give what really moved (nothing
    // when nothing did), and standard error says what could not. Returns 0.
    int32_t GoldTransaction(int32_t amount);
    // Takes an item into the inventory: a key goes on the key ring; otherwise the item joins the
    // first stack it combines with (pack 1 to 79, then the quiver, then the belt) as long as the
    // stack stays within ITEM_SHORT_MAX, else takes the first free pack slot, then belt slot.
    // Reports in the log and recomputes the player's derived values. Returns 1 when the item was
    // taken (a stored item is the slot's own object from then on), 0 when there was no room: the
    // caller keeps the item, unchanged.
    int32_t AddToInventory(const std::shared_ptr<TItem>& item);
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
