#include "platform/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numbers>
#include <unordered_set>

#include "platform/files.h"
#include "platform/sound_decode.h"

namespace plat {

namespace {

// Streaming: this many buffers per channel, each a quarter of a second of sound.
constexpr int kStreamBuffers = 4;
constexpr size_t kMaxDrivers = 100;
// The loopback device (OpenAL on a clock of its own): 16-bit stereo at this rate, mixed in slices
// of at most this many frames, with the streams refilled between slices.
constexpr ALCint kLoopbackRate = 44100;
constexpr ALCsizei kLoopbackSlice = 1024;

struct Settings {
    bool openal_listed = false;
    std::vector<std::string> openal_devices;
    std::string device;  // what the default drivers open; empty: the system's default
    double stream_seconds = 10.0;
    bool told_silent = false;  // the "No sound" line was written for this device
};

Settings& Config() {
    static Settings settings;
    return settings;
}

std::function<int64_t()>& ClockSource() {
    static std::function<int64_t()> clock;
    return clock;
}

// Seconds on the clock that channels without an OpenAL source run on.
double Now() {
    if (const auto& clock = ClockSource()) return static_cast<double>(clock()) / 1000.0;
    const std::chrono::duration<double> t = std::chrono::steady_clock::now().time_since_epoch();
    return t.count();
}

ALenum AlFormat(int32_t channels, int32_t bits) {
    if (channels == 1) return bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

float Clamp(float v, float lo, float hi, float if_nan) {
    if (std::isnan(v)) return if_nan;
    return std::clamp(v, lo, hi);
}

}  // namespace

struct Sound::Data {
    Pcm pcm;                                  // a sound decoded whole
    std::shared_ptr<const std::string> file;  // a streamed sound: the Ogg file's bytes
    ALuint buffer = 0;                        // OpenAL copy of `pcm`, made on first play
    uint64_t buffer_gen = 0;                  // the driver start it belongs to
};

struct Channel::State {
    enum class Mode { Empty, Paused, Playing };

    uint64_t gen = 0;  // the driver start the channel belongs to (0: none)
    Mode mode = Mode::Empty;
    bool held_by_pause_all = false;
    std::shared_ptr<Sound> sound;

    ALuint source = 0;  // 0: no OpenAL source (Null driver, or none was free)
    std::unique_ptr<OggDecoder> decoder;
    ALuint stream_buffers[kStreamBuffers] = {};
    bool stream_ended = false;
    int64_t frames_since_rewind = 0;

    // The channel's own clock, used where no source plays: seconds into the sound at `since`.
    double position = 0.0;
    double since = 0.0;
};

namespace {

using Mode = Channel::State::Mode;

struct Audio {
    uint64_t gen = 0;
    std::string driver = "Null";
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // A loopback device, mixed by UpdateAudio up to the audio clock; nullptr for a real device.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int64_t clock_start_ms = 0;  // the audio clock when the driver started
    int64_t frames_mixed = 0;    // loopback frames mixed since then
    std::vector<int16_t> mixed;  // where the loopback device mixes to
    bool stereo_angles = false;
    std::vector<ALuint> free_sources;
    int32_t sources_made = 0;
    bool sources_exhausted = false;
    // Every channel of this driver start that may still sound or that the game holds.
    std::vector<std::shared_ptr<Channel>> channels;
    // Sounds that have an OpenAL buffer on this device (deleted at shutdown).
    std::unordered_set<Sound::Data*> buffered;
    std::vector<int16_t> scratch;  // streaming decode space

