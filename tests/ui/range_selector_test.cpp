// The quantity slider on a headless frame, driven by scripted input: the knob's amounts, the
// buttons, the keys and the pick-up question.
#include "ui/range_selector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/interface_wiring.h"
#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "render/startup_assets.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/modal_screen.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"

namespace {

class RangeSelector : public MessageWindowScreen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MessageWindowScreen::SetUp());
        Connect_Interface();  // the game's frame, which the slider's loop presents and reads input by
        track_ = width_ - 81;
    }
    std::string Knob_At(int32_t offset) const {
        return "move " + std::to_string(left_ + 40 + offset) + " " + std::to_string(top_ + 128);
    }
    // Drags the knob from the left end to `offset` and then ends with `ending`.
    void Drag_Then(int32_t to_x, const std::vector<std::pair<int, std::string>>& ending) const {
        std::vector<std::pair<int, std::string>> lines = {
            {1, Knob_At(0)},
            {2, "buttondown 1"},
            {3, "move " + std::to_string(to_x) + " " + std::to_string(top_ + 128)},
            {5, "buttonup 1"}};
        lines.insert(lines.end(), ending.begin(), ending.end());
        Script(lines);
    }
    std::string Ok() const { return "move 433 " + std::to_string(bottom_ - 30); }
    std::string Cancel() const { return "move 591 " + std::to_string(bottom_ - 30); }

    int32_t track_ = 1;
};

TEST_F(RangeSelector, OkAtOnceGivesNothing) {
    Script({{1, Ok()}, {2, "buttondown 1"}, {3, "buttonup 1"}});
    EXPECT_EQ(Range_Selector("Arrow", 20, 3, RANGE_BUY), 0);
    EXPECT_EQ(Pointer->Style, 9);
}

TEST_F(RangeSelector, TheKnobGivesTheWholePartOfItsShare) {
    const struct {
        int32_t max;
        int32_t to_x;  // where the knob is dragged, in screen pixels
        int32_t amount;
    } cases[] = {
        {7, left_ + 40 + track_ / 2, int32_t(7 * (double(track_ / 2) / track_))},
        {7, 1000, 7},                     // past the right end: held at the end, exactly max
        {1, left_ + 40 + track_ - 1, 0},  // one pixel short of the end
        {1, left_ + 40 + track_, 1},
        {9, 5, 0},  // past the left end
        {0, 1000, 0},
    };
    for (const auto& c : cases) {
        Drag_Then(c.to_x, {{7, Ok()}, {8, "buttondown 1"}, {9, "buttonup 1"}});
        EXPECT_EQ(Range_Selector("Arrow", c.max, 2, RANGE_SELL), c.amount) << c.max << " at " << c.to_x;
        plat::EndScriptedRun();
    }
}

TEST_F(RangeSelector, ButtonsTakeTheReleaseAndKeysAreHeld) {
    // Pressed on Ok, released on Cancel: cancelled.
    Drag_Then(1000, {{7, Ok()}, {8, "buttondown 1"}, {9, Cancel()}, {10, "buttonup 1"}});
    EXPECT_EQ(Range_Selector("Arrow", 5, 1, RANGE_SELL), 0);
    plat::EndScriptedRun();
    // Pressed on Ok, released elsewhere: still open; the O key then gives the amount.
    Drag_Then(1000, {{7, Ok()}, {8, "buttondown 1"}, {9, "move 100 100"}, {10, "buttonup 1"}, {12, "keydown 79"}});
    EXPECT_EQ(Range_Selector("Arrow", 5, 1, RANGE_SELL), 5);
    plat::EndScriptedRun();
    plat::FeedKey(79, false);
    // Pressed elsewhere, dragged onto Ok and released: Ok.
    Drag_Then(1000, {{7, "move 100 100"}, {8, "buttondown 1"}, {9, Ok()}, {10, "buttonup 1"}});
    EXPECT_EQ(Range_Selector("Arrow", 4, 1, RANGE_TORCHES), 4);
    plat::EndScriptedRun();
    // C and Escape give 0 whatever the knob shows.
    for (const char* key : {"keydown 67", "keydown 27"}) {
        Drag_Then(1000, {{7, key}});
        EXPECT_EQ(Range_Selector("Arrow", 5, 1, RANGE_STAKE), 0) << key;
        plat::EndScriptedRun();
        plat::ResetInput();
    }
}

TEST_F(RangeSelector, TheTotalLineBelongsToTheTradingModes) {
    for (const int32_t mode : {RANGE_SELL, RANGE_BUY, RANGE_TORCHES, RANGE_PICK_UP}) {
        Drag_Then(1000, {{7, "keydown 27"}});
        plat::StartDrawRecording();
        Range_Selector("Arrow", 4, 3, mode);
        const auto calls = plat::StopDrawRecording();
        bool total = false;
        for (const auto& call : calls)
            if (call.kind == plat::DrawCall::Kind::Text && call.text == "Total Cost: 12 gold") total = true;
        EXPECT_EQ(total, mode < RANGE_TORCHES) << mode;
        plat::EndScriptedRun();
        plat::ResetInput();
    }
}

TEST_F(RangeSelector, ThePickUpQuestionShortensWhenTooWide) {
    plat::SetImageFont(GameFont);
    EXPECT_EQ(Pick_Up_Question("Arrow"), "How many Arrows to pick up?");
    EXPECT_EQ(Pick_Up_Question("Bolts"), "How many Bolts to pick up?");
    EXPECT_EQ(Pick_Up_Question("BOLTS"), "How many BOLTSs to pick up?");
    std::string long_name = "Arrows of the Seven Winds and";
    while (plat::TextWidth("How many " + long_name + " to pick up?") <= 290) long_name += " more";
    const std::string asked = Pick_Up_Question(long_name);
    EXPECT_TRUE(asked == "Pick up " + long_name + "?" || asked == long_name);
    std::string huge(80, 'W');
    EXPECT_EQ(Pick_Up_Question(huge), huge);
}

}  // namespace
