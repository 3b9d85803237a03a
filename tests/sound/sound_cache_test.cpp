// The sound-effect cache: the keys names are cached under, loading once per game, positioned
// sounds (volume by distance, pan by column, one random draw for the rate), missing and refused
// names, and the requests made with no player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace {

const std::string kMissing = "*** Missing Sound! Please report this to Tarnwick Games: ";

// The player on row 100, column 50; the sound folder holds a few effects, and one more file
// lies beside the folder, where only a path leaving the folder reaches it.
class SoundCacheTest : public ::testing::Test {
protected:
    static constexpr int32_t kPlayerTile = 100 * 100 + 50;

    void SetUp() override {
        Reset_Game_State();
        std::filesystem::create_directories(folder_ / "sound");
        for (const char* name : {"sfx_scribble1.wav", "SFX_Portal.wav", "wolf_idle.wav", "Wolf_Idle.wav"})
            Write_Silent_Wav(folder_ / "sound" / name, 100, 22050);
        Write_Silent_Wav(folder_ / "secret.wav", 100, 22050);
        SNDpath = (folder_ / "sound").string() + "/";
        Sys.GameOption[OPTION_EFFECTS_VOLUME] = 80;
        TEntity& p = Test_Player("Hero", kPlayerTile, 20);
        p.X = 50;
        p.Y = 100;
        Connect_Sound_Cache();  // the rules' sound requests played through the cache
    }
    void TearDown() override {
        Set_Sound_Request_Players({});
        Reset_Game_State();
    }

    std::shared_ptr<plat::Sound> Cached(const std::string& key) const {
        const auto found = SoundCacheMap.find(key);
        return found == SoundCacheMap.end() ? nullptr : found->second->Wav;
    }

    TempFolder folder_{"sound_cache"};
};

TEST_F(SoundCacheTest, KeysFollowTheRequest) {
    struct Case {
        const char* name;
        const char* sfx;
        const char* advanced;
    };
    const Case cases[] = {
        {"sfx_scribble1.wav", "sfx_scribble1", "sfx_scribble1.wav"},
        {"sfx_scribble1", "sfx_scribble1", "sfx_scribble1"},
        {"SFX_Portal", "sfx_portal", "sfx_portal"},
        {"Loud.WAV", "loud", "loud.wav"},
        {".wav", "", ".wav"},
        {"wav", "wav", "wav"},
        {"ab", "ab", "ab"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SFX_Key(c.name), c.sfx) << c.name;
        EXPECT_EQ(ADVANCED_SFX_Key(c.name), c.advanced) << c.name;
    }
}

TEST_F(SoundCacheTest, OneEntryAndOneLoadPerKey) {
    SFX("sfx_scribble1.wav");
    const auto first = Cached("sfx_scribble1");
    ASSERT_NE(first, nullptr);
    SFX("sfx_scribble1");
    ADVANCED_SFX("SFX_Scribble1", kPlayerTile);
    EXPECT_EQ(Cached("sfx_scribble1"), first) << "read again";
    SFX("SFX_Portal");
    SFX("sfx_portal");
    EXPECT_EQ(SoundCacheMap.size(), 2u);
    EXPECT_EQ(SoundCacheMap["sfx_portal"]->File, "sfx_portal");
    EXPECT_TRUE(Log_Lines().empty());

    // Clearing the game empties the cache; the next play reads the file again.
    Reset_Sound_Cache();
    EXPECT_TRUE(SoundCacheMap.empty());
    SFX("sfx_scribble1");
    ASSERT_NE(Cached("sfx_scribble1"), nullptr);
    EXPECT_NE(Cached("sfx_scribble1"), first);
}

TEST_F(SoundCacheTest, MissingSoundIsToldOnEveryPlayAndNeverCached) {
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) SFX("no_such_sound");
    // ADVANCED_SFX keeps the extension in its key, so the file it looks for ends in ".wav.wav".
    ADVANCED_SFX("sfx_scribble1.wav", kPlayerTile);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{kMissing + "no_such_sound", kMissing + "no_such_sound",
                                                     kMissing + "no_such_sound", kMissing + "sfx_scribble1.wav"}));
    EXPECT_EQ(Last_Line_Green(), 100) << "red";
    EXPECT_TRUE(SoundCacheMap.empty());
    const std::string line = "missing sound: " + SNDpath + "no_such_sound.wav\n";
    EXPECT_EQ(err, line + line + line + "missing sound: " + SNDpath + "sfx_scribble1.wav.wav\n");

    // An empty name is looked up as the empty key: the file ".wav".
    testing::internal::CaptureStderr();
    SFX("");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "missing sound: " + SNDpath + ".wav\n");
    EXPECT_EQ(Last_Line(), kMissing);
}

// A file that is there but cannot be played is told with its reason on the same line; the log
// keeps the game's own words.
TEST_F(SoundCacheTest, ADamagedSoundIsToldWithItsReason) {
    WriteFileBytes(SNDpath + "broken.wav", std::string("\0\1\2\3 no sound", 13));
    testing::internal::CaptureStderr();
    SFX("broken");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "missing sound: " + SNDpath + "broken.wav: not a WAV or Ogg Vorbis file\n");
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{kMissing + "broken"});
    EXPECT_TRUE(SoundCacheMap.empty());
}

