// The slideshows on the virtual clock: the intro's timeline with its strict marks, skipping it with
// left shift, a key or a button ending it with the music faded out, and the end of its timeline
// handing the music on to the title screen; the end sequence's steps by key and click; the
// epilogue's fades, sky pan and way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "frontend/front_music.h"
#include "frontend/intro.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "render/swirl_sparks.h"
#include "script/epilogue.h"
#include "script/story_events.h"
#include "support/front_screen.h"
#include "ui/pointer.h"
#include "world/effects.h"

namespace {

// Frames of steps, at a fixed time, until `done` holds.
int32_t Frames_Until(TIntroLayers& l, int32_t t, const std::function<bool()>& done) {
    int32_t frames = 0;
    while (!done() && frames < 1000) {
        Intro_Step(l, t);
        ++frames;
    }
    return frames;
}

TEST(Slideshows, TheIntroTimelineFadesInItsWindowsWithStrictBounds) {
    // On a mark nothing that the mark guards changes, while the first painting drifts on.
    struct Mark {
        int32_t t;
        std::vector<float TIntroLayers::*> still;
    };
    const Mark marks[] = {
        {4700, {&TIntroLayers::logo_alpha}},
        {10000, {&TIntroLayers::logo_alpha}},
        {12000, {&TIntroLayers::title_alpha, &TIntroLayers::painting1_alpha}},
        {17000, {&TIntroLayers::title_alpha, &TIntroLayers::credits_alpha}},
        {21500, {&TIntroLayers::painting1_alpha, &TIntroLayers::painting2_alpha, &TIntroLayers::painting2_scale}},
        {30500, {&TIntroLayers::painting2_alpha, &TIntroLayers::painting3_alpha, &TIntroLayers::painting3_x}},
        {39000, {&TIntroLayers::painting3_alpha, &TIntroLayers::painting3_x}},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.t);
        TIntroLayers l;
        l.logo_alpha = l.title_alpha = l.painting1_alpha = l.painting2_alpha = l.painting3_alpha = 0.5f;
        l.credits_alpha = 0.5f;
        const TIntroLayers before = l;
        Intro_Step(l, m.t);
        EXPECT_EQ(l.painting1_x, before.painting1_x - 0.25f);
        for (const auto field : m.still) EXPECT_EQ(l.*field, before.*field);
    }
    TIntroLayers l;
    EXPECT_EQ(Frames_Until(l, 5000, [&] { return l.logo_alpha >= 1.0f; }), 25);
    EXPECT_GT(l.logo_alpha, 1.0f);
    EXPECT_EQ(Frames_Until(l, 11000, [&] { return !(l.logo_alpha > 0.0f); }), 101);
    EXPECT_EQ(Frames_Until(l, 13000, [&] { return l.title_alpha >= 1.0f; }), 51);
    EXPECT_FLOAT_EQ(l.title_alpha, 1.02f);
    EXPECT_EQ(Frames_Until(l, 18000, [&] { return !(l.title_alpha > 0.0f); }), 69);
    // The credits keep growing past 1 while the title logo fades, and vanish at once after 39 s.
    EXPECT_GT(l.credits_alpha, 1.0f);
    Intro_Step(l, 39001);
    EXPECT_EQ(l.credits_alpha, 0.0f);
    // The third painting drifts only in its own window and while it fades out.
    TIntroLayers drift;
    Intro_Step(drift, 30000);
    EXPECT_EQ(drift.painting3_x, 0.0f);
    Intro_Step(drift, 31000);
    EXPECT_FLOAT_EQ(drift.painting3_x, 0.3f);
}

class IntroRun : public FrontScreen {
protected:
    IntroRun() : FrontScreen("intro") {}
    // Frames presented by the intro with this script.
    int64_t Run(const TFrameScript& script) {
        Run_Frame_Script(script, work_.path().string());
        const int64_t start = plat::FramesPresented();
        start_ms_ = plat::MilliSecs();
        Intro();
        return plat::FramesPresented() - start;
    }
    int32_t start_ms_ = 0;
};

TEST_F(IntroRun, LeftShiftSkipsItWithoutTouchingTheMusic) {
    Run_Frame_Script({{0, "keydown 160"}}, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Intro(), 0);
    EXPECT_EQ(plat::FramesPresented(), start);
    EXPECT_EQ(Title_Track, nullptr);
    EXPECT_EQ(Title_Channel, nullptr);
}

TEST_F(IntroRun, AKeyEndsItAndFadesTheMusicOut) {
    const int64_t frames = Run({{2, "shot first.png"}, {3, "type a"}});
    EXPECT_EQ(frames, 3 + 2);  // three frames, then the two black presents
    EXPECT_EQ(Title_Channel, nullptr);
    EXPECT_EQ(Title_Track, nullptr);
    // The fade: 81 pauses of 20 ms after the last frame.
    EXPECT_GE(plat::MilliSecs() - start_ms_, 81 * 20);
    auto shot = plat::LoadPixmapPNG((work_.path() / "first.png").string());
    ASSERT_TRUE(shot);
    // The frame's border is drawn at the top and, mirrored, at the bottom; the middle is black.
    EXPECT_NE(shot->ReadPixel(512, 5) & 0xffffffu, 0u);
    EXPECT_NE(shot->ReadPixel(512, 762) & 0xffffffu, 0u);
    EXPECT_EQ(shot->ReadPixel(512, 384) & 0xffffffu, 0u);
}

