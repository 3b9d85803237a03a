// The input requests every rule may make: the player's pending input dropped (all of it, or the
// mouse's), a question put to the player in a box with one or two buttons, and an amount chosen
// on the quantity slider. A rule never reads the keyboard or the pointer, flushes the input
// itself or runs a box's frames: the input layer, the message box and the slider sit above the
// rules, and carry out what is asked through the players that the game connects at start-up
// (`Connect_Interface`, game/interface_wiring.h). Until then (and in programs that link only the
// layers below them) a drop does nothing, a question is answered 0, as a box left with Escape,
// and an amount 0, as a cancelled slider.
#pragma once

#include <cstdint>
#include <string>

// The second label that makes a question a box of one button (exactly this, case and all).
inline constexpr const char* MSGBOX_ONE_BUTTON = "XXX";

// The quantity slider's modes: what its prompt lines ask. The total line belongs to the trading
// modes.
inline constexpr int32_t RANGE_SELL = 1;
inline constexpr int32_t RANGE_BUY = 2;
inline constexpr int32_t RANGE_TORCHES = 3;
inline constexpr int32_t RANGE_PICK_UP = 4;
inline constexpr int32_t RANGE_STAKE = 5;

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
// Asks the player how many of `name`, from 0 to `max`, with `price` gold for each in the trading
// modes, on the quantity slider in mode `mode` (RANGE_SELL to RANGE_STAKE), and returns the
// amount once chosen, or 0 (cancelled).
int32_t Request_Amount(const std::string& name, int32_t max, int32_t price, int32_t mode);

// The functions that carry out the requests; a null one leaves its request undone (a question
// or an amount answered 0).
struct TInputRequestPlayers {
    int32_t (*flush_input)() = nullptr;
    void (*clear_mouse)() = nullptr;
    int32_t (*question)(const std::string& text, const std::string& button1, const std::string& button2) = nullptr;
    int32_t (*amount)(const std::string& name, int32_t max, int32_t price, int32_t mode) = nullptr;
};
// Sets the players (the game connects the input layer, the pointer, the message box and the
// slider); calling
// it again replaces them. It is wiring, not game state: no reset drops it.
void Set_Input_Request_Players(const TInputRequestPlayers& players);
// The players set, so that a test may replace one of them and put them back.
const TInputRequestPlayers& Input_Request_Players();
