// The software schedule that holds a window's presented frames apart.
#pragma once

#include <cstdint>

namespace plat {

// While the display's vertical sync paces the frames, the schedule holds them only 1/this of a
// period apart: never long enough to make a synchronised present miss its refresh (a display of
// unknown rate may run faster than the rate asked for), and still a cap at that many times the
// window's rate when a driver accepts the sync but does not wait for it.
inline constexpr uint64_t SYNCED_FLOOR_DIVISOR = 2;

// Counter units between two frames at `hz` frames a second, for a counter of `frequency` units a
// second; the shorter floor while the display's sync paces them. 0 (no holding back) when hz or
// the frequency is not positive.
uint64_t FramePeriod(uint64_t frequency, int hz, bool display_synced);

// When the next frame may be presented. Frames that keep up are held to a steady cadence, one
// period apart from the first; a frame more than a period late starts the cadence afresh from
// itself, so a stall is never followed by a burst of frames to catch up.
class FrameSchedule {
public:
    // The counter value before which the next frame waits; 0 when it need not wait.
    uint64_t Due() const { return due_; }
    // A frame was presented at `now` (after any wait for Due()).
    void Presented(uint64_t now, uint64_t period);
    // Forgets the cadence: the next frame goes at once.
    void Reset() { due_ = 0; }

private:
    uint64_t due_ = 0;
};

}  // namespace plat
