#include "platform/frame_pacing.h"

namespace plat {

uint64_t FramePeriod(uint64_t frequency, int hz, bool display_synced) {
    if (frequency == 0 || hz <= 0) return 0;
    const uint64_t period = frequency / uint64_t(hz);
    return display_synced ? period / SYNCED_FLOOR_DIVISOR : period;
}

void FrameSchedule::Presented(uint64_t now, uint64_t period) {
    if (period == 0) {
        due_ = 0;
        return;
    }
    // Presented within a period of its slot: the next slot of the cadence.
    const bool keeps_up = due_ != 0 && now >= due_ && now - due_ < period;
    due_ = keeps_up ? due_ + period : now + period;
}

}  // namespace plat
