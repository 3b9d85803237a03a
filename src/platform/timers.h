// The game's clock: milliseconds, pauses, fixed-frequency timers and the local date and time.
//
// The clock is real or virtual, chosen once at start-up:
// - real: monotonic time since the program started; pauses and timer waits sleep;
// - virtual (scripted and replayed runs): time stands still except where something moves it.
//   Each presented frame moves it one 60 Hz tick (tick n is floor(n * 1000 / 60) ms after the
//   start, so 60 frames are exactly 1000 ms); Delay moves it by its milliseconds; a timer wait
//   with no tick due moves it to that timer's next tick. Nothing sleeps, so a run repeats to the
//   bit and a loop that waits without presenting cannot hang it.
//
// Call from the game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Switches to the virtual clock, starting at start_ms, and sets the frame count to zero.
void UseVirtualClock(int64_t start_ms);
// Switches (back) to the real clock and sets the frame count to zero. The program starts on the
// real clock; this is for tests that exercise both.
void UseRealClock();
bool IsVirtualClock();

// Called by the drawing layer after each present: counts the frame and, on the virtual clock,
// moves time one 60 Hz tick.
void OnFramePresented();
// Frames presented since the clock was chosen.
int64_t FramesPresented();

// The millisecond clock: real, ms since the program started; virtual, start_ms plus the virtual
// time. Wraps past 2^31 - 1.
int32_t MilliSecs();
// Pauses for ms milliseconds (nothing for ms <= 0). Virtual: moves the clock instead.
void Delay(int ms);

// A timer of fixed frequency. Its tick count is derived from the clock: floor(seconds since
// creation * hz). A frequency that is not positive and finite is taken as 1 Hz; one above
// 1,000,000 Hz as 1,000,000.
//
// When the clock is switched after a timer was made (tests), the timer counts from the moment of
// the switch, and its waits start over.
class Timer {
public:
    explicit Timer(double hz);

    double Hz() const { return hz_; }
    // Ticks since creation.
    int32_t Ticks() const;
    // Waits for the next tick and returns the ticks since the previous Wait (since creation for
    // the first), at least 1. When ticks are already due it returns at once. Real: sleeps.
    // Virtual: moves the clock to the next tick when none is due.
    int32_t Wait();

private:
    int64_t TicksAt(int64_t units) const;
    int64_t UnitsOfTick(int64_t tick) const;
    void Follow() const;

    double hz_;
    // Time in the clock's internal units (1/60 of a microsecond) at creation, the clock choice
    // it belongs to, and the tick count returned up to by Wait.
    mutable int64_t start_ = 0;
    mutable int64_t epoch_ = 0;
    mutable int64_t waited_ = 0;
};

// The local date as "14 Dec 2026" (two-digit day, English three-letter month, four-digit year)
// and time as "13:05:09" (24-hour). Virtual: 2026-01-01 12:00:00 plus the virtual time elapsed.
std::string CurrentDate();
std::string CurrentTime();

}  // namespace plat
