/*
 * Turns sound file bytes held in memory into Pcm sample data with samples in native byte order.
 * DecodeWav walks the RIFF chunks for one format chunk and one data chunk, checks the format with
 * ParseFmt and copies whole frames of the data. OggDecoder runs vorbisfile over a shared byte
 * string through read, seek and tell callbacks and streams 16-bit signed frames. DecodeOgg drains
 * one decoder into a single Pcm. Both formats accept only 1 or 2 channels and rates from 1 to
 * kMaxRate, and a decoder that has failed stays failed.
 */
#include "platform/sound_decode.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace plat {

namespace {

// The highest sample rate accepted, shared by the WAV and Ogg checks so both take the same range.
constexpr int32_t kMaxRate = 384000;

// Little-endian reads; the caller must make sure the bytes exist, here through the chunk size
// checks made before ParseFmt runs.
uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(Le16(b, at)) | (static_cast<uint32_t>(Le16(b, at + 2)) << 16);
}

// The sub-format GUID of WAVE_FORMAT_EXTENSIBLE for integer PCM.
constexpr uint8_t kPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                  0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The caller has checked that `size` bytes follow `at`, so reading 16 bytes, or 40 for the
// extensible form, stays inside `b`. On failure `out` is left untouched, because its fields are
// set only at the end.
bool ParseFmt(const std::string& b, size_t at, uint32_t size, Pcm& out, std::string& error) {
    if (size < 16) {
        error = "WAV format chunk too short";
        return false;
    }
    uint16_t tag = Le16(b, at);
    const uint16_t channels = Le16(b, at + 2);
    const uint32_t rate = Le32(b, at + 4);
    const uint16_t block_align = Le16(b, at + 12);
    const uint16_t bits = Le16(b, at + 14);
    // The sub-format GUID sits 24 bytes into the chunk. A GUID other than PCM turns the tag into
    // 0, so it is refused, and the message reports the original tag (65534).
    if (tag == 0xFFFE) {  // extensible: the real format is the sub-format GUID
        if (size < 40) {
            error = "WAV extensible format chunk too short";
            return false;
        }
        tag = std::memcmp(b.data() + at + 24, kPcmGuid, sizeof kPcmGuid) == 0 ? 1 : 0;
    }
    if (tag != 1) {
        error = "WAV data is not PCM (format " + std::to_string(Le16(b, at)) + ")";
        return false;
    }
    if (channels != 1 && channels != 2) {
        error = "WAV has " + std::to_string(channels) + " channels (1 or 2 supported)";
        return false;
    }
    if (bits != 8 && bits != 16) {
        error = "WAV has " + std::to_string(bits) + "-bit samples (8 or 16 supported)";
        return false;
    }
    if (rate < 1 || rate > static_cast<uint32_t>(kMaxRate)) {
        error = "WAV sample rate " + std::to_string(rate) + " out of range";
        return false;
    }
    // One block must be exactly one frame, for example 2 channels of 16 bits gives 4 bytes.
    if (block_align != channels * (bits / 8)) {
        error = "WAV block size " + std::to_string(block_align) + " does not fit its format";
        return false;
    }
    out.channels = channels;
    out.rate = static_cast<int32_t>(rate);
    out.bits = bits;
    return true;
}

}  // namespace

