#include "platform/timers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace {

// Every test starts from a known clock and leaves the real one behind it.
class TimersTest : public ::testing::Test {
protected:
    void TearDown() override { plat::UseRealClock(); }
};

using RealClockTest = TimersTest;
using VirtualClockTest = TimersTest;

TEST_F(RealClockTest, MilliSecsIsMonotonicAndDelaySleeps) {
    plat::UseRealClock();
    EXPECT_FALSE(plat::IsVirtualClock());
    int32_t last = plat::MilliSecs();
    EXPECT_GE(last, 0);
    for (int i = 0; i < 1000; ++i) {
        const int32_t now = plat::MilliSecs();
        ASSERT_GE(now, last);
        last = now;
    }
    const int32_t before = plat::MilliSecs();
    plat::Delay(20);
    EXPECT_GE(plat::MilliSecs() - before, 20);
    plat::Delay(0);
    plat::Delay(-5);  // no pause, no fault
}

TEST_F(RealClockTest, TimerWaitBlocksUntilATickAndTicksFollowTheClock) {
    plat::UseRealClock();
    plat::Timer timer(200);
    const int32_t start = plat::MilliSecs();
    int32_t total = 0;
    for (int i = 0; i < 4; ++i) {
        const int32_t passed = timer.Wait();
        EXPECT_GE(passed, 1);
        total += passed;
    }
    // Four waits on a 200 Hz timer reach at least its fourth tick (20 ms after creation).
    EXPECT_GE(total, 4);
    EXPECT_GE(timer.Ticks(), total);
    EXPECT_GE(plat::MilliSecs() - start, 20);

    // Ticks missed while busy are all reported by the next wait, without blocking again.
    plat::Delay(30);
    EXPECT_GE(timer.Wait(), 6);
}

TEST_F(RealClockTest, FramesAreCountedWithoutMovingTime) {
    plat::UseRealClock();
    plat::OnFramePresented();
    plat::OnFramePresented();
    EXPECT_EQ(plat::FramesPresented(), 2);
}

TEST_F(VirtualClockTest, SixtyFramesAreExactlyOneSecond) {
    plat::UseVirtualClock(5000);
    EXPECT_TRUE(plat::IsVirtualClock());
    EXPECT_EQ(plat::FramesPresented(), 0);
    EXPECT_EQ(plat::MilliSecs(), 5000);
    for (int n = 1; n <= 600; ++n) {
        plat::OnFramePresented();
        ASSERT_EQ(plat::MilliSecs(), 5000 + n * 1000 / 60) << "frame " << n;
    }
    EXPECT_EQ(plat::FramesPresented(), 600);
    EXPECT_EQ(plat::MilliSecs(), 15000);
}

TEST_F(VirtualClockTest, DelayMovesTheClockAndNeverSleeps) {
    plat::UseVirtualClock(0);
    plat::OnFramePresented();  // 16.67 ms
    plat::Delay(10);           // 26.67 ms: the fraction of the tick is kept
    EXPECT_EQ(plat::MilliSecs(), 26);
    plat::OnFramePresented();  // 43.33 ms
    EXPECT_EQ(plat::MilliSecs(), 43);
    plat::Delay(3'600'000);  // an hour, at once
    EXPECT_EQ(plat::MilliSecs(), 3'600'043);
    EXPECT_EQ(plat::FramesPresented(), 2);
}

TEST_F(VirtualClockTest, MilliSecsWrapsPastTheInt32Range) {
    plat::UseVirtualClock(INT32_MAX);
    plat::Delay(1);
    EXPECT_EQ(plat::MilliSecs(), INT32_MIN);
}

TEST_F(VirtualClockTest, TimersTickWithPresentedFrames) {
    plat::UseVirtualClock(0);
    plat::Timer t60(60), t10(10);
    for (int n = 1; n <= 120; ++n) {
        plat::OnFramePresented();
        ASSERT_EQ(t60.Ticks(), n);
        ASSERT_EQ(t10.Ticks(), n / 6);
    }
    // A wait after a present finds the tick already due and does not move the clock.
    const int32_t ms = plat::MilliSecs();
    EXPECT_EQ(t60.Wait(), 120);
    EXPECT_EQ(plat::MilliSecs(), ms);
    plat::OnFramePresented();
    EXPECT_EQ(t60.Wait(), 1);
    EXPECT_EQ(plat::MilliSecs(), ms + 16);
}

