// The bytes of RIFF WAVE sound files for tests of the sound code, put together a chunk at a time:
// whole files, and damaged ones made by putting the chunks together wrongly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace wav {

inline std::string Le16(uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) {
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}

// A chunk: its id, the body's size and the body, padded to an even length.
inline std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id + Le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

// The format chunk: PCM (tag 1) unless another tag is given.
inline std::string Fmt(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag = 1) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits));
}

// The file around its chunks.
inline std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

}  // namespace wav

// A silent sound file: 16-bit PCM, mono, `frames` samples at `rate` samples a second (so
// frames / rate seconds long).
inline void Write_Silent_Wav(const std::filesystem::path& path, uint32_t frames, uint32_t rate) {
    std::ofstream(path, std::ios::binary)
        << wav::Riff(wav::Fmt(1, rate, 16) + wav::Chunk("data", std::string(size_t(frames) * 2, '\0')));
}
