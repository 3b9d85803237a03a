// Taking items and gold into the player's inventory: storing, stacking, the key ring, gold, and
// what the player sees and hears of it.
#include "items/inventory_transactions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "support/test_items.h"

namespace {

using InventoryTransactionsTest = PlayerInventory;

// Fills the slots first to last with single items named after their slot.
void Fill(TInventory& inv, int32_t first, int32_t last) {
    // The distinct names keep the filler from combining with whatever is added afterwards.
    for (int32_t s = first; s <= last; ++s) inv.Item[size_t(s)] = Test_Item("Rock " + std::to_string(s));
}

// AddToInventory returns 1 when it takes the item and 0 when it refuses it. Slot 1 is taken here,
// so the lamp lands in slot 2.
TEST_F(InventoryTransactionsTest, AStoredItemTakesTheLowestFreePackSlotAsItIs) {
    inv->Item[1] = Test_Item("Rope");
    auto lamp = Test_Item("Oil Lamp");
    EXPECT_EQ(AddToInventory(*inv, lamp), 1);
    EXPECT_EQ(inv->Item[2], lamp);  // the very object, not a copy
    EXPECT_EQ(Last_Line(), "Oil Lamp added to inventory.");
    EXPECT_EQ(Last_Line_Green(), 250);  // colour 4
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f);

    EXPECT_EQ(AddToInventory(*inv, Test_Stack("Arrows", 12)), 1);
    // A stack that finds nothing to join is stored whole, and its quantity is shown in brackets.
    EXPECT_EQ(Last_Line(), "Arrows [12] added to inventory.");
}

