// The view player: each moment a rule asks to be seen is played at once, as whole frames drawn
// and presented and a pause after, exactly as the rule once showed it itself.
#include "game/view_player.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/input_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "game/interface_wiring.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/timers.h"
#include "render/game_screen.h"
#include "support/game_state.h"
#include "support/virtual_clock.h"
#include "world/geometry.h"

namespace {

// What the frames did, in order: "d" a frame drawn, "p" one presented.
std::string g_steps;

int32_t Drawn() {
    g_steps += "d";
    return 0;
}
int32_t Presented() {
    g_steps += "p";
    return 0;
}

// The frames are counted in place of drawn and presented.
class ViewPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Count_Frames();
    }
    static void Count_Frames() {
        g_steps.clear();
        Set_Game_Screen_Drawer(&Drawn);
        TSystemHooks hooks;
        hooks.Xflip = &Presented;
        Set_System_Hooks(hooks);
    }
    // The one reset connects the game's hooks again.
    void TearDown() override { Reset_Game_State(); }

    // The steps and the milliseconds that one request of `moment` takes.
    static std::pair<std::string, int64_t> Request(TViewMoment moment) {
        g_steps.clear();
        const int64_t start = plat::MilliSecs();
        Request_View(moment);
        return {g_steps, plat::MilliSecs() - start};
    }

    VirtualClock clock_{1000};
};

std::string Frames(int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += "dp";
    return s;
}

TEST_F(ViewPlayer, EachMomentShowsItsFramesAndPauseWithAndWithoutAPlayer) {
    const struct {
        TViewMoment moment;
        int32_t frames;
        int64_t pause_ms;
        bool needs_player;
    } rows[] = {
        {TViewMoment::NEW_LIGHT, 1, 0, true},         {TViewMoment::SWING_BLOW, 1, 0, true},
        {TViewMoment::OBJECT_BLASTED, 1, 0, true},    {TViewMoment::BOMBLET_BURST, 1, 50, true},
        {TViewMoment::INCINERATOR_BURST, 1, 0, true}, {TViewMoment::SUPERNOVA_FLARE, 1, 0, false},
        {TViewMoment::SUPERNOVA_HIT, 1, 20, false},   {TViewMoment::REPAIR_POP, 30, 0, false},
        {TViewMoment::FADE_FRAME, 1, 0, false},       {TViewMoment::SCENE_FRAME, 1, 0, false},
    };
    // Unconnected, a request shows nothing and takes no time.
    Set_View_Player(nullptr);
    for (const auto& r : rows) EXPECT_EQ(Request(r.moment), std::make_pair(std::string(), int64_t(0)));

    // The game connects its view player with the rest of the interface.
    Connect_Interface();
    Count_Frames();
    for (const bool with_player : {true, false}) {
        if (with_player)
            Test_Player("Hero", 5050, 20);
        else
            Player.reset();
        for (const auto& r : rows) {
            const int32_t frames = with_player || !r.needs_player ? r.frames : 0;
            EXPECT_EQ(Request(r.moment), std::make_pair(Frames(frames), r.pause_ms))
                << int32_t(r.moment) << (with_player ? " with" : " without") << " a player";
        }
    }
    // A moment outside the table shows nothing.
    EXPECT_EQ(Request(TViewMoment(99)), std::make_pair(std::string(), int64_t(0)));
}

// The moments with pictures of their own: a story scene's frame presented as the scene drew it,
// and the disarming strip, whose turns draw the game under the strip (while a player stands in
// the zone), present and pause, and whose success holds the picture for more than 1.2 seconds,
// its burst at the trap's cell when no object is highlighted. Putting the strip up and taking it
// down show nothing.
TEST_F(ViewPlayer, ScenesAndTheDisarmingStripShowTheirOwnFrames) {
    Test_Player("Hero", 5050, 20);
    EXPECT_EQ(Request(TViewMoment::SCENE_FLIP), std::make_pair(std::string("p"), int64_t(0)));
    EXPECT_EQ(Request(TViewMoment::DISARM_BEGIN), std::make_pair(std::string(), int64_t(0)));
    EXPECT_EQ(Request(TViewMoment::DISARM_TURN), std::make_pair(std::string("dp"), int64_t(75)));
    EXPECT_EQ(Request(TViewMoment::DISARM_CLICK), std::make_pair(std::string("dp"), int64_t(150)));
    Player.reset();
    EXPECT_EQ(Request(TViewMoment::DISARM_TURN), std::make_pair(std::string("p"), int64_t(75)));

    // The held picture is timed by the clock, which moves one frame's time at each present.
    TSystemHooks hooks;
    hooks.Xflip = [] {
        g_steps += "p";
        plat::OnFramePresented();
        return 0;
    };
    Set_System_Hooks(hooks);
    HL_Tile = 0;
    g_steps.clear();
    const int64_t start = plat::MilliSecs();
    Request_View(TViewMoment::TRAP_DISARMED, 5050);
    EXPECT_GT(plat::MilliSecs() - start, 1200);
    EXPECT_LT(plat::MilliSecs() - start, 1250);
    EXPECT_EQ(HL_X, GetXPixelFromTile(5050));
    EXPECT_EQ(HL_Y, GetYPixelFromTile(5050));
    EXPECT_EQ(Request(TViewMoment::DISARM_END), std::make_pair(std::string(), int64_t(0)));
}

// A rule's input flush discards what is pending once the game has connected the platform's flush;
// unconnected it discards nothing.
TEST_F(ViewPlayer, InputFlushDiscardsPendingInputOnceConnected) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        Set_Input_Request_Players({});
        if (connected) Connect_Interface();
        plat::ResetInput();
        plat::FeedKey(65, true);
        plat::FeedButton(1, true);
        Request_Input_Flush();
        EXPECT_EQ(plat::KeyDown(65), !connected);
        EXPECT_EQ(plat::MouseDown(1), !connected);
    }
    plat::ResetInput();
}

}  // namespace
