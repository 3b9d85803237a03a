// Items made by hand for tests, without the master item table (a single item and a stack), and
// a player with an empty inventory to put them in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

// A single item of rarity 0 (which every player identifies).
inline std::shared_ptr<TItem> Test_Item(const std::string& name, int32_t category = IC_MISC) {
    auto item = std::make_shared<TItem>();
    item->Item_Category = category;
    item->Description = name;
    item->Quantity = 1;
    return item;
}

// A stack of `quantity` that combines with stacks of the same name.
inline std::shared_ptr<TItem> Test_Stack(const std::string& name, int32_t quantity, int32_t category = IC_QUIVER) {
    auto item = Test_Item(name, category);
    item->Combinable = 1;
    item->Quantity = quantity;
    return item;
}

// A player named Aldis on tile 5050 with an empty inventory, `inv` (PInv); reset before and after.
class PlayerInventory : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Aldis", 5050, 20);
        inv = &Test_Inventory();
    }
    void TearDown() override { Reset_Game_State(); }

    TInventory* inv = nullptr;
};
