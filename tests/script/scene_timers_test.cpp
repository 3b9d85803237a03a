// The story's scene timers as the turn's upkeep runs them, once a pass: a timer that runs out
// starts its scene in the same pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/system.h"
#include "script/story_events.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "support/turn_fixture.h"
#include "turn/stage.h"
#include "ui/message_box.h"

namespace {

class SceneTimersTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Use_Scene_Timers(&Run_Scene_Timers);
    }
};

// The upkeep's last step is one pass of the story's scene timers: a timer that runs out starts
// its scene (here 281, the second wave, made from the sample world's creature table, its box
// answered at once) in the same pass; a timer with no scene (284) just stops.
TEST_F(SceneTimersTest, StoryTimersCountDownOncePerPass) {
    TempFolder dir("upkeep_story_timers");
    SampleWorldFolders folders;
    folders.Use(dir.path());
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    Watch_Story_Events(true);
    Sys.Quest[281] = 2;
    Sys.Quest[283] = -3;
    Sys.Quest[284] = 1;
    EndOfTurn(200);
    EXPECT_EQ(Sys.Quest[281], 1);
    EXPECT_EQ(Sys.Quest[283], -3);
    EXPECT_EQ(Sys.Quest[284], 0);
    EXPECT_TRUE(Story_Events_Run().empty());
    EndOfTurn(1);
    EXPECT_EQ(Story_Events_Run(), std::vector<int32_t>{281});
    Watch_Story_Events(false);
    Set_MSGBox_Answer(nullptr);
}

}  // namespace