TEST_F(IntroRun, AButtonHeldFromBeforeTheStartDoesNotEndItButAPressDoes) {
    EXPECT_EQ(Run({{0, "buttondown 1"}, {5, "buttonup 1"}, {8, "buttondown 2"}}), 8 + 2);
    EXPECT_EQ(Title_Channel, nullptr);
}

TEST_F(IntroRun, TheEndOfTheTimelineLeavesTheMusicPlayingEvenWithAKeyInTheLastFrame) {
    // Each "message" line moves the virtual clock on by a second.
    plat::SetMessageWriter([](const std::string&) { plat::Delay(1000); });
    TFrameScript script;
    for (int f = 2; f < 42; ++f) script.push_back({f, "message later"});
    // Frame 41 begins at 39.67 s, frame 42 at 40.68 s: the key typed as 42 is presented is read in
    // the frame that ends the timeline.
    script.push_back({42, "type x"});
    const int64_t frames = Run(script);
    plat::SetMessageWriter(nullptr);
    EXPECT_EQ(frames, 42 + 2);
    EXPECT_NE(Title_Channel, nullptr);
    EXPECT_NE(Title_Track, nullptr);
    Stop_Front_Music();
}

}  // namespace

class EndSequenceRun : public FrontScreen {
protected:
    EndSequenceRun() : FrontScreen("end_sequence") {}
    void SetUp() override {
        FrontScreen::SetUp();
        Player = std::make_shared<TEntity>();
        Player->Sex = 1;
        Player->Portrait = 5;
        Sys.ScreenFade = 0.0f;
        ViewingGlassFX = 1;
    }
    int64_t Run(const TFrameScript& script) {
        Run_Frame_Script(script, work_.path().string());
        const int64_t start = plat::FramesPresented();
        EXPECT_EQ(Special_Event(20, 0), 0);
        return plat::FramesPresented() - start;
    }
};

TEST_F(EndSequenceRun, EachKeyOrFreshClickStepsOneSlideAndTheEndClearsTheSwirl) {
    // Twelve characters typed at once step one slide a frame; a click held over three frames is
    // one step, and so is Escape.
    const int64_t frames = Run({{1, "type abcdefghijkl"},
                                {4, "shot slide4.png"},
                                {14, "buttondown 1"},
                                {17, "buttonup 1"},
                                {18, "shot slide14.png"},
                                {19, "type \\e"}});
    EXPECT_EQ(frames, 19);
    EXPECT_TRUE(TSparkElement::SparkList.IsEmpty());
    EXPECT_EQ(ViewingGlassFX, 0);
    EXPECT_EQ(Sys.ScreenFade, 1.0f);
    auto four = plat::LoadPixmapPNG((work_.path() / "slide4.png").string());
    auto last = plat::LoadPixmapPNG((work_.path() / "slide14.png").string());
    ASSERT_TRUE(four && last);
    // The portrait covers its window on the fourth slide: the stock portrait 5, not the slide.
    auto portrait = plat::LoadPixmapPNG(GFXpath + "port5.png");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(four->ReadPixel(262 + 32, 219 + 32) & 0xffffffu, portrait->ReadPixel(32, 32) & 0xffffffu);
    // Slides 800 x 600 lie centred on (512, 378): black beside them.
    EXPECT_EQ(four->ReadPixel(100, 378) & 0xffffffu, 0u);
    EXPECT_NE(four->ReadPixel(120, 378) & 0xffffffu, 0u);
    EXPECT_NE(last->ReadPixel(512, 300) & 0xffffffu, 0u);
}

// A key held through the last flush before the scene (Space held through the conversation that
// started it) steps no slide by its auto-repeat; a fresh press does.
TEST_F(EndSequenceRun, AKeyHeldFromBeforeStepsNothing) {
    plat::FeedKey(32, true);
    plat::FlushKeys();
    const int64_t frames =
        Run({{1, "type \\s\\s\\s"}, {5, "type \\s\\s"}, {8, "keyup 32"}, {9, "type abcdefghijklmn"}});
    EXPECT_EQ(frames, 22) << "the fourteen slides stepped by the letters only";
}

// Space held as the scene begins (held through the last blow, never flushed) steps nothing by its
// auto-repeat; a fresh press steps one slide, and held on after it steps no more; letters typed
// then step the rest, one a frame.
TEST_F(EndSequenceRun, AHeldKeyStepsOneSlidePerPress) {
    plat::FeedKey(32, true);
    const int64_t frames = Run({{1, "type \\s\\s\\s"},
                                {4, "keyup 32"},
                                {5, "keydown 32"},
                                {5, "type \\s"},
                                {6, "type \\s\\s"},
                                {8, "type \\s"},
                                {10, "keyup 32"},
                                {11, "type abcdefghijklm"}});
    EXPECT_EQ(frames, 23) << "Space stepped slide 1 alone, the letters the other thirteen";
}

