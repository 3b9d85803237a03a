#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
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

class HealingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::SetAudioClock([this] { return now_ms_; });
        ASSERT_TRUE(plat::SetAudioDriver("Null"));
        std::string error;
        auto heart = plat::LoadSound(std::string(QUENDRITH_FIXTURES) + "/audio/tone_mono.ogg", true, &error);
        ASSERT_TRUE(heart) << error;
        // Cued paused, as the start-up leaves it.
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

    static TEntity Hurt(int32_t hp, int32_t max_hp) {
        TEntity e;
        e.Current_HP = hp;
        e.MAX_HP = max_hp;
        e.X = 12;
        e.Y = 34;
        return e;
    }

    static plat::Channel& Beat() { return *Sound.Heartbeat_Channel; }

    int64_t now_ms_ = 1000;
};

TEST_F(HealingTest, HealFillsUpToTheMaximumAndLogs) {
    TEntity e = Hurt(40, 60);
    EXPECT_EQ(Heal(e, 50, 0), 0);
    EXPECT_EQ(e.Current_HP, 60);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+20 Hit Points (60/60)"});
    EXPECT_EQ(Message_List.First()->mG, 250);  // colour 4

    Reset_Message_Log_Globals();
    TEntity part = Hurt(10, 60);
    Heal(part, 7, 0);
    EXPECT_EQ(part.Current_HP, 17);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+7 Hit Points (17/60)"});

    // A script may pass any number.
    Heal(part, INT32_MAX, 1);
    EXPECT_EQ(part.Current_HP, 60);
}

TEST_F(HealingTest, QuietHealUpdatesTheHeartbeatButFullHealthDoesNothing) {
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

TEST_F(HealingTest, RestoreFillsManaAndLogs) {
    TEntity e;
    e.Current_MP = 3;
    e.MAX_MP = 20;
    Restore(e, 1000);
    EXPECT_EQ(e.Current_MP, 20);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+17 Mana Points (20/20)"});
    Restore(e, 5);  // already full: nothing
    EXPECT_EQ(Log_Lines().size(), 1u);
}

TEST_F(HealingTest, DrinkingQuenchesThePlayerWhateverTheRecord) {
    Player = std::make_shared<TEntity>();
    Player->Thirst = 900;
    TEntity other;
    other.Thirst = 100;
    Drink_Water(other, 250);
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(other.Thirst, 100);
    Player->Thirst = 500;
    Drink_Water(*Player, 250);
    EXPECT_EQ(Player->Thirst, 750);
    Player->Thirst = 1000;
    Drink_Water(*Player, 250);  // already quenched: still drinks
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>(3, "You drink some water..."));

    Reset_Entity_Globals();  // no player: only the words
    Drink_Water(other, 250);
    EXPECT_EQ(Log_Lines().size(), 4u);
}

TEST_F(HealingTest, HeartbeatVolumeAndRateByHitPoints) {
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

TEST_F(HealingTest, HeartbeatPausesAboveTheThresholdAndInGodMode) {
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

TEST_F(HealingTest, TinyMaximumKeepsTheThresholdAtOne) {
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

TEST_F(HealingTest, NoHeartbeatChannelIsHarmless) {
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
