// The modal message box: a question with one or two buttons over the game screen or the
// character editor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/input_requests.h"

// The button strip of the dialogs (the message box and the quantity slider): two frames of this
// size, at rest and pressed.
inline constexpr int32_t DIALOG_BUTTON_W = 128;
inline constexpr int32_t DIALOG_BUTTON_H = 30;

// Shows `text` with the buttons `button1` and `button2` and runs its own frames until the player
// answers: 1 for the first button (clicked, its hot key typed, or Enter in a box of one button),
// 2 for the second, 0 for Escape in either kind of box. MSGBOX_ONE_BUTTON (core/input_requests.h)
// as the second label makes a box of one button. The first letter of each label is its hot key,
// in either case; two labels with the same first letter give a box without hot keys.
//
// In the text "^", "&" and "*" colour the word that holds them (gold, green, light blue) and
// "|" starts a new line; none of them is shown. Lines break at blanks where the next word would
// pass the window's text width; nothing is clipped.
//
// A button is chosen by releasing the left button over it after the left button went down over
// a button of the box. Input pending at the call is dropped first, so the click or key that led
// to the box cannot answer it. The box is re-entrant: the quit question of the frame present can
// open over it at any depth. "msg_window.png" or "buttons.png" missing from the graphics folder
// is fatal, naming the file.
int32_t MSGBox(const std::string& text, const std::string& button1, const std::string& button2);

// Replaces the box by an immediate answer: called with the box's text and labels, returns the
// answer. An empty function brings the box back. For tests.
using MSGBoxAnswer =
    std::function<int32_t(const std::string& text, const std::string& button1, const std::string& button2)>;
void Set_MSGBox_Answer(MSGBoxAnswer answer);
bool MSGBox_Answer_Set();

// What the box needs of the layers above the interface; the game's wiring sets them
// (game/interface_wiring.h). Unset, none applies. It is wiring: no reset drops it.
struct TMSGBoxHooks {
    // True while an item is held on the pointer: the box then shows the normal cursor over it.
    bool (*item_held)() = nullptr;
    // Once a frame before drawing: the open container window shows no item tooltip under it.
    void (*each_frame)() = nullptr;
    // Draws the character editor as the background (screen cleared first) and returns true
    // while the editor is open; false draws nothing.
    bool (*editor_background)() = nullptr;
};
void Set_MSGBox_Hooks(const TMSGBoxHooks& hooks);

// Drops the immediate answer: the box runs.
void Reset_Message_Box_Globals();
