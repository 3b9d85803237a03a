// The log's panel: how new lines slide in and how far the player can scroll back.
#include "ui/message_log.h"

#include <gtest/gtest.h>

#include "core/message_log.h"
#include "support/game_state.h"

namespace {

class MessagePanel : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Connect_Message_Panel();  // as the game's wiring connects it
    }
    void TearDown() override {
        Set_Message_Lines_Added(nullptr);
        Reset_Game_State();
    }
};

TEST_F(MessagePanel, EachLineSlidesInByOneRow) {
    Add_Message("", 4);
    EXPECT_EQ(Message_Scroller, 16);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
    for (int i = 0; i < 4; ++i) Ease_Message_Scroller();
    EXPECT_EQ(Message_Scroller, 0);
}

TEST_F(MessagePanel, TenMessagesInOneFrameLeaveASingleRowToSlide) {
    for (int i = 1; i <= 9; ++i) {
        Add_Message("line", 5);
        EXPECT_EQ(Message_Scroller, 16 * i);
    }
    Add_Message("tenth", 5);
    EXPECT_EQ(Message_Scroller, 16);
}

TEST_F(MessagePanel, AMessageBringsAScrolledViewBack) {
    Message_Scroller = 400;
    MSG_WINDOW_HANDLE = 400;
    Add_Message("news", 4);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
    EXPECT_EQ(Message_Scroller, 16);
}

TEST_F(MessagePanel, ScrollingStopsAtBothEnds) {
    Scroll_Message_Log(-4);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
    for (int i = 0; i < 60; ++i) Scroll_Message_Log(16);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);
    Scroll_Message_Log(4);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 832);
    Scroll_Message_Log(-16);
    Scroll_Message_Log(-4);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 812);
    // The drawn offset follows 4 pixels a frame and lands on the target.
    for (int i = 0; i < 202; ++i) Ease_Message_Scroller();
    EXPECT_EQ(Message_Scroller, 808);
    for (int i = 0; i < 5; ++i) Ease_Message_Scroller();
    EXPECT_EQ(Message_Scroller, 812);
}

}  // namespace