TEST_F(SoundCacheTest, NamesLeavingTheSoundFolderAreRefusedAsMissing) {
    for (const char* name : {"../secret", "sub/wolf_idle", "..\\secret"}) {
        Message_List.Clear();
        testing::internal::CaptureStderr();
        SFX(name);
        ADVANCED_SFX(name, kPlayerTile);
        PREPSFX(name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(SoundCacheMap.empty()) << name;
        EXPECT_EQ(Log_Lines().size(), 2u) << name << ": SFX and ADVANCED_SFX tell it, PREPSFX does not";
        EXPECT_NE(err.find("Refused file name"), std::string::npos) << name;
        EXPECT_NE(err.find("missing sound: "), std::string::npos) << name;
    }
}

TEST_F(SoundCacheTest, PositionedSoundWithoutAPlayerPlaysNothing) {
    Player = nullptr;
    SeedRnd(99);
    ADVANCED_SFX("wolf_idle", kPlayerTile);
    ADVANCED_SFX("no_such_sound", kPlayerTile);
    TSoundPlacement at;
    EXPECT_FALSE(Place_Sound(kPlayerTile, at));
    EXPECT_TRUE(SoundCacheMap.empty());
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(RndSeed(), 99);
}

TEST_F(SoundCacheTest, PositionedSoundAtThePlayersTile) {
    SeedRnd(1234);
    TSoundPlacement at;
    ASSERT_TRUE(Place_Sound(kPlayerTile, at));
    const int32_t after = RndSeed();
    SeedRnd(1234);
    const float rate = 0.85f + float(Rnd(0.3, 0));
    EXPECT_EQ(RndSeed(), after) << "exactly one random number";
    EXPECT_EQ(at.Rate, rate);
    EXPECT_GE(at.Rate, 0.85f);
    EXPECT_LT(at.Rate, 1.15f);
    EXPECT_EQ(at.Volume, 80.0f * 0.01f) << "the effects volume";
    EXPECT_EQ(at.Pan, 0.0f);
}

TEST_F(SoundCacheTest, PanByColumnIsNotClamped) {
    EXPECT_FLOAT_EQ(Column_Pan(kPlayerTile + 3, 50), 0.42f);
    EXPECT_EQ(Column_Pan(kPlayerTile + 3, 50), 3.0f * 0.14f);
    EXPECT_FLOAT_EQ(Column_Pan(kPlayerTile - 10, 50), -1.4f);
    TSoundPlacement at;
    ASSERT_TRUE(Place_Sound(kPlayerTile + 3, at));
    EXPECT_FLOAT_EQ(at.Pan, 0.42f);
    // Three columns away: 192 view pixels.
    EXPECT_EQ(at.Volume, (1.0f - 0.002f * 192.0f) * (80.0f * 0.01f));
}

TEST_F(SoundCacheTest, TooQuietToHearLoadsAndDrawsNothing) {
    EXPECT_NEAR(Distance_Volume(470.0f, 80), 0.048f, 1e-6f);
    EXPECT_LT(Distance_Volume(470.0f, 80), SFX_AUDIBLE_VOLUME);
    EXPECT_GE(Distance_Volume(468.0f, 80), SFX_AUDIBLE_VOLUME);
    // Fifteen rows straight down: 480 view pixels.
    SeedRnd(5);
    ADVANCED_SFX("wolf_idle", kPlayerTile + 15 * 100);
    ADVANCED_SFX("no_such_sound", kPlayerTile + 15 * 100);
    EXPECT_TRUE(SoundCacheMap.empty());
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(RndSeed(), 5);
    // Nor at effects volume 0, however near; SFX still loads and caches.
    Sys.GameOption[OPTION_EFFECTS_VOLUME] = 0;
    ADVANCED_SFX("wolf_idle", kPlayerTile);
    EXPECT_TRUE(SoundCacheMap.empty());
    SFX("wolf_idle");
    EXPECT_NE(Cached("wolf_idle"), nullptr);
}

TEST_F(SoundCacheTest, NoSoundMarkAndEmptyNameArePositionedNowhere) {
    SeedRnd(5);
    ADVANCED_SFX("*", kPlayerTile);
    ADVANCED_SFX("", kPlayerTile);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(RndSeed(), 5);
}

TEST_F(SoundCacheTest, PreloadedNamesAreFoundOnlyUnderTheirOwnSpelling) {
    PREPSFX("wolf_idle");
    const auto preloaded = Cached("wolf_idle");
    ASSERT_NE(preloaded, nullptr);
    ADVANCED_SFX("wolf_idle", kPlayerTile);
    EXPECT_EQ(Cached("wolf_idle"), preloaded) << "no second load";

    PREPSFX("Wolf_Idle");
    ASSERT_NE(Cached("Wolf_Idle"), nullptr);
    EXPECT_EQ(SoundCacheMap["Wolf_Idle"]->File, "Wolf_Idle");
    Reset_Sound_Cache();
    PREPSFX("Wolf_Idle");
    ADVANCED_SFX("Wolf_Idle", kPlayerTile);
    EXPECT_EQ(SoundCacheMap.size(), 2u) << "loaded again under the lower-case key";
    EXPECT_NE(Cached("wolf_idle"), nullptr);

    // A missing preload changes nothing and tells nothing.
    testing::internal::CaptureStderr();
    PREPSFX("no_such_sound");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(SoundCacheMap.size(), 2u);
    EXPECT_TRUE(Log_Lines().empty());
}

}  // namespace
