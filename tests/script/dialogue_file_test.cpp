#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/system.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/dialogue_file.h"
#include "script/npc_interact.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// One dialogue record of 14 lines (the last three ignored), each line ended by `eol`.
std::string Record(const std::vector<std::string>& fields, const std::string& eol = "\n") {
    std::string text;
    for (size_t i = 0; i < DIALOGUE_RECORD_LINES; ++i) text += (i < fields.size() ? fields[i] : "") + eol;
    return text;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<TBranch> Branches_Of(const std::string& text) {
    return Dialogue_Branches(TextBlockToLines(text));
}

TEST(DialogueReader, LineCountsGiveRecords) {
    struct Case {
        size_t lines;
        size_t branches;
    };
    for (const Case c : {Case{0, 1}, Case{5, 1}, Case{11, 1}, Case{14, 1}, Case{25, 2}, Case{26, 2}, Case{27, 2},
                         Case{28, 2}, Case{39, 3}}) {
        std::vector<std::string> lines;
        for (size_t i = 0; i < c.lines; ++i) lines.push_back(std::to_string(i % 14 == 0 ? i / 14 + 1 : 7));
        EXPECT_EQ(Dialogue_Branches(lines).size(), c.branches) << c.lines << " lines";
    }
}

TEST(DialogueReader, FieldsInOrderAndMissingLinesEmpty) {
    const auto list = Branches_Of(Record(
        {"3", "2", "Hello <en>.", "I am <en>.", "-7", "12", "1", "13", "9", "gold 50", "quest 12 2", "x", "y", "z"}));
    ASSERT_EQ(list.size(), 1u);
    const TBranch& b = list[0];
    EXPECT_EQ(b.BRANCH_ID, 3);
    EXPECT_EQ(b.NODE_ID, 2);
    EXPECT_EQ(b.Response, "Hello <en>.");
    EXPECT_EQ(b.Statement, "I am <en>.");
    EXPECT_EQ(b.Child_Node, -7);
    EXPECT_EQ(b.QuestNum_Req, 12);
    EXPECT_EQ(b.QuestLev_Req, 1);
    EXPECT_EQ(b.QuestNum_Deny, 13);
    EXPECT_EQ(b.QuestLev_Deny, 9);
    EXPECT_EQ(b.Item_Req, "gold 50");
    EXPECT_EQ(b.Script, "quest 12 2");
    // A file cut short after its fourth line: the rest reads empty, never past the end.
    const auto short_list = Dialogue_Branches({"4", "1", " Yes ", "Statement"});
    ASSERT_EQ(short_list.size(), 1u);
    EXPECT_EQ(short_list[0].Response, " Yes ");  // texts are not trimmed
    EXPECT_EQ(short_list[0].Child_Node, 0);
    EXPECT_EQ(short_list[0].Script, "");
    // The second record of 25 lines stops after its eleventh.
    const auto two = Dialogue_Branches(TextBlockToLines(Record({"0"}) + "1\n2\nR\nS\n$10\n\n\n\n\n\nmsg (x)\n"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].Child_Node, 16);
    EXPECT_EQ(two[1].Script, "msg (x)");
}

TEST(DialogueReader, EncodingsAndLineEnds) {
    TempFolder dir("dialogue_enc");
    const std::string plain = Record({"0", "0", "", "Caf\xc3\xa9 talk", "1"});
    const std::string crlf = Record({"0", "0", "", "Caf\xc3\xa9 talk", "1"}, "\r\n");
    std::string utf16le = "\xff\xfe";
    for (unsigned char c : std::string(Record({"0", "0", "", "Cafe talk", "1"}, "\r\n"))) {
        utf16le += char(c);
        utf16le += '\0';
    }
    struct Case {
        const char* name;
        std::string bytes;
        std::string statement;
    };
    const std::vector<Case> cases = {
        {"utf8_bom.txt", "\xef\xbb\xbf" + crlf, "Caf\xc3\xa9 talk"},
        {"plain.txt", plain, "Caf\xc3\x83\xc2\xa9 talk"},  // no mark: one byte per character
        {"crlf.txt", Record({"0", "0", "", "Plain talk", "1"}, "\r\n"), "Plain talk"},
        {"utf16.txt", utf16le, "Cafe talk"},
    };
    for (const Case& c : cases) {
        Write(dir / c.name, c.bytes);
        std::string text;
        ASSERT_TRUE(Read_Dialogue_File((dir / c.name).string(), text, "dialogue")) << c.name;
        const auto list = Branches_Of(text);
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_EQ(list[0].Statement, c.statement) << c.name;
        EXPECT_EQ(list[0].Child_Node, 1) << c.name;
    }
}

// A dialogue file has the one limit of every text file; past it the file is refused on standard
// error, named as the kind its reader knows it as. A missing name or a folder is silently missing.
TEST(DialogueReader, FilesUpToTheTextLimitAreReadLargerOnesRefused) {
    TempFolder dir("dialogue_big");
    const uint64_t limit = plat::ReadLimitOf(plat::DataKind::Text).max_bytes;
    std::string text;
    Write(dir / "edge.txt", std::string(limit, 'a'));
    EXPECT_TRUE(Read_Dialogue_File((dir / "edge.txt").string(), text, "dialogue"));
    EXPECT_EQ(text.size(), limit);
    fs::resize_file(dir / "edge.txt", limit + 1);
    for (const char* kind : {"dialogue", "narrative", "book"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Read_Dialogue_File((dir / "edge.txt").string(), text, kind));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Refused " + std::string(kind) + " file " + (dir / "edge.txt").string() + ": larger than " +
                      std::to_string(limit) + " bytes, the limit for a text file\n");
    }
    fs::create_directories(dir / "folder.txt");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Read_Dialogue_File((dir / "none.txt").string(), text, "dialogue"));
    EXPECT_FALSE(Read_Dialogue_File((dir / "folder.txt").string(), text, "dialogue"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Bytes that no text holds make the file damaged: refused whole and reported with its name and
// line, so garbage never reaches the log or runs as a script.
TEST(DialogueReader, DamagedFilesAreRefusedAndReported) {
    Reset_Game_State();
    TempFolder dir("dialogue_damaged");
    std::string text = "untouched";
    Write(dir / "garbage.txt", Record({"0", "0", "", "Hello", "1"}) + std::string("\x7f\x03\xfe\x10", 4));
    EXPECT_FALSE(Read_Dialogue_File((dir / "garbage.txt").string(), text, "dialogue"));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Log_Text(), "Damaged dialogue file " + (dir / "garbage.txt").string() +
                              " (line 15: it holds the byte \\x7F, which is not text): it is not read");
    Reset_Game_State();
}

class DialogueLookUp : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        data_.emplace(dir_.string());
        npc_.ID = 124;
        npc_.Name = "Old Miner";
    }
    void TearDown() override {
        data_.reset();
        std::error_code ec;
        fs::remove_all(lang_dir_, ec);
        Reset_Game_State();
    }
    std::string Found() {
        std::string text;
        return Find_Dialogue_File(npc_, text) ? text : "(none)";
    }
    TempFolder dir_{"dialogue_lookup"};
    std::optional<TDataFolder> data_;  // the data folder, the test's own while it runs
    TEntity npc_;
    fs::path lang_dir_ = fs::path(plat::AppDir()) / ("testlang" + std::to_string(::getpid()));
};

