// The smoke puffs of the epilogue: spawning by chance and by the clock, and the drift off the
// right edge.
#include <gtest/gtest.h>

#include <memory>

#include "core/random.h"
#include "core/system.h"
#include "platform/timers.h"
#include "support/game_state.h"
#include "support/virtual_clock.h"
#include "world/effects.h"
#include "world/smoke_puffs.h"

namespace {

// Each test starts and ends with the shared game state reset, so a puff left in smoke_list or a
// timer installed by one test cannot reach the next.
class SmokePuffs : public testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(SmokePuffs, APuffIsSteppedInTheCallThatSpawnsItAndLeavesPast1200) {
    TSmoke::Update(0);
    EXPECT_TRUE(smoke_list.IsEmpty());
    // Spawn by chance until one comes.
    SeedRnd(1);
    while (smoke_list.IsEmpty()) TSmoke::Update(2);
    const auto puff = smoke_list.First();
    // The puff is stepped once in the same call that creates it, so it starts at -200 and is read
    // here already moved by one step of 0.5 across and 0.085 up.
    EXPECT_EQ(puff->ex, -199.5f);
    EXPECT_EQ(puff->ey, 750.0f - 0.085f);
    EXPECT_TRUE(puff->rot_tick >= -0.2f && puff->rot_tick < -0.05f);
    smoke_list.Clear();
    smoke_list.AddLast(puff);
    puff->ex = -200;
    // At 0.5 per update, 2800 updates carry ex from -200 to exactly 1200. The puff is still listed
    // there, so it is only removed once ex passes 1200, which the next update does.
    for (int i = 0; i < 2800; ++i) TSmoke::Update(0);
    EXPECT_EQ(puff->ex, 1200.0f);
    EXPECT_EQ(smoke_list.Count(), 1);
    TSmoke::Update(0);
    EXPECT_TRUE(smoke_list.IsEmpty());
}

TEST_F(SmokePuffs, TheClockSpawnsOnlyOnTick1Of80) {
    const VirtualClock clock;
    // A fresh 60 Hz timer whose ticks advance as frames are presented under the virtual clock, so
    // a spawn can be matched to a known tick.
    Sys._60hz = std::make_shared<plat::Timer>(60.0);
    int spawned = 0;
    for (int t = 0; t < 240; ++t) {
        const int32_t before = smoke_list.Count();
        TSmoke::Update(1);
        // Only ticks that leave a remainder of 1 when divided by 80 (such as 1, 81 and 161) spawn,
        // which gives the three puffs counted over 240 frames.
        const bool due = Sys._60hz->Ticks() % 80 == 1;
        EXPECT_EQ(smoke_list.Count() - before, due ? 1 : 0) << Sys._60hz->Ticks();
        spawned += due;
        plat::OnFramePresented();
    }
    EXPECT_EQ(spawned, 3);
}

}  // namespace
