// A conversation with the sample world's elder in its own frames on a headless screen, answered
// by scripted input: a press on a response row picks it, a held button picks once, a press on a
// row boundary picks nothing, and END leaves with the input flushed.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/system.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/modal_screen.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

namespace {

class ConversationFrames : public ModalScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ModalScreen::SetUp());
        Test_Player("Hero", 5050, 40);
        Player->Portrait = 1;
        Test_Inventory();
        elder_ = Test_Creature("Village Elder", 5052, 20);
        elder_->ID = 100;
    }
    std::shared_ptr<TEntity> elder_;
};

// The elder's first page: a statement of four lines, so the rows start at 360; the first row
// (32 pixels) is "I will drive off the wolves.". The next page ("Bless you...", two lines) offers
// "Farewell." on its first row, which leads to a page with END only (the window 460 x 490: the
// button from x 401 to 529, y 510 to 540).
TEST_F(ConversationFrames, PickHoldBoundaryAndEnd) {
    Script({{1, "move 300 392"},  // the boundary of rows 1 and 2
            {2, "buttondown 1"},
            {3, "buttonup 1"},
            {5, "move 300 370"},
            {6, "buttondown 1"},  // picks the quest, and stays held over the next page's row 1
            {12, "buttonup 1"},
            {14, "buttondown 1"},  // a new press: "Farewell."
            {15, "buttonup 1"},
            {17, "move 465 525"},
            {18, "buttondown 1"},  // END
            {19, "type x"}});
    plat::StartDrawRecording();
    NPC_INTERACT(elder_);
    const auto calls = plat::StopDrawRecording();
    // The statement's first line of every frame, and for how many frames each stood.
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& c : calls) {
        if (c.kind != plat::DrawCall::Kind::Text || c.x != 265.0f || c.y != 116.0f) continue;
        if (shown.empty() || shown.back().first != c.text) shown.push_back({c.text, 0});
        ++shown.back().second;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first.substr(0, 8), "Welcome ");
    EXPECT_GE(shown[0].second, 6) << "the press on the boundary picked nothing";
    EXPECT_EQ(shown[1].first.substr(0, 10), "Bless you,");
    EXPECT_GE(shown[1].second, 8) << "the held button picked once";
    EXPECT_EQ(shown[2].first, "Safe roads, Hero.");
    EXPECT_EQ(Sys.Quest[2], 1);
    EXPECT_EQ(Sys.NPCHistory[0], 1);
    EXPECT_EQ(Sys.KeyPress, 0);
    EXPECT_EQ(Pointer->M1, 0);
}

// A statement of 50 lines pushes the one response below the screen: the page offers END, and a
// press on it leaves the conversation, which otherwise only a quit could end.
TEST_F(ConversationFrames, AStatementThatPushesTheResponsesOffTheScreenOffersEnd) {
    TempFolder data("long_statement");
    std::string statement = "Line 1";
    for (int n = 2; n <= 50; ++n) statement += "<cr>Line " + std::to_string(n);
    std::ofstream(data.path() / "long_talker.txt", std::ios::binary)
        << "0\n0\n\n"
        << statement << "\n1\n0\n0\n0\n0\n\n\n\n\n\n"
        << "1\n1\nGoodbye.\nFarewell.\n0\n0\n0\n0\n0\n\n\n\n\n\n";
    DATpath = data.path().string() + "/";
    auto talker = Test_Creature("Long Talker", 5052, 20);
    talker->ID = 7;
    Script({{1, "move 465 525"}, {2, "buttondown 1"}, {3, "buttonup 1"}});
    const int64_t before = plat::FramesPresented();
    NPC_INTERACT(talker);
    EXPECT_LE(plat::FramesPresented() - before, 4);

    TConversationStep step;
    step.Response_Count = 1;
    TConversationPage page;
    page.Response_Lines[1] = 2;
    struct Case {
        int32_t start;  // the statement's last line + 2
        bool reachable;
    };
    // Row 1 starts at 110 + 16 (start - 1): at 766 its line 767 is still on the screen.
    const Case cases[] = {{5, true}, {42, true}, {43, false}};
    for (const Case& c : cases) {
        page.Response_Start = c.start;
        EXPECT_EQ(Responses_Within_Reach(step, page), c.reachable) << c.start;
    }
    step.Response_Count = 0;
    page.Response_Start = 5;
    EXPECT_FALSE(Responses_Within_Reach(step, page));
}

}  // namespace
