#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "platform/files.h"
#include "script/narrative.h"
#include "script/parse_script.h"
#include "support/fixed_width.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(NarrativeLine, NameThenScriptTakenOut) {
    struct Case {
        const char* line;
        const char* text;
        const char* script;
    } cases[] = {
        {"Hello <pn>.", "Hello Ada.", ""},
        {"A[msg (<pn>)]B", "AB", "msg (Ada)"},
        {"[gain_xp 5][ msg x]", "", "gain_xp 5 msg x"},
        {"text [open to the end", "text ", "open to the end"},
        {"a > b ] c", "a > b  c", ""},
    };
    for (const Case& c : cases) {
        const TNarrativeLine l = Split_Narrative_Line(c.line, "Ada");
        EXPECT_EQ(l.Text, c.text) << c.line;
        EXPECT_EQ(l.Script, c.script) << c.line;
    }
}

TEST(NarrativeLayout, WrapsAndReadsTags) {
    // Wrap at 100 pixels: ten characters.
    TNarrativeLayout l = Layout_Narrative("aaaa bbbb cccc<cr>dd<pb>ee<c>ff<xx>gg", 100, Tens);
    ASSERT_EQ(l.Count, 6);
    EXPECT_EQ(l.Line[1], "aaaa bbbb ");
    EXPECT_EQ(l.Line[2], "cccc");
    EXPECT_EQ(l.Line[3], "dd");
    EXPECT_EQ(l.Line[4], "");  // the paragraph break's empty row
    EXPECT_EQ(l.Line[5], "ee");
    EXPECT_EQ(l.Line[6], "ffgg");
    EXPECT_EQ(l.Centred[6], 1);
    EXPECT_EQ(l.Centred[5], 0);
    // A word wider than the wrap stands alone; as the first word it leaves line 1 empty.
    l = Layout_Narrative("abcdefghijklmno x", 100, Tens);
    EXPECT_EQ(l.Line[1], "");
    EXPECT_EQ(l.Line[2], "abcdefghijklmno ");
    // 24 lines make one page, 25 two.
    std::string rows;
    for (int i = 0; i < 24; ++i) rows += "<cr>x";
    EXPECT_EQ(Layout_Narrative(rows.substr(4), 100, Tens).Pages(), 1);
    EXPECT_EQ(Layout_Narrative(rows, 100, Tens).Pages(), 2);
    // Lines past the table stay on its last line: no overrun.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "<cr>x";
    EXPECT_EQ(Layout_Narrative(many, 100, Tens).Count, NARRATIVE_MAX_LINES - 1);
}

class NarrativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        data_.emplace(dir_.string());
        Write("narrative.txt",
              "one\n"
              "Welcome, <pn>.[msg (after two)]\n"
              "three\n"
              "Again[narrative 4]\n" +
                  std::string(411, 'w') + "[msg (after five)]\n");
        Write("books.txt", "A signpost.[msg (read)]\n" + std::string(410, 'b') + "\n");
        Set_Narrative_Reader([this](const TNarrativeView& v) { windows_.push_back(v.Form); });
    }
    void TearDown() override {
        data_.reset();
        Reset_Game_State();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_.path() / name, std::ios::binary) << text;
    }
    TempFolder dir_{"narrative"};
    std::optional<TDataFolder> data_;  // the data folder, the test's own while it runs
    std::vector<int32_t> windows_;
};

TEST_F(NarrativeTest, ANarrativeShowsOncePerGameThenItsScriptRuns) {
    Parse_Script("narrative 2 msg (next) narrative 2", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{" ", "Welcome, Ada.", "after two", "next"}));
    EXPECT_EQ(Sys.Narrative_Exp[2], 1);
    // A narrative whose script asks for itself is shown once.
    Message_List.Clear();
    Parse_Script("narrative 4", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{" ", "Again"}));
    // A new game shows it again.
    Reset_Game_State();
    EXPECT_EQ(Sys.Narrative_Exp[2], 0);
}