bool DecodeWav(const std::string& b, Pcm& out, std::string& error) {
    out = Pcm{};
    // The RIFF size field at offset 4 is not used; the chunk walk is bounded by the real length of
    // `b`.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool have_fmt = false;
    size_t data_at = 0;
    uint32_t data_size = 0;
    bool have_data = false;
    size_t at = 12;
    // Chunks may come in any order; the walk stops once both chunks are found, so anything after
    // them is never read. A trailing fragment shorter than a chunk header also ends the walk.
    while (at + 8 <= b.size() && !(have_fmt && have_data)) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        at += 8;
        const size_t left = b.size() - at;
        if (id == "fmt ") {
            if (size > left) {
                error = "WAV format chunk runs past the end of the file";
                return false;
            }
            if (have_fmt) {
                error = "WAV has two format chunks";
                return false;
            }
            if (!ParseFmt(b, at, size, out, error)) return false;
            have_fmt = true;
        } else if (id == "data") {
            if (size > left) {
                error = "WAV data is truncated (" + std::to_string(left) + " of " + std::to_string(size) +
                        " bytes present)";
                return false;
            }
            data_at = at;
            data_size = size;
            have_data = true;
        }
        // Overrunning format and data chunks have already returned above, so only unknown chunks
        // reach this break. After it, `size` is at most `left`, so `at` grows by at most one past
        // the end and cannot wrap. A 3-byte chunk advances 4.
        if (size > left) break;    // an unknown chunk that runs past the end: nothing follows it
        at += size + (size & 1u);  // chunks are padded to an even size
    }
    if (!have_fmt) {
        error = "WAV has no format chunk";
        return false;
    }
    if (!have_data) {
        error = "WAV has no data chunk";
        return false;
    }
    const size_t frame = out.FrameBytes();
    // Keeps whole frames only: with 4-byte frames, a 10-byte data chunk gives 8 bytes.
    const size_t bytes = data_size / frame * frame;
    if (bytes == 0) {
        error = "WAV holds no sound";
        return false;
    }
    out.data.assign(b.begin() + static_cast<std::ptrdiff_t>(data_at),
                    b.begin() + static_cast<std::ptrdiff_t>(data_at + bytes));
    // WAV stores 16-bit samples little-endian; swapping each pair on big-endian hosts leaves them
    // ready to read as int16_t.
    if (out.bits == 16 && std::endian::native == std::endian::big) {
        for (size_t i = 0; i + 1 < out.data.size(); i += 2) std::swap(out.data[i], out.data[i + 1]);
    }
    return true;
}

bool LooksLikeOgg(const std::string& bytes) {
    return bytes.compare(0, 4, "OggS") == 0;
}

// ---------------------------------------------------------------------------------------------
// Ogg Vorbis

struct OggDecoder::Impl {
    // The shared pointer keeps the bytes alive for as long as the decoder, and `pos` is the read
    // cursor that the callbacks share. `open` is set only after ov_open_callbacks succeeds, so
    // ov_clear runs only on a handle that is set up.
    std::shared_ptr<const std::string> bytes;
    size_t pos = 0;
    OggVorbis_File vf{};
    bool open = false;

    ~Impl() {
        if (open) ov_clear(&vf);
    }

    // Works like fread: it counts whole items and copies no partial item at the end, and the check
    // on `size` keeps the division from being by zero.
    static size_t ReadCb(void* ptr, size_t size, size_t count, void* source) {
        auto* self = static_cast<Impl*>(source);
        if (size == 0) return 0;
        const size_t left = self->bytes->size() - self->pos;
        const size_t n = std::min(count, left / size);
        std::memcpy(ptr, self->bytes->data() + self->pos, n * size);
        self->pos += n * size;
        return n;
    }
    static int SeekCb(void* source, ogg_int64_t offset, int whence) {
        auto* self = static_cast<Impl*>(source);
        const auto size = static_cast<ogg_int64_t>(self->bytes->size());
        ogg_int64_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<ogg_int64_t>(self->pos);
        else if (whence == SEEK_END)
            base = size;
        else if (whence != SEEK_SET)
            return -1;
        // Refuses any target below 0 or past the end; a seek to exactly the end is allowed.
        if (offset < -base || offset > size - base) return -1;
        self->pos = static_cast<size_t>(base + offset);
        return 0;
    }
    static long TellCb(void* source) { return static_cast<long>(static_cast<Impl*>(source)->pos); }
};

OggDecoder::OggDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
}
OggDecoder::~OggDecoder() = default;

std::unique_ptr<OggDecoder> OggDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    if (!bytes || !LooksLikeOgg(*bytes)) {
        error = "not an Ogg file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    // No close callback is given, because the bytes are released with Impl itself.
    const ov_callbacks callbacks = {&Impl::ReadCb, &Impl::SeekCb, nullptr, &Impl::TellCb};
    const int r = ov_open_callbacks(impl.get(), &impl->vf, nullptr, 0, callbacks);
    if (r != 0) {  // vorbisfile has already released what it set up
        error = r == OV_ENOTVORBIS ? "Ogg file holds no Vorbis sound" : "damaged Ogg Vorbis file";
        return nullptr;
    }
    impl->open = true;
    // From here on `open` is true, so returning nullptr destroys `impl` and its destructor clears
    // the vorbisfile handle.
    const vorbis_info* info = ov_info(&impl->vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "Ogg Vorbis sound has " + std::to_string(info ? info->channels : 0) + " channels (1 or 2 supported)";
        return nullptr;
    }
    if (info->rate < 1 || info->rate > kMaxRate) {
        error = "Ogg Vorbis sample rate " + std::to_string(info->rate) + " out of range";
        return nullptr;
    }
    std::unique_ptr<OggDecoder> d(new OggDecoder(std::move(impl)));
    d->channels_ = info->channels;
    d->rate_ = static_cast<int32_t>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&d->impl_->vf, -1);
    // A negative result from ov_pcm_total means the length is unknown; every such value becomes
    // -1.
    d->total_frames_ = total >= 0 ? total : -1;
    return d;
}