TEST(Slideshows, TheEpilogueFadesStagesByKeyAndPansTheSkyFromTheFifth) {
    TEpilogue e;
    int32_t frames = 0;
    while (e.stage_alpha < 1.0f) Epilogue_After_Frame(e, 0), ++frames;
    EXPECT_EQ(frames, 101);
    EXPECT_FLOAT_EQ(e.stage_alpha, 1.0099994f);
    // A key fades the stage out; the phase steps on at 0 or below and the next fades in at once.
    Epilogue_After_Frame(e, 'k');
    EXPECT_EQ(e.target_alpha, 0.0f);
    frames = 1;
    while (e.phase == 0) Epilogue_After_Frame(e, 0), ++frames;
    EXPECT_EQ(frames, 102);
    EXPECT_EQ(e.target_alpha, 1.0f);
    EXPECT_GT(e.stage_alpha, 0.0f);
    EXPECT_LT(e.stage_alpha, 0.000001f);
    // A key while a stage fades in turns it round from where it stands; Escape ends the scene
    // without a fade; a key in the frame of a phase's step changes nothing.
    for (int k = 0; k < 30; ++k) Epilogue_After_Frame(e, 0);
    const float reached = e.stage_alpha;
    Epilogue_After_Frame(e, 'k');
    EXPECT_FLOAT_EQ(e.stage_alpha, reached - 0.01f);
    Epilogue_After_Frame(e, 27);
    EXPECT_EQ(e.key, 27);
    EXPECT_EQ(e.target_alpha, 0.0f);

    // The sky stands until the fifth caption, then eases in below a quarter pixel a frame and
    // reaches its top 2,896 frames later.
    TEpilogue pan;
    Epilogue_After_Frame(pan, 0);
    EXPECT_EQ(pan.sky_y, -732.0f);
    pan.phase = 4;
    float fastest = 0.0f;
    frames = 0;
    while (pan.sky_y < 0.0f) Epilogue_After_Frame(pan, 0), ++frames, fastest = std::max(fastest, pan.sky_speed);
    EXPECT_EQ(frames, 2896);
    EXPECT_LE(fastest, 0.255f);
    // The last phase ends the scene after its one frame.
    TEpilogue last;
    last.phase = EPILOGUE_END;
    Epilogue_After_Frame(last, 0);
    EXPECT_EQ(last.key, 27);
}

class EpilogueRun : public FrontScreen {
protected:
    EpilogueRun() : FrontScreen("epilogue") {}
};

// Escape held through the victory box (which flushed the keys as it opened) does not end the
// scene by its auto-repeat; a fresh press does.
TEST_F(EpilogueRun, AKeyHeldFromBeforeWaitsForAFreshPress) {
    plat::FeedKey(plat::KEY_ESCAPE, true);
    plat::FlushKeys();
    Run_Frame_Script({{2, "type \\e"}, {6, "type \\e"}, {10, "keyup 27"}, {12, "keydown 27"}}, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Special_Event(21, 0), 0);
    EXPECT_EQ(plat::FramesPresented() - start, 12) << "ended by the fresh press only";
}

// Space held as the scene begins, then pressed afresh and held: its press fades the first caption
// out, and its auto-repeat fades no further one, so the scene (which ends by itself after the
// credits, which the repeats reach within thirty frames) runs until Escape.
TEST_F(EpilogueRun, AHeldKeyStepsOneStagePerPress) {
    plat::FeedKey(32, true);
    TFrameScript script{{5, "type \\s"}, {8, "keyup 32"}, {10, "keydown 32"}, {10, "type \\s"}};
    for (int64_t f = 13; f <= 45; f += 3) script.push_back({f, "type \\s"});
    script.push_back({48, "keyup 32"});
    script.push_back({50, "type \\e"});
    Run_Frame_Script(script, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Special_Event(21, 0), 0);
    EXPECT_EQ(plat::FramesPresented() - start, 50) << "ended by Escape, not by the stages run out";
}

TEST_F(EpilogueRun, EscapeEndsTheSceneAndGivesTheSoundBack) {
    Sys.Quest[QUEST_FINAL_SIDE] = 2;
    Run_Frame_Script({{2, "shot epilogue.png"}, {3, "type \\e"}}, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Special_Event(21, 0), 0);
    EXPECT_EQ(plat::FramesPresented() - start, 3);
    EXPECT_EQ(Sys.KillSound, 0);
    EXPECT_EQ(Pointer->Style, 0);
    EXPECT_FALSE(smoke_list.IsEmpty()) << "the clouds stay";
    auto shot = plat::LoadPixmapPNG((work_.path() / "epilogue.png").string());
    ASSERT_TRUE(shot);
    // The dark bands above and below the picture area, and the sky between them.
    EXPECT_EQ(shot->ReadPixel(20, 140) & 0xffffffu, 0x010101u);
    EXPECT_EQ(shot->ReadPixel(20, 630) & 0xffffffu, 0x010101u);
    EXPECT_NE(shot->ReadPixel(20, 300) & 0xffffffu, 0x010101u);
}
