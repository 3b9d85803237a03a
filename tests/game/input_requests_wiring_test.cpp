// The game's wiring carries out the rules' input requests: a flush drops the keys, a mouse clear
// lets go of the pointer's buttons, a question opens the message box and an amount the quantity
// slider, each returning its answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/input_requests.h"
#include "game/interface_wiring.h"
#include "platform/input.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"

namespace {

TEST(InputRequestsWiring, FlushMouseClearQuestionAndAmountReachTheInputTheBoxAndTheSlider) {
    Reset_Game_State();
    plat::ResetInput();
    Connect_Interface();  // as the start-up connects it
    TPointer::Create();

    plat::FeedKey('A', true);
    ASSERT_TRUE(plat::KeyDown('A'));
    Request_Input_Flush();
    EXPECT_FALSE(plat::KeyDown('A'));

    Pointer->M1 = Pointer->M2 = BUTTON_PRESSED;
    Request_Mouse_Clear();
    EXPECT_EQ(Pointer->M1, BUTTON_UP);
    EXPECT_EQ(Pointer->M2, BUTTON_UP);

    std::string asked;
    Set_MSGBox_Answer([&](const std::string& text, const std::string& button1, const std::string& button2) {
        asked = text + " [" + button1 + "|" + button2 + "]";
        return 2;
    });
    EXPECT_EQ(Request_Question("Deal?", "Yes", "No"), 2);
    EXPECT_EQ(asked, "Deal? [Yes|No]");

    Set_Range_Selector_Answer([&](const std::string& name, int32_t max, int32_t price, int32_t mode) {
        asked = name + " " + std::to_string(max) + " " + std::to_string(price) + " " + std::to_string(mode);
        return 7;
    });
    EXPECT_EQ(Request_Amount("Lucky", 40, 1, RANGE_STAKE), 7);
    EXPECT_EQ(asked, "Lucky 40 1 5");

    plat::ResetInput();
    Reset_Game_State();
}

}  // namespace
