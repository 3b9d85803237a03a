// The files of src/ that hold rules, for the structure tests that keep rules from drawing,
// presenting frames, waiting and reading or dropping the player's input
// (tests/core/rule_frames_test.cpp, tests/core/rule_platform_headers_test.cpp).
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "support/source_scan.h"

// The folders that hold rules only.
inline const std::set<std::string> kRuleFolders = {"model", "world", "creatures", "turn"};
// The folders of rules and their windows.
inline const std::set<std::string> kMixedFolders = {"items", "magic", "script"};
// The windows among their files (without extension, the .cpp and its .h alike): each runs frames
// of its own, draws and reads the pointer while the player works in it.
inline const std::set<std::string> kWindowFiles = {
    // The item windows: the container, the inventory, the tooltips, the equipment, the trade screen.
    "items/container",
    "items/inventory_window",
    "items/item_tooltip",
    "items/paperdoll",
    "items/trade_mode",
    // The alchemy mixer and the spell book.
    "magic/mixer",
    "magic/spell_book",
    // The conversation: its window, and the steps of a talk run page after page in it.
    "script/conversation_window",
    "script/npc_interact",
    // The screens a script opens over the game: the tips, a picture shown, a narrative or book,
    // the quest journal, the text entry, Karamiklan's cut-scene, the epilogue and the end.
    "script/display_tip",
    "script/picture_display",
    "script/narrative",
    "script/quest_journal",
    "script/text_entry",
    "script/story_scene_karamiklan",
    "script/epilogue",
    "script/end_sequence",
};

// A file of src/ (path relative to it) that holds rules.
inline bool Rule_File(const std::string& rel) {
    const std::string folder = Folder_Of(rel);
    if (kRuleFolders.count(folder)) return true;
    if (!kMixedFolders.count(folder)) return false;
    return !kWindowFiles.count(std::filesystem::path(rel).replace_extension().generic_string());
}
