// The players of the notice and footstep requests: what a rule asks through the core's sound
// requests reaches the start-up sounds once the sound cache is connected, on the channels and at
// the volumes the rules have always had; unconnected, the requests stay silent.
#include "sound/startup_sounds.h"
#include "sound/sound_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/sound_requests.h"
#include "platform/audio.h"
#include "sound/sound_cache.h"
#include "support/game_state.h"
#include "support/null_audio.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace {

class StartupSoundPlayers : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        audio_.emplace([this] { return now_ms_; });
        Write_Silent_Wav(folder_.path() / "step.wav", 8000, 8000);
        Write_Silent_Wav(folder_.path() / "notice.wav", 8000, 8000);
        step_ = plat::LoadSound((folder_.path() / "step.wav").string(), false);
        notice_ = plat::LoadSound((folder_.path() / "notice.wav").string(), false);
        ASSERT_TRUE(step_ && notice_);
    }
    void TearDown() override {
        step_.reset();
        notice_.reset();
        Reset_Game_State();
        audio_.reset();
    }

    int64_t now_ms_ = 0;
    std::optional<NullAudio> audio_;
    TempFolder folder_{"startup_sounds"};
    std::shared_ptr<plat::Sound> step_, notice_;
};

// The notice plays the preloaded sound on a new channel at its own volume, not the cache's
// "SFX_Notice" at the effects volume; with nothing loaded, or nothing connected, it is silent.
TEST_F(StartupSoundPlayers, TheNoticePlaysThePreloadedSoundOnceConnected) {
    SFX_Notice = notice_;
    Set_Sound_Request_Players({});
    Play_Notice();
    EXPECT_EQ(plat::GetAudioStats().channels, 0) << "not connected: silent";

    Connect_Sound_Cache();
    Play_Notice();
    EXPECT_EQ(plat::GetAudioStats().channels, 1);
    Play_Notice();
    EXPECT_EQ(plat::GetAudioStats().channels, 2) << "each notice takes a channel of its own";

    SFX_Notice.reset();
    Play_Notice();
    EXPECT_EQ(plat::GetAudioStats().channels, 2) << "no notice loaded: no channel";
}

// A footstep takes a new channel, which becomes the latest footstep's, at the asked rate and
// volume; the previous one plays out. An empty slot, or a step outside the table, still takes the
// channel, holding no sound.
TEST_F(StartupSoundPlayers, AFootstepTakesANewChannelAtItsRateAndVolume) {
    Connect_Sound_Cache();
    SFX_Step[7] = step_;
    Play_Footstep(7, 0.9f, 0.3f);
    ASSERT_TRUE(Step_Channel);
    const auto first = Step_Channel;
    EXPECT_TRUE(first->Playing());
    EXPECT_EQ(first->Rate(), 0.9f);
    EXPECT_EQ(first->Volume(), 0.3f);

    Play_Footstep(8, 1.1f, 0.0f);  // slot 8 empty here
    ASSERT_TRUE(Step_Channel);
    EXPECT_NE(Step_Channel, first);
    EXPECT_TRUE(first->Playing());
    EXPECT_FALSE(Step_Channel->Playing());
    EXPECT_EQ(Step_Channel->Volume(), 0.0f);

    for (const int32_t outside : {-1, SFX_STEP_COUNT}) {
        Play_Footstep(outside, 1.0f, 1.0f);
        ASSERT_TRUE(Step_Channel) << outside;
        EXPECT_FALSE(Step_Channel->Playing()) << outside;
    }
}

}  // namespace