TEST_F(DialogueLookUp, NameThenLanguageThenId) {
    EXPECT_EQ(Dialogue_File_Name("Old Miner"), "old_miner.txt");
    EXPECT_EQ(Found(), "(none)");
    Write(dir_ / "124.txt", "by id");
    EXPECT_EQ(Found(), "by id");
    Write(dir_ / "old_miner.txt", "by name");
    EXPECT_EQ(Found(), "by name");
    // A language folder is tried first, except for "english".
    fs::create_directories(lang_dir_);
    Write(lang_dir_ / "old_miner.txt", "translated");
    Write(lang_dir_ / "124.txt", "translated id");
    Language = "english";
    EXPECT_EQ(Found(), "by name");
    Language = lang_dir_.filename().string();
    EXPECT_EQ(Found(), "translated");
    fs::remove(lang_dir_ / "old_miner.txt");
    EXPECT_EQ(Found(), "by name");
    fs::remove(dir_ / "old_miner.txt");
    EXPECT_EQ(Found(), "by id");  // the language folder is never tried for the id
}

TEST_F(DialogueLookUp, UnsafeNamesCountAsMissing) {
    Write(dir_ / "124.txt", "by id");
    fs::create_directories(dir_ / "sub");
    Write(dir_ / "sub" / "x.txt", "escaped");
    for (const char* name : {"sub/x", "../talk_dialogue_lookup/sub/x", "", "x\\y"}) {
        npc_.Name = name;
        EXPECT_EQ(Found(), "by id") << name;
    }
}

