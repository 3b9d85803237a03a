/*
 * Tests the platform audio layer: WAV and Ogg Vorbis decoding into Pcm buffers, loading sounds
 * from files either whole or streamed, choosing output drivers by name, and how channels play,
 * pause, stop and end. The decoding tests pass hand-built RIFF bytes from the wav helpers, or
 * fixture files, straight to DecodeWav, DecodeOgg and OggDecoder. Drivers, device name, streaming
 * threshold and clock are process-wide, so the AudioTest fixture resets them before and after each
 * test and installs a virtual millisecond clock. Time moves only through WaitUntil and RunFrames,
 * which call UpdateAudio once per 16 ms frame. ChannelTest runs the same channel rules under the
 * Null driver and under OpenAL.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/sound_decode.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace {

namespace fs = std::filesystem;

// OpenAL Soft reads its backend choice once per process. CTest already asks for the silent
// backend; this keeps the program usable when started by hand on a machine without sound.
const bool kSilentBackend = [] {
    // The third argument 0 leaves an ALSOFT_DRIVERS value that is already set untouched, so the
    // caller's choice wins. The lambda runs during static initialisation, before any test opens a
    // device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();

// ---- WAV building ------------------------------------------------------------------------------

using wav::Chunk;
using wav::Fmt;
using wav::Le16;
using wav::Le32;
using wav::Riff;

// 16-bit samples of a sine tone, `frames` frames of `channels` samples.
std::string Tone16(size_t frames, int channels) {
    std::string out;
    for (size_t i = 0; i < frames; ++i) {
        // The amplitude of 12000 stays well inside the int16 range, and the phase steps 0.12
        // radians per frame. Frame 0 is sin(0) = 0, so every tone starts with zero bytes, which
        // the "extensible PCM" case expects as its first byte.
        const auto v = static_cast<int16_t>(12000 * std::sin(static_cast<double>(i) * 0.12));
        // Each channel of a frame gets the same sample. The cast to uint16_t hands Le16 the
        // two's-complement bit pattern of negative values.
        for (int c = 0; c < channels; ++c) out += Le16(static_cast<uint16_t>(v));
    }
    return out;
}

// ---- Files -------------------------------------------------------------------------------------

class TempDir {
public:
    TempDir() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins suite, test name and process id, so tests running at the same time
        // in separate processes never share a folder.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised test names contain '/', which would otherwise turn into nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = fs::path(testing::TempDir()) / ("audio_" + name + "_" + std::to_string(::getpid()));
        // Anything left under this name by an earlier run is cleared first, so each test starts
        // from an empty folder.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        fs::remove_all(path_, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path p = path_ / name;
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // on disk before the returned path is used.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

private:
    fs::path path_;
};

std::string Fixture(const std::string& name) {
    // Appended piece by piece: g++ 12 at -O2 takes the chained + of a literal for an overflow.
    std::string path = QUENDRITH_FIXTURES;
    // Builds a path under the audio subfolder of the QUENDRITH_FIXTURES folder.
    path += "/audio/";
    path += name;
    return path;
}

// ---- Decoding ----------------------------------------------------------------------------------

TEST(WavDecode, AcceptsPcmOfEitherWidthAndLayout) {
    // Each case gives the bytes of a whole file and what DecodeWav must report: channels, bits,
    // rate, whole frames and the first data byte, unchanged.
    struct Case {
        const char* name;
        std::string bytes;
        int32_t channels, bits, rate;
        size_t frames;
        uint8_t first_byte;
    };
    // There are 100 stereo 16-bit frames here, which makes 400 bytes of data.
    const std::string tone = Tone16(100, 2);
    // A format chunk in the extensible layout, built by hand, for one 16-bit channel at 8000 Hz.
    const std::string ext_fmt = Chunk(
        "fmt ", Le16(0xFFFE) + Le16(1) + Le32(8000) + Le32(16000) + Le16(2) + Le16(16) + Le16(22) + Le16(16) + Le32(4) +
                    std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16));
    // For "partial last frame dropped", stereo 16-bit frames are 4 bytes, so 7 data bytes give 1
    // whole frame and the other 3 bytes are dropped. Other cases check that an unknown chunk is
    // skipped and that data may come before fmt.
    const Case cases[] = {
        {"8-bit mono", Riff(Fmt(1, 11025, 8) + Chunk("data", std::string(50, '\x90'))), 1, 8, 11025, 50, 0x90},
        {"16-bit stereo", Riff(Fmt(2, 44100, 16) + Chunk("data", tone)), 2, 16, 44100, 100,
         static_cast<uint8_t>(tone[0])},
        {"extensible PCM", Riff(ext_fmt + Chunk("data", Tone16(10, 1))), 1, 16, 8000, 10, 0},
        {"odd chunk before data", Riff(Fmt(1, 8000, 8) + Chunk("LIST", "abc") + Chunk("data", std::string(7, '\x11'))),
         1, 8, 8000, 7, 0x11},
        {"data before fmt", Riff(Chunk("data", std::string(4, '\x22')) + Fmt(1, 8000, 8)), 1, 8, 8000, 4, 0x22},
        {"partial last frame dropped", Riff(Fmt(2, 8000, 16) + Chunk("data", std::string(7, '\x01'))), 2, 16, 8000, 1,
         0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Pcm pcm;
        std::string error;
        ASSERT_TRUE(plat::DecodeWav(c.bytes, pcm, error)) << error;
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.bits, c.bits);
        EXPECT_EQ(pcm.rate, c.rate);
        EXPECT_EQ(pcm.Frames(), c.frames);
        // This checks that the data is trimmed to whole frames. In the 7-byte case, 1 frame of 4
        // bytes must leave data.size() at 4.
        EXPECT_EQ(pcm.data.size(), c.frames * pcm.FrameBytes());
        // Eight-bit samples keep their stored value: 0x90 comes back as 0x90.
        EXPECT_EQ(pcm.data[0], c.first_byte);
    }
}

TEST(WavDecode, RefusesOtherFormatsAndDamageWithAReason) {
    const std::string data = Chunk("data", Tone16(20, 1));
    std::string truncated = Riff(Fmt(1, 8000, 16) + data);
    // Dropping the last 10 bytes leaves the data chunk claiming more bytes than the file holds.
    truncated.resize(truncated.size() - 10);
    std::string cut_fmt = Riff(Fmt(1, 8000, 16));
    // 30 bytes keep the 12-byte RIFF header and the 8-byte chunk header, leaving only 10 bytes of
    // the format chunk's body.
    cut_fmt.resize(30);
    std::string bad_align = Riff(Fmt(2, 8000, 16) + data);
    // Stereo 16-bit frames are 2 × 16 / 8 = 4 bytes, so a block size of 3 contradicts the channel
    // count and the sample width.
    bad_align[32] = 3;  // block align of the fmt chunk
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Reasons are matched with find, so each message only has to contain its phrase.
    const Case cases[] = {
        {"empty", "", "not a RIFF WAVE"},
        {"wrong magic", "RIFX" + Riff(Fmt(1, 8000, 16) + data).substr(4), "not a RIFF WAVE"},
        {"not WAVE", "RIFF" + Le32(4) + "AVI ", "not a RIFF WAVE"},
        {"float samples", Riff(Fmt(1, 8000, 32, 3) + data), "not PCM"},
        {"24-bit", Riff(Fmt(1, 8000, 24) + data), "24-bit"},
        {"six channels", Riff(Fmt(6, 8000, 16) + data), "6 channels"},
        {"zero rate", Riff(Fmt(1, 0, 16) + data), "rate"},
        {"inconsistent block size", bad_align, "block size"},
        {"truncated data", truncated, "truncated"},
        {"format chunk cut", cut_fmt, "format chunk"},
        {"no data chunk", Riff(Fmt(1, 8000, 16)), "no data chunk"},
        {"no format chunk", Riff(data), "no format chunk"},
        {"no frames", Riff(Fmt(1, 8000, 16) + Chunk("data", "")), "no sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Pcm pcm;
        std::string error;
        EXPECT_FALSE(plat::DecodeWav(c.bytes, pcm, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused decode leaves the Pcm without data.
        EXPECT_TRUE(pcm.data.empty());
    }
}

TEST(WavDecode, EveryCutOfAFileIsRefused) {
    const std::string wav = Riff(Fmt(2, 8000, 16) + Chunk("LIST", "info") + Chunk("data", Tone16(30, 2)));
    // Every prefix from 0 to size − 1 bytes must be refused. This covers cuts inside the RIFF
    // header, the fmt and LIST chunks, and the data chunk.
    for (size_t n = 0; n < wav.size(); ++n) {
        plat::Pcm pcm;
        std::string error;
        EXPECT_FALSE(plat::DecodeWav(wav.substr(0, n), pcm, error)) << n;
    }
}

TEST(OggDecode, DecodesMonoAndStereoFixtures) {
    struct Case {
        const char* file;
        int32_t channels, rate;
    };
    for (const Case& c : {Case{"tone_mono.ogg", 1, 22050}, Case{"tone_stereo.ogg", 2, 44100}}) {
        SCOPED_TRACE(c.file);
        plat::Pcm pcm;
        std::string error;
        // The fixture bytes are handed over as a shared_ptr to const bytes, the form DecodeOgg
        // takes.
        ASSERT_TRUE(plat::DecodeOgg(std::make_shared<const std::string>(ReadFileBytes(Fixture(c.file))), pcm, error))
            << error;
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.rate, c.rate);
        EXPECT_EQ(pcm.bits, 16);
        EXPECT_EQ(pcm.Frames(), 8820u);  // the exact length the encoder was given
        int peak = 0;
        // Samples are read as interleaved int16 values, so frames × channels of them are scanned.
        const auto* s = reinterpret_cast<const int16_t*>(pcm.data.data());
        // int{s[i]} widens the sample before abs, so a sample of −32768 cannot overflow.
        for (size_t i = 0; i < pcm.Frames() * pcm.channels; ++i) peak = std::max(peak, std::abs(int{s[i]}));
        EXPECT_GT(peak, 10000);  // a tone of half the full scale, not silence
    }
}

TEST(OggDecode, StreamDecoderRewindsToTheSameSound) {
    std::string error;
    auto dec =
        plat::OggDecoder::Open(std::make_shared<const std::string>(ReadFileBytes(Fixture("tone_mono.ogg"))), error);
    ASSERT_TRUE(dec) << error;
    // The length is known right after Open, before anything is read.
    EXPECT_EQ(dec->TotalFrames(), 8820);
    std::vector<int16_t> first(8820), again(8820);
    // Reads pieces of 1000 samples until Read returns 0. The copy is bounded by out.size(), while
    // total counts every sample, so a stream that runs long shows up as a wrong count rather than
    // a write past the vector. The fixture is mono, so samples equal frames.
    auto read_all = [&](std::vector<int16_t>& out) {
        size_t total = 0;
        int16_t piece[1000];
        while (size_t n = dec->Read(piece, 1000)) {
            for (size_t i = 0; i < n && total + i < out.size(); ++i) out[total + i] = piece[i];
            total += n;
        }
        return total;
    };
    EXPECT_EQ(read_all(first), 8820u);
    // After Rewind, reading again must give the same 8820 samples, bit for bit.
    ASSERT_TRUE(dec->Rewind());
    EXPECT_EQ(read_all(again), 8820u);
    EXPECT_EQ(first, again);
    // Reaching the end and rewinding must not count as a failure.
    EXPECT_FALSE(dec->Failed());
}

TEST(OggDecode, DamagedFilesAreRefusedOrDecodeShorterWithoutCrashing) {
    const std::string good = ReadFileBytes(Fixture("tone_stereo.ogg"));
    ASSERT_GT(good.size(), 1000u);
    // The damaged inputs are a bare magic, the magic with zeros after it, a 60-byte cut inside the
    // headers, half the file, and all but the last byte.
    std::vector<std::string> damaged = {"OggS", "OggS" + std::string(60, '\0'), good.substr(0, 60),
                                        good.substr(0, good.size() / 2), good.substr(0, good.size() - 1)};
    // Each copy has one byte flipped with XOR 0x5A, at every 97th offset.
    for (size_t at = 0; at < good.size(); at += 97) {  // one byte smashed at many places
        std::string d = good;
        d[at] = static_cast<char>(d[at] ^ 0x5A);
        damaged.push_back(d);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        plat::Pcm pcm;
        std::string error;
        // Either outcome is allowed. A decode that succeeds must still say 2 channels and give at
        // most twice the true 8820 frames. A refusal must carry a message.
        if (plat::DecodeOgg(std::make_shared<const std::string>(damaged[i]), pcm, error)) {
            EXPECT_EQ(pcm.channels, 2);
            EXPECT_LE(pcm.Frames(), 2 * 8820u);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    plat::Pcm pcm;
    std::string error;
    // A cut inside the headers must be refused outright, and bytes that are not Ogg at all must
    // get this exact message.
    EXPECT_FALSE(plat::DecodeOgg(std::make_shared<const std::string>(good.substr(0, 60)), pcm, error));
    EXPECT_FALSE(plat::DecodeOgg(std::make_shared<const std::string>("RIFF...."), pcm, error));
    EXPECT_EQ(error, "not an Ogg file");
}

// ---- Loading, drivers, channels -----------------------------------------------------------------

// Channels run on a virtual clock that only the test advances: the Null driver's channels read it,
// the OpenAL drivers mix on it (a loopback device), so no test waits for real time.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Reset runs first, because an earlier test or a failed TearDown may have left a driver,
        // device, threshold or clock in force.
        Reset();
        plat::SetAudioClock([this] { return now_ms_; });
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        // Puts back the process-wide defaults: no driver running, the default device, a 10-second
        // streaming threshold and the real clock.
        plat::ShutdownAudio();
        plat::SetAudioDevice("");
        plat::SetStreamingThreshold(10.0);
        plat::SetAudioClock(nullptr);
    }

    // Advances the clock frame by frame (60 Hz), running the per-frame upkeep, until the
    // condition holds or two seconds have passed.
    bool WaitUntil(const std::function<bool()>& condition) {
        // The condition is checked after each update and before the clock moves. 125 steps of 16
        // ms reach 2000 ms, and one last update and check follow the loop.
        for (int64_t waited = 0; waited < 2000; waited += kFrameMs) {
            plat::UpdateAudio();
            if (condition()) return true;
            now_ms_ += kFrameMs;
        }
        plat::UpdateAudio();
        return condition();
    }
    // Runs that many milliseconds of frames, as the frame loop would.
    void RunFrames(int64_t ms) {
        // The last step is shortened so the clock lands exactly on the end. RunFrames(45) from
        // 100000 moves to 100016, then 100032, then 100045.
        for (int64_t end = now_ms_ + ms; now_ms_ < end;) {
            now_ms_ = std::min(end, now_ms_ + kFrameMs);
            plat::UpdateAudio();
        }
    }

    static constexpr int64_t kFrameMs = 16;
    int64_t now_ms_ = 100000;

    // A mono tone at 22050 Hz, 50 ms unless told otherwise.
    std::shared_ptr<plat::Sound> ShortSound(bool loop, size_t frames = 1102) {
        // The frame count is part of the file name, so sounds of different lengths in one test do
        // not overwrite each other. 1102 frames at 22050 Hz are 49.98 ms.
        const std::string path = dir_.Write("tone" + std::to_string(frames) + ".wav",
                                            Riff(Fmt(1, 22050, 16) + Chunk("data", Tone16(frames, 1))));
        std::string error;
        auto s = plat::LoadSound(path, loop, &error);
        // EXPECT is used because gtest's ASSERT cannot be used in a function that returns a value.
        // Callers get a null pointer when loading fails.
        EXPECT_TRUE(s) << error;
        return s;
    }

    TempDir dir_;
};

TEST_F(AudioTest, LoadSoundReadsWavAndOggAndStreamsLongOgg) {
    auto wav = ShortSound(true);
    ASSERT_TRUE(wav);
    EXPECT_TRUE(wav->Loop());
    // 1102 / 22050 = 0.04998 seconds.
    EXPECT_NEAR(wav->Seconds(), 0.05, 0.001);
    EXPECT_EQ(wav->Channels(), 1);
    EXPECT_EQ(wav->Rate(), 22050);
    // The 10-second threshold set by Reset is far above 0.05 s, so the WAV is decoded whole.
    EXPECT_FALSE(wav->Streamed());

    std::string error;
    // Upper case: the file layer finds the file whatever the case of its name.
    auto ogg = plat::LoadSound(Fixture("TONE_MONO.OGG"), false, &error);
    // The mono fixture holds 8820 frames at 22050 Hz, which is 0.4 s, under the threshold, so it
    // is decoded whole.
    ASSERT_TRUE(ogg) << error;
    EXPECT_FALSE(ogg->Loop());
    EXPECT_NEAR(ogg->Seconds(), 0.4, 0.001);
    EXPECT_FALSE(ogg->Streamed());
    // Music streams whatever its length; a WAV file is decoded whole all the same.
    auto track = plat::LoadMusic(Fixture("tone_mono.ogg"), false, &error);
    ASSERT_TRUE(track) << error;
    EXPECT_TRUE(track->Streamed());
    EXPECT_NEAR(track->Seconds(), 0.4, 0.001);
    // A WAV file given to LoadMusic is decoded whole even so.
    auto wav_track = plat::LoadMusic(dir_.Write("short.wav", Riff(Fmt(1, 22050, 16) + Chunk("data", Tone16(1102, 1)))),
                                     false, &error);
    ASSERT_TRUE(wav_track) << error;
    EXPECT_FALSE(wav_track->Streamed());

    // The threshold is in seconds. The stereo fixture, 8820 frames at 44100 Hz = 0.2 s, is above
    // 0.1, so it streams.
    plat::SetStreamingThreshold(0.1);
    auto music = plat::LoadSound(Fixture("tone_stereo.ogg"), true, &error);
    ASSERT_TRUE(music) << error;
    EXPECT_TRUE(music->Streamed());
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_NEAR(music->Seconds(), 0.2, 0.001);
}

TEST_F(AudioTest, LoadSoundRefusesWithTheReason) {
    std::string wav = Riff(Fmt(1, 8000, 16) + Chunk("data", Tone16(100, 1)));
    // Halving the file cuts the data chunk, so the reason must be "truncated".
    wav.resize(wav.size() / 2);
    std::string ogg = ReadFileBytes(Fixture("tone_mono.ogg"));
    ogg.resize(80);
    // The streamed path must check the file when it is loaded, so the cut Ogg is refused at load
    // time too.
    plat::SetStreamingThreshold(0.0);  // the streamed path checks the file at loading too
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir_.Write("dummy", "") + ".missing", "cannot be read"},
        {dir_.Write("notes.txt", "just some text"), "not a WAV or Ogg Vorbis file"},
        {dir_.Write("cut.wav", wav), "truncated"},
        {dir_.Write("cut.ogg", ogg), "Ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(plat::LoadSound(c.path, false, &error), nullptr);
        // rfind at position 0 checks that the message begins with the path followed by ": ".
        EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The error argument may be left out, and a failure still returns null.
    EXPECT_EQ(plat::LoadSound(dir_.Write("empty.wav", ""), false), nullptr);
}

TEST_F(AudioTest, DriversByNameWithoutRegardToCase) {
    plat::SetAudioClock(nullptr);  // the real devices, by their names
    const auto drivers = plat::AudioDrivers();
    ASSERT_GE(drivers.size(), 3u);
    // FreeAudio comes first, OpenAL second and Null last.
    EXPECT_EQ(drivers.front(), "FreeAudio");
    EXPECT_EQ(drivers[1], "OpenAL");
    EXPECT_EQ(drivers.back(), "Null");

    EXPECT_EQ(plat::AudioDriver(), "FreeAudio");  // the first use starts the default driver
    EXPECT_TRUE(plat::SetAudioDriver("null"));
    EXPECT_EQ(plat::AudioDriver(), "Null");
    EXPECT_TRUE(plat::SetAudioDriver("openal"));
    EXPECT_EQ(plat::AudioDriver(), "OpenAL");
    // A trailing space does not match. A failed switch leaves Null in force, not the driver that
    // ran before.
    EXPECT_FALSE(plat::SetAudioDriver("FreeAudio "));
    EXPECT_EQ(plat::AudioDriver(), "Null");
    EXPECT_FALSE(plat::SetAudioDriver(""));
    EXPECT_EQ(plat::AudioDriver(), "Null");

    // Once enabled, each OpenAL device is listed as "OpenAL " followed by its device name, with
    // Null still last.
    plat::EnableOpenALAudio();
    const auto more = plat::AudioDrivers();
    EXPECT_EQ(more.back(), "Null");
    ASSERT_NE(std::find(more.begin(), more.end(), "OpenAL Default"), more.end());
    // OpenAL Soft's silent backend names its one device "No Output".
    ASSERT_NE(std::find(more.begin(), more.end(), "OpenAL No Output"), more.end());
    // The device name matches regardless of case, and the reported name keeps its listed case.
    EXPECT_TRUE(plat::SetAudioDriver("OPENAL NO OUTPUT"));
    EXPECT_EQ(plat::AudioDriver(), "OpenAL No Output");
    // A looping sound plays on the silent device.
    EXPECT_TRUE(plat::PlaySound(ShortSound(true))->Playing());
}

TEST_F(AudioTest, DeviceThatCannotOpenLeavesNullInForce) {
    plat::SetAudioClock(nullptr);  // on the loopback device, the device named is not opened
    plat::SetAudioDevice("no such device");
    EXPECT_EQ(plat::AudioDriver(), "Null");  // the default start fails quietly
    // The named device cannot open, so the switch fails and Null stays.
    EXPECT_FALSE(plat::SetAudioDriver("OpenAL"));
    EXPECT_EQ(plat::AudioDriver(), "Null");
    // The virtual clock is back in place, so the Null channel ends within WaitUntil's two seconds.
    plat::SetAudioClock([this] { return now_ms_; });
    auto ch = plat::PlaySound(ShortSound(false));  // channels answer all the same
    EXPECT_TRUE(ch->Playing());
    EXPECT_TRUE(WaitUntil([&] { return !ch->Playing(); }));
}

// A run of the program: the device in a normal run, silence in a scripted one; a device that
// does not open is said once on standard error and leaves silence.
TEST_F(AudioTest, RunAudioUsesTheDeviceUnlessScriptedAndSaysWhenNoneOpens) {
    // With these settings, a normal run picks FreeAudio and a scripted run picks Null.
    EXPECT_EQ(plat::RunAudioDriver(false), "FreeAudio");
    EXPECT_EQ(plat::RunAudioDriver(true), "Null");

    struct Case {
        const char* name;
        bool scripted;
        const char* device;
        const char* driver;
        bool said;
    };
    const Case cases[] = {
        {"normal run", false, "", "FreeAudio", false},
        {"scripted run", true, "", "Null", false},
        {"no device", false, "no such device", "Null", true},
        {"scripted, no device", true, "no such device", "Null", false},
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, with no driver running.
        Reset();
        plat::SetAudioDevice(c.device);
        // Standard error is captured so the message lines can be counted.
        testing::internal::CaptureStderr();
        const std::string driver = plat::StartRunAudio(c.scripted);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(driver, c.driver) << c.name;
        EXPECT_EQ(plat::AudioDriver(), c.driver) << c.name;
        if (c.said) {
            // Exactly one line is printed, and it names the device and says the run plays
            // silently.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
            EXPECT_NE(said.find("playing silently"), std::string::npos) << said;
            EXPECT_NE(said.find("no such device"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "") << c.name;
        }
    }
    // The launcher's driver and then the one chosen in it, both failing: one line for the run.
    Reset();
    plat::SetAudioDevice("no such device");
    testing::internal::CaptureStderr();
    // Two drivers fail in one run: both calls fall back to Null, and only one line is printed.
    EXPECT_EQ(plat::StartAudioDriver("OpenAL"), "Null");
    EXPECT_EQ(plat::StartAudioDriver("FreeAudio"), "Null");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(AudioTest, SoundsOutliveDriverChangesChannelsDoNot) {
    plat::SetAudioClock(nullptr);  // a real device
    auto loop = ShortSound(true);
    ASSERT_TRUE(plat::SetAudioDriver("OpenAL"));
    auto ch = plat::PlaySound(loop);
    EXPECT_TRUE(ch->Playing());
    ASSERT_TRUE(plat::SetAudioDriver("Null"));
    // After the switch, the old channel is neither playing nor paused, and Resume does nothing.
    EXPECT_FALSE(ch->Playing());
    EXPECT_FALSE(ch->Paused());
    ch->Resume();
    EXPECT_FALSE(ch->Playing());
    // The Sound object still plays on the new driver.
    EXPECT_TRUE(plat::PlaySound(loop)->Playing());

    ASSERT_TRUE(plat::SetAudioDriver("OpenAL"));
    // CueSound with an existing channel returns that same channel.
    EXPECT_EQ(plat::CueSound(loop, ch), ch);  // the old channel takes a sound again
    ch->Resume();
    EXPECT_TRUE(ch->Playing());
    // Only ch holds an OpenAL source, because the channel played under Null belongs to the driver
    // that was replaced.
    EXPECT_EQ(plat::GetAudioStats().sources_busy, 1);
    plat::ShutdownAudio();
    EXPECT_FALSE(ch->Playing());
    // Shutting down drops every channel the layer tracks.
    EXPECT_EQ(plat::GetAudioStats().channels, 0);
}

TEST_F(AudioTest, NullChannelsRunOnTheGivenClock) {
    int64_t now_ms = 5000;
    plat::SetAudioClock([&] { return now_ms; });
    ASSERT_TRUE(plat::SetAudioDriver("Null"));
    auto once = plat::PlaySound(ShortSound(false));  // 1102 frames at 22050 Hz: 49.98 ms
    auto loop = plat::PlaySound(ShortSound(true));
    // fast is cued and then resumed at 5000 with rate 2, so by 5030 it has played 60 ms of sound,
    // more than its 49.98 ms.
    auto fast = plat::CueSound(ShortSound(false));
    auto slowed = plat::PlaySound(ShortSound(false));
    fast->SetRate(2.0f);
    fast->Resume();
    now_ms += 20;
    slowed->SetRate(0.5f);  // 20 ms played; the other 30 take 60 ms from now
    now_ms += 10;
    EXPECT_TRUE(once->Playing());
    EXPECT_FALSE(fast->Playing());  // 60 ms of sound have passed at twice the speed
    once->Pause();
    now_ms += 1000;  // paused time does not count
    once->Resume();
    // once played 30 ms before its pause. 19 ms after Resume it has played 49 ms and still plays.
    // At 51 ms it has ended.
    now_ms += 19;
    EXPECT_TRUE(once->Playing());
    now_ms += 2;
    EXPECT_FALSE(once->Playing());
    EXPECT_TRUE(loop->Playing());
    // slowed played 20 ms at rate 1. The remaining 29.98 ms at rate 0.5 take 59.96 ms, so it ends
    // at 5079.96: still playing at 5079, over at 5081.
    now_ms = 5000 + 20 + 59;
    EXPECT_TRUE(slowed->Playing());
    now_ms += 2;
    EXPECT_FALSE(slowed->Playing());
}

// The same channel rules under the silent driver and under OpenAL Soft's null device.
class ChannelTest : public AudioTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // ASSERT in SetUp stops the test when the driver named by the parameter cannot start.
        ASSERT_TRUE(plat::SetAudioDriver(GetParam())) << GetParam() << " cannot start";
    }
    // Only the OpenAL driver uses sources. Under Null, sources_busy stays 0.
    bool Real() const { return std::string(GetParam()) != "Null"; }
};

TEST_P(ChannelTest, CuePlayPauseResumeStop) {
    auto ch = plat::CueSound(ShortSound(true));
    EXPECT_FALSE(ch->Playing());
    // A cued channel starts out paused.
    EXPECT_TRUE(ch->Paused());
    ch->Play();
    EXPECT_TRUE(ch->Playing());
    ch->Pause();
    EXPECT_FALSE(ch->Playing());
    EXPECT_TRUE(ch->Paused());
    ch->Resume();
    EXPECT_TRUE(ch->Playing());
    ch->Stop();
    EXPECT_FALSE(ch->Playing());
    // Stop clears the paused state as well.
    EXPECT_FALSE(ch->Paused());
    ch->Resume();  // a stopped channel holds no sound: nothing to resume
    EXPECT_FALSE(ch->Playing());
}

TEST_P(ChannelTest, ShortSoundFinishesLoopingSoundPlaysOn) {
    auto once = plat::PlaySound(ShortSound(false));
    auto loop = plat::PlaySound(ShortSound(true));
    EXPECT_TRUE(once->Playing());
    EXPECT_TRUE(WaitUntil([&] { return !once->Playing(); }));
    RunFrames(100);  // twice the sound's length
    EXPECT_TRUE(loop->Playing());
    // A channel that has finished is not paused.
    EXPECT_FALSE(once->Paused());
    once->Resume();  // a finished channel does not start over
    EXPECT_FALSE(once->Playing());
}

// The sound ends with the virtual clock, not with real time: 50 ms of sound play through 45 ms
// of the clock and are over 10 ms later, however long the test took.
TEST_P(ChannelTest, SoundEndsWhenTheClockPassesItsLength) {
    auto ch = plat::PlaySound(ShortSound(false));
    // 45 ms is under the sound's 49.98 ms, and 55 ms is past it.
    RunFrames(45);
    EXPECT_TRUE(ch->Playing());
    RunFrames(10);
    EXPECT_FALSE(ch->Playing());
}

TEST_P(ChannelTest, PausedTimeDoesNotCount) {
    auto ch = plat::PlaySound(ShortSound(false));
    ch->Pause();
    // 100 ms paused is twice the sound's length, and the channel is still paused.
    RunFrames(100);
    EXPECT_TRUE(ch->Paused());
    ch->Resume();
    EXPECT_TRUE(ch->Playing());
    EXPECT_TRUE(WaitUntil([&] { return !ch->Playing(); }));
}

TEST_P(ChannelTest, PauseAllResumesOnlyWhatItPaused) {
    auto sound = ShortSound(true);
    auto a = plat::PlaySound(sound);
    auto b = plat::PlaySound(sound);
    auto c = plat::PlaySound(sound);
    // b is paused before PauseAllChannels, so ResumeAllChannels must leave it paused.
    b->Pause();
    plat::PauseAllChannels();
    EXPECT_FALSE(a->Playing());
    EXPECT_FALSE(c->Playing());
    c->Stop();  // the game's own word wins over the pause of everything
    plat::ResumeAllChannels();
    EXPECT_TRUE(a->Playing());
    EXPECT_FALSE(b->Playing());
    EXPECT_TRUE(b->Paused());
    EXPECT_FALSE(c->Playing());
    EXPECT_FALSE(c->Paused());
}

TEST_P(ChannelTest, PauseAllKeepsChannelsThatNobodyHolds) {
    // The returned channel is dropped at once, so nothing outside the layer holds it.
    plat::PlaySound(ShortSound(true));
    plat::PauseAllChannels();
    // UpdateAudio is where channels nobody holds are dropped. A paused one must survive it.
    plat::UpdateAudio();
    EXPECT_EQ(plat::GetAudioStats().channels, 1);
    plat::ResumeAllChannels();
    plat::UpdateAudio();
    EXPECT_EQ(plat::GetAudioStats().channels, 1);  // a looping sound nobody holds plays on
    EXPECT_EQ(plat::GetAudioStats().sources_busy, Real() ? 1 : 0);
}

TEST_P(ChannelTest, AllocatedChannelTakesSoundsAndKeepsItsSettings) {
    // A channel made without a sound is neither playing nor paused, and Resume does nothing.
    auto ch = plat::AllocChannel();
    EXPECT_FALSE(ch->Playing());
    EXPECT_FALSE(ch->Paused());
    ch->Resume();
    EXPECT_FALSE(ch->Playing());
    // Volume and rate are set before any sound, and they must survive both CueSound and PlaySound.
    ch->SetVolume(0.25f);
    ch->SetRate(2.0f);
    auto sound = ShortSound(true);
    EXPECT_EQ(plat::CueSound(sound, ch), ch);
    EXPECT_TRUE(ch->Paused());
    EXPECT_EQ(plat::PlaySound(sound, ch), ch);  // replaces what it held, and plays
    EXPECT_TRUE(ch->Playing());
    EXPECT_FLOAT_EQ(ch->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(ch->Rate(), 2.0f);
    EXPECT_EQ(plat::GetAudioStats().sources_busy, Real() ? 1 : 0);

    auto none = plat::PlaySound(nullptr);  // a missing sound gives a channel that plays nothing
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Playing());
    none->SetPan(0.5f);
    none->Pause();
    none->Stop();
}

TEST_P(ChannelTest, VolumePanAndRateAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto ch = plat::PlaySound(ShortSound(true));
    struct Case {
        // Member pointers let one table cover all three setter and getter pairs.
        void (plat::Channel::*set)(float);
        float (plat::Channel::*get)() const;
        float in, out;
    };
    using C = plat::Channel;
    // Volume is clamped to 0..1, pan to −1..1 and rate to 0.05..8. NaN becomes 0 for volume and
    // pan and 1 for rate.
    const Case cases[] = {
        {&C::SetVolume, &C::Volume, -1.0f, 0.0f}, {&C::SetVolume, &C::Volume, 0.5f, 0.5f},
        {&C::SetVolume, &C::Volume, 7.0f, 1.0f},  {&C::SetVolume, &C::Volume, nan, 0.0f},
        {&C::SetPan, &C::Pan, -3.0f, -1.0f},      {&C::SetPan, &C::Pan, 0.25f, 0.25f},
        {&C::SetPan, &C::Pan, 3.0f, 1.0f},        {&C::SetPan, &C::Pan, nan, 0.0f},
        {&C::SetRate, &C::Rate, 0.0f, 0.05f},     {&C::SetRate, &C::Rate, 0.5f, 0.5f},
        {&C::SetRate, &C::Rate, 2.5f, 2.5f},      {&C::SetRate, &C::Rate, 100.0f, 8.0f},
        {&C::SetRate, &C::Rate, nan, 1.0f},
    };
    for (const Case& c : cases) {
        (ch.get()->*c.set)(c.in);
        EXPECT_FLOAT_EQ((ch.get()->*c.get)(), c.out) << c.in;
    }
    // Clamping changes only the value. The channel keeps playing.
    EXPECT_TRUE(ch->Playing());
}

TEST_P(ChannelTest, FasterRateFinishesSooner) {
    // 50 ms at rate 8 is over in about 6 ms; 200 ms at rate 0.05 would take four seconds.
    auto fast = plat::CueSound(ShortSound(false));
    // 4410 frames are 200 ms. Rate 8 ends the 49.98 ms sound in about 6.25 ms, within the first
    // frame. Rate 0.05 stretches 200 ms to 4000 ms, past WaitUntil's 2000 ms.
    auto slow = plat::CueSound(ShortSound(false, 4410));
    fast->SetRate(8.0f);
    slow->SetRate(0.05f);
    fast->Resume();
    slow->Resume();
    EXPECT_TRUE(WaitUntil([&] { return !fast->Playing(); }));
    EXPECT_TRUE(slow->Playing());
}

TEST_P(ChannelTest, ManyOverlappingChannelsAndFinishedOnesAreFreed) {
    auto sound = ShortSound(false);
    std::vector<std::shared_ptr<plat::Channel>> held;
    for (int i = 0; i < 300; ++i) held.push_back(plat::PlaySound(sound));  // more than OpenAL's sources
    for (const auto& ch : held) EXPECT_TRUE(ch->Playing());
    EXPECT_TRUE(
        WaitUntil([&] { return std::none_of(held.begin(), held.end(), [](const auto& c) { return c->Playing(); }); }));
    plat::UpdateAudio();
    EXPECT_EQ(plat::GetAudioStats().channels, 300);  // held by the game: kept, not playing
    EXPECT_EQ(plat::GetAudioStats().sources_busy, 0);
    held.clear();
    plat::UpdateAudio();
    EXPECT_EQ(plat::GetAudioStats().channels, 0);

    // However many channels overlap, the OpenAL driver makes at most 256 sources.
    const int32_t made = plat::GetAudioStats().sources;
    EXPECT_LE(made, 256);
    for (int i = 0; i < 20; ++i) plat::PlaySound(sound);  // not held: forgotten once finished
    EXPECT_EQ(plat::GetAudioStats().sources, made);       // old sources serve again
    EXPECT_EQ(plat::GetAudioStats().sources_busy, Real() ? 20 : 0);
    // Channels nobody holds are dropped once they finish, which frees their sources.
    EXPECT_TRUE(WaitUntil([] { return plat::GetAudioStats().channels == 0; }));
    EXPECT_EQ(plat::GetAudioStats().sources_busy, 0);
}

TEST_P(ChannelTest, StreamedMusicPlaysToItsEndOrLoops) {
    // A 0.1-second threshold makes both fixtures, 0.4 s and 0.2 s, load as streamed.
    plat::SetStreamingThreshold(0.1);
    std::string error;
    auto once = plat::LoadSound(Fixture("tone_mono.ogg"), false, &error);   // 0.4 s
    auto loop = plat::LoadSound(Fixture("tone_stereo.ogg"), true, &error);  // 0.2 s
    ASSERT_TRUE(once && loop) << error;
    ASSERT_TRUE(once->Streamed() && loop->Streamed());
    auto a = plat::PlaySound(once);
    auto b = plat::PlaySound(once);  // two channels decode the same music each on its own
    auto c = plat::PlaySound(loop);
    // After 100 ms the 0.4-second sound is still playing.
    RunFrames(100);
    EXPECT_TRUE(a->Playing());
    b->Pause();
    EXPECT_TRUE(WaitUntil([&] { return !a->Playing(); }));
    EXPECT_TRUE(b->Paused());
    b->Resume();
    EXPECT_TRUE(b->Playing());
    // By now the 0.2-second looping sound has gone round several times.
    RunFrames(200);
    EXPECT_TRUE(c->Playing());  // several times round by now
    EXPECT_TRUE(WaitUntil([&] { return !b->Playing(); }));
    EXPECT_TRUE(c->Playing());
    c->Stop();
    EXPECT_FALSE(c->Playing());
    plat::UpdateAudio();
    // After Stop and one update, no source stays busy.
    EXPECT_EQ(plat::GetAudioStats().sources_busy, 0);
}

// The name generator gives the instances the suffixes "Null" and "OpenAL".
INSTANTIATE_TEST_SUITE_P(Drivers, ChannelTest, testing::Values("Null", "OpenAL"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