    bool Real() const { return context != nullptr; }
    // Only at program exit without ShutdownAudio: channels and sounds destroyed from here on
    // must not reach OpenAL or these lists, so they find no driver generation of their own.
    ~Audio() { gen = 0; }
};

// The driver in force; empty before the first use and after ShutdownAudio. Constant-initialised,
// so it is destroyed after every object of the game made at start-up (which may hold channels).
constinit std::unique_ptr<Audio> g;
uint64_t g_last_gen = 0;

}  // namespace

// Reaches into Sound and Channel for the functions below.
struct AudioAccess {
    static std::shared_ptr<Sound> NewSound() { return std::shared_ptr<Sound>(new Sound()); }
    static std::shared_ptr<Channel> NewChannel() { return std::shared_ptr<Channel>(new Channel()); }
    static Sound::Data& Data(Sound& s) { return *s.data_; }
    static void SetInfo(Sound& s, bool loop, double seconds, int32_t channels, int32_t rate, bool streamed) {
        s.loop_ = loop;
        s.seconds_ = seconds;
        s.channels_ = channels;
        s.rate_ = rate;
        s.streamed_ = streamed;
    }
    static Channel::State& St(const Channel& c) { return *c.st_; }
    static float Volume(const Channel& c) { return c.volume_; }
    static float Pan(const Channel& c) { return c.pan_; }
    static float Rate(const Channel& c) { return c.rate_; }
};

namespace {

using A = AudioAccess;

bool Live(const Channel::State& st) {
    return g && st.gen != 0 && st.gen == g->gen;
}

double ClockPosition(const Channel::State& st, float rate) {
    if (st.mode != Mode::Playing) return st.position;
    return st.position + (Now() - st.since) * rate;
}

// ---- OpenAL side --------------------------------------------------------------------------------

ALuint SoundBuffer(Sound& sound) {
    Sound::Data& d = A::Data(sound);
    if (d.buffer && d.buffer_gen == g->gen) return d.buffer;
    if (d.pcm.data.empty() || d.pcm.data.size() > static_cast<size_t>(INT_MAX)) return 0;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(b, AlFormat(d.pcm.channels, d.pcm.bits), d.pcm.data.data(), static_cast<ALsizei>(d.pcm.data.size()),
                 d.pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    d.buffer = b;
    d.buffer_gen = g->gen;
    g->buffered.insert(&d);
    return b;
}

void ApplyVolume(ALuint src, float volume) {
    alSourcef(src, AL_GAIN, volume);
}
void ApplyRate(ALuint src, float rate) {
    alSourcef(src, AL_PITCH, rate);
}

// A mono sound sits on a circle of radius 1 around the listener, from hard left through straight
// ahead to hard right. A stereo sound has no position in OpenAL; its two channels' angles move
// together towards the side instead (both on one side at -1 and 1).
void ApplyPan(ALuint src, float pan) {
    alSource3f(src, AL_POSITION, pan, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - pan * pan)));
    if (g->stereo_angles) {
        constexpr float kSide = std::numbers::pi_v<float> / 2;
        constexpr float kWide = std::numbers::pi_v<float> / 6;
        const float to = pan >= 0 ? -kSide : kSide;  // angles turn counter-clockwise, to the left
        const float t = std::fabs(pan);
        const ALfloat angles[2] = {kWide + (to - kWide) * t, -kWide + (to + kWide) * t};
        alSourcefv(src, AL_STEREO_ANGLES, angles);
    }
}

// Collects finished channels' sources, and forgets channels nobody holds that can no longer
// sound.
void Sweep();

ALuint AcquireSource() {
    if (g->free_sources.empty()) {
        if (!g->sources_exhausted) {
            alGetError();
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() == AL_NO_ERROR && s) {
                ++g->sources_made;
                return s;
            }
            g->sources_exhausted = true;
        }
        Sweep();
    }
    if (g->free_sources.empty()) return 0;
    const ALuint s = g->free_sources.back();
    g->free_sources.pop_back();
    return s;
}

void ReleaseSource(Channel::State& st) {
    if (!st.source) return;
    // Rewinding stops the source and puts it back in its initial state, so that the next
    // channel to take it does not find it "stopped" (as if its sound had already ended).
    alSourceRewind(st.source);
    alSourcei(st.source, AL_BUFFER, 0);  // detaches the buffer and empties a stream's queue
    if (st.stream_buffers[0]) {
        alDeleteBuffers(kStreamBuffers, st.stream_buffers);
        std::fill(std::begin(st.stream_buffers), std::end(st.stream_buffers), 0u);
    }
    g->free_sources.push_back(st.source);
    st.source = 0;
}

// Lets go of the sound: the channel then holds nothing.
void Clear(Channel::State& st) {
    if (Live(st)) ReleaseSource(st);
    st.decoder.reset();
    st.sound.reset();  // after the source let go of the sound's buffer
    st.mode = Mode::Empty;
    st.held_by_pause_all = false;
    st.stream_ended = false;
    st.position = 0.0;
}

// Fills one streaming buffer with the next quarter second; wraps a looping sound. Returns the
// frames put in (0 once the stream has ended).
size_t FillStream(Channel::State& st, ALuint buffer) {
    if (st.stream_ended || !st.decoder) return 0;
    const Sound& s = *st.sound;
    const size_t want = static_cast<size_t>(std::max(1024, s.Rate() / 4));
    const size_t n_ch = static_cast<size_t>(s.Channels());
    g->scratch.resize(want * n_ch);
    size_t got = 0;
    while (got < want) {
        const size_t n = st.decoder->Read(g->scratch.data() + got * n_ch, want - got);
        if (n == 0) {
            // Wrap, unless the stream gave nothing since the last wrap (it would spin forever).
            if (s.Loop() && st.frames_since_rewind > 0 && st.decoder->Rewind()) {
                st.frames_since_rewind = 0;
                continue;
            }
            st.stream_ended = true;
            break;
        }
        got += n;
        st.frames_since_rewind += static_cast<int64_t>(n);
    }
    if (got) {
        alBufferData(buffer, AlFormat(s.Channels(), 16), g->scratch.data(),
                     static_cast<ALsizei>(got * n_ch * sizeof(int16_t)), s.Rate());
    }
    return got;
}

// Refills the buffers that played out and restarts a stream that ran dry between two frames.
void RefillStream(Channel::State& st) {
    ALint processed = 0;
    alGetSourcei(st.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint b = 0;
        alSourceUnqueueBuffers(st.source, 1, &b);
        if (FillStream(st, b) > 0) alSourceQueueBuffers(st.source, 1, &b);
    }
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(st.source, AL_SOURCE_STATE, &state);
    alGetSourcei(st.source, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0) alSourcePlay(st.source);
}

// Gives a freshly cued channel an OpenAL source with its sound. Without a free source the
// channel runs on its own clock, silently.
void SetUpSource(Channel& ch) {
    Channel::State& st = A::St(ch);
    Sound& s = *st.sound;
    const ALuint src = AcquireSource();
    if (!src) return;
    alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(src, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(src, AL_LOOPING, AL_FALSE);
    ApplyVolume(src, A::Volume(ch));
    ApplyPan(src, A::Pan(ch));
    ApplyRate(src, A::Rate(ch));
    if (s.Streamed()) {
        std::string error;
        st.decoder = OggDecoder::Open(A::Data(s).file, error);
        alGetError();
        alGenBuffers(kStreamBuffers, st.stream_buffers);
        if (!st.decoder || alGetError() != AL_NO_ERROR) {
            std::fill(std::begin(st.stream_buffers), std::end(st.stream_buffers), 0u);
            st.decoder.reset();
            g->free_sources.push_back(src);
            return;
        }
        st.source = src;
        for (ALuint b : st.stream_buffers) {
            if (FillStream(st, b) == 0) break;
            alSourceQueueBuffers(src, 1, &b);
        }
        return;
    }
    const ALuint buffer = SoundBuffer(s);
    if (!buffer) {
        g->free_sources.push_back(src);
        return;
    }
    alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(src, AL_LOOPING, s.Loop() ? AL_TRUE : AL_FALSE);
    st.source = src;
}

// ---- Channel state ---------------------------------------------------------------------------

bool Finished(const Channel::State& st, float rate) {
    if (!st.source) return !st.sound->Loop() && ClockPosition(st, rate) >= st.sound->Seconds();
    ALint state = 0;
    alGetSourcei(st.source, AL_SOURCE_STATE, &state);
    if (st.sound->Streamed()) return st.stream_ended && state != AL_PLAYING;
    return state != AL_PLAYING;
}

// A channel whose sound has run out lets go of it.
void Settle(Channel& ch) {
    Channel::State& st = A::St(ch);
    if (Live(st) && st.mode == Mode::Playing && Finished(st, A::Rate(ch))) Clear(st);
}

void PauseNow(Channel& ch) {
    Settle(ch);
    Channel::State& st = A::St(ch);
    if (!Live(st) || st.mode != Mode::Playing) return;
    st.position = ClockPosition(st, A::Rate(ch));
    st.mode = Mode::Paused;
    if (st.source) alSourcePause(st.source);
}

void ResumeNow(Channel& ch) {
    Channel::State& st = A::St(ch);
    if (!Live(st) || st.mode != Mode::Paused) return;
    if (st.source) {
        ALint state = 0;
        alGetSourcei(st.source, AL_SOURCE_STATE, &state);
        // A sound that reached its end just as it was paused must not start over.
        if (state == AL_STOPPED && (!st.sound->Streamed() || st.stream_ended)) {
            Clear(st);
            return;
        }
    }
    st.mode = Mode::Playing;
    st.since = Now();
    if (!st.source) return;
    if (st.sound->Streamed()) {
        RefillStream(st);  // plays it, after dropping played-out buffers
    } else {
        alSourcePlay(st.source);
    }
}

void Sweep() {
    for (const auto& ch : g->channels) Settle(*ch);
    std::erase_if(g->channels, [](const std::shared_ptr<Channel>& ch) {
        if (ch.use_count() > 1) return false;  // the game holds it
        Channel::State& st = A::St(*ch);
        const bool silent = st.mode == Mode::Empty || (st.mode == Mode::Paused && !st.held_by_pause_all);
        if (silent) Clear(st);
        return silent;
    });
}

// ---- Drivers ---------------------------------------------------------------------------------

void EndDriver() {
    if (!g) return;
    for (const auto& ch : g->channels) {
        Clear(A::St(*ch));
        A::St(*ch).gen = 0;
    }
    g->channels.clear();
    if (g->Real()) {
        if (!g->free_sources.empty()) {
            alDeleteSources(static_cast<ALsizei>(g->free_sources.size()), g->free_sources.data());
        }
        for (Sound::Data* d : g->buffered) {
            alDeleteBuffers(1, &d->buffer);
            d->buffer = 0;
            d->buffer_gen = 0;
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(g->context);
        alcCloseDevice(g->device);
    }
    g.reset();
}

// Opens OpenAL Soft's loopback device, which mixes into memory when asked instead of playing
// in real time; sets its renderer in `render`. Null when OpenAL lacks the extension.
ALCdevice* OpenLoopbackDevice(LPALCRENDERSAMPLESSOFT& render) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) return nullptr;
    return open(nullptr);
}

// Starts a driver by its listed name. On failure "Null" is in force. Under an audio clock of its
// own, an OpenAL driver opens the loopback device whatever device it names.
bool StartDriver(const std::string& name) {
    EndDriver();
    g = std::make_unique<Audio>();
    g->gen = ++g_last_gen;
    if (name == "Null") return true;
    std::string device = Config().device;
    if (name.starts_with("OpenAL ") && name != "OpenAL Default") device = name.substr(7);
    LPALCRENDERSAMPLESSOFT render = nullptr;
    ALCdevice* dev =
        ClockSource() ? OpenLoopbackDevice(render) : alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!dev) return false;
    const ALCint loopback_format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_SHORT_SOFT,
                                      ALC_FREQUENCY,
                                      kLoopbackRate,
                                      0};
    ALCcontext* ctx = alcCreateContext(dev, render ? loopback_format : nullptr);
    if (!ctx || alcMakeContextCurrent(ctx) != ALC_TRUE) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return false;
    }
    g->device = dev;
    g->context = ctx;
    if (render) {
        g->render = render;
        g->clock_start_ms = ClockSource()();
    }
    g->driver = name;
    g->stereo_angles = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
    return true;
}