class TalkOpening : public testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 40);
        Test_Inventory();
        data_.emplace(dir_.string());
        npc_ = Test_Creature("Nobody Here", 5052, 10);
    }
    void TearDown() override {
        data_.reset();
        Reset_Game_State();
    }
    TempFolder dir_{"talk_opening"};
    std::optional<TDataFolder> data_;  // the data folder, the test's own while it runs
    std::shared_ptr<TEntity> npc_;
};

TEST_F(TalkOpening, RefusalsInOrder) {
    struct Case {
        int32_t action;
        bool target;
        int32_t charmed;
        const char* message;
        int32_t green;
    };
    const Case cases[] = {
        {ACTION_STUNNED, true, 5, "This person is unconcious...probably because of something you did.", 180},
        {ACTION_DEATH, true, 5, "This person has died and cannot talk.", 180},
        {ACTION_IDLE, true, 5, "This person is too busy to talk to you.", 180},
        {ACTION_IDLE, false, 5, "This target is currently charmed and dazed, unable to speak.", 250},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        npc_->Action = c.action;
        npc_->Target_Entity = c.target ? Player : nullptr;
        npc_->Effect[EFFECT_CHARMED] = c.charmed;
        NPC_INTERACT(npc_);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.message});
        EXPECT_EQ(Last_Line_Green(), c.green) << c.message;
    }
    npc_->Target_Entity = nullptr;
}

TEST_F(TalkOpening, CannedRepliesById) {
    struct Case {
        int32_t id;
        int32_t draw;  // the text Rand(1, n) picks, 0 for a single text
        int32_t n;
        std::string message;
    };
    const std::vector<Case> cases = {
        {106, 0, 1,
         "This dwarvish miner is off-duty. He is not interested in chatting with strangers and acts as if he "
         "doesn't notice you."},
        {124, 4, 5, "Nobody Here: Master knows...master knows..."},
        {133, 2, 3, "\"If you wish to pass through Alundar's Realm, you must speak with him. There will be a toll.\""},
        {147, 5, 5, "Nobody Here: Have you paid all the appropriate dues, fees, and taxes?"},
        {7, 0, 1, "This person just ignores you. Perhaps they are too busy to chat."},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        npc_->ID = c.id;
        if (c.draw) Seed_Where([&] { return Rand(1, c.n) == c.draw; });
        NPC_INTERACT(npc_);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{c.message}) << c.id;
        EXPECT_EQ(Sys.NPCHistory[size_t(c.id >= 100 ? c.id - 100 : 0)], 0) << "a canned reply sets no flag";
    }
}

// A talker (ids 100 to 199) without a file of its own gets the canned reply alone: a missing
// file is no fault. A file that stands there but cannot be read (here a folder under its name) is
// a data fault, reported, naming the file, before the canned reply that stands in.
TEST_F(TalkOpening, OnlyATalkersUnreadableFileIsReported) {
    const std::string canned = "This person just ignores you. Perhaps they are too busy to chat.";
    npc_->ID = 101;
    NPC_INTERACT(npc_);
    EXPECT_EQ(Log_Text(), canned) << "no file at all";

    Message_List.Clear();
    fs::create_directory(dir_ / "nobody_here.txt");
    NPC_INTERACT(npc_);
    EXPECT_EQ(Log_Text(), "No dialogue file for Nobody Here (character 101): " + DATpath +
                              "nobody_here.txt cannot be read" + canned);
}

}  // namespace
