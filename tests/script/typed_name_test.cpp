// The player's typed name inside story and dialogue lines: shown as typed, whatever brackets or
// tags it holds, and never run as a script.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "script/conversation_page.h"
#include "script/conversation_step.h"
#include "script/dialogue_file.h"
#include "script/narrative.h"
#include "support/fixed_width.h"

namespace {

const std::string kName = "[gold 9]<cr><en";

TEST(TypedName, AStoryLineShowsItAndRunsOnlyTheFilesScript) {
    const TNarrativeLine l = Split_Narrative_Line("Hail <pn>, friend.[msg (<pn>)]", kName);
    EXPECT_EQ(l.Text, "Hail " + kName + ", friend.");
    EXPECT_EQ(l.Script, "msg (" + kName + ")");
    // The window lays the name out as plain words on one line with the rest.
    const TNarrativeLayout lay = Layout_Narrative(l.Window_Text, 1000, Tens);
    EXPECT_EQ(lay.Count, 1);
    EXPECT_EQ(lay.Line[1], "Hail " + kName + ", friend.");
}

TEST(TypedName, ADialoguePageShowsItAsTyped) {
    EXPECT_EQ(Dialogue_Names("<pn> meets <en>.", "<en>x<pn>", "Ola"), "<en>x<pn> meets Ola.");
    // Branch 0 leads to node 1: its statement and the one response of node 1.
    std::vector<TBranch> list(2);
    list[0].Child_Node = 1;
    list[0].Statement = "Well met, <pn>! Go <cr>now.";
    list[1].BRANCH_ID = 1;
    list[1].NODE_ID = 1;
    list[1].Response = "I am <pn>.";
    int32_t branch = 0;
    const TConversationStep step = Select_Dialogue_Step(list, branch, kName, "Ola");
    ASSERT_EQ(step.Response_Count, 1);
    EXPECT_EQ(step.Dialogue_Text[1], "I am " + kName + ".");
    int32_t none = 0;
    const TConversationPage page = Layout_Conversation_Page(step.Page_Text, 1, Tens, none);
    EXPECT_EQ(page.Line(1), "Well met, " + kName + "! Go ");
    EXPECT_EQ(page.Line(2), "now.");
    EXPECT_EQ(page.Line(page.Response_Start), "I am " + kName + ".");
}

}  // namespace
