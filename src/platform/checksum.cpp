#include "platform/checksum.h"

#include <algorithm>
#include <cstddef>

#include <zlib.h>

namespace plat {

uint32_t Crc32(std::string_view bytes) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib counts lengths in uInt: longer strings go in pieces.
    constexpr size_t kPiece = size_t(1) << 30;
    for (size_t at = 0; at < bytes.size(); at += kPiece) {
        const size_t n = std::min(kPiece, bytes.size() - at);
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), uInt(n));
    }
    return uint32_t(crc);
}

}  // namespace plat
