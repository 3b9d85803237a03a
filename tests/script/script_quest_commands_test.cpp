/*
 * Tests the quest, quest_step and quest_info keywords against Sys.Quest, the array of quest
 * values. SetUp names quest 20 "The Lost Ring" and gives it 75 experience, so the journal and
 * reward lines can be checked. Each case sets every quest to 0 except quest 20, runs one script,
 * then compares the value, the log and the player's experience.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/quest_texts.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "script/parse_script.h"
#include "support/frame_script.h"
#include "support/game_state.h"

namespace {

class ScriptQuestCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 20).Current_Level = 30;
        Quest_NA[20] = "The Lost Ring";
        Quest_XP[20] = 75;
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(ScriptQuestCommandsTest, QuestActsByTheValueAlone) {
    const std::string complete = "[Quest Complete] : 'The Lost Ring'";
    struct Case {
        int32_t before;
        const char* script;
        int32_t after;
        std::vector<std::string> lines;
        int32_t xp;
    } cases[] = {
        {0, "quest 20 1", 1, {"The quest The Lost Ring has been added To your journal."}, 0},
        {3, "quest 20 1", 3, {}, 0},
        {9, "quest 20 9", 9, {}, 0},
        {10, "quest 20 9", 10, {}, 0},
        {0, "quest 20 9", 10, {"+37 experience points.", "Your actions have gained you experience!"}, 37},
        {-2, "quest 20 9", 9, {complete, "+75 experience points."}, 75},
        {9, "quest 20 5", 5, {}, 0},
        {4, "quest 20 0", 0, {}, 0},
        {0, "quest 20 -1", -1, {}, 0},
        {9, "quest 20 -2", 9, {}, 0},
        {10, "quest 20 -3", -3, {"A quest has been updated."}, 0},
        {1, "quest 20 -4", -4, {}, 0},
        {9, "quest_step 20", 10, {}, 0},
        {-1, "quest_step 20", 0, {}, 0},
        {0, "quest_step 20", 1, {}, 0},
    };
    // Value 1 starts only a quest at 0, and 9 neither lowers 10 nor rewrites 9. From 0, value 9
    // sets 10 and grants 37, which is 75 halved and rounded down; from -2 it completes the quest
    // at 9 for the full 75. Other values, negative ones included, are stored silently, except that
    // -2 over 9 is ignored and -3 over 10 is logged as an update. quest_step adds one.
    for (const Case& c : cases) {
        // Reset in each case, so that nothing set by an earlier case carries into the next.
        Sys.Quest.fill(0);
        Sys.Quest[20] = c.before;
        Player->Current_XP = 0;
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Sys.Quest[20], c.after) << c.script << " from " << c.before;
        EXPECT_EQ(Log_Lines(), c.lines) << c.script << " from " << c.before;
        EXPECT_EQ(Player->Current_XP, c.xp) << c.script << " from " << c.before;
    }
    // A story flag starts silently: no journal flag.
    Sys.Quest.fill(0);
    Message_List.Clear();
    Parse_Script("quest 150 1", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(Sys.Quest[104], 0);  // no new-entry flag for a story flag
}

TEST_F(ScriptQuestCommandsTest, QuestInfoListsOneToTwoHundredFifty) {
    Sys.Quest[3] = 2;
    Sys.Quest[104] = 1;
    Sys.Quest[251] = 7;
    Sys.Quest[250] = -1;
    // The score screen of "rank" stays until Escape, held here from its first frame on.
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    // Escape (key code 27) on frame 1 dismisses the score screen, so Parse_Script can return.
    Run_Frame_Script({{1, "keydown 27"}});
    Parse_Script("quest_info rank msg (after)", 0, 0, 1);
    // Scripted input, the input state, the clock and the graphics are undone before the checks, so
    // the platform is back in its plain state.
    plat::EndScriptedRun();
    plat::ResetInput();
    plat::UseRealClock();
    plat::CloseGraphics();
    // Only nonzero values from 1 to 250 are listed, in order; quest 251 is set but left out.
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"Quest #3 = 2", "Quest #104 = 1", "Quest #250 = -1", "after"}));
    // Quest numbers 301, -1 and -5 are refused and end the run, so "(not run)" never appears.
    for (const char* script : {"quest 301 1", "quest_step -1", "quest -5 0"}) {
        Message_List.Clear();
        Parse_Script(std::string(script) + " msg (not run)", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << script;
    }
}

}  // namespace
