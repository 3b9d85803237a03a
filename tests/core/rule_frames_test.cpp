// Rules never present a frame, draw, wait or read the pointer, and never drop the player's input
// or open a box that runs frames of its own: where something must be seen in the middle of a
// rule, the rule makes a view request (core/view_requests.h); where the input must be dropped or
// the player asked, an input request (core/input_requests.h); the player's actions in game/ read
// the pointer and the keys and hand the rule what was chosen. This keeps each of those calls out
// of the rule files (support/rule_files.h): the rule folders and the rule files of items/, magic/
// and script/, whose windows alone run frame loops and read the pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/rule_files.h"
#include "support/source_scan.h"

namespace fs = std::filesystem;

namespace {

// A kind of call no rule makes, the pattern that finds it in code and the words that any match
// holds.
struct TForbidden {
    std::string kind;
    std::regex pattern;
    TScanHints hints;
};

const std::vector<TForbidden> kForbidden = {
    // A frame presented or the game screen drawn.
    {"presents a frame",
     std::regex(R"(\b(Xflip|Draw_Game_Screen|plat::Flip)\s*\()"),
     {"Xflip", "Draw_Game_Screen", "Flip"}},
    // A pause: the platform's delay or a timer's wait for its next tick.
    {"waits", std::regex(R"((\bplat::Delay|(->|\.)Wait)\s*\()"), {"Delay", "Wait"}},
    // The game's pointer (its buttons, place and focus, or its clear), the keyboard and the
    // mouse of the input layer.
    {"reads the pointer or the keys",
     std::regex(R"(\bPointer\s*->|\bplat::(Key\w*|Mouse\w*|\w*Char)\s*\()"),
     {"Pointer", "Key", "Mouse", "Char"}},
    // The pending input dropped.
    {"flushes the input", std::regex(R"(\b(FlushAll|plat::Flush\w*)\s*\()"), {"Flush"}},
    // A modal box that runs its own frames until answered: the message box, the quantity slider.
    {"opens a box that runs its own frames",
     std::regex(R"(\b(MSGBox|Range_Selector)\s*\()"),
     {"MSGBox", "Range_Selector"}},
};

// Every breach in `files` (path relative to src/ -> text) of the rule files, as
// "src/file:line: <kind>: <call>".
std::vector<std::string> Breaches(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        if (!Rule_File(path)) continue;
        for (const TForbidden& f : kForbidden) {
            for (const std::string& found : Code_Matches(path, text, f.pattern, f.hints)) {
                // "path:line: call"
                const size_t colon = found.find(": ");
                out.push_back("src/" + found.substr(0, colon) + ": " + f.kind + ": " + found.substr(colon + 2));
            }
        }
    }
    return out;
}

TEST(RuleFrames, CheckerFindsEveryKindInTheCodeOfRuleFilesOnly) {
    const std::string rule =
        "    Sys.Xflip();\n"                                 // 1
        "    Draw_Game_Screen();\n"                          // 2
        "    plat::Flip(true);\n"                            // 3
        "    plat::Delay(50);\n"                             // 4
        "    Sys._60hz->Wait();\n"                           // 5
        "    if (Pointer->M1 == 1) x = Pointer->X;\n"        // 6
        "    Pointer->ClearMouse();\n"                       // 7
        "    if (plat::KeyDown(KEY_CODE_DIGIT_0)) {}\n"      // 8
        "    x = plat::MouseX() + plat::GetChar();\n"        // 9
        "    FlushAll();\n"                                  // 10
        "    plat::FlushKeys();\n"                           // 11
        "    MSGBox(text, \"Ok\", MSGBOX_ONE_BUTTON);\n"     // 12
        "    n = Range_Selector(name, 5, 0, RANGE_SELL);\n"  // 13
        "    // Sys.Xflip(); MSGBox(t, a, b); Pointer->X\n"  // 14: a comment
        "    Request_View(TViewMoment::REPAIR_POP);\n"       // 15: the requests are the way
        "    Request_Input_Flush();\n"
        "    Request_Mouse_Clear();\n"
        "    a = Request_Question(text, \"Yes\", \"No\");\n"
        "    n = Request_Amount(name, 5, 0, RANGE_SELL);\n"
        "    Flip_Scene_Frame(); if (Pointer) Set_Pointer(p);\n"
        "    Quick_Spell_Keys(down);\n";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"turn/x.cpp", rule},
        {"items/trade_mode.cpp", rule},  // a window
        {"game/player_input.cpp", rule},
    };
    EXPECT_EQ(Breaches(files), (std::vector<std::string>{
                                   "src/turn/x.cpp:1: presents a frame: Xflip(",
                                   "src/turn/x.cpp:2: presents a frame: Draw_Game_Screen(",
                                   "src/turn/x.cpp:3: presents a frame: plat::Flip(",
                                   "src/turn/x.cpp:4: waits: plat::Delay(",
                                   "src/turn/x.cpp:5: waits: ->Wait(",
                                   "src/turn/x.cpp:6: reads the pointer or the keys: Pointer->",
                                   "src/turn/x.cpp:6: reads the pointer or the keys: Pointer->",
                                   "src/turn/x.cpp:7: reads the pointer or the keys: Pointer->",
                                   "src/turn/x.cpp:8: reads the pointer or the keys: plat::KeyDown(",
                                   "src/turn/x.cpp:9: reads the pointer or the keys: plat::MouseX(",
                                   "src/turn/x.cpp:9: reads the pointer or the keys: plat::GetChar(",
                                   "src/turn/x.cpp:10: flushes the input: FlushAll(",
                                   "src/turn/x.cpp:11: flushes the input: plat::FlushKeys(",
                                   "src/turn/x.cpp:12: opens a box that runs its own frames: MSGBox(",
                                   "src/turn/x.cpp:13: opens a box that runs its own frames: Range_Selector(",
                               }));
    EXPECT_TRUE(Rule_File("turn/traps.cpp"));
    EXPECT_TRUE(Rule_File("items/trade_services.cpp"));
    EXPECT_TRUE(Rule_File("magic/quick_spells.h"));
    EXPECT_TRUE(Rule_File("script/script_gates.cpp"));
    EXPECT_FALSE(Rule_File("items/trade_mode.cpp"));
    EXPECT_FALSE(Rule_File("magic/spell_book.h"));
    EXPECT_FALSE(Rule_File("script/quest_journal.cpp"));
    EXPECT_FALSE(Rule_File("game/view_player.cpp"));
}

TEST(RuleFrames, RulesAskForViewsAndInputAndNeverShowFramesOrReadThePointerThemselves) {
    const fs::path src = fs::path(QUENDRITH_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    for (const std::string& window : kWindowFiles) EXPECT_TRUE(fs::exists(src / (window + ".cpp"))) << window;
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [path, text] : Source_Files(src))
        if (Rule_File(path)) files.emplace_back(path, std::move(text));
    EXPECT_GT(files.size(), 200u);
    std::string report;
    for (const std::string& b : Breaches(files)) report += b + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
