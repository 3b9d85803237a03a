// Rules never present a frame, draw one or wait: where something must be seen in the middle of a
// rule, the rule makes a view request (core/view_requests.h) and game/ plays it. This keeps the
// frame present, the game-screen drawing and the platform's present and pause out of the rule
// folders and out of the rule files of items/ and magic/, whose windows alone run frame loops.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// A frame presented, the game screen drawn, or a pause.
const std::regex kFrameCall(R"(\b(Xflip|Draw_Game_Screen|plat::Flip|plat::Delay)\s*\()");
const TScanHints kFrameWords = {"Xflip", "Draw_Game_Screen", "Flip", "Delay"};

// The folders that hold rules only.
const std::set<std::string> kRuleFolders = {"model", "world", "creatures", "turn"};
// The folders of rules and their windows, and the windows among their files, which run frame
// loops of their own.
const std::set<std::string> kMixedFolders = {"items", "magic"};
const std::set<std::string> kWindowFiles = {
    "items/container", "items/inventory_window", "items/item_tooltip", "items/paperdoll", "items/trade_mode",
    "magic/mixer",     "magic/spell_book",
};

// A file of src/ (path relative to it) that holds rules.
bool Rule_File(const std::string& rel) {
    const std::string folder = Folder_Of(rel);
    if (kRuleFolders.count(folder)) return true;
    if (!kMixedFolders.count(folder)) return false;
    return !kWindowFiles.count(fs::path(rel).replace_extension().generic_string());
}

TEST(RuleFrames, CheckerFindsFramesDrawsAndPausesInCodeOnly) {
    const std::string fixture =
        "    Sys.Xflip();\n"
        "    Draw_Game_Screen();\n"
        "    plat::Flip(true);\n"
        "    plat::Delay(50);\n"
        "    // Sys.Xflip() in a comment\n"
        "    Request_View(TViewMoment::REPAIR_POP);\n"
        "    Flip_Scene_Frame();\n";
    EXPECT_EQ(Code_Matches("x.cpp", fixture, kFrameCall, kFrameWords),
              (std::vector<std::string>{"x.cpp:1: Xflip(", "x.cpp:2: Draw_Game_Screen(", "x.cpp:3: plat::Flip(",
                                        "x.cpp:4: plat::Delay("}));
    EXPECT_TRUE(Rule_File("turn/traps.cpp"));
    EXPECT_TRUE(Rule_File("items/trade_services.cpp"));
    EXPECT_TRUE(Rule_File("magic/damage_spells.cpp"));
    EXPECT_FALSE(Rule_File("items/trade_mode.cpp"));
    EXPECT_FALSE(Rule_File("magic/spell_book.h"));
    EXPECT_FALSE(Rule_File("game/view_player.cpp"));
}

TEST(RuleFrames, RulesAskForViewsAndNeverShowFramesThemselves) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    for (const std::string& window : kWindowFiles) EXPECT_TRUE(fs::exists(src / (window + ".cpp"))) << window;
    int files = 0;
    const auto found = Scan_Sources(src, &Rule_File, kFrameCall, files, kFrameWords);
    EXPECT_GT(files, 100);
    for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