// `out` must hold max_frames times Channels() samples, interleaved. The result is 0 both at the
// end of the stream and on failure, so callers tell the two apart with Failed().
size_t OggDecoder::Read(int16_t* out, size_t max_frames) {
    if (failed_) return 0;
    const size_t frame_bytes = static_cast<size_t>(channels_) * 2;
    const int big_endian = std::endian::native == std::endian::big ? 1 : 0;
    size_t got = 0;
    int holes = 0;
    while (got < max_frames) {
        // Limits each request to 1 MiB so the cast to int for ov_read cannot overflow; ov_read may
        // still return less than asked.
        const size_t want = std::min((max_frames - got) * frame_bytes, size_t{1} << 20);
        int link = 0;
        const long r = ov_read(&impl_->vf, reinterpret_cast<char*>(out + got * channels_), static_cast<int>(want),
                               big_endian, 2, 1, &link);
        if (r == 0) break;
        if (r == OV_HOLE) {  // a gap in the data: skip it, unless the file is nothing but gaps
            // Holes are counted per call to Read, and the 65th hole in one call fails the decoder.
            if (++holes > 64) {
                failed_ = true;
                error_ = "damaged Ogg Vorbis data";
                break;
            }
            continue;
        }
        if (r < 0) {
            failed_ = true;
            error_ = "damaged Ogg Vorbis data";
            break;
        }
        const vorbis_info* info = ov_info(&impl_->vf, link);
        // Each block is checked against the format fixed by Open, since frame counts and the
        // caller's buffer size rely on it.
        if (!info || info->channels != channels_ || info->rate != rate_) {
            failed_ = true;  // a chained stream that changes its format mid-way
            error_ = "Ogg Vorbis stream changes its format";
            break;
        }
        got += static_cast<size_t>(r) / frame_bytes;
    }
    return got;
}

bool OggDecoder::Rewind() {
    if (failed_) return false;
    // Raw seek to byte 0; refused once the decoder has failed.
    if (ov_raw_seek(&impl_->vf, 0) != 0) {
        failed_ = true;
        error_ = "Ogg Vorbis stream cannot be rewound";
        return false;
    }
    return true;
}

bool DecodeOgg(std::shared_ptr<const std::string> bytes, Pcm& out, std::string& error) {
    out = Pcm{};
    auto dec = OggDecoder::Open(std::move(bytes), error);
    if (!dec) return false;
    out.channels = dec->Channels();
    out.rate = dec->Rate();
    out.bits = 16;
    const size_t frame_bytes = out.FrameBytes();
    // The length from the last page is only a hint (a damaged file may claim anything).
    if (dec->TotalFrames() > 0) {
        // The reservation is capped at 1 << 22 frames, 16 MiB for 16-bit stereo, so a false length
        // cannot force a huge allocation.
        out.data.reserve(std::min<size_t>(static_cast<size_t>(dec->TotalFrames()), size_t{1} << 22) * frame_bytes);
    }
    constexpr size_t kChunk = 4096;
    std::vector<int16_t> chunk(kChunk * out.channels);
    for (;;) {
        const size_t n = dec->Read(chunk.data(), kChunk);
        if (n == 0) break;
        const auto* p = reinterpret_cast<const uint8_t*>(chunk.data());
        out.data.insert(out.data.end(), p, p + n * frame_bytes);
    }
    // Data decoded before a failure is thrown away rather than returned in part.
    if (dec->Failed()) {
        error = dec->Error();
        out = Pcm{};
        return false;
    }
    if (out.data.empty()) {
        error = "Ogg Vorbis file holds no sound";
        return false;
    }
    return true;
}

}  // namespace plat
