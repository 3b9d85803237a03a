// The playing tips: the cycle of 21 texts that runs on across leaving and games, and how the box
// is left.
#include "script/display_tip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/system.h"
#include "support/game_state.h"
#include "ui/message_box.h"

namespace {

class PlayingTips : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Sys.TipCount = 0;
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            shown_.push_back(Tip_Number(text));
            EXPECT_EQ(b1, "Next Tip");
            EXPECT_EQ(b2, "Exit");
            // An empty queue answers 2 ("Exit"), so a tip loop always ends even when a test queues
            // too few answers.
            const int32_t a = answers_.empty() ? 2 : answers_.front();
            if (!answers_.empty()) answers_.erase(answers_.begin());
            return a;
        });
    }
    void TearDown() override {
        Sys.TipCount = 0;
        Reset_Game_State();
    }
    // This is a linear search over tips 1..TIP_COUNT. It returns 0 for text that matches no tip,
    // so an unexpected box shows up in shown_ as 0 instead of failing here.
    static int32_t Tip_Number(const std::string& text) {
        for (int32_t n = 1; n <= TIP_COUNT; ++n)
            if (Tip_Text(n) == text) return n;
        return 0;
    }

    std::vector<int32_t> answers_;
    std::vector<int32_t> shown_;
};

// Sys.TipCount holds the number of the last tip shown, and Display_Tip starts at the one after it.
// Trace: from 0, tips 1 to 5 are shown, and "Exit" on 5 leaves the count at 5. The next call shows
// 6, and the count becomes 6.
TEST_F(PlayingTips, TheCycleRunsOnAcrossLeavingAndWraps) {
    // First F4: tip 1; "Next Tip" four times, then "Exit" on tip 5; the next F4 shows tip 6.
    answers_ = {1, 1, 1, 1, 2};
    Display_Tip();
    EXPECT_EQ(shown_, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    answers_ = {0};  // Escape leaves like "Exit"
    Display_Tip();
    EXPECT_EQ(shown_.back(), 6);
    EXPECT_EQ(Sys.TipCount, 6);
    // After tip 21, however it was left, comes tip 1.
    Sys.TipCount = 20;
    answers_ = {1, 1, 2};
    Display_Tip();
    EXPECT_EQ(std::vector<int32_t>(shown_.end() - 3, shown_.end()), (std::vector<int32_t>{21, 1, 2}));
    // The wrap also holds when the cycle was left on tip 21: the next call starts at 1.
    Sys.TipCount = 21;
    answers_ = {0};
    Display_Tip();
    EXPECT_EQ(shown_.back(), 1);
}

TEST_F(PlayingTips, EveryTipHasItsHeadingAndNumbersOutsideHaveNone) {
    // Calling rfind with position 0 is a starts-with test, so each of the 21 texts must begin with
    // the heading.
    for (int32_t n = 1; n <= TIP_COUNT; ++n) EXPECT_EQ(Tip_Text(n).rfind("*Helpful *playing *tip: |", 0), 0u) << n;
    EXPECT_EQ(Tip_Text(5),
              "*Helpful *playing *tip: |Click on the Automap window to see the locations you can Quick Travel to. To "
              "activate each location, you must travel there and &touch the local marker for that area. After that, "
              "you can Quick Travel back so long as you are not in a dungeon or with enemies nearby.");
    EXPECT_EQ(Tip_Text(21),
              "*Helpful *playing *tip: |Water skins can be refilled at most wells and fountains. Just "
              "click on the well and all water skins in your inventory will be filled automatically.");
    // Numbers outside 1..21 give an empty text, not a neighbouring tip.
    EXPECT_TRUE(Tip_Text(0).empty());
    EXPECT_TRUE(Tip_Text(22).empty());
}

}  // namespace
