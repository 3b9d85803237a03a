// The quantity slider: a modal window in which the player chooses how many of a stack to take,
// buy or sell, how many torches to throw away or how much gold to stake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/input_requests.h"  // the slider's modes, RANGE_SELL to RANGE_STAKE

// Asks how many, from 0 to `max`, with `price` gold for each in the trading modes (the modes of
// core/input_requests.h, which rules reach it through: `Request_Amount`); runs its own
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
