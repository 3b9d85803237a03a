// Checksums of byte strings.
#pragma once

#include <cstdint>
#include <string_view>

namespace plat {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320, starting from and finished with
// all bits set): 0 for no bytes, 0xCBF43926 for "123456789".
uint32_t Crc32(std::string_view bytes);

}  // namespace plat
