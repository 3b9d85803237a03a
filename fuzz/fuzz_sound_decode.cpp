// Sound decoding over arbitrary bytes: a WAV either decodes into whole frames of a supported
// format or is refused with a reason; an Ogg Vorbis stream opens or is refused, and decoding and
// rewinding it ends without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    plat::Pcm pcm;
    std::string error;
    if (plat::DecodeWav(bytes, pcm, error)) {
        if (pcm.channels < 1 || pcm.channels > 2 || (pcm.bits != 8 && pcm.bits != 16) || pcm.rate < 1 ||
            pcm.data.empty() || pcm.data.size() % pcm.FrameBytes() != 0 || pcm.data.size() > size) {
            std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }

    error.clear();
    auto dec = plat::OggDecoder::Open(std::make_shared<const std::string>(bytes), error);
    if (!dec) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (dec->Channels() < 1 || dec->Channels() > 2 || dec->Rate() < 1) std::abort();
    std::vector<int16_t> out(4096 * 2);
    for (int pass = 0; pass < 2; ++pass) {
        size_t total = 0;
        while (size_t n = dec->Read(out.data(), 4096)) {
            if (n > 4096) std::abort();
            total += n;
            if (total > (size_t{1} << 20)) break;  // enough: vorbis may expand a lot
        }
        if (dec->Failed() && dec->Error().empty()) std::abort();
        if (!dec->Rewind()) break;
    }
    return 0;
}
