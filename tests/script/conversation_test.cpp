/*
 * Checks how one step of a conversation is chosen from dialogue branches, how its page is laid out
 * in lines and response rows, where the window's rows and END button take the pointer, and how
 * whole conversations read from a dialogue file run. Select_Dialogue_Step picks the statement and
 * the responses whose gates pass, and Layout_Conversation_Page turns those texts into numbered
 * lines. Response_Row_Tops, Hovered_Row and End_Button_Hit then map a pointer onto that page. The
 * ConversationRun fixture drives NPC_INTERACT through a chooser, which stands in for the player,
 * and through script hooks that count sound pauses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/system.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Builds a branch with its fields in the dialogue record's order; the item and script parameters
// default to empty.
TBranch B(int32_t id, int32_t node, const std::string& response, const std::string& statement, int32_t child,
          const std::string& item = "", const std::string& script = "") {
    TBranch b;
    b.BRANCH_ID = id;
    b.NODE_ID = node;
    b.Response = response;
    b.Statement = statement;
    b.Child_Node = child;
    b.Item_Req = item;
    b.Script = script;
    return b;
}

// Each test starts from a reset game with a player named Hero and a fresh inventory, so gates read
// known gold, keys and quest states.
class SelectionTest : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Test_Inventory();
    }
    void TearDown() override { Reset_Game_State(); }
    // The responses offered at `branch`, by their texts.
    std::vector<std::string> Offered(const std::vector<TBranch>& list, int32_t branch) {
        // Slot 0 of Dialogue_Text is the statement and slots 1 to Response_Count are the offered
        // responses, so the copy skips slot 0.
        const TConversationStep step = Select_Dialogue_Step(list, branch, "Hero", "Elder");
        return {step.Dialogue_Text.begin() + 1, step.Dialogue_Text.begin() + 1 + step.Response_Count};
    }
};

TEST_F(SelectionTest, QuestGates) {
    struct Case {
        int32_t num_req, lev_req, num_deny, lev_deny, quest_state;
        bool offered;
    };
    // Quest 12 is the only quest given a state, so a case that names another quest, or a negative
    // number, tests what the gate does without that state.
    const Case cases[] = {
        {0, 5, 0, 0, 3, true},   // no quest number: no condition
        {12, 0, 0, 0, 0, true},  // state 0 required: not begun
        {12, 0, 0, 0, 1, false},  {12, 1, 0, 0, 1, true},
        {0, 0, 12, 9, 9, false},                             // deny state 9 hides it once completed
        {0, 0, 12, 9, 1, true},   {301, 0, 0, 0, 0, false},  // a quest number above 300 names no quest
        {0, 0, 301, 5, 0, false}, {-4, 2, -1, 0, 0, true},   // negative numbers are no condition
    };
    for (const Case& c : cases) {
        TBranch b = B(2, 1, "Ask", "", 0);
        b.QuestNum_Req = c.num_req;
        b.QuestLev_Req = c.lev_req;
        b.QuestNum_Deny = c.num_deny;
        b.QuestLev_Deny = c.lev_deny;
        // Written before every case, because the gate reads the live quest table and the cases
        // share it.
        Sys.Quest[12] = c.quest_state;
        EXPECT_EQ(Branch_Gates_Pass(b), c.offered) << c.num_req << " " << c.num_deny << " " << c.quest_state;
    }
}

TEST_F(SelectionTest, GoldAndItemGates) {
    struct Case {
        const char* item;
        int32_t gold;
        bool offered;
    };
    PInv->Keys[0] = "Rusty Key";
    PInv->Item[95] = std::make_shared<TItem>();
    PInv->Item[95]->Description = "Healing Draught";
    // "gold 50" with 49 gold fails, so the gold gate compares against the amount held. "Gold 50"
    // is neither a gold gate nor a held item, and "rusty key" and "Healing" fail, so names match
    // exactly, case included.
    const Case cases[] = {
        {"gold 50", 50, true},   {"gold 50", 49, false},       {"gold", 0, true},
        {"gold5", 0, true},      {"Gold 50", 500, false},      {"Rusty Key", 0, true},
        {"rusty key", 0, false}, {"Healing Draught", 0, true}, {"Healing", 0, false},
    };
    for (const Case& c : cases) {
        PInv->Gold = c.gold;
        EXPECT_EQ(Branch_Gates_Pass(B(2, 1, "Pay", "", 0, c.item)), c.offered) << c.item << " " << c.gold;
    }
    EXPECT_EQ(PInv->Gold, 0) << "the gate takes nothing";
}

TEST_F(SelectionTest, JumpsLastBranchAndNames) {
    // Node 1 holds four responses (branches 2, 3, 4 and 5), branch 8 sits at node 2, and both
    // branches numbered 7 sit at node 5.
    const std::vector<TBranch> list = {
        B(0, 9, "", "Hello <pn>, I am <en>. <pn>!", 1),
        B(2, 1, "Who is <en>?", "Old one.", 3),
        B(3, 1, "Bye", "", 0, "gold 1"),
        B(4, 1, "Skip", "Never shown", -7),
        B(7, 5, "", "Branch seven.", 2),
        B(7, 5, "", "The last seven.", 6),
        B(8, 2, "Six", "", 0),
        B(5, 1, "Broken jump", "", -70),
    };
    // The branch is passed by reference, because a jump rewrites it to the branch that is shown.
    int32_t branch = 0;
    TConversationStep step = Select_Dialogue_Step(list, branch, "Hero", "Elder");
    EXPECT_EQ(step.Dialogue_Text[0], "Hello Hero, I am Elder. Hero!");
    EXPECT_EQ(step.Current_Node, 1);
    ASSERT_EQ(step.Response_Count, 3);  // "Bye" needs gold; failing branches leave no gap
    EXPECT_EQ(step.Dialogue_Text[1], "Who is Elder?");
    // Response_Branch holds branch numbers, so with "Bye" gated out, "Skip" (4) moves to slot 2
    // and "Broken jump" (5) to slot 3.
    EXPECT_EQ(step.Response_Branch[2], 4);
    EXPECT_EQ(step.Response_Branch[3], 5);
    // A jump shows branch 7: the last branch numbered 7 gives its statement and child node.
    branch = 4;
    step = Select_Dialogue_Step(list, branch, "Hero", "Elder");
    EXPECT_EQ(branch, 7);
    EXPECT_EQ(step.Dialogue_Text[0], "The last seven.");
    EXPECT_EQ(step.Current_Node, 6);
    // Nothing sits at node 6, so the jumped-to page offers no response.
    EXPECT_EQ(step.Response_Count, 0);
    // A jump to no branch: empty statement, the negative node kept.
    branch = 5;
    step = Select_Dialogue_Step(list, branch, "Hero", "Elder");
    EXPECT_EQ(branch, 70);
    EXPECT_EQ(step.Current_Node, -70);
    EXPECT_EQ(step.Dialogue_Text[0], "");
    // No branch numbered so: nothing.
    branch = 99;
    step = Select_Dialogue_Step(list, branch, "Hero", "Elder");
    EXPECT_EQ(step.Current_Node, 0);
    EXPECT_EQ(step.Dialogue_Text[0], "");
    EXPECT_EQ(step.Response_Count, 0);
    // Scripts keep their markers.
    const std::vector<TBranch> scripted = {B(0, 0, "", "Hi", 1), B(1, 1, "<pn>", "", 0, "", "msg (<pn>)")};
    branch = 0;
    step = Select_Dialogue_Step(scripted, branch, "Hero", "Elder");
    EXPECT_EQ(step.Dialogue_Text[1], "Hero");
    EXPECT_EQ(step.Response_Script[1], "msg (<pn>)");
}

TEST_F(SelectionTest, AtMostTenResponses) {
    std::vector<TBranch> list = {B(0, 0, "", "Many.", 1)};
    // Twelve responses at node 1, numbered 101 to 112 in list order; only the first ten survive.
    for (int32_t i = 1; i <= 12; ++i) list.push_back(B(100 + i, 1, "R" + std::to_string(i), "", 0));
    EXPECT_EQ(Offered(list, 0),
              (std::vector<std::string>{"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"}));
}

// Every character 10 pixels wide.
int32_t Ten_Per_Char(const std::string& text) {
    return int32_t(text.size()) * 10;
}

// Lays out a statement and its responses with every character 10 pixels wide, and passes the
// response count as texts.size() - 1. The flag reports a page with no response.
TConversationPage Lay(const std::vector<std::string>& texts, int32_t* no_responses = nullptr) {
    std::array<std::string, DIALOGUE_RESPONSE_SLOTS> text{};
    for (size_t i = 0; i < texts.size(); ++i) text[i] = texts[i];
    int32_t flag = 0;
    TConversationPage page = Layout_Conversation_Page(text, int32_t(texts.size()) - 1, &Ten_Per_Char, flag);
    if (no_responses) *no_responses = flag;
    return page;
}

TEST(ConversationLayout, Blocks) {
    int32_t none = 0;
    TConversationPage page = Lay({"Hello.", "Yes.", "No."}, &none);
    EXPECT_EQ(page.Page_Line[1], "Hello.");
    EXPECT_EQ(page.Page_Line[3], "Yes.");
    EXPECT_EQ(page.Page_Line[5], "No.");
    EXPECT_EQ(page.Response_Start, 3);
    EXPECT_EQ(page.Response_Lines[1], 2);
    EXPECT_EQ(page.Response_Lines[2], 2);
    EXPECT_EQ(page.Page_End, 7);
    EXPECT_EQ(none, 0);
    // With no response, Response_Start and Page_End both sit two lines past the statement's last
    // line (3 + 2 = 5).
    page = Lay({"Well met. <pb>What now?"}, &none);
    EXPECT_EQ(page.Page_Line[1], "Well met. ");
    EXPECT_EQ(page.Page_Line[2], "");
    EXPECT_EQ(page.Page_Line[3], "What now?");
    EXPECT_EQ(page.Response_Start, 5);
    EXPECT_EQ(page.Page_End, 5);
    EXPECT_EQ(none, 1);
}

TEST(ConversationLayout, TagsAndWrapping) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;  // lines 1 on
        int32_t response_start;
    };
    const std::string wide(40, 'w');  // 400 pixels: wider than a line
    // A <cr> breaks at the line's last space, so "now." moves down with "Farewell.". Only the
    // exact lowercase tags act, unknown tags vanish, and a ">" without a "<" is plain text. Each
    // word is measured with its trailing space: after 35 x's and a space, "abc " would reach 40
    // characters, 400 pixels, so it wraps.
    const std::vector<Case> cases = {
        {"Go now.<cr>Farewell.", {"Go ", "now.Farewell."}, 4},
        {"Go now. <cr>Farewell.", {"Go now. ", "Farewell."}, 4},
        {"Hel<x>lo there", {"Hello there"}, 3},
        {"<CR>a<cr >b", {"ab"}, 3},
        {"<<cr>a", {"a"}, 3},
        {"<cr>Late", {"", "Late"}, 4},
        {"<pb>Later", {"", "", "Later"}, 5},
        {wide, {"", wide}, 4},
        {"a>b", {"a>b"}, 3},
        // 39 characters fit, the 40th would pass 390 pixels.
        {std::string(34, 'x') + " abc def", {std::string(34, 'x') + " abc ", "def"}, 4},
        {std::string(35, 'x') + " abc def", {std::string(35, 'x') + " ", "abc def"}, 4},
        {"", {""}, 3},
    };
    for (const Case& c : cases) {
        const TConversationPage page = Lay({c.text});
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(page.Page_Line[i + 1], c.lines[i]) << c.text;
        EXPECT_EQ(page.Response_Start, c.response_start) << c.text;
    }
    // A "<" never closed hides the rest of the page; each block still takes two lines.
    const TConversationPage open = Lay({"Hi <there", "Yes", "No>Tail"});
    EXPECT_EQ(open.Page_Line[1], "Hi ");
    EXPECT_EQ(open.Response_Lines[1], 2);
    EXPECT_EQ(open.Page_Line[5], "Tail");
}

TEST(ConversationLayout, PagesPastTheTableAreCut) {
    std::string statement;
    for (int i = 0; i < 150; ++i) statement += "<cr>";
    statement += "end";
    const TConversationPage page = Lay({statement, "Yes"});
    EXPECT_EQ(page.Response_Start, 153);
    EXPECT_EQ(page.Page_End, 155);
    EXPECT_EQ(page.Line(151), "");
    // Seven responses: the seventh has no row.
    const TConversationPage seven = Lay({"S", "1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(seven.Response_Lines[6], 2);
    EXPECT_EQ(seven.Response_Lines[7], 0);
    EXPECT_EQ(seven.Page_Line[15], "7");
}

TEST(ConversationWindow, RowsAndHover) {
    const TConversationPage page = Lay({"Hello.", "Yes.", "No."});
    // Rows are 32 pixels tall; the top past the last row repeats where that row ends.
    const auto tops = Response_Row_Tops(page);
    EXPECT_EQ(tops[1], 360);
    EXPECT_EQ(tops[2], 392);
    EXPECT_EQ(tops[3], 424);
    EXPECT_EQ(tops[4], 424);
    const int32_t w = 450;
    struct Case {
        int32_t x, y, row;
    };
    // A row covers y strictly between its top and the next top, so each boundary pixel picks
    // nothing. x must lie strictly between 235 and 685, which is 460 ± w/2.
    for (const Case c : {Case{300, 361, 1}, Case{300, 360, 0}, Case{300, 391, 1}, Case{300, 392, 0}, Case{300, 393, 2},
                         Case{300, 423, 2}, Case{300, 424, 0}, Case{300, 500, 0}, Case{235, 370, 0}, Case{236, 370, 1},
                         Case{684, 370, 1}, Case{685, 370, 0}}) {
        EXPECT_EQ(Hovered_Row(tops, w, c.x, c.y), c.row) << c.x << "," << c.y;
    }
    // A statement of 15 lines moves the rows down to 366; one of 20 lines to 446.
    std::string fifteen;
    // Fifteen lines put Response_Start at 17, so 110 + 16 × 16 = 366. Twenty lines give 22, so 110
    // + 16 × 21 = 446. Shorter statements keep the 360 floor.
    for (int i = 0; i < 14; ++i) fifteen += "x<cr>";
    EXPECT_EQ(Response_Row_Tops(Lay({fifteen + "x", "a"}))[1], 366);
    EXPECT_EQ(Response_Row_Tops(Lay({fifteen + "x<cr>x<cr>x<cr>x<cr>x<cr>x", "a"}))[1], 446);
}

TEST(ConversationWindow, EndButtonBounds) {
    const int32_t w = 450, h = 300;  // cx 460, top 320
    struct Case {
        int32_t x, y;
        bool hit;
    };
    // Hits fall strictly inside x 396 to 524 (460 ± 64) and y 320 to 350, so every edge pixel
    // misses.
    for (const Case c : {Case{397, 335, true}, Case{396, 335, false}, Case{523, 335, true}, Case{524, 335, false},
                         Case{460, 321, true}, Case{460, 320, false}, Case{460, 349, true}, Case{460, 350, false}}) {
        EXPECT_EQ(End_Button_Hit(w, h, c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

// Whole conversations with a character of a dialogue file, the pages read by a chooser.
class ConversationRun : public testing::Test {
protected:
    // The hooks count sound pauses and resumes, so the tests can check that a drama cue pauses
    // sounds and that the conversation's end resumes them.
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Test_Inventory();
        data_.emplace(dir_.string());
        npc_ = Test_Creature("Village Elder", 5052, 10);
        npc_->ID = 100;
        TScriptHooks hooks = Script_Hooks();
        hooks.pause_sound = [] { ++pauses; };
        hooks.resume_sound = [] { ++resumes; };
        Set_Script_Hooks(hooks);
        // Zeroed after the hooks are installed, so every test counts from zero.
        pauses = resumes = 0;
    }
    void TearDown() override {
        data_.reset();
        Set_Script_Hooks(TScriptHooks{});
        Reset_Game_State();
    }
    // Writes each record as 14 lines and fills missing fields with empty lines, the layout the
    // dialogue reader expects.
    void File(const std::vector<std::vector<std::string>>& records) {
        std::string text;
        for (const auto& r : records)
            for (size_t i = 0; i < 14; ++i) text += (i < r.size() ? r[i] : "") + "\n";
        std::ofstream(dir_ / "village_elder.txt", std::ios::binary) << text;
    }
    // Talks, answering each page with the next pick, and returns the statements seen.
    std::vector<std::string> Talk(std::vector<int32_t> picks) {
        std::vector<std::string> seen;
        size_t next = 0;
        // The chooser captures locals by reference, so it is cleared before they go out of scope.
        // Pick 0 ends the conversation once the picks run out.
        Set_Conversation_Chooser([&](const TConversationView& v) {
            seen.push_back(v.step->Dialogue_Text[0]);
            cues.push_back(v.talk->Cue_Channel != nullptr);
            return next < picks.size() ? picks[next++] : 0;
        });
        NPC_INTERACT(npc_);
        Set_Conversation_Chooser(nullptr);
        return seen;
    }
    // Static, because the hook lambdas capture nothing and can reach only static state.
    inline static int32_t pauses = 0, resumes = 0;
    std::vector<bool> cues;
    TempFolder dir_{"conversation_run"};
    std::optional<TDataFolder> data_;  // the data folder, the test's own while it runs
    std::shared_ptr<TEntity> npc_;
};

TEST_F(ConversationRun, FlagZeroThenBranchOne) {
    // Branch 0 is the first meeting. Picking "Bye" (child 0) ends the talk and sets the
    // character's flag in NPCHistory[ID - 100], so the next talk opens at branch 1.
    File({{"0", "0", "", "First meeting.", "1"}, {"1", "0", "", "Again, <pn>.", "1"}, {"2", "1", "Bye", "", "0"}});
    EXPECT_EQ(Talk({1}), std::vector<std::string>{"First meeting."});
    EXPECT_EQ(Sys.NPCHistory[0], 1);
    EXPECT_EQ(Talk({1}), std::vector<std::string>{"Again, Hero."});
    // A character outside ids 100 to 199 always starts at branch 0 and keeps no flag.
    npc_->ID = 250;
    EXPECT_EQ(Talk({1}), std::vector<std::string>{"First meeting."});
    EXPECT_EQ(Talk({1}), std::vector<std::string>{"First meeting."});
}

TEST_F(ConversationRun, ScriptDecidesTheNextStep) {
    // Fields run: branch, node, response, statement, child, required quest and state, denied quest
    // and state, item, then script in field 11.
    File({{"0", "0", "", "Will you help?", "1"},
          {"2", "1", "Yes.", "Thank you. <en> is grateful.", "2", "", "", "", "", "", "quest 20 5"},
          {"3", "2", "I did it.", "Well done.", "3", "20", "5", "", "", "", "quest 20 6"},
          {"4", "2", "Not yet.", "Go then.", "3", "20", "6"},
          {"5", "3", "", "", "0"}});
    EXPECT_EQ(Talk({1, 1}),
              (std::vector<std::string>{"Will you help?", "Thank you. Village Elder is grateful.", "Well done."}));
    EXPECT_EQ(Sys.Quest[20], 6);
    EXPECT_EQ(Sys.KeyPress, 0);
}

TEST_F(ConversationRun, EmptyPageEndsAtOnce) {
    // The chooser is never shown the empty page, yet branch 2's script has already set quest 21.
    File({{"0", "0", "", "Hello.", "1"}, {"2", "1", "Silence.", "", "0", "", "", "", "", "", "quest 21 4"}});
    EXPECT_EQ(Talk({1, 1}), std::vector<std::string>{"Hello."});
    EXPECT_EQ(Sys.Quest[21], 4) << "the script ran before the empty page ended it";
}

TEST_F(ConversationRun, DramaCue) {
    // The "drama" script marks the next page, whose view carries a cue channel. The flag then
    // returns to 0.
    File({{"0", "0", "", "Hello.", "1"},
          {"2", "1", "Tell me.", "A dark tale.", "2", "", "", "", "", "", "drama"},
          {"3", "2", "Go on.", "", "0"}});
    EXPECT_EQ(Talk({1, 1}), (std::vector<std::string>{"Hello.", "A dark tale."}));
    EXPECT_EQ(cues, (std::vector<bool>{false, true}));
    EXPECT_EQ(Drama_Cue, 0);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1) << "the paused sounds play again when the conversation ends";
    // Set before the conversation: its first page plays the cue, and END brings the sounds back.
    Drama_Cue = 1;
    // The first talk set flag 1, which would open at branch 1, a branch this file lacks; clearing
    // it starts again at branch 0.
    Sys.NPCHistory[0] = 0;
    cues.clear();
    EXPECT_EQ(Talk({0}), std::vector<std::string>{"Hello."});
    EXPECT_EQ(cues, std::vector<bool>{true});
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(resumes, 2);
    // An empty first page plays no cue and leaves the flag for the next conversation.
    File({{"0", "0", "", "", "1"}});
    Drama_Cue = 1;
    EXPECT_TRUE(Talk({}).empty());
    EXPECT_EQ(Drama_Cue, 1);
    EXPECT_EQ(pauses, 2);
}

TEST_F(ConversationRun, PartnerLeavesTheZoneMidConversation) {
    // After npc_ is reset the list holds the only reference here, so clearing it inside the
    // chooser drops the creature mid-talk.
    Entity_List.AddLast(npc_);
    File({{"0", "0", "", "Hello.", "1"}, {"2", "1", "Leave.", "<en> is gone.", "2"}});
    npc_.reset();
    std::vector<std::string> seen;
    Set_Conversation_Chooser([&](const TConversationView& v) {
        seen.push_back(v.step->Dialogue_Text[0]);
        Entity_List.Clear();  // as a script that removes the creature or changes the zone
        return v.step->Response_Count > 0 ? 1 : 0;
    });
    // The script names the creature, so it is found through the entity list rather than passed in.
    Parse_Script("npc_interact (Village Elder)", 0, 0, 1);
    Set_Conversation_Chooser(nullptr);
    // The second page still names the creature, and its flag is still set after it was dropped.
    EXPECT_EQ(seen, (std::vector<std::string>{"Hello.", "Village Elder is gone."}));
    EXPECT_EQ(Sys.NPCHistory[0], 1);
}

}  // namespace
