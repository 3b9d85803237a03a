// The open windows' input in a pass of the main loop: it comes before the player-input gate, so
// a paralysed player's open container still takes its take-all key, and a window closed by an
// earlier call of the step is skipped.
#include "game/window_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"
#include "game/main_loop.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/window.h"
#include "resources/qx_consts.h"
#include "support/container_cell.h"
#include "support/game_state.h"
#include "ui/pointer.h"
#include "world/map_cells.h"

namespace {

void No_Close(int32_t) {
}
int32_t No_Present() {
    return 0;
}

class WindowInput : public ContainerCell {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ContainerCell::SetUp());
        Player->Action = ACTION_IDLE;
        // The pass's own drawing is not looked at here.
        Main_Loop_Calls.Close_Frame = No_Close;
        Main_Loop_Calls.Xflip = No_Present;
    }
};

TEST_F(WindowInput, AParalysedPlayersContainerStillTakesTheTakeAllKey) {
    auto sword = std::make_shared<TItem>();
    sword->Description = "Long Sword";
    sword->Item_Category = IC_WEAPON;
    sword->Quantity = 1;
    record->Item[0] = sword;
    TContainer::Create(CONTAINER_CHEST);
    ASSERT_TRUE(GUI_Container);
    Player->Effect[EFFECT_PARALYZED] = 2;
    Sys.KeyPress = 'g';

    Main_Loop_Pass();

    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(PInv->Item[1]->Description, "Long Sword");
    // The take spent the player's round: the creatures' turn comes in the next pass.
    EXPECT_EQ(Sys.STAGE, 2);
}

TEST_F(WindowInput, NothingOpenNothingHappens) {
    Sys.KeyPress = 'g';
    EXPECT_EQ(Options_And_Window_Input(), 0);
    EXPECT_EQ(Sys.STAGE, 1);
    EXPECT_EQ(Sys.RoundCount, 0);
}

}  // namespace
