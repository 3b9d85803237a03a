// The sound engine's music on the silent driver, whose channels keep time on the test's clock:
// the tracks kept or loaded by zone, the track that goes on across zones, the alternation, the
// combat music's fade-out (125 frames at music volume 30) and the zone music's fade-in (59),
// the volume below 5, stopping, pausing and resuming.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "core/program_state.h"
#include "core/system.h"
#include "platform/audio.h"
#include "sound/sound_engine.h"
#include "sound/startup_sounds.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace {

// Tracks a, b and c of one second (c of two) in the music folder, and the combat music.
class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        plat::SetAudioClock([this] { return now_ms_; });
        ASSERT_TRUE(plat::SetAudioDriver("Null"));
        std::filesystem::create_directories(folder_.path() / "music");
        Write_Silent_Wav(folder_.path() / "music" / "a.wav", 8000, 8000);
        Write_Silent_Wav(folder_.path() / "music" / "b.wav", 8000, 8000);
        Write_Silent_Wav(folder_.path() / "music" / "c.wav", 16000, 8000);
        Write_Silent_Wav(folder_.path() / "battle.wav", 8000, 8000);
        MUSpath = (folder_.path() / "music").string() + "/";
        Sys.GameOption[OPTION_MUSIC_VOLUME] = 30;
        Sys.GameOption[OPTION_COMBAT_MUSIC] = 1;
        Sound.Combat_Music = plat::LoadSound((folder_.path() / "battle.wav").string(), true);
        ASSERT_TRUE(Sound.Combat_Music);
    }
    void TearDown() override {
        Reset_Game_State();
        plat::ShutdownAudio();
        plat::SetAudioClock(nullptr);
    }
    // The names in the two slots, "-" for an empty one, "*" after a name whose track is not loaded.
    static std::string Slots() {
        std::string out;
        for (int32_t k = 0; k < MUSIC_SLOTS; ++k) {
            out += Sound.Music_Track_Name[k].empty() ? "-" : Sound.Music_Track_Name[k];
            if (!Sound.Music_Track_Name[k].empty() && !Sound.Music_Track[k]) out += "*";
            if (k == 0) out += " ";
        }
        return out;
    }
    // The slot whose track the music channel plays.
    static int32_t Playing_Slot() {
        if (!Sound.Music_Channel || !Sound.Music_Channel->Playing()) return -1;
        return Sound.Track_Now_Playing;
    }
    int64_t now_ms_ = 0;
    TempFolder folder_{"sound_engine"};
};

TEST_F(SoundEngineTest, ZonesKeepLoadAndRestartTheirTracks) {
    struct Step {
        const char* track1;
        const char* track2;
        const char* slots;    // after the call
        const char* current;  // CurrentTrack after the call
        int32_t playing;      // the slot playing, -1 none
    };
    // One walk through zones, each step from where the one before left the engine.
    const Step steps[] = {
        {"a.wav", "b.wav", "a.wav b.wav", "a.wav", 0},
        // b is kept in slot 1; a is gone, so c goes into slot 0 and the music restarts there.
        {"b.wav", "c.wav", "c.wav b.wav", "c.wav", 0},
        // c plays on without a break in slot 0; a takes the free slot.
        {"a.wav", "c.wav", "c.wav a.wav", "c.wav", 0},
        // A zone without music: silence.
        {"", "", "- -", "", -1},
        // A track that cannot be loaded leaves its slot free: the second takes slot 0 and plays.
        {"missing.wav", "b.wav", "b.wav -", "b.wav", 0},
        // A name that is not a plain file name is never loaded.
        {"../a.wav", "", "../a.wav* -", "", -1},
        // One track: slot 0.
        {"c.wav", "", "c.wav -", "c.wav", 0},
    };
    for (const Step& s : steps) {
        Sound.MUSIC_INIT(s.track1, s.track2);
        SCOPED_TRACE(std::string(s.track1) + ", " + s.track2);
        EXPECT_EQ(Slots(), s.slots);
        EXPECT_EQ(Sound.CurrentTrack, s.current);
        EXPECT_EQ(Playing_Slot(), s.playing);
    }
    EXPECT_FLOAT_EQ(Sound.Music_Channel->Volume(), 0.3f);
}

