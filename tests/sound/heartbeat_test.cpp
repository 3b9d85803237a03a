// The heartbeat that a creature's hit points call for (AdjHeartBeat, and a quiet heal that updates
// it), as the sound engine plays it: paused above the threshold, its volume and rate rising as
// the hit points fall.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "creatures/healing.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "sound/sound_engine.h"
#include "support/game_state.h"

namespace {

// The engine connected to the rules' requests on the null driver, its heartbeat cued paused as
// the start-up leaves it.
class HeartbeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::SetAudioClock([this] { return now_ms_; });
        ASSERT_TRUE(plat::SetAudioDriver("Null"));
        std::string error;
        auto heart = plat::LoadSound(std::string(QUENDRITH_FIXTURES) + "/audio/tone_mono.ogg", true, &error);
        ASSERT_TRUE(heart) << error;
        Sound.Heartbeat = heart;
        Sound.Heartbeat_Channel = plat::CueSound(heart);
        Connect_Sound_Engine();
    }
    void TearDown() override {
        Set_Sound_Engine_Requests(TSoundEngineRequests());
        Reset_Game_State();
        plat::ShutdownAudio();
        plat::SetAudioClock(nullptr);
    }

    // A creature at `hp` of `max_hp` hit points.
    static TEntity Hurt(int32_t hp, int32_t max_hp) {
        TEntity e;
        e.Current_HP = hp;
        e.MAX_HP = max_hp;
        return e;
    }

    static plat::Channel& Beat() { return *Sound.Heartbeat_Channel; }

    int64_t now_ms_ = 1000;
};

TEST_F(HeartbeatTest, QuietHealUpdatesTheHeartbeatButFullHealthDoesNothing) {
    TEntity e = Hurt(10, 60);
    Heal(e, 1, 1);  // regeneration
    EXPECT_EQ(e.Current_HP, 11);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_TRUE(Beat().Playing());
    EXPECT_FLOAT_EQ(Beat().Volume(), 0.25f + 5 * (0.6f / 15));

    // At the maximum not even the heartbeat is touched.
    TEntity full = Hurt(60, 60);
    Heal(full, 5, 1);
    Heal(full, 5, 0);
    EXPECT_EQ(full.Current_HP, 60);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_TRUE(Beat().Playing());
}

TEST_F(HeartbeatTest, HeartbeatVolumeAndRateByHitPoints) {
    struct Case {
        int32_t hp, max_hp;
        float volume, rate;
    };
    const Case cases[] = {
        {15, 60, 0.29f, 1.1933333f},
        {8, 60, 0.57f, 1.8466667f},
        {1, 60, 0.85f, 2.5f},
        {0, 60, 0.89f, 2.5933333f},
        {15, 30, 0.29f, 1.1933333f},
        {10, 20, 0.31f, 1.24f},
        {1, 20, 0.85f, 2.5f},
        {14, 29, 0.2928571f, 1.2f},
        {12, 25, 0.3f, 1.2166667f},
        // Below 0 hit points the volume stays at full; the rate goes on rising.
        {-5, 60, 1.0f, 3.06f},
    };
    for (const Case& c : cases) {
        TEntity e = Hurt(c.hp, c.max_hp);
        EXPECT_EQ(AdjHeartBeat(e), 0);
        EXPECT_TRUE(Beat().Playing()) << c.hp << "/" << c.max_hp;
        EXPECT_NEAR(Beat().Volume(), c.volume, 1e-5) << c.hp << "/" << c.max_hp;
        EXPECT_NEAR(Beat().Rate(), c.rate, 1e-5) << c.hp << "/" << c.max_hp;
    }
}

TEST_F(HeartbeatTest, HeartbeatPausesAboveTheThresholdAndInGodMode) {
    const std::pair<int32_t, int32_t> quiet[] = {{16, 60}, {15, 29}, {13, 25}, {11, 20}};
    for (const auto& [hp, max_hp] : quiet) {
        TEntity low = Hurt(1, max_hp);
        AdjHeartBeat(low);
        ASSERT_TRUE(Beat().Playing());
        TEntity e = Hurt(hp, max_hp);
        AdjHeartBeat(e);
        EXPECT_FALSE(Beat().Playing()) << hp << "/" << max_hp;
        // The beat goes on at the last values until the next call.
        EXPECT_NEAR(Beat().Volume(), 0.85f, 1e-5);
    }

    TEntity dying = Hurt(1, 60);
    AdjHeartBeat(dying);
    Sys.GodMode = 1;
    AdjHeartBeat(dying);
    EXPECT_FALSE(Beat().Playing());
    dying.Current_HP = -100;
    AdjHeartBeat(dying);
    EXPECT_FALSE(Beat().Playing());
}

TEST_F(HeartbeatTest, TinyMaximumKeepsTheThresholdAtOne) {
    for (int32_t max_hp : {-3, 0, 1, 2, 3}) {
        TEntity e = Hurt(2, max_hp);
        AdjHeartBeat(e);
        EXPECT_FALSE(Beat().Playing()) << max_hp;
        e.Current_HP = 1;
        AdjHeartBeat(e);
        EXPECT_TRUE(Beat().Playing()) << max_hp;
        EXPECT_NEAR(Beat().Volume(), 0.85f, 1e-5) << max_hp;
        EXPECT_NEAR(Beat().Rate(), 2.5f, 1e-5) << max_hp;
        e.Current_HP = 0;
        AdjHeartBeat(e);
        EXPECT_EQ(Beat().Volume(), 1.0f) << max_hp;
        e.Current_HP = INT32_MIN;  // still defined
        AdjHeartBeat(e);
        EXPECT_EQ(Beat().Volume(), 1.0f) << max_hp;
        e.Current_HP = 2;
        AdjHeartBeat(e);
    }
}

TEST_F(HeartbeatTest, NoHeartbeatChannelIsHarmless) {
    Sound.Heartbeat_Channel.reset();
    TEntity e = Hurt(1, 60);
    EXPECT_EQ(AdjHeartBeat(e), 0);
    e.Current_HP = 50;
    EXPECT_EQ(AdjHeartBeat(e), 0);
    Sys.GodMode = 1;
    EXPECT_EQ(AdjHeartBeat(e), 0);
    EXPECT_EQ(Heal(e, 5, 0), 0);
}

}  // namespace
