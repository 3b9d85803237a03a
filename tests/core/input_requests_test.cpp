#include "core/input_requests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Asked;  // what reached the players, one line a request

int32_t Record_Flush() {
    Asked.push_back("flush");
    return 0;
}
void Record_Mouse_Clear() {
    Asked.push_back("mouse");
}
int32_t Record_Question(const std::string& text, const std::string& button1, const std::string& button2) {
    Asked.push_back("question " + text + " [" + button1 + "|" + button2 + "]");
    return 2;
}
int32_t Record_Amount(const std::string& name, int32_t max, int32_t price, int32_t mode) {
    Asked.push_back("amount " + name + " " + std::to_string(max) + " " + std::to_string(price) + " " +
                    std::to_string(mode));
    return 3;
}

class InputRequests : public ::testing::Test {
protected:
    void SetUp() override { Asked.clear(); }
    void TearDown() override { Set_Input_Request_Players({}); }
};

// Unconnected, a drop does nothing, a question is answered as a box left with Escape and an
// amount as a cancelled slider.
TEST_F(InputRequests, UnconnectedDropsDoNothingAndQuestionsAnswerNone) {
    Set_Input_Request_Players({});
    Request_Input_Flush();
    Request_Mouse_Clear();
    EXPECT_EQ(Request_Question("Deal?", "Yes", "No"), 0);
    EXPECT_EQ(Request_Amount("Lucky", 40, 1, RANGE_STAKE), 0);
    EXPECT_EQ(Input_Request_Players().question, nullptr);
    EXPECT_EQ(Input_Request_Players().amount, nullptr);
    EXPECT_TRUE(Asked.empty());
}

// Connected, each request reaches its own player in the order asked, a question with its text and
// labels and an amount with its arguments as given and their answers returned; a player left null leaves only its own
// request undone.
TEST_F(InputRequests, ConnectedRequestsReachTheirPlayers) {
    TInputRequestPlayers players;
    players.flush_input = &Record_Flush;
    players.clear_mouse = &Record_Mouse_Clear;
    players.question = &Record_Question;
    players.amount = &Record_Amount;
    Set_Input_Request_Players(players);
    EXPECT_EQ(Request_Question("Repair all?", "All Items", MSGBOX_ONE_BUTTON), 2);
    Request_Input_Flush();
    EXPECT_EQ(Request_Amount("Lucky", 40, 1, RANGE_STAKE), 3);
    Request_Mouse_Clear();
    EXPECT_EQ(Asked, (std::vector<std::string>{"question Repair all? [All Items|XXX]", "flush", "amount Lucky 40 1 5",
                                               "mouse"}));

    Asked.clear();
    players.flush_input = nullptr;
    Set_Input_Request_Players(players);
    Request_Input_Flush();
    Request_Mouse_Clear();
    EXPECT_EQ(Asked, std::vector<std::string>{"mouse"});
}

}  // namespace
