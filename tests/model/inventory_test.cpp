// The player's inventory: storing, stacking, the key ring, removing, finding and gold.
#include "model/inventory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

namespace {

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
        inv = PInv.get();
    }
    void TearDown() override { Reset_Game_State(); }

    TInventory* inv = nullptr;
};

// A single item of rarity 0 (which every player identifies).
std::shared_ptr<TItem> Thing(const std::string& name, int32_t category = IC_MISC) {
    auto item = std::make_shared<TItem>();
    item->Item_Category = category;
    item->Description = name;
    item->Quantity = 1;
    return item;
}

std::shared_ptr<TItem> Stack(const std::string& name, int32_t quantity, int32_t category = IC_QUIVER) {
    auto item = Thing(name, category);
    item->Combinable = 1;
    item->Quantity = quantity;
    return item;
}

// Fills the slots first to last with single items named after their slot.
void Fill(TInventory& inv, int32_t first, int32_t last) {
    for (int32_t s = first; s <= last; ++s) inv.Item[size_t(s)] = Thing("Rock " + std::to_string(s));
}

TEST_F(InventoryTest, NewInventoryIsEmpty) {
    // Made, its slots are Null; Init gives each its own blank item.
    TInventory made;
    for (const auto& slot : made.Item) EXPECT_EQ(slot, nullptr);
    made.Init();
    EXPECT_NE(made.Item[1], made.Item[2]);
    for (const auto& slot : inv->Item) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->Description.empty());
    }
    EXPECT_EQ(inv->x, 20);
    EXPECT_EQ(inv->y, 30);
    EXPECT_EQ(inv->Gold, 0);
    EXPECT_EQ(inv->Torch_Time, 0);
    EXPECT_EQ(inv->Keys[19], "");
    EXPECT_EQ(inv->Layout[1][12], "");
}

TEST_F(InventoryTest, AStoredItemTakesTheLowestFreePackSlotAsItIs) {
    inv->Item[1] = Thing("Rope");
    auto lamp = Thing("Oil Lamp");
    EXPECT_EQ(inv->AddToInventory(lamp), 1);
    EXPECT_EQ(inv->Item[2], lamp);  // the very object, not a copy
    EXPECT_EQ(Last_Line(), "Oil Lamp added to inventory.");
    EXPECT_EQ(Last_Line_Green(), 250);  // colour 4
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f);

    EXPECT_EQ(inv->AddToInventory(Stack("Arrows", 12)), 1);
    EXPECT_EQ(Last_Line(), "Arrows [12] added to inventory.");
}

