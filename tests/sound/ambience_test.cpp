// The sound bed of a zone on the silent driver: the ambient loop chosen by zone, hour and weather
// and its cross-fade, the atmosphere volume, the local loops of sound cells by distance and side,
// the random map sounds' schedule, and no channel left behind over an hour of game time with
// weather, ambience, local loops and effects all at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

class Ambience : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::SetAudioClock([this] { return now_ms_; });
        ASSERT_TRUE(plat::SetAudioDriver("Null"));
        for (const char* name : {"day.wav", "night.wav", "atmos_rain.wav", "atmos_tstorm.wav", "local_rift_wind.wav",
                                 "local_river.wav", "bird.wav"}) {
            Write_Silent_Wav(folder_.path() / name, 8000, 8000);
        }
        SNDpath = folder_.path().string() + "/";
        Map_Atmosphere_Day = "day.wav";
        Map_Atmosphere_Night = "night.wav";
        Sys.GameOption[OPTION_ATMOSPHERE_VOLUME] = 70;
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override {
        Reset_Game_State();
        plat::ShutdownAudio();
        plat::SetAudioClock(nullptr);
    }
    // The name of the loop fading in or playing ("" for none).
    static std::string Active() {
        const std::string& path = Sound.Atmosphere_Soundfile[Sound.Active_Channel];
        return path.empty() ? "" : path.substr(SNDpath.size());
    }
    // Runs the cross-fade to its end; the frames it took.
    static int32_t Fade_Out() {
        int32_t frames = 0;
        while (Sound.Now_Crossfading == 1 && frames < 1000) {
            Sound.Update_SoundEngine();
            ++frames;
        }
        return frames;
    }
    int64_t now_ms_ = 0;
    TempFolder folder_{"quendrith_ambience"};
};

