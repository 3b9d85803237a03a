/*
 * The sample world's dialogue files are run through the conversation code. Each file is found by
 * the speaker's name, split into branches, and a step is selected for branches 0 and 1. Whole
 * NPC_INTERACT runs are then driven by a chooser callback that stands in for the player's clicks,
 * and the tests check quest states and the inventory afterwards. The sample data folder is held in
 * an optional, so it lives only from SetUp to TearDown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/system.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/dialogue_file.h"
#include "script/npc_interact.h"
#include "support/game_state.h"

namespace {

class SampleDialogues : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Test_Inventory();
        // Emplacing builds the data folder in place, and TearDown resets it before the game state
        // is reset.
        data_.emplace(QUENDRITH_FILES_DIR "/data");
    }
    void TearDown() override {
        data_.reset();
        Reset_Game_State();
    }
    std::optional<TDataFolder> data_;  // the sample world's data folder while the test runs
};

TEST_F(SampleDialogues, EveryTownsfolkSpeaksFirstAndLater) {
    const std::vector<std::string> names = {"Village Elder", "Village Healer", "Village Merchant", "Village Teacher",
                                            "Innkeeper"};
    for (size_t i = 0; i < names.size(); ++i) {
        TEntity npc;
        // The IDs run 100 to 104. The story tests below give the elder 100 and the healer 101.
        npc.ID = 100 + int32_t(i);
        npc.Name = names[i];
        std::string text;
        ASSERT_TRUE(Find_Dialogue_File(npc, text)) << names[i];
        const auto list = Dialogue_Branches(TextBlockToLines(text));
        // Branch 0 is the first meeting and branch 1 a later one. The branch is passed as a
        // variable because Select_Dialogue_Step takes it by reference.
        for (int32_t start : {0, 1}) {
            int32_t branch = start;
            const TConversationStep step = Select_Dialogue_Step(list, branch, "Hero", npc.Name);
            EXPECT_FALSE(step.Dialogue_Text[0].empty()) << names[i] << " " << start;
            EXPECT_EQ(step.Dialogue_Text[0].find("<en>"), std::string::npos);
            // Every step must offer at least two responses.
            EXPECT_GE(step.Response_Count, 2) << names[i] << " " << start;
        }
    }
    // One file is written with a byte-order mark and CR LF line ends.
    std::ifstream in(DATpath + "village_elder.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 3), "\xef\xbb\xbf");
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
}

TEST_F(SampleDialogues, TheEldersQuest) {
    auto elder = Test_Creature("Village Elder", 5252, 20);
    elder->ID = 100;
    std::vector<std::vector<std::string>> pages;
    std::vector<int32_t> picks;
    // Each page recorded is the step's text line followed by its Response_Count responses. The nth
    // page is answered with picks[n], and 0 once the picks run out.
    Set_Conversation_Chooser([&](const TConversationView& v) {
        std::vector<std::string> page(v.step->Dialogue_Text.begin(),
                                      v.step->Dialogue_Text.begin() + 1 + v.step->Response_Count);
        pages.push_back(page);
        const size_t n = pages.size() - 1;
        return n < picks.size() ? picks[n] : 0;
    });
    picks = {1, 1};  // take the quest, then farewell
    NPC_INTERACT(elder);
    ASSERT_GE(pages.size(), 2u);
    // The second line of the first page is response 1, the one the first pick chose.
    EXPECT_EQ(pages[0][1], "I will drive off the wolves.");
    EXPECT_EQ(Sys.Quest[2], 1);
    // Back at branch 1 with a pelt: the hand-in is offered and completes the quest.
    pages.clear();
    // An inventory slot holding an item described "Wolf Pelt" is enough for the hand-in response
    // to appear on branch 1.
    PInv->Item[5] = std::make_shared<TItem>();
    PInv->Item[5]->Description = "Wolf Pelt";
    picks = {1, 1};
    NPC_INTERACT(elder);
    ASSERT_GE(pages.size(), 1u);
    EXPECT_EQ(pages[0][0], "Ah, Hero. Good to see you again.");
    EXPECT_EQ(pages[0][1], "I have a wolf pelt for you.");
    EXPECT_EQ(Sys.Quest[2], 9);
    // The chooser captures locals by reference, so it is cleared before they go out of scope.
    Set_Conversation_Chooser(nullptr);
}

// The innkeeper's letter handed to the healer: the quest is done and the letter leaves the pack.
TEST_F(SampleDialogues, TheLetterIsHandedOver) {
    auto healer = Test_Creature("Village Healer", 5252, 20);
    healer->ID = 101;
    Sys.Quest[3] = 1;
    PInv->Item[5] = std::make_shared<TItem>();
    PInv->Item[5]->Description = "Sealed Letter";
    PInv->Item[5]->Quantity = 1;
    bool offered = false;
    // The chooser picks the letter response once, on whatever page it appears, and answers 0 on
    // every other page.
    Set_Conversation_Chooser([&](const TConversationView& v) {
        for (int32_t k = 1; k <= v.step->Response_Count; ++k)
            if (!offered && v.step->Dialogue_Text[size_t(k)] == "I carry a letter for you.") {
                offered = true;
                return k;
            }
        return 0;
    });
    NPC_INTERACT(healer);
    Set_Conversation_Chooser(nullptr);
    EXPECT_TRUE(offered);
    EXPECT_EQ(Sys.Quest[3], 9);
    // Locate_Item gives 0 here, which the test takes to mean no item of that description remains
    // in the pack.
    EXPECT_EQ(PInv->Locate_Item("Sealed Letter"), 0);
}

}  // namespace
