// The title screen: its fire and smoke particles, the crater's glow, the menu's bands, the fade of
// a new game's leaving, and the menu run on the sample world (credits, quit, new game).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/system.h"
#include "frontend/title.h"
#include "frontend/volcano.h"
#include "game/interface_wiring.h"
#include "game/load_game.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "support/frame_script.h"
#include "support/game_state.h"
#include "support/new_game_route.h"
#include "support/sample_world_screen.h"
#include "ui/pointer.h"

namespace {

// Steps of one particle alone in its list until the pass drops it; the step of its peak alpha and
// the peak, and its scale at its last step.
struct TLife {
    int32_t steps = 0, peak_step = 0;
    float peak = 0.0f, last_scale = 0.0f;
};
TLife Life_Of(int32_t kind) {
    std::vector<volcano> list(1);
    list[0].t = kind;
    list[0].s = 1.0f;
    TLife life;
    while (!list.empty() && life.steps < 100000) {
        life.last_scale = list[0].s + (list[0].t == VOLCANO_FIRE ? 0.0f : 0.001f);
        Volcano_Pass(list, TVolcanoPictures{});
        ++life.steps;
        if (!list.empty() && list[0].a > life.peak) {
            life.peak = list[0].a;
            life.peak_step = life.steps;
        }
    }
    return life;
}

TEST(Volcano, FireAndSmokeLiveTheirStepsInSinglePrecision) {
    const TLife fire = Life_Of(VOLCANO_FIRE);
    EXPECT_EQ(fire.peak_step, 10);
    EXPECT_GT(fire.peak, 1.0f);
    EXPECT_EQ(fire.steps, 258);

    const TLife smoke = Life_Of(VOLCANO_SMOKE);
    EXPECT_EQ(smoke.peak_step, 101);
    EXPECT_NEAR(smoke.peak, 1.0099994f, 1e-6f);
    EXPECT_EQ(smoke.steps, 1351);
    EXPECT_NEAR(smoke.last_scale, 2.351f, 1e-3f);

    // Any kind but fire is smoke.
    for (int32_t kind : {0, 3}) {
        const TLife other = Life_Of(kind);
        EXPECT_EQ(other.steps, smoke.steps) << kind;
        EXPECT_EQ(other.last_scale, smoke.last_scale) << kind;
    }
}

TEST(Volcano, OnlyAnAlphaBelowTheThresholdDropsAndTheOrderStays) {
    std::vector<volcano> list(3);
    list[0].t = VOLCANO_SMOKE;  // after one step exactly 0.01: stays
    list[1].t = VOLCANO_FIRE;
    list[1].f = 1;
    list[1].a = 0.012f;  // fading out below 0.01: goes
    list[2].t = VOLCANO_FIRE;
    list[2].x = 5.0f;
    list[2].xs = 1.0f;
    list[2].ys = 2.0f;
    list[2].rs = -2.0f;
    Volcano_Pass(list, TVolcanoPictures{});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].a, VOLCANO_GONE_ALPHA);
    EXPECT_EQ(list[1].x, 6.0f);
    EXPECT_EQ(list[1].y, -2.0f);
    EXPECT_EQ(list[1].r, -2.0f);
}

TEST(TitleFlare, SinksFrom08ToAbout0295In101FramesThenStays) {
    float flare = 0.8f;
    int32_t frames = 0;
    while (Title_Flare_Sink(flare) != flare) {
        flare = Title_Flare_Sink(flare);
        ++frames;
    }
    EXPECT_EQ(frames, 101);
    EXPECT_NEAR(flare, 0.295f, 1e-5f);
}

