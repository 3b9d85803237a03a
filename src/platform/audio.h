// Audio: drivers, sounds and channels. Sounds and music play through OpenAL Soft; the "Null"
// driver plays nothing but answers every call as if it did.
//
// Drivers. "FreeAudio" and "OpenAL" open the system's default OpenAL device, "OpenAL Default"
// too, and "OpenAL <device>" (listed after EnableOpenALAudio) that device. The first use of
// audio (a channel call, AudioDriver()) starts "FreeAudio" when no driver was chosen. A driver
// that cannot open its device leaves "Null" in force, without any message here: a machine without
// a sound device simply plays silently (StartRunAudio, for a run of the program, says so once).
//
// Null driver timing. Under "Null" (and for a channel that found no free OpenAL source) a channel
// keeps a clock of its own: once played it reports playing until it is stopped or, for a sound
// that does not loop, until the sound's length has passed (scaled by the channel's rate,
// standing still while paused). The time is real time (std::chrono::steady_clock) unless
// SetAudioClock names another clock, such as the virtual clock of a scripted run, so that
// such a run stays repeatable.
//
// OpenAL on that other clock. A driver of OpenAL started while SetAudioClock names a clock opens
// OpenAL Soft's loopback device instead of a real one: nothing reaches a speaker, and the sound
// advances only when UpdateAudio mixes it, as far as the clock has advanced since the driver
// started. Its channels, finished, streamed or looping, then follow that clock to the sample,
// as the Null driver's do.
//
// Channels. Any number may play at once. A channel that finished (a sound without loop that
// reached its end) or was stopped holds no sound any more: it reports not playing and ignores
// Resume until a sound is cued on it again. The OpenAL sources of finished channels are taken
// back for new channels; channels that nobody holds any more are forgotten once they can no
// longer sound (finished, stopped, or paused with no way left to resume them).
//
// Music. An Ogg Vorbis file longer than the streaming threshold is not decoded whole: each
// channel that plays it decodes it bit by bit from the file's bytes in memory, keeping about one
// second queued. UpdateAudio() refills these queues and takes back finished channels; the frame
// present calls it once per frame. It is cheap: a state query per channel, plus decoding a
// quarter second of music now and then.
//
// Everything here is called from the game thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Sound;
class Channel;

// ---- Drivers ----------------------------------------------------------------------------------

// The drivers by name, in this order: "FreeAudio", "OpenAL", then (after EnableOpenALAudio)
// "OpenAL Default" and one "OpenAL <device>" per OpenAL output device, then "Null". At most 100.
std::vector<std::string> AudioDrivers();
// Adds "OpenAL Default" and the per-device drivers to the list (asks OpenAL for its devices).
void EnableOpenALAudio();
// Starts the driver of that name (matched without regard to case), ending the one in force: its
// channels stop for good (they report not playing); loaded sounds stay usable under the new
// driver. False when no driver has that name or its device cannot be opened; "Null" is then in
// force.
bool SetAudioDriver(const std::string& name);
// The driver in force, spelled as in AudioDrivers(); starts the default driver first if none is.
std::string AudioDriver();
// The driver a run of the program starts with: "Null" for a scripted run (it needs no device and
// must repeat to the bit), else "FreeAudio", the system's default sound device.
std::string RunAudioDriver(bool scripted);
// Starts the driver and returns the driver in force. When its device does not open, "Null" is in
// force and one line on standard error says that the game plays silently; later failures on the
// same device (SetAudioDevice) say nothing more, so a run says it once.
std::string StartAudioDriver(const std::string& name);
// The driver in force as AudioDriver() names it, without starting one: empty before the first
// use and after ShutdownAudio.
std::string AudioDriverInForce();
// Whether the driver in force mixes on the audio clock (OpenAL's loopback device).
bool AudioOnLoopback();
// StartAudioDriver(RunAudioDriver(scripted)).
std::string StartRunAudio(bool scripted);
// The OpenAL device that "FreeAudio", "OpenAL" and "OpenAL Default" open from their next start
// on; empty (the default) is the system's default device. For diagnostics and tests (a device
// name that does not exist makes those drivers fail).
void SetAudioDevice(const std::string& device);
const std::string& AudioDevice();
// The millisecond clock that channel timing without OpenAL runs on, and that OpenAL drivers
// started from now on mix on (see above); an empty function (the default) is real time. Set it
// before starting a driver and playing: channels that run at the change jump in time.
void SetAudioClock(std::function<int64_t()> milliseconds);
bool AudioClockSet();
// Stops every channel, releases the device and everything OpenAL holds. Sounds and channels that
// the game still holds stay valid (channels report not playing). Audio may be used again later:
// the next use starts the default driver as at first.
void ShutdownAudio();
// Per-frame upkeep: mixes a loopback device up to the audio clock, refills streaming music, takes
// back finished channels. Call once per frame.
void UpdateAudio();

