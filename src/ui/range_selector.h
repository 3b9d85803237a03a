// The quantity slider: a modal window in which the player chooses how many of a stack to take,
// buy or sell, how many torches to throw away or how much gold to stake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The slider's modes: what its prompt lines ask. The total line belongs to the trading modes.
inline constexpr int32_t RANGE_SELL = 1;
inline constexpr int32_t RANGE_BUY = 2;
inline constexpr int32_t RANGE_TORCHES = 3;
inline constexpr int32_t RANGE_PICK_UP = 4;
inline constexpr int32_t RANGE_STAKE = 5;

// Asks how many, from 0 to `max`, with `price` gold for each in the trading modes; runs its own
// frames over the game screen until the player decides and returns the amount (Ok or the O key),
// or 0 (Cancel, the C key or Escape). The amount follows the knob dragged along the track: the
// whole part of max x offset / track length.
int32_t Range_Selector(const std::string& name, int32_t max, int32_t price, int32_t mode);

// The mode-4 question for `name`, shortened while it is wider than the window allows.
std::string Pick_Up_Question(const std::string& name);

// Replaces the slider by an immediate answer: called with the slider's arguments, returns the
// amount (kept within 0 to max). An empty function brings the slider back. For tests.
using RangeSelectorAnswer = std::function<int32_t(const std::string& name, int32_t max, int32_t price, int32_t mode)>;
void Set_Range_Selector_Answer(RangeSelectorAnswer answer);
bool Range_Selector_Answer_Set();

// Drops the immediate answer.
void Reset_Range_Selector_Globals();
