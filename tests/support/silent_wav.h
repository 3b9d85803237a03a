// A silent sound file for tests of the sound code: 16-bit PCM, mono, `frames` samples at `rate`
// samples a second (so frames / rate seconds long).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline void Write_Silent_Wav(const std::filesystem::path& path, uint32_t frames, uint32_t rate) {
    const uint32_t data = frames * 2;
    std::string b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
    };
    b += "RIFF";
    put(36 + data, 4);
    b += "WAVEfmt ";
    put(16, 4);  // the format block's size
    put(1, 2);   // PCM
    put(1, 2);   // one channel
    put(rate, 4);
    put(rate * 2, 4);  // bytes a second
    put(2, 2);         // bytes a frame
    put(16, 2);        // bits a sample
    b += "data";
    put(data, 4);
    b.append(data, '\0');
    std::ofstream(path, std::ios::binary) << b;
}
