#include "ui/range_selector.h"

#include <algorithm>
#include <utility>

namespace {

RangeSelectorAnswer g_answer;

}  // namespace

int32_t Range_Selector(const std::string& name, int32_t max, int32_t price, int32_t mode) {
    if (!g_answer) return 0;  // the slider window comes later: a cancelled slider
    // A copy, so that an answer that replaces itself is not destroyed while it runs.
    const RangeSelectorAnswer answer = g_answer;
    return std::clamp(answer(name, max, price, mode), 0, std::max(max, 0));
}

void Set_Range_Selector_Answer(RangeSelectorAnswer answer) {
    g_answer = std::move(answer);
}

void Reset_Range_Selector_Globals() {
    g_answer = nullptr;
}