void EnsureStarted() {
    if (!g) StartDriver("FreeAudio");
}

std::shared_ptr<Channel> NewChannel() {
    auto ch = A::NewChannel();
    A::St(*ch).gen = g->gen;
    g->channels.push_back(ch);
    return ch;
}

}  // namespace

// ---- Public: drivers ---------------------------------------------------------------------------

std::vector<std::string> AudioDrivers() {
    std::vector<std::string> names = {"FreeAudio", "OpenAL"};
    if (Config().openal_listed) {
        names.push_back("OpenAL Default");
        for (const std::string& d : Config().openal_devices) {
            if (names.size() + 1 >= kMaxDrivers) break;
            names.push_back("OpenAL " + d);
        }
    }
    names.push_back("Null");
    return names;
}

void EnableOpenALAudio() {
    Settings& c = Config();
    c.openal_listed = true;
    c.openal_devices.clear();
    const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
    const ALCchar* list = alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
    // A list of names, each ended by a zero byte, the whole ended by an empty name.
    for (const ALCchar* p = list; p && *p; p += std::strlen(p) + 1) {
        if (std::find(c.openal_devices.begin(), c.openal_devices.end(), p) == c.openal_devices.end()) {
            c.openal_devices.emplace_back(p);
        }
    }
}

bool SetAudioDriver(const std::string& name) {
    for (const std::string& d : AudioDrivers()) {
        if (!SameNoCase(d, name)) continue;
        if (g && g->driver == d) return true;  // already in force: its channels play on
        return StartDriver(d);
    }
    StartDriver("Null");
    return false;
}