// A track that is missing or is no sound (a damaged file) plays nothing, and is told, naming the
// file: the game goes on in silence.
TEST_F(SoundEngineTest, ATrackThatCannotPlayIsReported) {
    std::ofstream(folder_.path() / "music" / "noise.ogg", std::ios::binary) << "OggS but garbage after";
    Sound.MUSIC_INIT("noise.ogg", "missing.wav");
    EXPECT_EQ(Playing_Slot(), -1);
    const std::string log = Log_Text();
    EXPECT_NE(log.find("Cannot play the music " + MUSpath + "noise.ogg"), std::string::npos) << log;
    EXPECT_NE(log.find("Cannot play the music " + MUSpath + "missing.wav"), std::string::npos) << log;
}

TEST_F(SoundEngineTest, TracksAlternateAndTheFirstGoesOnAcrossZones) {
    Sound.MUSIC_INIT("a.wav", "b.wav");
    Sound.Resume_Sound_Vol = 1.0f;  // no fade-in here
    now_ms_ = 1100;                 // a has ended
    Sound.Update_SoundEngine();
    EXPECT_EQ(Playing_Slot(), 1);
    EXPECT_EQ(Sound.CurrentTrack, "a.wav");  // the alternation leaves it
    // A zone listing a and c while b plays: CurrentTrack a is listed, so b plays to its end, then
    // slot 0 (a) follows.
    Sound.MUSIC_INIT("a.wav", "c.wav");
    EXPECT_EQ(Slots(), "a.wav c.wav");
    EXPECT_TRUE(Sound.Music_Channel->Playing());
    now_ms_ = 2200;
    Sound.Update_SoundEngine();
    EXPECT_EQ(Playing_Slot(), 0);

    // One track repeats; after Stop_Sound and the names blanked (a cleared game) the same zone
    // loads its tracks anew and starts slot 0.
    Sound.MUSIC_INIT("b.wav", "");
    now_ms_ = 3300;
    Sound.Update_SoundEngine();
    EXPECT_EQ(Playing_Slot(), 0);
    Sound.Stop_Sound();
    EXPECT_EQ(Sound.Music_Channel, nullptr);
    EXPECT_EQ(Sound.CurrentTrack, "");
    EXPECT_EQ(Slots(), "b.wav -");  // the tracks stay through a stop
    Sound.Music_Track_Name[0].clear();
    Sound.Music_Track_Name[1].clear();
    Sound.MUSIC_INIT("a.wav", "b.wav");
    EXPECT_EQ(Playing_Slot(), 0);
    EXPECT_EQ(Sound.CurrentTrack, "a.wav");
}

TEST_F(SoundEngineTest, CombatMusicFadesOutIn125FramesThenTheMusicFadesInIn59) {
    Sound.MUSIC_INIT("c.wav", "");
    Sound.Resume_Sound_Vol = 1.0f;
    Sound.Trigger_Combat_Music();
    ASSERT_TRUE(Sound.Combat_Channel && Sound.Combat_Channel->Playing());
    EXPECT_FALSE(Sound.Music_Channel->Playing());
    EXPECT_FLOAT_EQ(Sound.Combat_Channel->Volume(), 0.3f);

    // A hostile creature in view holds the fade; further attacks do not raise it again.
    Sys.EntityNearPlayer = 0;
    for (int k = 0; k < 10; ++k) Sound.Update_SoundEngine();
    Sys.EntityNearPlayer = 1;
    const float held = Sound.Combat_Music_Vol;
    Sound.Update_SoundEngine();
    Sound.Trigger_Combat_Music();
    EXPECT_EQ(Sound.Combat_Music_Vol, held);

    Sys.EntityNearPlayer = 0;
    int frames = 10;
    while (Sound.Combat_Channel) {
        Sound.Update_SoundEngine();
        ++frames;
        ASSERT_LT(frames, 1000);
    }
    EXPECT_EQ(frames, 125);
    EXPECT_TRUE(Sound.Music_Channel->Playing());
    EXPECT_FLOAT_EQ(Sound.Resume_Sound_Vol, MUSIC_FADE_IN_START);
    int fade_in = 0;
    while (Sound.Resume_Sound_Vol < 0.3f) {
        Sound.Update_SoundEngine();
        ++fade_in;
        ASSERT_LT(fade_in, 1000);
    }
    EXPECT_EQ(fade_in, 59);
}

