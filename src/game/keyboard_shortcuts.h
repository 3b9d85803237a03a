// The list of the game's keyboard and mouse shortcuts, shown over the game screen by F1.
#pragma once

#include <cstdint>
#include <string>

#include "core/system.h"

// The panel: its corner, row pitch and rows, width, and where labels start and keys end.
inline constexpr int32_t SHORTCUT_PANEL_X = 170;
inline constexpr int32_t SHORTCUT_PANEL_Y = 80;
inline constexpr int32_t SHORTCUT_ROW_PITCH = 19;
inline constexpr int32_t SHORTCUT_ROWS = 29;
inline constexpr int32_t SHORTCUT_PANEL_W = 400;
inline constexpr int32_t SHORTCUT_LABEL_X = 290;
inline constexpr int32_t SHORTCUT_KEY_RIGHT = 280;
inline constexpr int32_t SHORTCUT_ENTRIES = 25;
inline constexpr const char* SHORTCUT_TITLE = "KEYBOARD SHORTCUTS";
inline constexpr const char* SHORTCUT_OPENING_LINE = "Viewing keyboard shortcuts...press any key to continue.";

// One entry: its label and its key, a binding of Sys, a fixed key code or a fixed text (the
// first of these that is set).
struct TShortcutEntry {
    const char* Label;
    int32_t TSystem::*Binding;
    int32_t Code;
    const char* Text;
};

// The 25 entries in their order.
extern const TShortcutEntry SHORTCUT_LIST[SHORTCUT_ENTRIES];

// The key text of an entry as the bindings stand: a fixed text unchanged, a key code as its one
// character, but 9 "Tab", 13 "Enter" and 32 "Space".
std::string Shortcut_Key_Text(const TShortcutEntry& entry);

// Shows the panel, frame by frame, until a character is typed, F1 is down again or a mouse
// button is down; the keys and the mouse are flushed on opening and closing. Returns 0.
int32_t Keyboard_Shortcut_List();
