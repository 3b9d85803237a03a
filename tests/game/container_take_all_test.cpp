// The container window's take-all key in a running game: the items' transfer shown frame by
// frame through the game's frame (the present the game connects at start-up), and the round it
// costs ended through the turn's stage.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/message_log.h"
#include "core/system.h"
#include "game/interface_wiring.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/container_cell.h"
#include "support/game_state.h"
#include "support/test_items.h"
#include "ui/pointer.h"

namespace {

class ContainerTakeAll : public ContainerCell {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ContainerCell::SetUp());
        Connect_Interface();  // as the program's reset does: the game's frame and the turn's stage
        Player->ActionLastTurn = 3;
    }
};

TEST_F(ContainerTakeAll, TakeAllPresentsEightFramesAndEndsOneRound) {
    record->Item[0] = Test_Item("Long Sword", IC_WEAPON);
    auto gold = Test_Item("Gold Coins", IC_GOLD);
    gold->Value = 25;
    gold->Quantity = 7;
    record->Item[3] = gold;
    auto torch = Test_Item("Torch", IC_TORCH);
    torch->Quantity = 4;
    record->Item[6] = torch;
    TContainer::Create(CONTAINER_CHEST);
    ASSERT_TRUE(GUI_Container);
    const int64_t frames = plat::FramesPresented();
    Sys.KeyPress = 'g';
    Pointer->Focus = FOCUS_WORLD;  // the key works wherever the pointer is
    GUI_Container->Do_Functions();
    EXPECT_EQ(plat::FramesPresented() - frames, 8);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(PInv->Item[1]->Description, "Long Sword");
    EXPECT_EQ(PInv->Gold, 25);
    EXPECT_EQ(PInv->Torches, 1);  // one torch, whatever the item's quantity
    EXPECT_TRUE(Log_Has_Line("Torch added to inventory."));
    for (const auto& item : record->Item) EXPECT_TRUE(item->Description.empty());
}

}  // namespace