TEST(TitleMenu, Bands) {
    struct TPoint {
        int32_t x, y, code;
    };
    const TPoint points[] = {
        {50, 380, MENU_NONE},     {500, 380, MENU_NONE},      {51, 380, MENU_NEW_GAME},    {499, 356, MENU_NEW_GAME},
        {300, 355, MENU_NONE},    {300, 401, MENU_NEW_GAME},  {300, 402, MENU_NONE},       {300, 403, MENU_NONE},
        {300, 405, MENU_NONE},    {300, 406, MENU_LOAD_GAME}, {300, 451, MENU_LOAD_GAME},  {300, 456, MENU_CREDITS},
        {300, 501, MENU_CREDITS}, {300, 504, MENU_NONE},      {300, 506, MENU_QUIT},       {300, 551, MENU_QUIT},
        {300, 552, MENU_NONE},    {0, 721, MENU_INFO_LINE},   {1023, 739, MENU_INFO_LINE}, {300, 720, MENU_NONE},
        {300, 740, MENU_NONE},
    };
    for (const TPoint& p : points) EXPECT_EQ(Menu_Hover(p.x, p.y, 0), p.code) << p.x << ", " << p.y;
    // While the credits are shown nothing lies under the pointer.
    EXPECT_EQ(Menu_Hover(300, 530, 1), MENU_NONE);
    EXPECT_EQ(Menu_Hover(300, 730, 1), MENU_NONE);
}

// The title music on a channel that plays on the silent driver's clock, which stands still here.
class TitleMusic : public testing::Test {
protected:
    void SetUp() override {
        plat::SetAudioClock([] { return int64_t(0); });
        plat::SetAudioDriver("Null");
        Title_Track = plat::LoadSound(std::string(QUENDRITH_FILES_DIR) + "/sound/quendrith_title_sound.wav", false);
        ASSERT_TRUE(Title_Track);
        Title_Channel = plat::AllocChannel();
        plat::CueSound(Title_Track, Title_Channel);
        Title_Channel->SetVolume(0.8f);
        Title_Channel->Resume();
    }
    void TearDown() override {
        Reset_Front_Music_Globals();
        plat::ShutdownAudio();
        plat::SetAudioClock({});
    }
};

TEST_F(TitleMusic, LeavingPassesFadeTheLabelStopTheMusicAndOpenTheEditor) {
    TMenuLeaving leaving;
    auto channel = Title_Channel;
    int32_t label_fades = 0, music_stops = 0, editor = 0;
    for (int32_t pass = 1; pass <= 300 && editor == 0; ++pass) {
        Menu_Leaving_Step(leaving);
        if (pass == 1) {
            EXPECT_FLOAT_EQ(channel->Volume(), 0.895f);
        }
        if (label_fades == 0 && leaving.entry_alpha < 1.0f) label_fades = pass;
        if (music_stops == 0 && !Title_Channel) music_stops = pass;
        if (leaving.state == MENU_EDITOR) editor = pass;
    }
    EXPECT_EQ(label_fades, 141);
    EXPECT_EQ(music_stops, 181);
    EXPECT_EQ(editor, 217);
    EXPECT_FALSE(Title_Track);
    EXPECT_FALSE(channel->Playing());
    EXPECT_NEAR(leaving.black_alpha, 1.085f, 1e-3f);
    EXPECT_NEAR(leaving.entry_scale, 1.108f, 1e-3f);
}

TEST_F(TitleMusic, MusicThatEndedByItselfIsStillReleasedOnPass181) {
    Title_Channel->Stop();
    TMenuLeaving leaving;
    for (int32_t pass = 1; pass <= 180; ++pass) Menu_Leaving_Step(leaving);
    EXPECT_TRUE(Title_Channel);
    Menu_Leaving_Step(leaving);
    EXPECT_FALSE(Title_Channel);
}

TEST_F(TitleMusic, TheLoadExitFadesTheMusicIn81StepsOfTwentyMilliseconds) {
    plat::UseVirtualClock(0);
    const int32_t start = plat::MilliSecs();
    auto channel = Title_Channel;
    Fade_Out_Title_Music();
    EXPECT_EQ(plat::MilliSecs() - start, 81 * 20);
    EXPECT_FALSE(channel->Playing());
    EXPECT_FALSE(Title_Channel);
    EXPECT_FALSE(Title_Track);
    plat::UseRealClock();
}