// Arrow stacks sit in the quiver, in the first belt slot and in pack slot 40. Each round empties
// the slot just filled, so the next place in the order shows: 3 + 10 = 13 in the pack, then 5 + 10
// = 15 in the quiver, then 7 + 10 = 17 on the belt.
TEST_F(InventoryTransactionsTest, StacksJoinThePackBeforeTheQuiverBeforeTheBelt) {
    inv->Item[SLOT_QUIVER] = Test_Stack("Arrows", 5);
    inv->Item[SLOT_FIRST_BELT] = Test_Stack("Arrows", 7);
    inv->Item[40] = Test_Stack("Arrows", 3);
    EXPECT_EQ(AddToInventory(*inv, Test_Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[40]->Quantity, 13);
    EXPECT_EQ(Last_Line(), "Arrows added to inventory and combined with matching items.");

    // An empty slot is a default record with an empty description.
    inv->Item[40] = std::make_shared<TItem>();
    EXPECT_EQ(AddToInventory(*inv, Test_Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[SLOT_QUIVER]->Quantity, 15);

    inv->Item[SLOT_QUIVER] = std::make_shared<TItem>();
    EXPECT_EQ(AddToInventory(*inv, Test_Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[SLOT_FIRST_BELT]->Quantity, 17);
    // An empty quiver is never filled.
    EXPECT_TRUE(inv->Item[SLOT_QUIVER]->Description.empty());
}

// 65530 + 6 would pass 65535, so the new stack is not split but stored whole in slot 2. Then 5
// more fit exactly and join slot 1, which is checked before the matching stack in slot 2.
TEST_F(InventoryTransactionsTest, AStackNeverGrowsPastTheRecordsLimit) {
    inv->Item[1] = Test_Stack("Arrows", 65530);
    auto more = Test_Stack("Arrows", 6);
    EXPECT_EQ(AddToInventory(*inv, more), 1);
    EXPECT_EQ(inv->Item[1]->Quantity, 65530);
    EXPECT_EQ(inv->Item[2], more);
    EXPECT_EQ(AddToInventory(*inv, Test_Stack("Arrows", 5)), 1);
    EXPECT_EQ(inv->Item[1]->Quantity, 65535);
}

// With pack slots 1 to 79 filled, the ring goes to the first belt slot. Once the belt is full too,
// the item is refused and returned as it was, and the room line is logged.
TEST_F(InventoryTransactionsTest, BeltOnlyWhenThePackIsFullAndRefusedWhenBothAre) {
    Fill(*inv, 1, 79);
    auto ring = Test_Item("Brass Ring", IC_RING);
    EXPECT_EQ(AddToInventory(*inv, ring), 1);
    EXPECT_EQ(inv->Item[SLOT_FIRST_BELT], ring);

    Fill(*inv, SLOT_FIRST_BELT, SLOT_LAST_BELT);
    auto last = Test_Item("Feather");
    const std::string before = Last_Line();
    EXPECT_EQ(AddToInventory(*inv, last), 0);
    EXPECT_EQ(Last_Line(), "There's no more room in your inventory!");
    EXPECT_EQ(Last_Line_Green(), 100);  // colour 2
    EXPECT_EQ(last->Description, "Feather");
    // The gold cell and the free equipment slots are never used.
    EXPECT_TRUE(inv->Item[SLOT_GOLD_CELL]->Description.empty());
    EXPECT_TRUE(inv->Item[SLOT_HELM]->Description.empty());
}

// A key takes no pack slot; its name is written into Keys, here place 0, and only the key ring
// flare lights.
TEST_F(InventoryTransactionsTest, KeysGoOnTheRing) {
    auto key = Test_Item("Iron Key", IC_KEY);
    EXPECT_EQ(AddToInventory(*inv, key), 1);
    EXPECT_EQ(inv->Keys[0], "Iron Key");
    EXPECT_TRUE(inv->Item[1]->Description.empty());
    EXPECT_EQ(Last_Line(), "A Iron Key was placed on your Key Ring.");
    EXPECT_EQ(MenuFlare[FLARE_KEY_RING], 1.0f);
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 0.0f);

    // Known already: the same message, the ring unchanged.
    inv->Keys[0] = "";
    inv->Keys[3] = "Iron Key";
    EXPECT_EQ(AddToInventory(*inv, Test_Item("Iron Key", IC_KEY)), 1);
    EXPECT_EQ(inv->Keys[0], "");
    EXPECT_EQ(Last_Line(), "A Iron Key was placed on your Key Ring.");

    // With every place holding another name, the key is refused with the same room line as a full
    // pack.
    for (int32_t k = 0; k < KEY_RING_PLACES; ++k) inv->Keys[size_t(k)] = "Key " + std::to_string(k);
    EXPECT_EQ(AddToInventory(*inv, Test_Item("Iron Key", IC_KEY)), 0);
    EXPECT_EQ(Last_Line(), "There's no more room in your inventory!");
}

// The line hides the name of an item the player cannot identify, yet the very object is still
// stored.
TEST_F(InventoryTransactionsTest, AnItemThePlayerCannotIdentifyIsStoredUnnamed) {
    auto gem = Test_Item("Star Sapphire", IC_GEM);
    gem->Rarity = 5;
    EXPECT_EQ(AddToInventory(*inv, gem), 1);
    EXPECT_EQ(inv->Item[1], gem);
    EXPECT_EQ(Last_Line(), "Unknown item added to inventory.");
}

// The line gives the size of the change, in the singular for 1, and removal is logged in the
// colour whose green is 160.
TEST_F(InventoryTransactionsTest, GoldTransactions) {
    inv->Gold = 10;
    GoldTransaction(*inv, -1);
    EXPECT_EQ(inv->Gold, 9);
    EXPECT_EQ(Last_Line(), "1 gold piece has been removed from Aldis's inventory.");
    EXPECT_EQ(Last_Line_Green(), 160);  // colour 3
    GoldTransaction(*inv, 99);
    EXPECT_EQ(inv->Gold, 108);
    EXPECT_EQ(Last_Line(), "99 gold pieces have been added to Aldis's inventory.");

    Message_List.Clear();
    MenuFlare[FLARE_INVENTORY] = 0.0f;
    // Zero changes nothing and logs nothing, yet it still sets the inventory flare.
    GoldTransaction(*inv, 0);
    EXPECT_EQ(inv->Gold, 108);
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f);
}

TEST_F(InventoryTransactionsTest, GoldStopsAtTheEndsOfItsRangeAndTellsWhatMoved) {
    // Below 0 if need be, as always.
    inv->Gold = 120;
    GoldTransaction(*inv, -500);
    EXPECT_EQ(inv->Gold, -380);
    EXPECT_EQ(Last_Line(), "500 gold pieces have been removed from Aldis's inventory.");
    // Past the top the purse stops there: the line gives what came in, standard error the rest.
    inv->Gold = 25;
    testing::internal::CaptureStderr();
    // 25 + INT32_MAX would overflow, so only INT32_MAX - 25 = 2147483622 comes in, and the 25 left
    // over is reported on standard error.
    GoldTransaction(*inv, INT32_MAX);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Gold held at 2147483647: 25 gold pieces could not be added\n");
    EXPECT_EQ(inv->Gold, INT32_MAX);
    EXPECT_EQ(Last_Line(), "2147483622 gold pieces have been added to Aldis's inventory.");
    // A full purse takes nothing and says nothing in the log.
    Message_List.Clear();
    testing::internal::CaptureStderr();
    GoldTransaction(*inv, 1);
    // Captured only to keep the report of the untaken gold out of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(inv->Gold, INT32_MAX);
    EXPECT_TRUE(Message_List.IsEmpty());
    // The same at the bottom, the largest amount taken included.
    inv->Gold = INT32_MIN + 10;
    testing::internal::CaptureStderr();
    // Only 10 can leave INT32_MIN + 10. The requested 2147483648 has no int32_t form, yet the
    // report gives 2147483648 - 10 = 2147483638 left over.
    GoldTransaction(*inv, INT32_MIN);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Gold held at -2147483648: 2147483638 gold pieces could not be taken\n");
    EXPECT_EQ(inv->Gold, INT32_MIN);
    EXPECT_EQ(Last_Line(), "10 gold pieces have been removed from Aldis's inventory.");
}

}  // namespace