TEST_F(SoundEngineTest, CombatMusicStartsOnlyWhenOnAndAudible) {
    struct Case {
        int32_t combat_option;
        int32_t music_volume;
        bool loaded;
        bool starts;
    };
    const Case cases[] = {{1, 30, true, true}, {0, 30, true, false}, {1, 0, true, false}, {1, 30, false, false}};
    for (const Case& c : cases) {
        Sound.Stop_Sound();
        Sys.GameOption[OPTION_COMBAT_MUSIC] = c.combat_option;
        Sys.GameOption[OPTION_MUSIC_VOLUME] = c.music_volume;
        auto music = Sound.Combat_Music;
        if (!c.loaded) Sound.Combat_Music.reset();
        Sound.Trigger_Combat_Music();
        EXPECT_EQ(Sound.Combat_Channel != nullptr, c.starts) << c.combat_option << " " << c.music_volume;
        Sound.Combat_Music = music;
    }
}

TEST_F(SoundEngineTest, MusicVolumeZeroStopsCombatAndPausesTheMusicUntilRaised) {
    Sound.MUSIC_INIT("a.wav", "b.wav");
    Sound.Trigger_Combat_Music();
    Sys.GameOption[OPTION_MUSIC_VOLUME] = 0;
    Sound.Adjust_Music_Volume();
    ASSERT_TRUE(Sound.Combat_Channel);  // kept in its field, stopped
    EXPECT_FALSE(Sound.Combat_Channel->Playing());
    EXPECT_FALSE(Sound.Music_Channel->Playing());
    // Silent: the tracks do not alternate.
    now_ms_ = 5000;
    Sound.Update_SoundEngine();
    EXPECT_EQ(Sound.Track_Now_Playing, 0);
    // Back at 10: the paused music counts as ended and the next track starts at the new volume.
    Sys.GameOption[OPTION_MUSIC_VOLUME] = 10;
    Sound.Adjust_Music_Volume();
    Sound.Update_SoundEngine();
    EXPECT_EQ(Playing_Slot(), 1);
    EXPECT_FLOAT_EQ(Sound.Music_Channel->Volume(), 0.1f);
}

TEST_F(SoundEngineTest, StopPauseAndResumeTouchTheirChannels) {
    Sound.MUSIC_INIT("c.wav", "");
    Sound.Heartbeat_Channel = plat::CueSound(Sound.Combat_Music);
    Sound.Heartbeat_Channel->Resume();
    Sound.LocalSound[3] = Sound.Combat_Music;
    Sound.LocalSound_Channel[3] = plat::PlaySound(Sound.Combat_Music);
    Sound.Resume_Sound_Vol = 0.2f;

    Sound.Pause_Sound();
    EXPECT_FALSE(Sound.Music_Channel->Playing());
    EXPECT_FALSE(Sound.Heartbeat_Channel->Playing());
    EXPECT_FALSE(Sound.LocalSound_Channel[3]->Playing());
    EXPECT_EQ(Sound.Resume_Sound_Vol, 0.0f);
    Sound.Resume_Sound();
    EXPECT_TRUE(Sound.Music_Channel->Playing());
    EXPECT_TRUE(Sound.LocalSound_Channel[3]->Playing());
    EXPECT_FALSE(Sound.Heartbeat_Channel->Playing());  // its own upkeep resumes it

    Sound.Heartbeat_Channel->Resume();
    Step_Channel = plat::PlaySound(Sound.Combat_Music);
    auto step = Step_Channel;
    Sound.Stop_Sound();
    EXPECT_TRUE(Sound.Heartbeat_Channel);
    EXPECT_TRUE(Sound.Heartbeat_Channel->Paused());
    EXPECT_EQ(Step_Channel, nullptr);
    EXPECT_FALSE(step->Playing());
    EXPECT_EQ(Sound.LocalSound_Channel[3], nullptr);
    EXPECT_EQ(Sound.LocalSound[3], nullptr);
    EXPECT_EQ(Sound.Music_Channel, nullptr);
    EXPECT_EQ(Slots(), "c.wav -");
}

}  // namespace