TEST_F(VirtualClockTest, WaitWithoutPresentingAdvancesToTheNextTick) {
    plat::UseVirtualClock(1000);
    plat::Timer t60(60);
    for (int n = 1; n <= 60; ++n) ASSERT_EQ(t60.Wait(), 1);
    EXPECT_EQ(t60.Ticks(), 60);
    EXPECT_EQ(plat::MilliSecs(), 2000);
    EXPECT_EQ(plat::FramesPresented(), 0);

    // A slower timer jumps to its own next tick; a timer with ticks due does not move time.
    plat::Timer t10(10);
    EXPECT_EQ(t10.Wait(), 1);
    EXPECT_EQ(plat::MilliSecs(), 2100);
    EXPECT_EQ(t60.Wait(), 6);
    EXPECT_EQ(plat::MilliSecs(), 2100);

    // A frequency that does not divide a second still lands exactly on its ticks.
    plat::Timer t7(7);
    for (int n = 1; n <= 7; ++n) ASSERT_EQ(t7.Wait(), 1);
    EXPECT_EQ(t7.Ticks(), 7);
    EXPECT_EQ(plat::MilliSecs(), 3100);
    plat::Timer odd(12.5);
    EXPECT_EQ(odd.Wait(), 1);
    EXPECT_EQ(plat::MilliSecs(), 3180);
}

TEST_F(VirtualClockTest, TimersOfEarlierClocksStartOverAtTheSwitch) {
    plat::UseVirtualClock(0);
    plat::Timer timer(60);
    for (int i = 0; i < 30; ++i) plat::OnFramePresented();
    ASSERT_EQ(timer.Wait(), 30);
    plat::UseVirtualClock(0);
    EXPECT_EQ(timer.Ticks(), 0);
    EXPECT_EQ(timer.Wait(), 1);
    EXPECT_EQ(plat::MilliSecs(), 16);
}

TEST_F(VirtualClockTest, NonsenseFrequenciesAreKeptUsable) {
    plat::UseVirtualClock(0);
    plat::Timer zero(0), negative(-3), nan(std::nan("")), huge(1e12);
    EXPECT_EQ(zero.Hz(), 1);
    EXPECT_EQ(negative.Hz(), 1);
    EXPECT_EQ(nan.Hz(), 1);
    EXPECT_EQ(huge.Hz(), 1e6);
    EXPECT_EQ(zero.Wait(), 1);
    EXPECT_EQ(plat::MilliSecs(), 1000);
}

TEST_F(VirtualClockTest, DateAndTimeAreFixedAndMoveWithTheClock) {
    plat::UseVirtualClock(123456);  // the millisecond start does not shift the date
    EXPECT_EQ(plat::CurrentDate(), "01 Jan 2026");
    EXPECT_EQ(plat::CurrentTime(), "12:00:00");
    for (int i = 0; i < 59; ++i) plat::OnFramePresented();
    EXPECT_EQ(plat::CurrentTime(), "12:00:00");
    plat::OnFramePresented();
    EXPECT_EQ(plat::CurrentTime(), "12:00:01");
    plat::Delay((11 * 3600 + 59 * 60 + 58) * 1000);
    EXPECT_EQ(plat::CurrentTime(), "23:59:59");
    EXPECT_EQ(plat::CurrentDate(), "01 Jan 2026");
    plat::Delay(1000);
    EXPECT_EQ(plat::CurrentTime(), "00:00:00");
    EXPECT_EQ(plat::CurrentDate(), "02 Jan 2026");
    // 58 more days: through the end of a 28-day February into March.
    for (int day = 0; day < 58; ++day) plat::Delay(86'400'000);
    EXPECT_EQ(plat::CurrentDate(), "01 Mar 2026");
}

TEST_F(RealClockTest, DateAndTimeHaveTheirFixedFormat) {
    plat::UseRealClock();
    EXPECT_TRUE(std::regex_match(
        plat::CurrentDate(), std::regex("(0[1-9]|[12][0-9]|3[01]) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                        "[0-9]{4}")))
        << plat::CurrentDate();
    EXPECT_TRUE(std::regex_match(plat::CurrentTime(), std::regex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-6][0-9]")))
        << plat::CurrentTime();
}

}  // namespace
