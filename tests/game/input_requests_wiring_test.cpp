// The game's wiring carries out the rules' input requests: a flush drops the keys, a mouse clear
// lets go of the pointer's buttons, and a question opens the message box and returns its answer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/input_requests.h"
#include "game/interface_wiring.h"
#include "platform/input.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

TEST(InputRequestsWiring, FlushMouseClearAndQuestionReachTheInputAndTheBox) {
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

    plat::ResetInput();
    Reset_Game_State();
}

}  // namespace
