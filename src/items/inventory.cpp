/*
 * Holds the inventory and pointer-item globals, fills a new inventory with blank items, and resets
 * both globals to null.
 */
#include "items/inventory.h"

#include "items/item.h"

std::shared_ptr<TInventory> PInv;
std::shared_ptr<TItem> Held_Item;

TInventory::TInventory() {
    for (auto& slot : Item) slot = std::make_shared<TItem>();
}

int32_t TInventory::DrawIcon(const std::shared_ptr<TItem>& /*item*/, int32_t /*x*/, int32_t /*y*/) {
    return 0;
}

void Reset_Inventory_Globals() {
    PInv.reset();
    Held_Item.reset();
}