std::string RunAudioDriver(bool scripted) {
    return scripted ? "Null" : "FreeAudio";
}

std::string StartAudioDriver(const std::string& name) {
    Settings& c = Config();
    if (SetAudioDriver(name)) {
        if (name != "Null") c.told_silent = false;
    } else if (!c.told_silent) {
        c.told_silent = true;
        std::fprintf(stderr, "No sound: the sound device %s could not be opened; playing silently.\n",
                     c.device.empty() ? "(the system's default)" : ("\"" + c.device + "\"").c_str());
        std::fflush(stderr);
    }
    return AudioDriver();
}

std::string StartRunAudio(bool scripted) {
    return StartAudioDriver(RunAudioDriver(scripted));
}

std::string AudioDriver() {
    EnsureStarted();
    return g->driver;
}

std::string AudioDriverInForce() {
    return g ? g->driver : std::string();
}

bool AudioOnLoopback() {
    return g && g->render;
}

void SetAudioDevice(const std::string& device) {
    Config().device = device;
    Config().told_silent = false;
}

const std::string& AudioDevice() {
    return Config().device;
}

void SetAudioClock(std::function<int64_t()> milliseconds) {
    ClockSource() = std::move(milliseconds);
}

bool AudioClockSet() {
    return static_cast<bool>(ClockSource());
}

