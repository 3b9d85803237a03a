// The container window: taking and putting items, take all, the clam, owned containers, piles
// of dropped items and the window's own closing.
#include "items/container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/container_cell.h"
#include "support/game_state.h"
#include "support/test_items.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

// Builds on ContainerCell's record and pack; ActionLastTurn starts at 3 so a take that sets
// ACTION_IDLE can be told apart.
class Container : public ContainerCell {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ContainerCell::SetUp());
        Player->ActionLastTurn = 3;
    }

    // TContainer::Create sets the global GUI_Container; the tests go on only if the window exists.
    void Open(int32_t kind = CONTAINER_CHEST) {
        TContainer::Create(kind);
        ASSERT_TRUE(GUI_Container);
    }
    // A left press at (x, y) on the window, handled by the window's step for this frame.
    static void Press(int32_t x, int32_t y) {
        Pointer->Focus = FOCUS_CONTAINER;
        Pointer->X = x;
        Pointer->Y = y;
        Pointer->M1 = BUTTON_PRESSED;
        // Held only by the global, as the main loop holds it.
        GUI_Container->Do_Functions();
    }
    // A press on slot k of the grid.
    static void Press_Slot(int32_t k) {
        // The grid is four slots wide, each 50 pixels, starting 26 right of and 16 below the
        // window's corner; the press lands at a slot's centre. Slot 5: column 1, row 1, so
        // (CONTAINER_X + 101, CONTAINER_Y + 91).
        Press(CONTAINER_X + 26 + 25 + 50 * (k % 4), CONTAINER_Y + 16 + 25 + 50 * (k / 4));
    }
    // The close box and take-all button sit 5 pixels inside the right edge, at 5 and 25 below the
    // top.
    static void Press_Close_Box() { Press(CONTAINER_X + GUI_Container->WIDE - 5, CONTAINER_Y + 5); }
    static void Press_Take_All() { Press(CONTAINER_X + GUI_Container->WIDE - 5, CONTAINER_Y + 25); }
};

// Each of kinds 1 to 4 opens at (440, 44) with the grid at (466, 60), 26 right and 16 below.
TEST_F(Container, OpensAtItsPlaceWithThePicturesSize) {
    for (int32_t kind = 1; kind <= 4; ++kind) {
        Open(kind);
        const TContainer& w = *GUI_Container;
        ASSERT_TRUE(w.Container_Window) << kind;
        EXPECT_EQ(w.x, 440);
        EXPECT_EQ(w.y, 44);
        EXPECT_EQ(w.SLOTx, 466);
        EXPECT_EQ(w.SLOTy, 60);
        EXPECT_GE(w.WIDE, 226 + 19);  // the button strip lies right of the grid
        EXPECT_GE(w.HIGH, 116);
    }
}

TEST_F(Container, SlotUnderThePointerAndItsEdges) {
    Open();
    struct Case {
        int32_t dx, dy, slot;
    };
    // Offsets are from the grid's corner: 1 to 199 across and 1 to 99 down hit a slot, while 0 and
    // 200, or 0 and 100, give 99. (150, 50) is column 3, row 1, so slot 4 * 1 + 3 = 7.
    const Case cases[] = {{0, 20, 99}, {1, 20, 0},  {199, 20, 3},  {200, 20, 99}, {60, 1, 1},
                          {60, 0, 99}, {60, 99, 5}, {60, 100, 99}, {150, 50, 7},  {49, 49, 0}};
    for (const Case& c : cases) {
        Pointer->Focus = FOCUS_CONTAINER;
        Pointer->X = 466 + c.dx;
        Pointer->Y = 60 + c.dy;
        Pointer->M1 = BUTTON_UP;
        GUI_Container->Do_Functions();
        EXPECT_EQ(GUI_Container->Item_Pointer, c.slot) << c.dx << ", " << c.dy;
    }
    // With the pointer's focus elsewhere the slot under it becomes CONTAINER_NO_SLOT.
    Pointer->Focus = FOCUS_WORLD;
    GUI_Container->Do_Functions();
    EXPECT_EQ(GUI_Container->Item_Pointer, CONTAINER_NO_SLOT);
}

TEST_F(Container, TakeAllWithAFullPackLeavesWhatDoesNotFit) {
    // Pack slots 1 to 79 and 94 to 103 are filled, and the sword is expected not to fit, while the
    // gold goes to PInv->Gold rather than a slot.
    for (int32_t s = 1; s <= 79; ++s) PInv->Item[size_t(s)] = Test_Item("Rock " + std::to_string(s));
    for (int32_t s = 94; s <= 103; ++s) PInv->Item[size_t(s)] = Test_Item("Rock " + std::to_string(s));
    record->Item[1] = Test_Item("Long Sword", IC_WEAPON);
    auto gold = Test_Item("Gold Coins", IC_GOLD);
    gold->Value = 3;
    record->Item[2] = gold;
    Open();
    // Take all closes the window and costs one round in all.
    Press_Take_All();
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(record->Item[1]->Description, "Long Sword");
    EXPECT_TRUE(record->Item[2]->Description.empty());
    EXPECT_EQ(PInv->Gold, 3);
    EXPECT_TRUE(Log_Has_Line("There's no more room in your inventory!"));
}