TEST_F(InventoryTest, StacksJoinThePackBeforeTheQuiverBeforeTheBelt) {
    inv->Item[SLOT_QUIVER] = Stack("Arrows", 5);
    inv->Item[SLOT_FIRST_BELT] = Stack("Arrows", 7);
    inv->Item[40] = Stack("Arrows", 3);
    EXPECT_EQ(inv->AddToInventory(Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[40]->Quantity, 13);
    EXPECT_EQ(Last_Line(), "Arrows added to inventory and combined with matching items.");

    inv->Item[40] = std::make_shared<TItem>();
    EXPECT_EQ(inv->AddToInventory(Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[SLOT_QUIVER]->Quantity, 15);

    inv->Item[SLOT_QUIVER] = std::make_shared<TItem>();
    EXPECT_EQ(inv->AddToInventory(Stack("Arrows", 10)), 1);
    EXPECT_EQ(inv->Item[SLOT_FIRST_BELT]->Quantity, 17);
    // An empty quiver is never filled.
    EXPECT_TRUE(inv->Item[SLOT_QUIVER]->Description.empty());
}

TEST_F(InventoryTest, AStackNeverGrowsPastTheRecordsLimit) {
    inv->Item[1] = Stack("Arrows", 65530);
    auto more = Stack("Arrows", 6);
    EXPECT_EQ(inv->AddToInventory(more), 1);
    EXPECT_EQ(inv->Item[1]->Quantity, 65530);
    EXPECT_EQ(inv->Item[2], more);
    EXPECT_EQ(inv->AddToInventory(Stack("Arrows", 5)), 1);
    EXPECT_EQ(inv->Item[1]->Quantity, 65535);
}

TEST_F(InventoryTest, BeltOnlyWhenThePackIsFullAndRefusedWhenBothAre) {
    Fill(*inv, 1, 79);
    auto ring = Thing("Brass Ring", IC_RING);
    EXPECT_EQ(inv->AddToInventory(ring), 1);
    EXPECT_EQ(inv->Item[SLOT_FIRST_BELT], ring);

    Fill(*inv, SLOT_FIRST_BELT, SLOT_LAST_BELT);
    auto last = Thing("Feather");
    const std::string before = Last_Line();
    EXPECT_EQ(inv->AddToInventory(last), 0);
    EXPECT_EQ(Last_Line(), "There's no more room in your inventory!");
    EXPECT_EQ(Last_Line_Green(), 100);  // colour 2
    EXPECT_EQ(last->Description, "Feather");
    // The gold cell and the free equipment slots are never used.
    EXPECT_TRUE(inv->Item[SLOT_GOLD_CELL]->Description.empty());
    EXPECT_TRUE(inv->Item[SLOT_HELM]->Description.empty());
}

TEST_F(InventoryTest, KeysGoOnTheRing) {
    auto key = Thing("Iron Key", IC_KEY);
    EXPECT_EQ(inv->AddToInventory(key), 1);
    EXPECT_EQ(inv->Keys[0], "Iron Key");
    EXPECT_TRUE(inv->Item[1]->Description.empty());
    EXPECT_EQ(Last_Line(), "A Iron Key was placed on your Key Ring.");
    EXPECT_EQ(MenuFlare[FLARE_KEY_RING], 1.0f);
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 0.0f);

    // Known already: the same message, the ring unchanged.
    inv->Keys[0] = "";
    inv->Keys[3] = "Iron Key";
    EXPECT_EQ(inv->AddToInventory(Thing("Iron Key", IC_KEY)), 1);
    EXPECT_EQ(inv->Keys[0], "");
    EXPECT_EQ(Last_Line(), "A Iron Key was placed on your Key Ring.");

    for (int32_t k = 0; k < KEY_RING_PLACES; ++k) inv->Keys[size_t(k)] = "Key " + std::to_string(k);
    EXPECT_EQ(inv->AddToInventory(Thing("Iron Key", IC_KEY)), 0);
    EXPECT_EQ(Last_Line(), "There's no more room in your inventory!");
}

TEST_F(InventoryTest, AnItemThePlayerCannotIdentifyIsStoredUnnamed) {
    auto gem = Thing("Star Sapphire", IC_GEM);
    gem->Rarity = 5;
    EXPECT_EQ(inv->AddToInventory(gem), 1);
    EXPECT_EQ(inv->Item[1], gem);
    EXPECT_EQ(Last_Line(), "Unknown item added to inventory.");
}

TEST_F(InventoryTest, RemoveTakesOneUnit) {
    inv->Item[3] = Stack("Arrows", 2);
    inv->Remove(3);
    EXPECT_EQ(inv->Item[3]->Quantity, 1);
    inv->Remove(3);
    EXPECT_TRUE(inv->Item[3]->Description.empty());
    inv->Item[4] = Thing("Rope");
    for (int32_t outside : {-1, 104, INT32_MAX, INT32_MIN}) EXPECT_EQ(inv->Remove(outside), 0);
    EXPECT_EQ(inv->Item[4]->Description, "Rope");
}

TEST_F(InventoryTest, LocateItemBySlotThenKeyRing) {
    inv->Item[7] = Thing("Rope");
    inv->Item[95] = Thing("Rope");
    inv->Keys[2] = "Crypt Key";
    EXPECT_EQ(inv->Locate_Item("Rope"), 7);
    EXPECT_EQ(inv->Locate_Item("rope"), 0);
    EXPECT_EQ(inv->Locate_Item("Crypt Key"), 1);
    EXPECT_EQ(inv->Locate_Item(""), 0);
    EXPECT_EQ(inv->Locate_Item("Sword"), 0);
}

TEST_F(InventoryTest, GoldTransactions) {
    inv->Gold = 10;
    inv->GoldTransaction(-1);
    EXPECT_EQ(inv->Gold, 9);
    EXPECT_EQ(Last_Line(), "1 gold piece has been removed from Aldis's inventory.");
    EXPECT_EQ(Last_Line_Green(), 160);  // colour 3
    inv->GoldTransaction(99);
    EXPECT_EQ(inv->Gold, 108);
    EXPECT_EQ(Last_Line(), "99 gold pieces have been added to Aldis's inventory.");

    Message_List.Clear();
    MenuFlare[FLARE_INVENTORY] = 0.0f;
    inv->GoldTransaction(0);
    EXPECT_EQ(inv->Gold, 108);
    EXPECT_TRUE(Message_List.IsEmpty());
    EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f);
}

TEST_F(InventoryTest, GoldStopsAtTheEndsOfItsRangeAndTellsWhatMoved) {
    // Below 0 if need be, as always.
    inv->Gold = 120;
    inv->GoldTransaction(-500);
    EXPECT_EQ(inv->Gold, -380);
    EXPECT_EQ(Last_Line(), "500 gold pieces have been removed from Aldis's inventory.");
    // Past the top the purse stops there: the line gives what came in, standard error the rest.
    inv->Gold = 25;
    testing::internal::CaptureStderr();
    inv->GoldTransaction(INT32_MAX);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Gold held at 2147483647: 25 gold pieces could not be added\n");
    EXPECT_EQ(inv->Gold, INT32_MAX);
    EXPECT_EQ(Last_Line(), "2147483622 gold pieces have been added to Aldis's inventory.");
    // A full purse takes nothing and says nothing in the log.
    Message_List.Clear();
    testing::internal::CaptureStderr();
    inv->GoldTransaction(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(inv->Gold, INT32_MAX);
    EXPECT_TRUE(Message_List.IsEmpty());
    // The same at the bottom, the largest amount taken included.
    inv->Gold = INT32_MIN + 10;
    testing::internal::CaptureStderr();
    inv->GoldTransaction(INT32_MIN);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Gold held at -2147483648: 2147483638 gold pieces could not be taken\n");
    EXPECT_EQ(inv->Gold, INT32_MIN);
    EXPECT_EQ(Last_Line(), "10 gold pieces have been removed from Aldis's inventory.");
}

TEST_F(InventoryTest, InitEmptiesTheSlotsOnly) {
    inv->Item[5] = Thing("Rope");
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
