/*
 * Keeps one process-wide clock in units of 1/60 µs. It is read either from steady_clock since
 * program start or from a virtual counter that only OnFramePresented, Delay and Timer::Wait move.
 * Each choice of clock bumps g_epoch and records a base, and each Timer catches up through Follow
 * before Ticks or Wait, restarting from that base. Timers convert between units and ticks in
 * integers for whole-number frequencies and in long double otherwise. The date and time come from
 * localtime_r on the real clock, or from a fixed date plus the virtual seconds on the virtual one.
 */
#include "platform/timers.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace plat {

namespace {

// Internal time is counted in units of 1/60 microsecond: a 60 Hz tick is a whole number of
// units (1,000,000), and so is a millisecond (60,000) and a nanosecond-derived real reading.
constexpr int64_t kUnitsPerSecond = 60'000'000;
constexpr int64_t kUnitsPerMs = 60'000;
// 1,000,000 units per frame, so on the virtual clock frame 1 reads 16 ms and frame 60 reads
// exactly 1000 ms.
constexpr int64_t kUnitsPerFrame = kUnitsPerSecond / 60;

using Clock = std::chrono::steady_clock;

Clock::time_point ProgramStart() {
    // Initialised once on first call, so every reading measures from the same start.
    static const Clock::time_point start = Clock::now();
    return start;
}
// Takes the start reading while the program loads rather than at the first clock call.
[[maybe_unused]] const bool g_start_taken = (ProgramStart(), true);

bool g_virtual = false;
int64_t g_virtual_units = 0;  // virtual time since UseVirtualClock
// Added only by MilliSecs; timers and the date ignore it.
int64_t g_virtual_start_ms = 0;
int64_t g_frames = 0;
// Each choice of clock starts a new epoch; timers made in an older one count from its base.
int64_t g_epoch = 0;
// Units at which the current clock choice began: 0 for virtual time, the real reading at the
// switch for real time.
int64_t g_epoch_base = 0;

int64_t RealUnits() {
    int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - ProgramStart()).count();
    if (ns < 0) ns = 0;
    // ns * 60 / 1000, computed as quotient and remainder of 50 so that ns * 3 cannot overflow.
    // Example: 70 ns gives 1 * 3 + 20 * 3 / 50 = 4 units (4.2 rounded down).
    return ns / 50 * 3 + ns % 50 * 3 / 50;
}

int64_t NowUnits() {
    return g_virtual ? g_virtual_units : RealUnits();
}

// Sleeps until the real clock reads at least `target` units.
void SleepUntilUnits(int64_t target) {
    for (;;) {
        int64_t now = RealUnits();
        if (now >= target) return;
        // Units back to nanoseconds (× 50 / 3), plus one so the sleep is never short; waking early
        // just loops.
        std::this_thread::sleep_for(std::chrono::nanoseconds((target - now) * 50 / 3 + 1));
    }
}

bool IsWholeHz(double hz) {
    return hz == std::floor(hz);
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March so that the leap day falls at its end. An era is 400 years of
    // 146,097 days, and 719,468 moves day zero to 1970-01-01. Example: 1970-01-01 gives era 4 and
    // day-of-era 135,080, and 584,388 + 135,080 − 719,468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = yoe + era * 400 + (m <= 2);
}

struct LocalStamp {
    int64_t year, month, day, hour, minute, second;
};

LocalStamp LocalTimeNow() {
    LocalStamp s{};
    if (g_virtual) {
        // Fixed start: 2026-01-01 12:00:00, plus the virtual time in whole seconds.
        const int64_t secs = 12 * 3600 + g_virtual_units / kUnitsPerSecond;
        // Seconds past one day roll the date: 12 virtual hours give secs = 86,400, which is
        // 2026-01-02 00:00:00.
        CivilFromDays(DaysFromCivil(2026, 1, 1) + secs / 86400, s.year, s.month, s.day);
        s.hour = secs % 86400 / 3600;
        s.minute = secs % 3600 / 60;
        s.second = secs % 60;
        return s;
    }
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // 1970-01-01 00:00:00 is used when the local time cannot be found.
    if (localtime_r(&t, &tm) == nullptr) return LocalStamp{1970, 1, 1, 0, 0, 0};
    s.year = tm.tm_year + 1900LL;
    s.month = tm.tm_mon + 1;
    s.day = tm.tm_mday;
    s.hour = tm.tm_hour;
    s.minute = tm.tm_min;
    s.second = tm.tm_sec;
    return s;
}

}  // namespace

