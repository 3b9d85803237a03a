// The player's inventory and the item carried on the pointer.
#pragma once

#include <cstdint>
#include <memory>

class TItem;

class TInventory {
public:
    // Draws one item icon centred on (x, y): frame, backdrop, icon with its material tint, stack
    // mark and quantity. Returns 0. The icon sheets come with the inventory windows; until then
    // nothing is drawn.
    int32_t DrawIcon(const std::shared_ptr<TItem>& item, int32_t x, int32_t y);
};

// The player's inventory, present while a game runs; null otherwise.
extern std::shared_ptr<TInventory> PInv;
// The item carried on the pointer between windows; null when none.
extern std::shared_ptr<TItem> Held_Item;

// Drops the inventory and the held item. For tests.
void Reset_Inventory_Globals();
