// The player's death on the sample game, headless on the virtual clock: the death screen's input
// from tick 121 and its fades, missing pictures and music, and the whole sequence from the cry to
// the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/sound_requests.h"
#include "game/death_sequence.h"
#include "game/player_input.h"
#include "game/stats_window_open.h"
#include "items/inventory_window.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "support/sample_game.h"
#include "ui/stats_window.h"
#include "world/zone_files.h"

namespace {

constexpr int kOneTickMs = 17;

class DeathSequenceTest : public SampleGame {
protected:
    DeathSequenceTest() : SampleGame("quendrith_death") {}
    void SetUp() override {
        SampleGame::SetUp();
        MUSpath = QUENDRITH_FILES_DIR "/music/";
    }

    // Starts the input, its frame numbers counted from 1, the first frame presented after this
    // call. Starting it restarts the virtual clock (and the 60 Hz timer with it); a moment then
    // passes, as frames of play pass before a death, so the screen's first frame is its tick 1.
    void Input(const TFrameScript& lines) {
        std::ostringstream text;
        for (const auto& [frame, command] : lines) text << frame << " " << command << "\n";
        std::string error;
        ASSERT_TRUE(plat::StartScriptText(text.str(), work_.path().string(), error)) << error;
        plat::Delay(kOneTickMs);
    }

