// Sound file decoding for the audio layer: RIFF WAV (PCM, 8 or 16 bit, mono or stereo) and
// Ogg Vorbis, both from bytes in memory. Nothing here touches OpenAL, so the decoders can be
// tested and fuzzed alone. A damaged file gives false with a reason, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Decoded sound: interleaved frames of `channels` samples. 8-bit samples are unsigned (silence
// is 128), 16-bit samples are signed in the machine's byte order: exactly what OpenAL takes.
struct Pcm {
    int32_t channels = 0;       // 1 or 2
    int32_t rate = 0;           // frames per second
    int32_t bits = 0;           // 8 or 16
    std::vector<uint8_t> data;  // whole frames only

    size_t FrameBytes() const { return static_cast<size_t>(channels) * (bits / 8); }
    size_t Frames() const { return FrameBytes() ? data.size() / FrameBytes() : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

// RIFF WAVE with PCM data (format tag 1, or the extensible tag with the PCM sub-format), 8 or
// 16 bits, one or two channels, any rate from 1 Hz to 384 kHz. Any other format, a missing
// "fmt " or "data" chunk, a data chunk that runs past the end of the file, or data without a
// single frame is refused with a reason in `error`.
bool DecodeWav(const std::string& bytes, Pcm& out, std::string& error);

// Whether the bytes start like an Ogg stream ("OggS").
bool LooksLikeOgg(const std::string& bytes);

// An Ogg Vorbis decoder reading from bytes in memory. The bytes are shared so that several
// decoders (one per channel that plays a streamed music) read one copy of the file.
class OggDecoder {
public:
    // Opens the stream; nullptr with a reason when the bytes are no Ogg Vorbis of one or two
    // channels.
    static std::unique_ptr<OggDecoder> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int32_t Channels() const { return channels_; }
    int32_t Rate() const { return rate_; }
    // Length in frames as the stream's last page tells it; -1 when it cannot be told.
    int64_t TotalFrames() const { return total_frames_; }

    // Decodes up to `max_frames` 16-bit frames into `out` (room for max_frames * Channels()
    // samples). Returns the number of frames decoded: 0 at the end of the stream, and also 0
    // once a damaged part or a change of channel count or rate is met (Failed() then tells).
    size_t Read(int16_t* out, size_t max_frames);
    // Back to the first frame (looping). False when the stream cannot seek there.
    bool Rewind();
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

private:
    struct Impl;
    explicit OggDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    int32_t channels_ = 0;
    int32_t rate_ = 0;
    int64_t total_frames_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Decodes a whole Ogg Vorbis file into 16-bit PCM. False with a reason when it cannot be opened,
// holds no frame, or is damaged before its end.
bool DecodeOgg(std::shared_ptr<const std::string> bytes, Pcm& out, std::string& error);

}  // namespace plat
