// What the replay benchmark watches: the spans of zone loads, saves and loads (each ended however
// its function is left), the watchers of the present, and the scripted run's renderer; the
// program's reset lets go of all three. Its replay, a script given as text, plays the intro as
// the play-through was made (QUENDRITH_INTRO).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/work_probe.h"
#include "game/game_reset.h"
#include "game/load_game.h"
#include "game/zone_loading.h"
#include "platform/scripted_run.h"
#include "platform/window.h"
#include "save/save_game.h"
#include "save/save_slots.h"
#include "support/sample_game.h"
#include "ui/message_box.h"

namespace {

// The work spans reported, "+kind name" as one begins and "-kind name" as it ends.
std::vector<std::string> g_spans;

void Note(TWorkSpan span, bool begins, const std::string& name) {
    const char* kinds[] = {"launcher", "title", "zone", "save", "load"};
    g_spans.push_back(std::string(begins ? "+" : "-") + kinds[int(span)] + " " + name);
}

class WorkProbe : public SampleGame {
protected:
    WorkProbe() : SampleGame("quendrith_work_probe") {}
    void SetUp() override {
        SampleGame::SetUp();
        // A saved-games folder the game has used: a load may empty its "tmp".
        std::ofstream(work_.path() / SAVE_FOLDER_MARK) << "mark";
        g_spans.clear();
        Set_Work_Probe(Note);
    }
};

TEST_F(WorkProbe, ZoneLoadsSavesAndLoadsAreSpansEndedOnEveryWayOut) {
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    // A zone that does not exist leaves early; its span ends all the same.
    Load_Zone("no_such_zone", 0, ZONE_IN_PLACE);
    EXPECT_EQ(g_spans,
              (std::vector<std::string>{"+zone 5050", "-zone 5050", "+zone no_such_zone", "-zone no_such_zone"}));

    g_spans.clear();
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    ASSERT_TRUE(Save_Into_Slot(3, "Probe"));
    ASSERT_EQ(Load_Slot(3), 1);
    // The load enters the saved zone inside its own span.
    EXPECT_EQ(g_spans, (std::vector<std::string>{"+save Probe", "-save Probe", "+load 3", "+zone 5050", "-zone 5050",
                                                 "-load 3"}));
}

TEST_F(WorkProbe, PresentWatchersRunAroundEveryPresentUntilTheProgramsReset) {
    std::vector<std::string> order;
    static std::vector<std::string>* seen = nullptr;
    seen = &order;
    plat::SetPresentWatch([] { seen->push_back("before " + std::to_string(plat::FramesPresented())); },
                          [] { seen->push_back("after " + std::to_string(plat::FramesPresented())); });
    const int64_t frame = plat::FramesPresented();
    plat::Flip(false);
    plat::Flip(false);
    EXPECT_EQ(order,
              (std::vector<std::string>{"before " + std::to_string(frame), "after " + std::to_string(frame + 1),
                                        "before " + std::to_string(frame + 1), "after " + std::to_string(frame + 2)}));

    Reset_Game(TResetScope::Program);
    order.clear();
    g_spans.clear();
    plat::OpenHeadless(64, 64);
    plat::Flip(false);
    Load_Zone("no_such_zone", 0, ZONE_IN_PLACE);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(g_spans.empty());
}

TEST_F(WorkProbe, AScriptedRunOpensTheRendererSetForIt) {
    std::string error;
    ASSERT_TRUE(plat::StartScriptText("0 move 1 1\n", ".", error)) << error;
    plat::SetScriptedRenderer("no_such_renderer");
    EXPECT_FALSE(plat::OpenGraphics(64, 64, false, 32, 60, "probe"));
    EXPECT_NE(plat::GraphicsError().find("no_such_renderer"), std::string::npos) << plat::GraphicsError();
    // The program's reset puts the software renderer back.
    Reset_Game(TResetScope::Program);
    ASSERT_TRUE(plat::OpenGraphics(64, 64, false, 32, 60, "probe")) << plat::GraphicsError();
    EXPECT_EQ(plat::GraphicsRenderer(), "software");
}

TEST_F(WorkProbe, AScriptGivenAsTextPlaysTheIntroWhenItsSettingAsks) {
    std::string error;
    for (const char* intro : {"1", "0"}) {
        ::setenv("QUENDRITH_INTRO", intro, 1);
        ASSERT_TRUE(plat::StartScriptText("0 move 1 1\n", ".", error)) << error;
        EXPECT_EQ(plat::ScriptedRunSkipsIntro(), std::string(intro) != "1") << intro;
        plat::EndScriptedRun();
    }
    ::unsetenv("QUENDRITH_INTRO");
}

}  // namespace
