#include "core/script_requests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Asked;  // what reached the players, one line a request

int32_t Record_Script(const std::string& script, int32_t tile, int32_t slot, int32_t narratives) {
    Asked.push_back("script " + script + " " + std::to_string(tile) + " " + std::to_string(slot) + " " +
                    std::to_string(narratives));
    return 0;
}
int32_t Record_Story_Event(int32_t id, int32_t tile) {
    Asked.push_back("story " + std::to_string(id) + " " + std::to_string(tile));
    return 0;
}
int32_t Record_Stage_Close() {
    Asked.push_back("stage close");
    return 0;
}
void Record_Scene_Timers() {
    Asked.push_back("scene timers");
}

class ScriptRequests : public ::testing::Test {
protected:
    void SetUp() override { Asked.clear(); }
    void TearDown() override { Set_Script_Request_Players({}); }
};

// Unconnected, every request does nothing and says so to no one; a rule runs on.
TEST_F(ScriptRequests, UnconnectedRequestsDoNothing) {
    Set_Script_Request_Players({});
    EXPECT_EQ(Script_Request("quest 19 9", 0, 0, 1), 0);
    EXPECT_EQ(Story_Event_Request(5, 0), 0);
    EXPECT_EQ(Stage_Close_Request(), 0);
    EXPECT_EQ(Scene_Timers_Request(), 0);
    EXPECT_EQ(Script_Request_Players().script, nullptr);
    EXPECT_TRUE(Asked.empty());
}

// Connected, each request reaches its own player with its arguments as given, in the order asked;
// a player left null leaves only its own request undone; setting again replaces them all.
TEST_F(ScriptRequests, ConnectedRequestsReachTheirPlayers) {
    TScriptRequestPlayers players;
    players.script = &Record_Script;
    players.story_event = &Record_Story_Event;
    players.stage_close = &Record_Stage_Close;
    players.scene_timers = &Record_Scene_Timers;
    Set_Script_Request_Players(players);
    EXPECT_EQ(Script_Request_Players().script, &Record_Script);
    Script_Request("commit_crime", 6050, 3, 0);
    Story_Event_Request(21, 7050);
    Stage_Close_Request();
    Scene_Timers_Request();
    EXPECT_EQ(Asked, (std::vector<std::string>{"script commit_crime 6050 3 0", "story 21 7050", "stage close",
                                               "scene timers"}));

    Asked.clear();
    players.story_event = nullptr;
    Set_Script_Request_Players(players);
    Story_Event_Request(5, 0);
    Script_Request("", 1, 0, 1);
    EXPECT_EQ(Asked, (std::vector<std::string>{"script  1 0 1"}));
}

}  // namespace