void ShutdownAudio() {
    EndDriver();
}

namespace {

void RefillStreams() {
    for (const auto& ch : g->channels) {
        Channel::State& st = A::St(*ch);
        if (st.mode == Mode::Playing && st.source && st.decoder) RefillStream(st);
    }
}

// Mixes the loopback device up to the audio clock (a clock that went back mixes nothing), in
// slices, refilling the streams after each as the frames in between would.
void MixToClock() {
    const int64_t elapsed_ms = std::max<int64_t>(0, ClockSource()() - g->clock_start_ms);
    const int64_t target = elapsed_ms * kLoopbackRate / 1000;
    g->mixed.resize(size_t(kLoopbackSlice) * 2);
    while (g->frames_mixed < target) {
        const auto n = static_cast<ALCsizei>(std::min<int64_t>(kLoopbackSlice, target - g->frames_mixed));
        g->render(g->device, g->mixed.data(), n);
        g->frames_mixed += n;
        RefillStreams();
    }
}

}  // namespace

void UpdateAudio() {
    if (!g) return;
    if (g->Real()) {
        if (g->render && ClockSource()) MixToClock();
        RefillStreams();
    }
    Sweep();
}

void PauseAllChannels() {
    if (!g) return;
    for (const auto& ch : g->channels) {
        Settle(*ch);
        if (A::St(*ch).mode != Mode::Playing) continue;
        PauseNow(*ch);
        A::St(*ch).held_by_pause_all = true;
    }
}

void ResumeAllChannels() {
    if (!g) return;
    for (const auto& ch : g->channels) {
        Channel::State& st = A::St(*ch);
        if (!st.held_by_pause_all) continue;
        st.held_by_pause_all = false;
        ResumeNow(*ch);
    }
}

AudioStats GetAudioStats() {
    AudioStats stats;
    if (!g) return stats;
    stats.channels = static_cast<int32_t>(g->channels.size());
    stats.sources = g->sources_made;
    stats.sources_busy = g->sources_made - static_cast<int32_t>(g->free_sources.size());
    return stats;
}

// ---- Public: sounds ----------------------------------------------------------------------------

Sound::Sound() : data_(std::make_unique<Data>()) {
}

Sound::~Sound() {
    if (g && data_->buffer && data_->buffer_gen != 0 && data_->buffer_gen == g->gen) {
        alDeleteBuffers(1, &data_->buffer);
        g->buffered.erase(data_.get());
    }
}

void SetStreamingThreshold(double seconds) {
    Config().stream_seconds = std::max(0.0, seconds);
}

double StreamingThreshold() {
    return Config().stream_seconds;
}

namespace {

// LoadSound and LoadMusic: an Ogg Vorbis file longer than `stream_above` seconds streams.
std::shared_ptr<Sound> LoadSoundStreamingAbove(const std::string& path, bool loop, double stream_above,
                                               std::string* error) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::shared_ptr<Sound> {
        if (error) *error = path + ": " + reason;
        return nullptr;
    };
    std::string bytes;
    if (!LoadBytes(path, bytes, DataKind::Sound, &why)) return fail("cannot be read: " + why);