    // Runs the death screen with the input, the key `held` (0 none) held since before the death;
    // returns the screen's state at its end.
    TDeathScreen Screen_With(const TFrameScript& input, int32_t held = 0) {
        Input(input);
        if (held != 0) plat::FeedKey(held, true);
        TDeathScreen screen = Begin_Death_Screen();
        Run_Death_Screen(screen);
        End_Death_Screen(screen);
        plat::ResetInput();
        return screen;
    }
};

// Input counts only from tick 121: a click released before it, or characters typed before it
// (each taken by a frame's present), are gone by then; a button held when it comes, or a
// character typed after it, ends the screen on the next frame. A key held when the hero dies
// (Space held to pass turns) is flushed as the screen opens, and what its auto-repeat goes on
// typing is no press: the screen waits until that key is pressed again, or another is. The game
// view under the veil is left out (no player): the input is the point.
TEST_F(DeathSequenceTest, InputEndsTheScreenOnlyFromTick121) {
    Player.reset();
    struct Case {
        const char* what;
        TFrameScript input;
        int32_t ends_at;
        int32_t held = 0;
    };
    const std::vector<Case> cases = {
        {"left button held", {{100, "buttondown 1"}}, 121},
        {"right button held", {{60, "buttondown 2"}}, 121},
        {"click before, key after", {{30, "buttondown 1"}, {32, "buttonup 1"}, {199, "type x"}}, 200},
        {"keys before, click after", {{10, "type abc"}, {118, "type d"}, {149, "buttondown 1"}}, 150},
        {"Space held, pressed again",
         {{130, "type \\s"}, {160, "type \\s"}, {250, "keyup 32"}, {280, "keydown 32"}, {280, "type \\s"}},
         281,
         KEY_SPACE},
        {"Space held, another key", {{130, "type \\s"}, {200, "keydown 13"}}, 201, KEY_SPACE},
    };
    for (const Case& c : cases) {
        const TDeathScreen screen = Screen_With(c.input, c.held);
        EXPECT_EQ(screen.Done, 1) << c.what;
        EXPECT_EQ(screen.Elapsed, c.ends_at) << c.what;
    }
}

// The fades tick by tick, over one screen left running: the veil shows from frame 51 and stops
// at 1.0 from frame 551; the death text fades in after tick 150 and is opaque from 484; the prompt
// fades in after tick 600; the starfield rises 0.2 a frame, without wrapping.
TEST_F(DeathSequenceTest, TheFadesFollowTheTimeline) {
    Player.reset();
    Input({});
    TDeathScreen s = Begin_Death_Screen();
    std::map<int32_t, TDeathScreen> at;
    while (s.Elapsed < 700) {
        Death_Screen_Frame(s);
        at[s.Elapsed] = s;
    }
    End_Death_Screen(s);
    ASSERT_EQ(at.size(), 700u);
    EXPECT_EQ(at.begin()->first, 1);
    EXPECT_LE(at[50].Veil, 0.0f);
    EXPECT_GT(at[51].Veil, 0.0f);
    EXPECT_LT(at[550].Veil, 1.0f);
    EXPECT_GE(at[551].Veil, 1.0f);
    EXPECT_EQ(at[700].Veil, at[551].Veil);
    EXPECT_EQ(at[150].Text_Alpha, 0.0f);
    EXPECT_NEAR(at[151].Text_Alpha, 0.003f, 1e-6f);
    EXPECT_LT(at[483].Text_Alpha, 1.0f);
    EXPECT_EQ(at[484].Text_Alpha, 1.0f);
    EXPECT_EQ(at[600].Prompt_Alpha, 0.0f);
    EXPECT_NEAR(at[700].Prompt_Alpha, 1.0f, 1e-4f);
    EXPECT_NEAR(at[700].Offset, -140.0f, 1e-2f);
    EXPECT_EQ(at[700].Done, 0);
}

// A starfield, death text or music that cannot be loaded is left out and the screen runs to its
// end; an axiom outside 1 to 6 has no death text.
TEST_F(DeathSequenceTest, MissingPicturesAndMusicAreLeftOut) {
    Player->Axiom = 6;
    TDeathScreen whole = Begin_Death_Screen();
    EXPECT_TRUE(whole.Starfield && whole.Death_Text && whole.Music && whole.Music_Channel);
    End_Death_Screen(whole);
    EXPECT_EQ(std::string(Death_Text_Picture(6)), "deathtext6.png");

    Player->Axiom = 7;
    TDeathScreen no_text = Begin_Death_Screen();
    EXPECT_TRUE(no_text.Starfield);
    EXPECT_FALSE(no_text.Death_Text);
    End_Death_Screen(no_text);

    Player->Axiom = 1;
    GFXpath = (work_.path() / "none" / "").string();
    MUSpath = GFXpath;
    const TDeathScreen bare = Screen_With({{125, "buttondown 1"}});
    EXPECT_FALSE(bare.Starfield || bare.Death_Text || bare.Music);
    EXPECT_EQ(bare.Elapsed, 126);
}

std::vector<std::string> g_sounds;
int32_t Record_Sound(const std::string& name) {
    g_sounds.push_back(name);
    return 0;
}

struct TTitleVisit {
    int32_t calls = 0;
    bool player = true;
    bool windows = true;
    std::string rand_sound;
};
TTitleVisit g_title;
int32_t Test_Title() {
    ++g_title.calls;
    g_title.player = Player != nullptr;
    g_title.windows = GUI_Stats != nullptr || (PInv && GUI_Inventory.gui != 0);
    g_title.rand_sound = Map_RandSound1 + Map_RandSound2;
    return 0;
}

// The cry by sex, the windows closed, the screen ended by a click, the game cleared, then the
// title once.
TEST_F(DeathSequenceTest, TheSequenceCriesClearsTheGameAndOpensTheTitle) {
    struct Case {
        int32_t sex;
        const char* cry;
    };
    for (const Case& c : {Case{1, "sfx_hurt3"}, Case{2, "sfx_hurt6"}}) {
        if (!Player) Start_Sample_Game();
        Player->Sex = c.sex;
        Player->Current_HP = 0;
        Create_Stats_Window();
        GUI_Inventory.gui = 1;
        Map_RandSound1 = "rand_owl";
        g_sounds.clear();
        g_title = {};
        TSoundRequestPlayers players;
        players.sfx = &Record_Sound;
        Set_Sound_Request_Players(players);
        Death_Title = &Test_Title;
        Input({{130, "buttondown 1"}, {132, "buttonup 1"}});
        EXPECT_EQ(Death_Sequence(), 0);
        plat::ResetInput();
        ASSERT_FALSE(g_sounds.empty());
        EXPECT_EQ(g_sounds.front(), c.cry) << "sex " << c.sex;
        EXPECT_EQ(g_title.calls, 1);
        EXPECT_FALSE(g_title.player);
        EXPECT_FALSE(g_title.windows);
        EXPECT_EQ(g_title.rand_sound, "");
    }
}

}  // namespace
