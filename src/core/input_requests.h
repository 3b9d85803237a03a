// The input requests every rule may make: the player's pending input dropped (all of it, or the
// mouse's), and a question put to the player in a box with one or two buttons. A rule never reads
// the keyboard or the pointer, flushes the input itself or runs a box's frames: the input layer
// and the message box sit above the rules, and carry out what is asked through the players that
// the game connects at start-up (`Connect_Interface`, game/interface_wiring.h). Until then (and
// in programs that link only the layers below them) a drop does nothing and a question is
// answered 0, as a box left with Escape.
#pragma once

#include <cstdint>
#include <string>

// The second label that makes a question a box of one button (exactly this, case and all).
inline constexpr const char* MSGBOX_ONE_BUTTON = "XXX";

// Drops all pending input: every held key and button reads up until pressed again, and no typed
// character or wheel step is left.
void Request_Input_Flush();
// Drops the pending mouse input of the game's pointer: its buttons read up until pressed again
// and no wheel step follows.
void Request_Mouse_Clear();
// Puts `text` to the player with the buttons `button1` and `button2` (MSGBOX_ONE_BUTTON as the
// second: one button) and returns the answer once given: 1 the first button, 2 the second, 0
// none (Escape).
int32_t Request_Question(const std::string& text, const std::string& button1, const std::string& button2);

// The functions that carry out the requests; a null one leaves its request undone (a question
// answered 0).
struct TInputRequestPlayers {
    int32_t (*flush_input)() = nullptr;
    void (*clear_mouse)() = nullptr;
    int32_t (*question)(const std::string& text, const std::string& button1, const std::string& button2) = nullptr;
};
// Sets the players (the game connects the input layer, the pointer and the message box); calling
// it again replaces them. It is wiring, not game state: no reset drops it.
void Set_Input_Request_Players(const TInputRequestPlayers& players);
// The players set, so that a test may replace one of them and put them back.
const TInputRequestPlayers& Input_Request_Players();