// Pauses every playing channel; ResumeAllChannels() resumes exactly those (not the ones the game
// had paused itself, nor the ones it paused, resumed or stopped in between).
void PauseAllChannels();
void ResumeAllChannels();

// Counts for tests and diagnostics (all 0 while no driver is started).
struct AudioStats {
    int32_t channels = 0;      // channels kept: those that may still sound or that the game holds
    int32_t sources = 0;       // OpenAL sources made since the driver started
    int32_t sources_busy = 0;  // of those, the ones that a channel is using
};
AudioStats GetAudioStats();

// ---- Sounds -----------------------------------------------------------------------------------

// Loads a WAV (PCM, 8 or 16 bit, mono or stereo) or Ogg Vorbis (mono or stereo) file through the
// file layer (case-insensitive look-up). `loop` makes every channel that plays it loop. Returns
// nullptr when the file is missing, unreadable or not a sound of these kinds, with the reason in
// `error` when given. Loading does not start a driver; a sound plays under whichever driver is in
// force when it is played.
std::shared_ptr<Sound> LoadSound(const std::string& path, bool loop, std::string* error = nullptr);
// As LoadSound, for music: an Ogg Vorbis file streams whatever its length. Tracks are loaded as a
// zone or a scene is entered, where decoding one whole would hold the entry up (about 2 ms for
// four seconds of a track, on one core) for sound that plays a quarter second at a time.
std::shared_ptr<Sound> LoadMusic(const std::string& path, bool loop, std::string* error = nullptr);
// Ogg Vorbis files longer than this many seconds stream (default 10); shorter ones and all WAV
// files are decoded whole at loading. Applies to sounds LoadSound loads afterwards.
void SetStreamingThreshold(double seconds);
double StreamingThreshold();

class Sound {
public:
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool Loop() const { return loop_; }
    double Seconds() const { return seconds_; }  // length; 0 when a streamed file cannot tell
    int32_t Channels() const { return channels_; }
    int32_t Rate() const { return rate_; }
    bool Streamed() const { return streamed_; }

    struct Data;  // decoded samples or the file's bytes, and the OpenAL buffer (audio.cpp)

private:
    friend struct AudioAccess;
    Sound();
    std::unique_ptr<Data> data_;
    bool loop_ = false;
    double seconds_ = 0.0;
    int32_t channels_ = 0;
    int32_t rate_ = 0;
    bool streamed_ = false;
};

// ---- Channels ---------------------------------------------------------------------------------

// A new channel that holds no sound (volume 1, pan 0, rate 1).
std::shared_ptr<Channel> AllocChannel();
// Puts the sound on a channel, paused at its start: on `channel` when given (whatever it played
// stops; its volume, pan and rate stay), else on a new channel. Returns that channel, never
// nullptr: with no sound (nullptr) the channel simply holds none.
std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound,
                                  const std::shared_ptr<Channel>& channel = nullptr);
// CueSound, then Resume.
std::shared_ptr<Channel> PlaySound(const std::shared_ptr<Sound>& sound,
                                   const std::shared_ptr<Channel>& channel = nullptr);
// Plays a loaded sound once on a new channel; a sound that did not load (nullptr) stays silent
// and takes no channel.
void PlayIfLoaded(const std::shared_ptr<Sound>& sound);

class Channel {
public:
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Plays the cued or paused sound on (the same as Resume).
    void Play() { Resume(); }
    void Resume();
    void Pause();
    // Stops and lets go of the sound: the channel plays nothing until a sound is cued on it.
    void Stop();

    // Volume 0 (silent) to 1 (full), clamped; NaN counts as 0.
    void SetVolume(float volume);
    // Pan -1 (left) to 1 (right), clamped; NaN counts as 0.
    void SetPan(float pan);
    // Playback rate as a multiple of the sound's own (1 normal; higher is faster and higher in
    // pitch), clamped to 0.05 to 8; NaN counts as 1.
    void SetRate(float rate);
    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }

    // True while a sound plays on: false when paused, finished, stopped or never started.
    bool Playing() const;
    // True while a sound is cued or paused on the channel (it would play on Resume).
    bool Paused() const;

    struct State;  // the OpenAL side, streaming and the channel's own clock (audio.cpp)

private:
    friend struct AudioAccess;
    Channel();
    std::unique_ptr<State> st_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float rate_ = 1.0f;
};

}  // namespace plat