    auto sound = A::NewSound();
    Sound::Data& d = A::Data(*sound);
    if (LooksLikeOgg(bytes)) {
        auto file = std::make_shared<const std::string>(std::move(bytes));
        auto dec = OggDecoder::Open(file, why);
        if (!dec) return fail(why);
        const int64_t frames = dec->TotalFrames();
        const double seconds = frames >= 0 ? static_cast<double>(frames) / dec->Rate() : 0.0;
        if (frames < 0 || seconds > stream_above) {
            // Decode a first piece now, so that a file that is damaged from the start is refused
            // here rather than playing as silence.
            std::vector<int16_t> probe(1024 * static_cast<size_t>(dec->Channels()));
            if (dec->Read(probe.data(), 1024) == 0) {
                return fail(dec->Failed() ? dec->Error() : "Ogg Vorbis file holds no sound");
            }
            A::SetInfo(*sound, loop, seconds, dec->Channels(), dec->Rate(), true);
            d.file = std::move(file);
            return sound;
        }
        dec.reset();
        if (!DecodeOgg(std::move(file), d.pcm, why)) return fail(why);
    } else if (bytes.compare(0, 4, "RIFF") == 0) {
        if (!DecodeWav(bytes, d.pcm, why)) return fail(why);
    } else {
        return fail("not a WAV or Ogg Vorbis file");
    }
    A::SetInfo(*sound, loop, d.pcm.Seconds(), d.pcm.channels, d.pcm.rate, false);
    return sound;
}

}  // namespace

std::shared_ptr<Sound> LoadSound(const std::string& path, bool loop, std::string* error) {
    return LoadSoundStreamingAbove(path, loop, Config().stream_seconds, error);
}

std::shared_ptr<Sound> LoadMusic(const std::string& path, bool loop, std::string* error) {
    return LoadSoundStreamingAbove(path, loop, 0.0, error);
}

// ---- Public: channels --------------------------------------------------------------------------

Channel::Channel() : st_(std::make_unique<State>()) {
}

Channel::~Channel() {
    if (Live(*st_)) Clear(*st_);
}

std::shared_ptr<Channel> AllocChannel() {
    EnsureStarted();
    return NewChannel();
}

std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel) {
    EnsureStarted();
    std::shared_ptr<Channel> ch = channel;
    if (!ch) {
        ch = NewChannel();
    } else if (!Live(A::St(*ch))) {  // a channel of an earlier driver start joins this one
        Clear(A::St(*ch));
        A::St(*ch).gen = g->gen;
        g->channels.push_back(ch);
    }
    Channel::State& st = A::St(*ch);
    Clear(st);
    if (!sound) return ch;
    st.sound = sound;
    st.mode = Mode::Paused;
    if (g->Real()) SetUpSource(*ch);
    return ch;
}

std::shared_ptr<Channel> PlaySound(const std::shared_ptr<Sound>& sound, const std::shared_ptr<Channel>& channel) {
    auto ch = CueSound(sound, channel);
    ResumeNow(*ch);
    return ch;
}

void PlayIfLoaded(const std::shared_ptr<Sound>& sound) {
    if (sound) PlaySound(sound);
}

void Channel::Resume() {
    st_->held_by_pause_all = false;
    Settle(*this);
    ResumeNow(*this);
}

void Channel::Pause() {
    st_->held_by_pause_all = false;
    PauseNow(*this);
}

void Channel::Stop() {
    if (Live(*st_)) Clear(*st_);
}

void Channel::SetVolume(float volume) {
    volume_ = Clamp(volume, 0.0f, 1.0f, 0.0f);
    if (Live(*st_) && st_->source) ApplyVolume(st_->source, volume_);
}

void Channel::SetPan(float pan) {
    pan_ = Clamp(pan, -1.0f, 1.0f, 0.0f);
    if (Live(*st_) && st_->source) ApplyPan(st_->source, pan_);
}

void Channel::SetRate(float rate) {
    // The clock runs at the old rate up to now and at the new one from now on.
    if (st_->mode == Mode::Playing) {
        st_->position = ClockPosition(*st_, rate_);
        st_->since = Now();
    }
    rate_ = Clamp(rate, 0.05f, 8.0f, 1.0f);
    if (Live(*st_) && st_->source) ApplyRate(st_->source, rate_);
}

bool Channel::Playing() const {
    return Live(*st_) && st_->mode == Mode::Playing && !Finished(*st_, rate_);
}

bool Channel::Paused() const {
    return Live(*st_) && st_->mode == Mode::Paused;
}

}  // namespace plat