// The loop by zone, hour and weather: indoors the day loop always; outdoors the night loop from
// minute 750 to 1389, the weather's while rain or snow falls; an empty night line keeps the day's.
TEST_F(Ambience, LoopByZoneHourAndWeather) {
    struct Case {
        const char* what;
        bool outdoors;
        int32_t cycle, event, falling;
        const char* night;
        const char* loop;
    };
    const Case cases[] = {
        {"outdoors 749", true, 749, 0, 0, "night.wav", "day.wav"},
        {"outdoors 750", true, 750, 0, 0, "night.wav", "night.wav"},
        {"outdoors 1389", true, 1389, 0, 0, "night.wav", "night.wav"},
        {"outdoors 1390", true, 1390, 0, 0, "night.wav", "day.wav"},
        {"no night line", true, 900, 0, 0, "", "day.wav"},
        {"indoors at night in rain", false, 900, WEATHER_RAIN, 1, "night.wav", "day.wav"},
        {"rain", true, 100, WEATHER_RAIN, 1, "night.wav", "atmos_rain.wav"},
        {"thunderstorm", true, 100, WEATHER_THUNDERSTORM, 1, "night.wav", "atmos_tstorm.wav"},
        {"snow", true, 100, WEATHER_SNOW, 1, "night.wav", "local_rift_wind.wav"},
        {"winter storm", true, 100, WEATHER_WINTER_STORM, 1, "night.wav", "local_rift_wind.wav"},
        {"gathering clouds", true, 100, WEATHER_RAIN, 0, "night.wav", "day.wav"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Sound = TSoundEngine();
        Map_Flags = k.outdoors ? 1 << ZONE_FLAG_OUTDOORS : 0;
        Map_Atmosphere_Night = k.night;
        Sys.Cycle = k.cycle;
        Weather.EventType = k.event;
        Weather.IsElementsActive = k.falling;
        Sound.Update_Atmosphere_Sound();
        EXPECT_EQ(Active(), k.loop);
        EXPECT_EQ(Sound.Active_Channel, 1);  // the first loop goes to entry 1
    }
}

// A fade takes option + 1 frames, one hundredth a frame; the outgoing loop is released at its end.
// A change asked for while a fade runs completes it at the next step and waits for the next call;
// the same choice again starts nothing.
TEST_F(Ambience, CrossFadeBetweenTheTwoEntries) {
    Map_Flags = 1 << ZONE_FLAG_OUTDOORS;
    Sound.Update_Atmosphere_Sound();
    EXPECT_EQ(Fade_Out(), 71);
    ASSERT_TRUE(Sound.Atmosphere_Channel[1]);
    EXPECT_TRUE(Sound.Atmosphere_Channel[1]->Playing());
    EXPECT_FLOAT_EQ(Sound.Atmosphere_Channel[1]->Volume(), 0.7f);
    EXPECT_EQ(Sound.Atmosphere_Xfade, 1);

    Sys.Cycle = 800;
    Sound.Update_Atmosphere_Sound();
    EXPECT_EQ(Active(), "night.wav");
    EXPECT_EQ(Sound.Active_Channel, 2);
    for (int32_t i = 0; i < 31; ++i) Sound.Update_SoundEngine();
    EXPECT_NEAR(Sound.Atmosphere_Channel[2]->Volume(), 0.30f, 1e-6);
    EXPECT_NEAR(Sound.Atmosphere_Channel[1]->Volume(), 0.40f, 1e-6);
    // The rain comes meanwhile: the fade to the night loop completes at once.
    Weather.EventType = WEATHER_RAIN;
    Weather.IsElementsActive = 1;
    Sound.Update_Atmosphere_Sound();
    EXPECT_EQ(Active(), "night.wav");
    EXPECT_EQ(Fade_Out(), 1);
    EXPECT_FALSE(Sound.Atmosphere_Channel[1]);
    Sound.Update_Atmosphere_Sound();
    EXPECT_EQ(Active(), "atmos_rain.wav");
    Fade_Out();
    Sound.Update_Atmosphere_Sound();
    EXPECT_EQ(Sound.Now_Crossfading, 0);

    // The volume option: below 0.05 the loop pauses, else it takes the volume and plays.
    Sys.GameOption[OPTION_ATMOSPHERE_VOLUME] = 0;
    Sound.Adjust_Atmosphere_Volume();
    EXPECT_FALSE(Sound.Atmosphere_Channel[Sound.Active_Channel]->Playing());
    Sys.GameOption[OPTION_ATMOSPHERE_VOLUME] = 40;
    Sound.Adjust_Atmosphere_Volume();
    EXPECT_TRUE(Sound.Atmosphere_Channel[Sound.Active_Channel]->Playing());
    EXPECT_FLOAT_EQ(Sound.Atmosphere_Channel[Sound.Active_Channel]->Volume(), 0.4f);
}

// A loop that cannot be played fades silence in, and its path still stops the same choice from
// fading again; a name that is no plain file is not opened.
TEST_F(Ambience, MissingOrUnsafeLoopFadesToSilence) {
    std::ofstream(folder_.path() / "damaged.wav") << "not a sound";
    for (const char* day : {"damaged.wav", "../day.wav"}) {
        SCOPED_TRACE(day);
        Sound = TSoundEngine();
        Map_Atmosphere_Day = day;
        Sound.Update_Atmosphere_Sound();
        EXPECT_EQ(Fade_Out(), 71);
        EXPECT_FALSE(Sound.Atmosphere_Channel[1]);
        Sound.Update_Atmosphere_Sound();
        EXPECT_EQ(Sound.Now_Crossfading, 0);
    }
}

// The worked example: option 70, a cell 3 columns right and 8 rows below: volume 0.7 x 6/11, pan
// 0.42; at the player exactly the option, at 11 and beyond nothing; 8 and 9 rows alike.
TEST_F(Ambience, LocalLoopVolumeAndPanByTheCell) {
    Sound.LocalSound[6] = plat::LoadSound(SNDpath + "local_river.wav", false);
    Player->X = 50;
    Player->Y = 100;
    struct Case {
        int32_t dx, dy;
        float volume, pan;
    };
    const Case cases[] = {
        {3, 8, float(0.7f - 5.0 / 11.0 * 0.7f), 0.42f},
        {0, 0, 0.7f, 0.0f},
        {0, 9, float(0.7f - 4.0 / 11.0 * 0.7f), 0.0f},
        {-11, 0, 0.0f, -1.0f},
        {0, 30, 0.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        Sound.LocalSound[6] = plat::LoadSound(SNDpath + "local_river.wav", false);  // stopping drops it
        Sound.Local_Sound_Cell(6, 50 + k.dx, 100 + k.dy);  // the first cell starts the loop at 0.05
        auto channel = Sound.LocalSound_Channel[6];
        ASSERT_TRUE(channel);
        EXPECT_TRUE(channel->Playing());
        Sound.Local_Sound_Cell(6, 50 + k.dx, 100 + k.dy);
        EXPECT_EQ(Sound.LocalSound_Channel[6], channel);  // still playing: no new channel
        EXPECT_NEAR(channel->Volume(), k.volume, 1e-6);
        EXPECT_NEAR(channel->Pan(), k.pan, 1e-6);
        Sound.Stop_Sound();
    }
    // A slot without its sound gets a channel that plays nothing, triggered again at every cell.
    Sound.Local_Sound_Cell(7, 50, 100);
    ASSERT_TRUE(Sound.LocalSound_Channel[7]);
    EXPECT_FALSE(Sound.LocalSound_Channel[7]->Playing());
    EXPECT_FLOAT_EQ(Sound.LocalSound_Channel[7]->Volume(), 1.0f);
}

// A finished loop restarts on a fresh channel; the trigger releases every other finished channel.
TEST_F(Ambience, FinishedLoopsRestartAndAreReleased) {
    Sound.LocalSound[6] = plat::LoadSound(SNDpath + "local_river.wav", false);
    Sound.LocalSound[11] = plat::LoadSound(SNDpath + "local_river.wav", false);
    Sound.Local_Sound_Cell(6, 0, 0);
    Sound.Local_Sound_Cell(11, 0, 0);
    auto first = Sound.LocalSound_Channel[6];
    now_ms_ += 1500;  // both one-second sounds have ended
    plat::UpdateAudio();
    ASSERT_FALSE(first->Playing());
    Sound.Local_Sound_Cell(6, 0, 0);
    EXPECT_NE(Sound.LocalSound_Channel[6], first);
    EXPECT_TRUE(Sound.LocalSound_Channel[6]->Playing());
    EXPECT_FALSE(Sound.LocalSound_Channel[11]);
}

// The random map sounds: the first at the first tick, then 501 to 800 ticks on, two draws each.
TEST_F(Ambience, RandomMapSoundSchedule) {
    plat::UseVirtualClock(0);
    Sys._10hz = std::make_shared<plat::Timer>(10.0);
    SeedRnd(5);
    Sound.Update_SoundEngine();
    EXPECT_EQ(Sound.NextRandSound, 0);  // no tick yet
    plat::Delay(150);
    Sound.Update_SoundEngine();
    SeedRnd(5);
    const int32_t gap = Rand(1, 300);
    Rand(1, 2);
    EXPECT_EQ(Sound.NextRandSound, 1 + 500 + gap);
    const int32_t seed = RndSeed();
    Sound.Update_SoundEngine();
    EXPECT_EQ(RndSeed(), seed);  // not due: nothing drawn
    plat::UseRealClock();
}

// An hour of game time outdoors with a thunderstorm's loop, the ambience fading twice, two local
// loops in view and effects: the channels held come back to what they were.
TEST_F(Ambience, NoChannelLeakOverAnHour) {
    Sound.LocalSound[6] = plat::LoadSound(SNDpath + "local_river.wav", false);
    Sound.LocalSound[11] = plat::LoadSound(SNDpath + "local_river.wav", false);
    Map_Flags = 1 << ZONE_FLAG_OUTDOORS;
    Map_RandSound1 = "bird";
    Map_RandSound2 = "bird";
    Connect_Sound_Engine();
    const int32_t before = plat::GetAudioStats().channels;
    int32_t most = 0;
    for (int32_t minute = 0; minute < 60; ++minute) {
        Weather.EventType = WEATHER_THUNDERSTORM;
        Weather.IsElementsActive = minute % 20 < 10 ? 1 : 0;
        Sound.Update_Atmosphere_Sound();
        for (int32_t frame = 0; frame < 60; ++frame) {
            now_ms_ += 17;
            Sound.Local_Sound_Cell(6, 3, 4);
            Sound.Local_Sound_Cell(11, 5, 4);
            if (frame % 15 == 0) Cache_SFX("bird");
            Sound.Update_SoundEngine();
            plat::UpdateAudio();
        }
        most = std::max(most, plat::GetAudioStats().channels);
    }
    EXPECT_LE(most - before, 12);
    Sound.Stop_Sound();
    now_ms_ += 5000;
    plat::UpdateAudio();
    EXPECT_LE(plat::GetAudioStats().channels, before + 1);
}

}  // namespace
