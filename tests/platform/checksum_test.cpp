// The CRC-32 against the bit-at-a-time definition, over lengths round zlib's 8-, 16- and 32-byte
// strides and its long-string path, and the check value of "123456789".
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/checksum.h"

namespace {

uint32_t Crc32_By_Bits(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int32_t i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(Checksum, Crc32IsTheBitwiseDefinition) {
    EXPECT_EQ(plat::Crc32(""), 0u);
    EXPECT_EQ(plat::Crc32("123456789"), 0xCBF43926u);
    std::mt19937 rng(69);
    for (size_t size : {1u, 3u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 32u, 33u, 255u, 4096u, 65537u, 1000003u}) {
        std::string bytes(size, '\0');
        for (char& b : bytes) b = char(rng());
        EXPECT_EQ(plat::Crc32(bytes), Crc32_By_Bits(bytes)) << size;
        // Every byte counts, the last one too.
        bytes.back() = char(bytes.back() ^ 0x40);
        EXPECT_EQ(plat::Crc32(bytes), Crc32_By_Bits(bytes)) << size;
    }
}

}  // namespace
