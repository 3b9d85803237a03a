// PNG decoding over arbitrary bytes: a damaged picture gives no pixmap and a reason, never a
// crash, and a decoded one has the size it says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/pixmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto pixmap = plat::DecodePixmapPNG(data, size, &error);
    if (!pixmap) {
        if (error.empty()) std::abort();
        return 0;
    }
    const int w = pixmap->Width(), h = pixmap->Height();
    if (w < 1 || h < 1) std::abort();
    // Touch the last pixel so a short buffer shows.
    volatile uint32_t last = pixmap->ReadPixel(w - 1, h - 1);
    (void)last;
    return 0;
}
