#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "script/parse_script.h"
#include "script/screen_fade.h"
#include "script/script_reset.h"
#include "support/game_state.h"
#include "support/shown_frames.h"

namespace {

class ScreenFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Count_Shown_Frames();
    }
    void TearDown() override { Reset_Game_State(); }
    std::vector<float>& shown_ = Shown_Frames.faded;  // the value each frame showed
};

TEST_F(ScreenFadeTest, FramesFromEachStart) {
    struct Case {
        float start;
        const char* script;
        size_t frames;
        float end;
    } cases[] = {
        {0.0f, "screen_fade_out", 51, 1.0f}, {1.0f, "screen_fade_in", 51, 0.0f}, {0.5f, "screen_fade_out", 26, 1.0f},
        {0.5f, "screen_fade_in", 25, 0.0f},  {1.0f, "screen_fade_out", 1, 1.0f}, {0.0f, "screen_fade_in", 1, 0.0f},
    };
    for (const Case& c : cases) {
        Sys.ScreenFade = c.start;
        shown_.clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(shown_.size(), c.frames) << c.script << " from " << c.start;
        EXPECT_EQ(shown_.front(), c.start) << c.script;
        EXPECT_EQ(Sys.ScreenFade, c.end) << c.script;
    }
    // The last frame of a fade out from 0 shows the sum of fifty single-precision steps.
    Sys.ScreenFade = 0.0f;
    shown_.clear();
    Parse_Script("screen_fade_out", 0, 0, 1);
    EXPECT_EQ(shown_.back(), 0.9999996f);
    EXPECT_LT(shown_.back(), 1.0f);
}

// Without a view player (a program without the game) a fade shows nothing and steps all the same.
TEST_F(ScreenFadeTest, UnconnectedTheFadeStepsUnseen) {
    Set_View_Player(nullptr);
    Sys.ScreenFade = 0.5f;
    EXPECT_EQ(Run_Screen_Fade(SCREEN_FADE_STEP), 26);
    EXPECT_TRUE(shown_.empty());
    EXPECT_GE(Sys.ScreenFade, 1.0f);
}

TEST_F(ScreenFadeTest, ANewGameStartsClear) {
    Sys.ScreenFade = 1.0f;
    Reset_Script_Layer(TResetScope::Game);  // as clearing a game and a new game begin
    EXPECT_EQ(Sys.ScreenFade, 0.0f);
}

TEST_F(ScreenFadeTest, SoundNamesMustBePlainFileNames) {
    for (const char* script : {"sound (../secret)", "sound (a/b)"}) {
        Message_List.Clear();
        Parse_Script(std::string(script) + " msg (not run)", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << script;
    }
    Message_List.Clear();
    Parse_Script("sound (SFX_Portal.wav) sound sfx_portal msg (on)", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"on"});
}

}  // namespace