TEST_F(Container, TakingFromAnOwnedContainerIsACrimeUnlessPermitted) {
    // TC_CONTAINER marks the container as owned: a take sets EFLAG_CRIME and makes the player's
    // last action idle.
    Map_Tile[kTile].Tile_Code = TC_CONTAINER;
    record->Item[0] = Test_Item("Candle");
    record->Item[1] = Test_Item("Spoon");
    Open();
    Press_Slot(0);
    EXPECT_EQ(PInv->Item[1]->Description, "Candle");
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 1);
    EXPECT_EQ(Player->ActionLastTurn, ACTION_IDLE);

    ClearBit(Player->FLAG, EFLAG_CRIME);
    // EFLAG_NO_CRIME lets one take pass without a crime and is cleared by it.
    SetBit(Player->FLAG, EFLAG_NO_CRIME);
    Sys.STAGE = 1;  // still the player's stage: the turn's close would clear the crime itself
    // Taken items go to the first empty pack slot from 1 upward: Candle in 1, Spoon in 2.
    Press_Slot(1);
    EXPECT_EQ(PInv->Item[2]->Description, "Spoon");
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 0);
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_NO_CRIME), 0);

    // Swapping a held item with a slot's item takes nothing: no crime.
    record->Item[2] = Test_Item("Fork");
    Held_Item = Test_Item("Knife");
    Press_Slot(2);
    EXPECT_EQ(record->Item[2]->Description, "Knife");
    EXPECT_EQ(Held_Item->Description, "Fork");
    EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_CRIME), 0);
}

TEST_F(Container, ATakeEndsOneRoundAndPuttingCostsNone) {
    record->Item[0] = Test_Item("Candle");
    Open();
    Press_Slot(0);
    EXPECT_EQ(Sys.RoundCount, 1);
    Sys.STAGE = 1;
    Sys.RoundCount = 0;
    Held_Item = PInv->Item[1];
    // The pack slot is emptied so that the held Candle is the only copy.
    PInv->Item[1] = std::make_shared<TItem>();
    Press_Slot(5);
    EXPECT_EQ(record->Item[5]->Description, "Candle");
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(Sys.RoundCount, 0);
    // A press on an empty slot with an empty hand costs no round either.
    Press_Slot(7);
    EXPECT_EQ(Sys.RoundCount, 0);
    ASSERT_TRUE(GUI_Container);
}

TEST_F(Container, WithTheInventoryWindowOpenATakeGoesOnThePointer) {
    // With the inventory window open, the taken item goes to the hand instead of the pack, and the
    // round is still counted.
    GUI_Inventory.gui = 1;
    record->Item[0] = Test_Item("Candle");
    Open();
    Press_Slot(0);
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, "Candle");
    EXPECT_TRUE(PInv->Item[1]->Description.empty());
    EXPECT_EQ(Sys.RoundCount, 1);
}

TEST_F(Container, CruxStaysWithThePlayer) {
    Open();
    Held_Item = Test_Item("Crux of Fire");
    // The Crux is refused: it stays in the hand, the slot stays empty, and a line is logged.
    Press_Slot(0);
    EXPECT_EQ(Held_Item->Description, "Crux of Fire");
    EXPECT_TRUE(record->Item[0]->Description.empty());
    EXPECT_EQ(Last_Line(), "This priceless artifact should not be left here. Keep it with you, always!");
}

TEST_F(Container, StacksJoinAndGoldUnderAHeldItemIsTakenFirst) {
    auto arrows = Test_Item("Arrows", IC_QUIVER);
    arrows->Combinable = 1;
    arrows->Quantity = 10;
    record->Item[0] = arrows;
    auto gold = Test_Item("Gold Coins", IC_GOLD);
    gold->Value = 9;
    record->Item[1] = gold;
    Open();
    auto more = Test_Item("Arrows", IC_QUIVER);
    more->Combinable = 1;
    more->Quantity = 5;
    Held_Item = more;
    // Combinable items of the same name join: 10 + 5 gives 15, and the hand empties.
    Press_Slot(0);
    EXPECT_EQ(record->Item[0]->Quantity, 15);
    EXPECT_EQ(Held_Item, nullptr);

    // A stack never grows past what the item record holds: the two swap instead.
    auto many = Test_Item("Arrows", IC_QUIVER);
    many->Combinable = 1;
    many->Quantity = 65525;
    Held_Item = many;
    // 65525 + 15 would pass the stack's limit, so the stacks swap: 65525 in the slot, 15 in the
    // hand.
    Press_Slot(0);
    EXPECT_EQ(record->Item[0]->Quantity, 65525);
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Quantity, 15);
    Held_Item.reset();

    Held_Item = Test_Item("Spoon");
    // Gold in the slot goes to PInv->Gold and the held Spoon takes its place.
    Press_Slot(1);
    EXPECT_EQ(PInv->Gold, 9);
    EXPECT_EQ(record->Item[1]->Description, "Spoon");
    EXPECT_EQ(Held_Item, nullptr);
}

