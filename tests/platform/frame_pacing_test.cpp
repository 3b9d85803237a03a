#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kFrequency = 6000;  // counter units a second: 100 a frame at 60 Hz

TEST(FramePacing, PeriodFollowsTheRateAndLoosensUnderTheDisplaysSync) {
    EXPECT_EQ(plat::FramePeriod(kFrequency, 60, false), 100u);
    EXPECT_EQ(plat::FramePeriod(kFrequency, 60, true), 50u);
    EXPECT_EQ(plat::FramePeriod(kFrequency, 75, false), 80u);
    // Nothing to pace by: frames go at once.
    EXPECT_EQ(plat::FramePeriod(kFrequency, 0, false), 0u);
    EXPECT_EQ(plat::FramePeriod(0, 60, false), 0u);
}

TEST(FramePacing, FramesThatKeepUpHoldASteadyCadence) {
    plat::FrameSchedule s;
    EXPECT_EQ(s.Due(), 0u);  // the first frame never waits
    s.Presented(1000, 100);
    EXPECT_EQ(s.Due(), 1100u);
    // Frames presented a little late keep to the cadence, so the rate does not drift down.
    s.Presented(1130, 100);
    EXPECT_EQ(s.Due(), 1200u);
    s.Presented(1200, 100);
    EXPECT_EQ(s.Due(), 1300u);
}

TEST(FramePacing, AStallRestartsTheCadenceWithoutABurst) {
    plat::FrameSchedule s;
    s.Presented(1000, 100);
    // A whole period late (a zone load): the next frame is a full period after this one, not
    // a run of frames at once to make up for the lost ones.
    s.Presented(1350, 100);
    EXPECT_EQ(s.Due(), 1450u);
    // No pacing (period 0) forgets the cadence; so does Reset.
    s.Presented(1450, 0);
    EXPECT_EQ(s.Due(), 0u);
    s.Presented(2000, 100);
    s.Reset();
    EXPECT_EQ(s.Due(), 0u);
}

}  // namespace
