// The prologue on the virtual clock: its strict marks, ESC in the card, input in the scene, the end
// of the timeline, and the flush that keeps the ending press out of play.
#include "frontend/prologue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/entity.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "render/startup_assets.h"
#include "support/front_screen.h"

namespace {

class PrologueRun : public FrontScreen {
protected:
    PrologueRun() : FrontScreen("prologue") {}
    void SetUp() override {
        FrontScreen::SetUp();
        Player = std::make_shared<TEntity>();
        Player->Sex = 2;
        // The cut-scene writes its two lines in the font current on entry.
        plat::SetImageFont(GameFont);
    }
    // Frames the prologue presents with this script.
    int64_t Run(const TFrameScript& script) {
        Run_Frame_Script(script, work_.path().string());
        const int64_t start = plat::FramesPresented();
        Prologue();
        return plat::FramesPresented() - start;
    }
};

TEST(ProloguePages, ChangeAtStrictMarks) {
    const int32_t cases[][3] = {{0, -1, 0},     {1, 0, 560},     {5999, 0, 560},  {6000, -1, 0},
                                {6001, 1, 560}, {12000, -1, 0},  {30000, 4, 560}, {47999, 6, 560},
                                {48000, -1, 0}, {48001, 7, 575}, {104000, 7, 575}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        int32_t y = 0;
        EXPECT_EQ(Prologue_Page_At(c[0], &y), c[1]);
        if (c[1] >= 0) {
            EXPECT_EQ(y, c[2]);
        }
    }
}

TEST_F(PrologueRun, EscapeInTheCardShowsOnePassThenTwoBlackFrames) {
    // Five card frames; ESC is read on the sixth, which is not shown.
    EXPECT_EQ(Run({{5, "type \\e"}, {6, "shot pass.png"}, {7, "shot black.png"}}), 5 + 1 + 2);
    auto pass = plat::LoadPixmapPNG((work_.path() / "pass.png").string());
    auto black = plat::LoadPixmapPNG((work_.path() / "black.png").string());
    ASSERT_TRUE(pass && black);
    // The backdrop shows between the letterbox bars, which are black.
    EXPECT_NE(pass->ReadPixel(100, 400) & 0xffffffu, 0u);
    EXPECT_EQ(pass->ReadPixel(100, 100) & 0xffffffu, 0u);
    EXPECT_EQ(black->ReadPixel(100, 400) & 0xffffffu, 0u);
}

TEST_F(PrologueRun, AHeldButtonEndsTheSceneAndDoesNotReachPlay) {
    // A button held through the card (which reads none) ends the scene on its first pass.
    const int64_t frames = Run({{2, "buttondown 1"}});
    // The card runs its 6500 ms: 391 frames on the virtual clock; then one pass and two black.
    EXPECT_EQ(frames, 391 + 1 + 2);
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_EQ(plat::MouseHit(1), 0);
    EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(PrologueRun, AKeyHeldFromBeforeDoesNotEndTheScene) {
    // Enter held from the character editor: its auto-repeat in the scene is no press; a fresh
    // key is.
    plat::FeedKey(13, true);
    const int64_t frames = Run({{395, "type \\n"}, {398, "keyup 13"}, {410, "type x"}});
    EXPECT_EQ(frames, 410 + 1 + 2);
}

TEST_F(PrologueRun, WithoutInputTheSceneEndsAfter105Seconds) {
    // Each "message" line moves the virtual clock on by a second, so that the timeline's 105
    // seconds pass in a few hundred frames.
    plat::SetMessageWriter([](const std::string&) { plat::Delay(1000); });
    TFrameScript script;
    for (int f = 400; f < 500; ++f) script.push_back({f, "message later"});
    script.push_back({505, "shot page.png"});
    const int64_t frames = Run(script);
    plat::SetMessageWriter(nullptr);
    // 391 card frames; 302 passes, the last the first past 105000 ms of the scene (which reached
    // 101.8 s with the script's hundred seconds at frame 500); then two black frames.
    EXPECT_EQ(frames, 391 + 302 + 2);
    auto page = plat::LoadPixmapPNG((work_.path() / "page.png").string());
    ASSERT_TRUE(page);
    // The still second scene, the last page under it, the prompt above.
    auto lit = [&](int x0, int y0, int x1, int y1, uint32_t level) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((page->ReadPixel(x, y) & 0xffu) > level) return true;
        return false;
    };
    EXPECT_TRUE(lit(0, 578, 1024, 670, 200));
    EXPECT_TRUE(lit(300, 90, 720, 110, 200));
    EXPECT_FALSE(lit(0, 0, 1024, 88, 0));
    EXPECT_TRUE(lit(100, 200, 900, 560, 40));
}

}  // namespace