TEST_F(Container, AKeyTheFullRingRefusesSwapsWithTheHeldItem) {
    // Every key-ring place is filled, so a new key cannot go onto the ring.
    for (int32_t k = 0; k < KEY_RING_PLACES; ++k) PInv->Keys[size_t(k)] = "Key " + std::to_string(k);
    record->Item[4] = Test_Item("Iron Key", IC_KEY);
    Open();
    Held_Item = Test_Item("Spoon");
    // The held Spoon and the key swap, and the room message is logged.
    Press_Slot(4);
    EXPECT_EQ(record->Item[4]->Description, "Spoon");
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, "Iron Key");
    EXPECT_EQ(Last_Line(), "There's no more room in your inventory!");

    // With an empty hand the refused key stays in its slot and the take still ends a round.
    Held_Item.reset();
    record->Item[5] = Test_Item("Brass Key", IC_KEY);
    Press_Slot(5);
    EXPECT_EQ(record->Item[5]->Description, "Brass Key");
    EXPECT_EQ(Sys.RoundCount, 1);
}

TEST_F(Container, AKeyAlreadyOnTheRingIsTakenWithoutASecondEntry) {
    PInv->Keys[0] = "Iron Key";
    record->Item[0] = Test_Item("Iron Key", IC_KEY);
    Open();
    // The key's name is already on the ring, so the slot empties and Keys[1] stays blank; the
    // logged line always reads "A", whatever the key's name.
    Press_Slot(0);
    EXPECT_TRUE(record->Item[0]->Description.empty());
    EXPECT_EQ(PInv->Keys[1], "");
    EXPECT_EQ(Last_Line(), "A Iron Key was placed on your Key Ring.");
}

TEST_F(Container, TheClamSnapsAtATakeAndTheItemIsStillTaken) {
    record->XT_FLAG = XT_CLAM;
    record->Item[2] = Test_Item("Pearl");
    Open(CONTAINER_CLAM);
    // The item reaches the pack and the round is counted, though the window is gone afterwards.
    Press_Slot(2);  // the window closes inside its own step, and the step goes on
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(PInv->Item[1]->Description, "Pearl");
    EXPECT_TRUE(Log_Has_Line("The clam instinctively snaps closed when it feels you reach into the shell!"));
    EXPECT_EQ(Sys.RoundCount, 1);
}

TEST_F(Container, TheClamsCloseBoxNeitherSnapsNorEndsARound) {
    record->XT_FLAG = XT_CLAM;
    record->Item[2] = Test_Item("Pearl");
    Open(CONTAINER_CLAM);
    // Closing with the box is no take, so the clam does not snap.
    Press_Close_Box();
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_FALSE(Log_Has_Line("The clam instinctively snaps closed when it feels you reach into the shell!"));
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_EQ(record->Item[2]->Description, "Pearl");
}

TEST_F(Container, AnEmptiedPileLeavesTheMapAndAnEmptiedChestStays) {
    // A pile record on a cell with an object, decal and barrier, plus a second record on the same
    // tile.
    record->XT_FLAG = XT_PILE;
    record->Item[7] = Test_Item("Spoon");
    Map_Tile[kTile].Obj = 25;
    Map_Tile[kTile].Base_Decal = 89;
    Map_Tile[kTile].Barrier = 1;
    auto second = std::make_shared<TTInfo>();
    second->Tile = kTile;
    Ext_Tile_List.AddLast(second);
    Open();
    Press_Slot(7);
    Press_Close_Box();
    // Once the emptied pile closes, every record on its tile leaves the list, and the cell's
    // object, decal, barrier and tile code are cleared.
    EXPECT_FALSE(Ext_Tile_List.Contains(record));
    EXPECT_FALSE(Ext_Tile_List.Contains(second));
    EXPECT_EQ(Map_Tile[kTile].Obj, 0);
    EXPECT_EQ(Map_Tile[kTile].Base_Decal, 0);
    EXPECT_EQ(Map_Tile[kTile].Barrier, 0);
    EXPECT_EQ(Map_Tile[kTile].Tile_Code, 0);

    auto chest = std::make_shared<TTInfo>();
    chest->Tile = kTile + 2;
    Ext_Tile_List.AddLast(chest);
    Selected_Ext_Tile = chest;
    Open();
    // A chest without XT_PILE stays listed when closed, even though it is empty.
    TContainer::Close();
    EXPECT_TRUE(Ext_Tile_List.Contains(chest));
}

TEST_F(Container, AnEmptyMarkedObjectOpensEmptyOnce) {
    // Only the first opening clears the "empty" marker; the window opens with the slot blank.
    record->Item[0]->Description = "empty";
    Open();
    EXPECT_TRUE(record->Item[0]->Description.empty());
}

}  // namespace
