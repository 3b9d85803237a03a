// The quantity slider: a modal window in which the player chooses how many of a stack to take,
// buy or sell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The slider's mode for picking up part of a stack (price 0, the pick-up title).
inline constexpr int32_t RANGE_PICK_UP = 4;

// Asks how many of `name`, from 0 to `max`, with `price` per piece in the trading modes; returns
// the amount confirmed, or 0 when cancelled.
//
// For now the slider window is not shown: with no answer set (below) it answers 0, as a
// cancelled slider does.
int32_t Range_Selector(const std::string& name, int32_t max, int32_t price, int32_t mode);

// Replaces the slider by an immediate answer: called with the slider's arguments, returns the
// amount (kept within 0 to max). An empty function brings the slider back. For tests.
using RangeSelectorAnswer =
    std::function<int32_t(const std::string& name, int32_t max, int32_t price, int32_t mode)>;
void Set_Range_Selector_Answer(RangeSelectorAnswer answer);

// Drops the immediate answer.
void Reset_Range_Selector_Globals();
