/*
 * TriggerQuest, FinishQuest, KillQuest and FailChallenge are checked against the global game
 * state: quest states in Sys.Quest, the message log, the journal's menu flare, the journal news
 * flag, the completed-quest count in Sys.GameStats[8] and the challenge bits in Sys.Challenges.
 * Each test starts from a reset state in which quest 20 is named and worth 75 experience. State 0
 * means unknown, 1 started, 9 completed, and 10 finished before it was ever started. The negative
 * states are the closing states that KillQuest sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/challenges.h"
#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/system.h"
#include "script/quests.h"
#include "support/game_state.h"

namespace {

class QuestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 20).Current_Level = 1;
        Quest_NA[20] = "The Lost Ring";
        Quest_XP[20] = 75;
    }
    void TearDown() override { Reset_Game_State(); }
};

// These announcement lines are compared as exact strings, including the capital "To".
const std::string STARTED = "The quest The Lost Ring has been added To your journal.";
const std::string LOST = "A quest can no longer be completed. Right-click on your Quest Journal for more information.";
const std::string ABANDONED = "A quest has been abandoned. Right-click on your Quest Journal for more information.";

// From state 0 the quest becomes 1. The announcement is the log's last line, with a green value of
// 250, and the journal flare is set to 1.0 with its news flag raised.
TEST_F(QuestsTest, TriggerStartsAnUnknownQuestAndAnnouncesIt) {
    TriggerQuest(20);
    EXPECT_EQ(Sys.Quest[20], 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{STARTED});
    EXPECT_EQ(Last_Line_Green(), 250);
    EXPECT_EQ(MenuFlare[FLARE_QUEST_JOURNAL], 1.0f);
    EXPECT_EQ(Sys.Quest[QUEST_JOURNAL_NEWS], 1);
}

TEST_F(QuestsTest, TriggerLeavesKnownQuestsAndStartsStoryFlagsSilently) {
    // Any nonzero state, whether completed (9 or 10), closed (-2) or in progress (3), is left as
    // it is.
    for (int32_t state : {10, 9, -2, 3}) {
        Sys.Quest[20] = state;
        TriggerQuest(20);
        EXPECT_EQ(Sys.Quest[20], state);
    }
    // Quest 150 is started with no log line, no flare and no news flag.
    TriggerQuest(150);
    EXPECT_EQ(Sys.Quest[150], 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(MenuFlare[FLARE_QUEST_JOURNAL], 0.0f);
    EXPECT_EQ(Sys.Quest[QUEST_JOURNAL_NEWS], 0);
}

TEST_F(QuestsTest, FinishOfAStartedQuestAnnouncesRewardsAndCounts) {
    // Every nonzero state, including closed states and 77, counts as started. Finishing it sets 9,
    // grants the full 75, adds 1 to GameStats[8] and logs two lines.
    for (int32_t state : {1, 5, -2, -1, 77}) {
        Message_List.Clear();
        Sys.Quest[20] = state;
        Player->Current_XP = 0;
        const int32_t count = Sys.GameStats[8];
        FinishQuest(20);
        EXPECT_EQ(Sys.Quest[20], 9);
        EXPECT_EQ(Player->Current_XP, 75);
        EXPECT_EQ(Sys.GameStats[8], count + 1);
        EXPECT_EQ(Log_Lines(),
                  (std::vector<std::string>{"[Quest Complete] : 'The Lost Ring'", "+75 experience points."}));
        // Once the state is 9, a repeat call changes neither the count nor the experience.
        FinishQuest(20);  // once only
        EXPECT_EQ(Sys.GameStats[8], count + 1);
        EXPECT_EQ(Player->Current_XP, 75);
    }
}

// From state 0 the quest goes to 10 and only half the reward is given, rounded down: 75 / 2 = 37.
// The completed count is not raised and the flare stays off.
TEST_F(QuestsTest, FinishOfAnUnstartedQuestGivesHalfSilently) {
    FinishQuest(20);
    EXPECT_EQ(Sys.Quest[20], 10);
    EXPECT_EQ(Player->Current_XP, 37);
    EXPECT_EQ(Sys.GameStats[8], 0);
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"+37 experience points.", "Your actions have gained you experience!"}));
    EXPECT_EQ(MenuFlare[FLARE_QUEST_JOURNAL], 0.0f);
    // A reward of 1 halves to 0: no experience line, the notice still.
    Message_List.Clear();
    Quest_XP[21] = 1;
    FinishQuest(21);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Your actions have gained you experience!"});
    // State 10 also blocks a repeat, so the log keeps its single line.
    FinishQuest(21);
    EXPECT_EQ(Log_Lines().size(), 1u);
}

// Each row gives the state before, the state passed to KillQuest, the state after and the expected
// log. Only -1, -2 and -3 produce messages, and -3 is reported again even when it is already set.
// A completed state of 9 is kept. Passing 0 or a positive state changes nothing. An unknown quest
// still takes the new state, but silently.
TEST_F(QuestsTest, KillFollowsTheTransitionTable) {
    struct TCase {
        int32_t before, state, after;
        std::vector<std::string> lines;
    };
    const TCase cases[] = {
        {0, -1, -1, {}},  // unknown: silent
        {1, -1, -1, {LOST}},
        {3, -2, -2, {ABANDONED}},
        {1, -3, -3, {"A quest has been updated."}},
        {-3, -3, -3, {"A quest has been updated."}},  // reported again
        {1, -7, -7, {}},                              // no message for other states
        {9, -1, 9, {}},                               // completed stays completed
        {10, -1, -1, {LOST}},                         // only 9 blocks
        {1, 0, 1, {}},
        {1, 5, 1, {}},
    };
    for (const TCase& c : cases) {
        Message_List.Clear();
        Sys.Quest[20] = c.before;
        KillQuest(20, c.state);
        EXPECT_EQ(Sys.Quest[20], c.after) << c.before << " " << c.state;
        EXPECT_EQ(Log_Lines(), c.lines) << c.before << " " << c.state;
    }
}

// Quest numbers 301, -1 and 400 produce no log line from any of the three operations.
TEST_F(QuestsTest, OperationsIgnoreQuestNumbersOutOfRange) {
    TriggerQuest(301);
    FinishQuest(-1);
    KillQuest(400, -1);
    EXPECT_TRUE(Log_Lines().empty());
}

// Sys.Challenges is a bit mask in which a set bit means the challenge is still held. Starting from
// -1 (all bits set), FailChallenge(n) clears bit n. While Sys.GameOption[11] is on it also logs a
// line starting "Challenge Failed", but only the first time, because a second call finds the bit
// already clear.
TEST_F(QuestsTest, ChallengesAreLostOnceWithTheirMessages) {
    struct TCase {
        int32_t n;
        const char* start;
    };
    const TCase cases[] = {
        {1, "Challenge Failed: The True Thief"},   {2, "Challenge Failed: The True Mage"},
        {3, "Challenge Failed: The True Warrior"}, {4, "Challenge Failed: The True Ranger"},
        {5, "Challenge Failed: The True Healer"},  {6, "Challenge Failed: The Journeymaster"},
        {7, "Challenge Failed: The Untouchable"},  {8, "Challenge Failed: The Alchemist"},
        {9, "Challenge Failed: The Immaculate"},   {12, "Challenge Failed: The Pacifist"},
    };
    Sys.GameOption[11] = 1;
    for (const TCase& c : cases) {
        Message_List.Clear();
        Sys.Challenges = -1;
        FailChallenge(c.n);
        EXPECT_EQ(Sys.Challenges, ~(1 << c.n));
        ASSERT_FALSE(Message_List.IsEmpty());
        EXPECT_EQ(Log_Lines()[0].rfind(c.start, 0), 0u) << c.n;
        const size_t lines = Message_List.Count();
        FailChallenge(c.n);
        EXPECT_EQ(Message_List.Count(), lines);
    }
    // Bit 31 can be lost too; a number without a message loses its bit silently.
    Message_List.Clear();
    Sys.Challenges = -1;
    FailChallenge(31);
    FailChallenge(10);
    // Clearing bit 31 from 0xFFFFFFFF gives 0x7FFFFFFF, and clearing bit 10 takes away 0x400,
    // giving 0x7FFFFBFF. Number 32 lies past the 32 bits and changes nothing.
    EXPECT_EQ(Sys.Challenges, 0x7FFFFBFF);
    EXPECT_TRUE(Log_Lines().empty());
    FailChallenge(32);
    EXPECT_EQ(Sys.Challenges, 0x7FFFFBFF);
    // With the option off the bit goes without a word.
    Sys.GameOption[11] = 0;
    // With the option off the bit is still cleared, but nothing is logged.
    FailChallenge(3);
    EXPECT_EQ(CheckBit(Sys.Challenges, 3), 0);
    EXPECT_TRUE(Log_Lines().empty());
}

}  // namespace