// The main menu run on the sample world, headless, on the virtual clock, its input scripted.
class TitleScreen : public SampleWorldScreen {
protected:
    TitleScreen() : SampleWorldScreen("quendrith_title") {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SampleWorldScreen::SetUp());
        Connect_Interface();
        new_games_ = 0;
        TFrontEndHooks hooks;
        hooks.init_new_game = [] {
            ++new_games_;
            InGame = 1;
            return int32_t(0);
        };
        hooks.load_game = &Load_Game;
        Set_Front_End_Hooks(hooks);
    }
    void TearDown() override {
        Connect_Interface();
        SampleWorldScreen::TearDown();
    }
    static void Click(TFrameScript& s, int frame, int x, int y, int button = 1) {
        s.push_back({frame, "move " + std::to_string(x) + " " + std::to_string(y)});
        s.push_back({frame, "buttondown " + std::to_string(button)});
        s.push_back({frame + 1, "buttonup " + std::to_string(button)});
    }

    static inline int32_t new_games_ = 0;
};

TEST_F(TitleScreen, CreditsCloseOnAnyClickOrKeyAndHideTheQuitEntry) {
    // Entered from a game whose heartbeat still beats: the title pauses it.
    plat::SetAudioClock([] { return int64_t(0); });
    plat::SetAudioDriver("Null");
    Sound.Heartbeat = plat::LoadSound(SNDpath + "heart.wav", true);
    Sound.Heartbeat_Channel = plat::PlaySound(Sound.Heartbeat);
    ASSERT_TRUE(Sound.Heartbeat_Channel->Playing());
    TFrameScript s;
    Click(s, 2, 300, 480);        // Credits
    Click(s, 30, 300, 530);       // Quit while the credits show: closes them
    Click(s, 40, 300, 480);       // Credits again
    s.push_back({60, "type x"});  // a key closes them
    Click(s, 70, 300, 480);       // Credits
    Click(s, 90, 800, 100, 2);    // a right click closes them
    Click(s, 100, 300, 530);      // Quit
    Run_Frame_Script(s, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_THROW(Main_Menu(), TQuitProgram);
    // The Quit click acts in the 101st frame, before it is presented.
    EXPECT_EQ(plat::FramesPresented() - start, 100);
    EXPECT_EQ(new_games_, 0);
    EXPECT_EQ(InGame, 0);
    EXPECT_TRUE(CheckBit(Sys.GUI_Mode, GUI_MODE_TITLE));
    EXPECT_FALSE(Sound.Heartbeat_Channel->Playing());
    EXPECT_TRUE(Sound.Heartbeat_Channel->Paused());
    Sound.Heartbeat_Channel->Stop();
    plat::ShutdownAudio();
    plat::SetAudioClock({});
}

TEST_F(TitleScreen, NewGameLeavesThroughTheEditorRulesAndPrologueAndStartsOneGame) {
    InGame = 1;
    TFrameScript s;
    Click(s, 3, NEW_GAME_X, NEW_GAME_Y);
    Click(s, 5, NEW_GAME_X, NEW_GAME_Y);  // a second press during the fade does nothing
    // The editor (after the fade's 217 passes): F1, the premade fighter; the rules' continue
    // arrow; Escape on the prologue's card.
    s.push_back({3 + ROUTE_PREMADE_KEY, "keydown 112"});
    s.push_back({3 + ROUTE_PREMADE_KEY + 2, "keyup 112"});
    Click(s, 3 + ROUTE_RULES_ARROW, RULES_ARROW_X, RULES_ARROW_Y);
    s.push_back({3 + ROUTE_PROLOGUE_ESCAPE, "keydown 27"});
    s.push_back({3 + ROUTE_PROLOGUE_ESCAPE + 1, "keyup 27"});
    Run_Frame_Script(s, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Main_Menu(), 0);
    // The menu's last frame comes after the fade's 217 passes; the new game's screens follow.
    EXPECT_GT(plat::FramesPresented() - start, 4 + 217);
    EXPECT_EQ(new_games_, 1);
    EXPECT_EQ(InGame, 1);
    EXPECT_FALSE(CheckBit(Sys.GUI_Mode, GUI_MODE_TITLE));
    EXPECT_FALSE(Title_Channel);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Player->Name, "Aldric");
}

}  // namespace
