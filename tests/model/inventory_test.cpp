// The player's inventory record: a new one, removing, finding and emptying.
#include "model/inventory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/test_items.h"

namespace {

using InventoryTest = PlayerInventory;

// The fixture's `inv` must already hold a blank item in every slot, while a TInventory built
// directly starts with null slots until Init fills them.
TEST_F(InventoryTest, NewInventoryIsEmpty) {
    // Made, its slots are Null; Init gives each its own blank item.
    TInventory made;
    for (const auto& slot : made.Item) EXPECT_EQ(slot, nullptr);
    made.Init();
    // Different pointers in two slots show that Init makes a separate item for each slot rather
    // than sharing one.
    EXPECT_NE(made.Item[1], made.Item[2]);
    for (const auto& slot : inv->Item) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->Description.empty());
    }
    EXPECT_EQ(inv->Gold, 0);
    EXPECT_EQ(inv->Torch_Time, 0);
    EXPECT_EQ(inv->Keys[19], "");
    EXPECT_EQ(inv->Layout[1][12], "");
}

// Remove takes one unit from a stack, and taking the last unit leaves a blank item in the slot,
// not null. Any index outside the slots returns 0 and leaves the other slots as they were.
TEST_F(InventoryTest, RemoveTakesOneUnit) {
    inv->Item[3] = Test_Stack("Arrows", 2);
    inv->Remove(3);
    EXPECT_EQ(inv->Item[3]->Quantity, 1);
    inv->Remove(3);
    EXPECT_TRUE(inv->Item[3]->Description.empty());
    inv->Item[4] = Test_Item("Rope");
    for (int32_t outside : {-1, 104, INT32_MAX, INT32_MIN}) EXPECT_EQ(inv->Remove(outside), 0);
    EXPECT_EQ(inv->Item[4]->Description, "Rope");
}

// Locate_Item returns the first slot whose description matches exactly, so 7 wins over 95 and
// "rope" misses. A name found only on the key ring gives 1, and an empty or unknown name gives 0.
TEST_F(InventoryTest, LocateItemBySlotThenKeyRing) {
    inv->Item[7] = Test_Item("Rope");
    inv->Item[95] = Test_Item("Rope");
    inv->Keys[2] = "Crypt Key";
    EXPECT_EQ(inv->Locate_Item("Rope"), 7);
    EXPECT_EQ(inv->Locate_Item("rope"), 0);
    EXPECT_EQ(inv->Locate_Item("Crypt Key"), 1);
    EXPECT_EQ(inv->Locate_Item(""), 0);
    EXPECT_EQ(inv->Locate_Item("Sword"), 0);
}

// Init puts a new blank item in every slot, as the changed pointer in slot 0 shows, and leaves
// gold, keys, torches and layout untouched.
TEST_F(InventoryTest, InitEmptiesTheSlotsOnly) {
    inv->Item[5] = Test_Item("Rope");
    inv->Gold = 3;
    inv->Keys[0] = "Crypt Key";
    inv->Torches = 2;
    inv->Layout[0][0] = "EMPTY";
    auto old = inv->Item[0];
    inv->Init();
    EXPECT_TRUE(inv->Item[5]->Description.empty());
    EXPECT_NE(inv->Item[0], old);
    EXPECT_EQ(inv->Gold, 3);
    EXPECT_EQ(inv->Keys[0], "Crypt Key");
    EXPECT_EQ(inv->Torches, 2);
    EXPECT_EQ(inv->Layout[0][0], "EMPTY");
}

}  // namespace