TEST_F(NarrativeTest, KillAndPermissionZero) {
    Parse_Script("narrative 3 msg (on)", 0, 0, 0);  // permission 0: nothing, no mark
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"on"});
    EXPECT_EQ(Sys.Narrative_Exp[3], 0);
    Message_List.Clear();
    Parse_Script("kill_narrative 3 narrative 3 msg (on)", 0, 0, 0);
    Parse_Script("narrative 3", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"on"});
    EXPECT_EQ(Sys.Narrative_Exp[3], 1);
    // A missing number marks entry 0 and the run ends quietly.
    Message_List.Clear();
    Parse_Script("kill_narrative", 0, 0, 1);
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(NarrativeTest, LongTextOpensTheWindowAndNotesShowEveryTime) {
    Parse_Script("narrative 5 msg (go on)", 0, 0, 1);
    EXPECT_EQ(windows_, std::vector<int32_t>{NARRATIVE_FORM_WINDOW});
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"after five", "go on"}));
    windows_.clear();
    Message_List.Clear();
    Parse_Script("note 1 note 1 book 2", 0, 0, 0);
    EXPECT_EQ(windows_, (std::vector<int32_t>{NARRATIVE_FORM_NOTE, NARRATIVE_FORM_NOTE, NARRATIVE_FORM_WINDOW}));
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"read", "read"}));
    // 410 characters still go to the log.
    windows_.clear();
    Message_List.Clear();
    Narrative(2, NARRATIVE_SOURCE_BOOK, NARRATIVE_FORM_LOG);
    EXPECT_TRUE(windows_.empty());
    EXPECT_EQ(Log_Lines().size(), 2u);
}

TEST_F(NarrativeTest, BadNumbersAreScriptErrors) {
    for (const char* script :
         {"narrative 256", "narrative 0", "narrative 9", "note 3", "note 0", "kill_narrative 300"}) {
        Message_List.Clear();
        Parse_Script(std::string(script) + " msg (not run)", 0, 0, 1);
        EXPECT_TRUE(Log_Has_Line("Script Error!")) << script;
        EXPECT_TRUE(windows_.empty()) << script;
        EXPECT_FALSE(Log_Has_Line("not run")) << script;
    }
    // A missing file is an error too, never a crash.
    fs::remove(dir_.path() / "books.txt");
    Message_List.Clear();
    Parse_Script("note 1", 0, 0, 1);
    EXPECT_TRUE(Log_Has_Line("Script Error!"));
}

// A story file of random bytes is refused whole, naming the file: none of its bytes reach the log
// and no part of it runs as a script.
TEST_F(NarrativeTest, ADamagedStoryFileIsReportedNotShown) {
    Write("narrative.txt", "ok line\n\x01\x9c[msg (ran)]\x02\n");
    Parse_Script("narrative 1", 0, 0, 1);
    EXPECT_FALSE(Log_Has_Line("ok line"));
    EXPECT_FALSE(Log_Has_Line("ran"));
    EXPECT_NE(Log_Text().find("Damaged narrative file " + DATpath +
                              "narrative.txt (line 2: it holds the byte \\x01, "
                              "which is not text): it is not read"),
              std::string::npos)
        << Log_Text();
}

// Story files may be as large as any text file (the README's 16 MB); one larger is refused on
// standard error and in the log, named as what it is.
TEST_F(NarrativeTest, StoryFilesReadUpToTheTextLimitAndARefusalNamesTheKind) {
    const uint64_t limit = plat::ReadLimitOf(plat::DataKind::Text).max_bytes;
    // Two megabytes of books after the first line.
    Write("books.txt", "A large book.\n" + std::string(2u << 20, 'b') + "\n");
    Narrative(1, NARRATIVE_SOURCE_BOOK, NARRATIVE_FORM_LOG);
    EXPECT_TRUE(Log_Has_Line("A large book.")) << Log_Text();

    struct Case {
        const char* file;
        const char* script;
        const char* kind;
    } cases[] = {{"narrative.txt", "narrative 1", "narrative"}, {"books.txt", "note 1", "book"}};
    for (const Case& c : cases) {
        fs::resize_file(dir_.path() / c.file, limit + 1);
        Message_List.Clear();
        testing::internal::CaptureStderr();
        Parse_Script(c.script, 0, 0, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string refused = "Refused " + std::string(c.kind) + " file " + DATpath + c.file + ": larger than " +
                                    std::to_string(limit) + " bytes, the limit for a text file";
        EXPECT_NE(err.find(refused + "\n"), std::string::npos) << err;
        // The log names the file too, not only "Script Error!".
        EXPECT_NE(Log_Text().find(refused), std::string::npos) << Log_Text();
        EXPECT_TRUE(Log_Has_Line("Script Error!")) << c.file;
    }
}

}  // namespace
