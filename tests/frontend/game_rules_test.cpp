// The game-rules screen: its gauge, its rule rows, its controls, the reset's sound, and the closing
// fade that takes the editor's music with it.
#include "frontend/game_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/message_log.h"
#include "frontend/front_music.h"
#include "platform/audio.h"
#include "platform/pixmap.h"
#include "resources/tw_framework.h"
#include "support/front_screen.h"

namespace {

class GameRules : public FrontScreen {
protected:
    GameRules() : FrontScreen("game_rules") {}

    // How many times "2_stoneslide" was asked for while the sound folder lacks it.
    static int Slides() {
        int n = 0;
        for (const auto& line : Log_Lines()) n += line.find("2_stoneslide") != std::string::npos;
        return n;
    }
};

TEST(GameRulesGauge, GlidesAnEighthOfTheWayWithoutOvershooting) {
    EXPECT_FLOAT_EQ(Rules_Gauge_Step(0.0f, 2), 40.25f);
    for (int32_t rules = 0; rules <= 4; ++rules) {
        SCOPED_TRACE(rules);
        const float target = 512.0f - 95.0f * float(rules);
        for (float start : {0.0f, 700.0f}) {
            float gauge = start;
            for (int i = 0; i < 300; ++i) {
                const float next = Rules_Gauge_Step(gauge, rules);
                EXPECT_LE(std::abs(next - target), std::abs(gauge - target));
                gauge = next;
            }
            EXPECT_NEAR(gauge, target, 0.01f);
        }
    }
}

TEST(GameRulesRows, TheBandsExcludeTheirEdges) {
    const int32_t cases[][2] = {{200, 0}, {201, 1}, {247, 1}, {248, 0}, {249, 2}, {297, 2}, {298, 0},
                                {299, 3}, {349, 3}, {350, 0}, {372, 0}, {373, 4}, {424, 4}, {425, 0}};
    for (const auto& c : cases) EXPECT_EQ(Rules_Row_At(c[0]), c[1]) << c[0];
}

TEST_F(GameRules, RowsToggleResetRestoresAndTheArrowFadesOutIn134Frames) {
    SNDpath = (work_.path() / "silent").string() + "/";
    Start_Front_Music(MUSpath + "oqx_chared.wav", true);
    const std::shared_ptr<plat::Channel> music = Title_Channel;
    Sys.Rules = 0;
    Run_Frame_Script({{2, "move 10 320"},  // rule 3, far left
                      {3, "buttondown 1"},
                      {6, "buttonup 1"},  // held: toggles once
                      {8, "move 500 700"},
                      {9, "shot reset.png"},  // the reset button's green frame
                      {9, "buttondown 1"},    // three rules on: the reset slides the gauge
                      {10, "buttonup 1"},
                      {12, "buttondown 1"},  // the defaults already: no sound
                      {13, "buttonup 1"},
                      {15, "move 800 550"},
                      {19, "buttondown 1"},
                      {20, "buttonup 1"},
                      {40, "move 40 390"},  // rule 4 no longer answers while fading
                      {41, "buttondown 1"},
                      {42, "buttonup 1"}},
                     work_.path().string());
    const int64_t start = plat::FramesPresented();
    SetGameRules();
    // 20 frames of choosing, the press seen on the 20th, then 134 fading frames.
    EXPECT_EQ(plat::FramesPresented() - start, 20 + 134);
    EXPECT_EQ(Sys.Rules, 6);
    EXPECT_EQ(Slides(), 3);
    EXPECT_EQ(Pointer->Style, 0);
    EXPECT_EQ(Sys.TotalSecs, 0);
    EXPECT_EQ(Sys.ClickStart, Sys._60hz->Ticks());
    // The music fell by 0.0075 a frame to 0.005 and stopped on the 107th fading frame.
    EXPECT_FALSE(Title_Channel || Title_Track);
    EXPECT_NEAR(music->Volume(), 0.005f, 0.0001f);
    EXPECT_FALSE(music->Playing());

    auto shot = plat::LoadPixmapPNG((work_.path() / "reset.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->ReadPixel(500, 651) & 0xffffffu, 0x00ff00u);
    EXPECT_EQ(shot->ReadPixel(347, 700) & 0xffffffu, 0x00ff00u);
}

}  // namespace
