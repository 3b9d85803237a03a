// The save and load dialogs' frames on a headless screen, answered by scripted input: choosing a
// row, typing a name with its limits, Escape, and the load dialog's refusal of an empty row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "render/startup_assets.h"
#include "save/load_dialog.h"
#include "save/save_game.h"
#include "save/slot_dialogs.h"
#include "save_fixture.h"
#include "support/frame_script.h"
#include "ui/pointer.h"

namespace fs = std::filesystem;

namespace {

class SlotDialogs : public SaveGameFixture {
protected:
    void SetUp() override {
        SaveGameFixture::SetUp();
        ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
        plat::ResetInput();
        plat::RegisterEmbeddedFonts();
        Load_Startup_Fonts("english");
        TPointer::Create();
        Sys._10hz = std::make_shared<plat::Timer>(10.0);  // the quill's blink
    }
    void TearDown() override {
        plat::EndScriptedRun();
        plat::CloseGraphics();
        plat::UseRealClock();
        plat::ResetInput();
        SaveGameFixture::TearDown();
    }
    // Runs the script, its frame numbers counted from the dialog's first frame.
    static void Script(const TFrameScript& lines) { Run_Frame_Script(lines); }
    // The pointer on row `row` of the 512-pixel dialog.
    static std::string Row(int32_t row) { return "move 500 " + std::to_string(Slot_Row_Y(128, row) + 5); }
};

TEST_F(SlotDialogs, ANameIsTypedOnTheChosenRow) {
    ASSERT_TRUE(Save_Into_Slot(4, "Old name"));
    auto hero = std::move(Player);  // the dialog over a blank screen
    std::vector<std::pair<int, std::string>> lines = {
        {1, Row(3)},   {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type H"},  {6, "type i"},   {7, "type {"},
        {8, "type ~"}, {9, "type !"},       {10, "type \\b"},  {11, "type ?"}, {12, "type \\n"}};
    if (const char* keep = std::getenv("QUENDRITH_KEEP_SHOTS"))
        for (int frame : {8, 11})
            lines.push_back({frame, std::string("shot ") + keep + "/save_name_entry" + std::to_string(frame) + ".png"});
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Script(lines);
    int32_t slot = 0;
    std::string name;
    ASSERT_TRUE(Save_Dialog(slot, name));
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(name, "Hi?");

    // A click on a saved row starts the entry with its name; slot 1 needs no name.
    Script({{1, Row(4)}, {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type !"}, {6, "type \\n"}});
    ASSERT_TRUE(Save_Dialog(slot, name));
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(name, "Old name!");
    Script({{1, Row(1)}, {2, "buttondown 1"}, {3, "buttonup 1"}});
    ASSERT_TRUE(Save_Dialog(slot, name));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(name, "QuickSave");

    // Escape in the entry goes back to the list, Escape in the list ends the dialog.
    Script({{1, Row(5)}, {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type x"}, {6, "type \\e"}, {8, "keydown 27"}});
    EXPECT_FALSE(Save_Dialog(slot, name));
    Player = std::move(hero);
}

// A slow frame: the whole name arrives before one frame of the entry, and none of it is lost.
// What follows Enter in the same frame is dropped.
TEST_F(SlotDialogs, EveryCharacterTypedIntoOneFrameIsTaken) {
    auto hero = std::move(Player);
    Script({{1, Row(3)}, {2, "buttondown 1"}, {3, "buttonup 1"}, {5, "type At the wel\\bll"}, {6, "type \\nxyz"}});
    int32_t slot = 0;
    std::string name;
    ASSERT_TRUE(Save_Dialog(slot, name));
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(name, "At the well");
    Player = std::move(hero);
}

TEST_F(SlotDialogs, ANameStopsGrowingAt180Pixels) {
    auto hero = std::move(Player);
    std::vector<std::pair<int, std::string>> lines = {{1, Row(6)}, {2, "buttondown 1"}, {3, "buttonup 1"}};
    for (int frame = 5; frame < 65; ++frame) lines.push_back({frame, "type W"});
    lines.push_back({66, "type \\n"});
    Script(lines);
    int32_t slot = 0;
    std::string name;
    ASSERT_TRUE(Save_Dialog(slot, name));
    plat::SetImageFont(GameFont);
    EXPECT_GE(plat::TextWidth(name), SAVE_NAME_WIDTH);
    EXPECT_LT(plat::TextWidth(name.substr(0, name.size() - 1)), SAVE_NAME_WIDTH);
    Player = std::move(hero);
}

TEST_F(SlotDialogs, ARightClickDeletesASaveButNeverTheQuickSave) {
    ASSERT_TRUE(Save_Into_Slot(1, "QuickSave"));
    ASSERT_TRUE(Save_Into_Slot(4, "EMPTY"));  // a save of that name is a save all the same
    auto hero = std::move(Player);
    Script({{1, Row(1)},
            {2, "buttondown 2"},
            {3, "buttonup 2"},
            {5, Row(4)},
            {6, "buttondown 2"},
            {7, "buttonup 2"},
            {10, "keydown 27"}});
    int32_t slot = 0;
    std::string name;
    EXPECT_FALSE(Save_Dialog(slot, name));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0], "You cannot delete the QuickSave slot. Left-click to save over it.");
    EXPECT_EQ(boxes_[1], "Are you sure you wish to delete the saved game 'EMPTY'?");
    EXPECT_TRUE(fs::exists(Slot(1) / SAVE_HEADER_FILE));
    EXPECT_TRUE(fs::is_directory(Slot(4)));
    EXPECT_TRUE(fs::is_empty(Slot(4)));
    Player = std::move(hero);
}

TEST_F(SlotDialogs, TheLoadDialogChoosesOnlyASave) {
    ASSERT_TRUE(Save_Into_Slot(20, "Last row"));
    auto hero = std::move(Player);
    // An empty row first (only the notice), then the pixel line just below row 20.
    Script({{1, Row(2)},
            {2, "buttondown 1"},
            {3, "buttonup 1"},
            {5, "move 500 607"},
            {6, "buttondown 1"},
            {7, "buttonup 1"}});
    EXPECT_EQ(Load_Dialog(), 20);
    Script({{2, "keydown 27"}});
    EXPECT_EQ(Load_Dialog(), 0);
    Player = std::move(hero);
}

}  // namespace