void UseVirtualClock(int64_t start_ms) {
    g_virtual = true;
    g_virtual_units = 0;
    g_virtual_start_ms = start_ms;
    g_frames = 0;
    ++g_epoch;
    g_epoch_base = 0;
}

void UseRealClock() {
    g_virtual = false;
    g_frames = 0;
    ++g_epoch;
    g_epoch_base = RealUnits();
}

bool IsVirtualClock() {
    return g_virtual;
}

void OnFramePresented() {
    ++g_frames;
    if (g_virtual) g_virtual_units += kUnitsPerFrame;
}

int64_t FramesPresented() {
    return g_frames;
}

int32_t MilliSecs() {
    // Example, virtual time: one frame is 1,000,000 units, and 1,000,000 / 60,000 = 16, so
    // MilliSecs gives start_ms + 16.
    const int64_t ms = g_virtual ? g_virtual_start_ms + g_virtual_units / kUnitsPerMs : RealUnits() / kUnitsPerMs;
    // Keeps the low 32 bits, so values past 2^31 − 1 come out negative.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

void Delay(int ms) {
    if (ms <= 0) return;
    if (g_virtual) {
        g_virtual_units += static_cast<int64_t>(ms) * kUnitsPerMs;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Timer::Timer(double hz) : hz_(hz) {
    // !(hz_ > 0) also catches NaN, for which every comparison is false.
    if (!(hz_ > 0) || !std::isfinite(hz_)) hz_ = 1;
    if (hz_ > 1e6) hz_ = 1e6;
    start_ = NowUnits();
    epoch_ = g_epoch;
}

void Timer::Follow() const {
    if (epoch_ == g_epoch) return;
    epoch_ = g_epoch;
    // A timer from an older epoch counts from the switch and starts its waits over.
    start_ = g_epoch_base;
    waited_ = 0;
}

int64_t Timer::TicksAt(int64_t units) const {
    const int64_t elapsed = units - start_;
    if (elapsed <= 0) return 0;
    if (IsWholeHz(hz_)) {
        const auto hz = static_cast<int64_t>(hz_);
        // Split by whole seconds so that elapsed * hz cannot overflow. Example: 30 Hz with
        // 45,000,000 units elapsed gives 0 * 30 + 45,000,000 * 30 / 60,000,000 = 22 ticks.
        return elapsed / kUnitsPerSecond * hz + elapsed % kUnitsPerSecond * hz / kUnitsPerSecond;
    }
    const long double ticks = static_cast<long double>(elapsed) * hz_ / kUnitsPerSecond;
    return static_cast<int64_t>(std::floor(ticks));
}

int64_t Timer::UnitsOfTick(int64_t tick) const {
    int64_t e;
    if (IsWholeHz(hz_)) {
        const auto hz = static_cast<int64_t>(hz_);
        // The ceiling of tick * kUnitsPerSecond / hz, split the same way. Example: 60 Hz, tick 1
        // gives (60,000,000 + 59) / 60 = 1,000,000 units.
        e = tick / hz * kUnitsPerSecond + (tick % hz * kUnitsPerSecond + hz - 1) / hz;
    } else {
        e = static_cast<int64_t>(std::ceil(static_cast<long double>(tick) * kUnitsPerSecond / hz_));
    }
    while (TicksAt(start_ + e) < tick) ++e;  // rounding of the fractional case
    return e;
}

int32_t Timer::Ticks() const {
    Follow();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(TicksAt(NowUnits()))));
}

int32_t Timer::Wait() {
    Follow();
    int64_t now = TicksAt(NowUnits());
    // No tick is due beyond the last one waited for, so the wait runs until tick waited_ + 1.
    if (now <= waited_) {
        const int64_t target = start_ + UnitsOfTick(waited_ + 1);
        if (g_virtual) {
            // The virtual clock jumps exactly to that tick, so the reading after it is at least
            // waited_ + 1.
            g_virtual_units = target;
        } else {
            SleepUntilUnits(target);
        }
        now = TicksAt(NowUnits());
    }
    const int64_t passed = now - waited_;
    waited_ = now;
    // At least 1 here; a long absence is capped at INT32_MAX.
    return passed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(passed);
}

std::string CurrentDate() {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalStamp s = LocalTimeNow();
    char buf[48];
    // The month is 1 to 12, so the index stays in 0 to 11.
    std::snprintf(buf, sizeof buf, "%02d %s %04lld", static_cast<int>(s.day), kMonths[(s.month - 1) % 12],
                  static_cast<long long>(s.year));
    return buf;
}

std::string CurrentTime() {
    const LocalStamp s = LocalTimeNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(s.hour), static_cast<int>(s.minute),
                  static_cast<int>(s.second));
    return buf;
}

}  // namespace plat
