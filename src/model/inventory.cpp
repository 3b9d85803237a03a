/*
 * Implements the inventory's slot lookups, its one-unit removal and its blank-slot setup, and
 * defines the two global pointers. Slot_Holding builds on Locate_Item and rechecks the answer,
 * because Locate_Item's answer of 1 can come from the key ring.
 */
#include "model/inventory.h"

#include <cstdint>
#include <string>

#include "model/item.h"

std::shared_ptr<TInventory> PInv;
std::shared_ptr<TItem> Held_Item;

int32_t TInventory::Locate_Item(const std::string& name) const {
    for (int32_t s = 0; s < INVENTORY_SLOTS; ++s)
        if (Item[size_t(s)] && Item[size_t(s)]->Description == name) return s;
    for (const std::string& k : Keys)
        if (k == name) return 1;
    return 0;
}

int32_t TInventory::Slot_Holding(const std::string& name) const {
    const int32_t slot = Locate_Item(name);
    // Slot 0 is rejected too, so the name "" (which matches the blank item of slot 0) gives 0.
    if (slot <= 0 || slot >= INVENTORY_SLOTS) return 0;
    const std::shared_ptr<TItem>& item = Item[size_t(slot)];
    return item && item->Description == name ? slot : 0;
}

int32_t TInventory::Remove(int32_t slot) {
    if (slot < 0 || slot >= INVENTORY_SLOTS) return 0;
    auto& item = Item[size_t(slot)];
    // A quantity of 1 or less, or a null slot, gets a fresh blank item, so no slot is left holding
    // a stack of 0.
    if (item && item->Quantity > 1)
        --item->Quantity;
    else
        item = std::make_shared<TItem>();
    return 0;
}

int32_t TInventory::Init() {
    for (auto& slot : Item) slot = std::make_shared<TItem>();
    return 0;
}

void Reset_Inventory_Globals() {
    PInv.reset();
    Held_Item.reset();
}
