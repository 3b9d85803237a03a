/*
 * Tests the platform pixmap: reading and writing ARGB pixels in memory, encoding and decoding PNG
 * through byte buffers and files, and the way each kind of bad input is refused. File tests use
 * the PixmapFiles fixture, which gives each test its own empty folder named by process id and test
 * name and removes it afterwards. Byte-level tests go through Decode. Damaged inputs are made by
 * cutting or flipping bytes of a freshly saved PNG. Crc32 and PutBigEndian rewrite header fields
 * so that the header still passes its checksum and only the intended check can reject it.
 */
#include "platform/pixmap.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Passes the string's bytes and size straight to DecodePixmapPNG. The cast only changes how the
// same buffer is viewed, so an empty string arrives as size 0.
std::shared_ptr<plat::Pixmap> Decode(const std::string& bytes, std::string* error) {
    return plat::DecodePixmapPNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
}

// The chunk checksum of PNG (CRC-32), for building damaged headers.
uint32_t Crc32(const std::string& bytes) {
    // Bitwise CRC that starts from all ones and is inverted again at the end. Each byte is XORed
    // into the low bits, then shifted out one bit at a time, low bit first.
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the bit shifted out is 1 and zero otherwise, so the
        // polynomial is XORed in only on a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// Writes v most significant byte first, as PNG stores its integers. For example, v = 100000
// (0x000186A0) becomes 00 01 86 A0. The four bytes at at..at+3 must already exist, because
// operator[] does no bounds check.
void PutBigEndian(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// A picture whose every pixel differs, alpha 0 with colour included (PNG keeps that colour).
plat::Pixmap Pattern(int w, int h) {
    plat::Pixmap p(w, h);
    // Alpha comes from x*7+y*3, red from x*5, green from y*11 and blue from x^y, each masked to a
    // byte. For example, (1,1) gives 0x0A050B00, and (0,0) gives alpha 0 with colour bits that the
    // round trip must keep.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.WritePixel(x, y,
                         (uint32_t((x * 7 + y * 3) & 0xFF) << 24) | (uint32_t(x * 5 & 0xFF) << 16) |
                             (uint32_t(y * 11 & 0xFF) << 8) | uint32_t((x ^ y) & 0xFF));
    return p;
}

class PixmapFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id plus test name keeps folders apart across runs and tests. remove_all first
        // clears anything left under the same name.
        dir_ = fs::path(::testing::TempDir()) / ("pixmap_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST(Pixmap, ReadsAndWritesArgbPixels) {
    plat::Pixmap p(3, 2);
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(p.ReadPixel(x, y), 0u);

    p.WritePixel(2, 1, 0x80112233u);
    EXPECT_EQ(p.ReadPixel(2, 1), 0x80112233u);
    // In memory: R, G, B, A, rows top to bottom without padding.
    const uint8_t* last = p.Pixels() + (1 * 3 + 2) * 4;
    // 0x80112233 lies in memory as R=0x11, G=0x22, B=0x33, A=0x80. Pixel (2,1) of a 3-wide picture
    // starts at byte (1*3+2)*4 = 20.
    EXPECT_EQ(last[0], 0x11);
    EXPECT_EQ(last[1], 0x22);
    EXPECT_EQ(last[2], 0x33);
    EXPECT_EQ(last[3], 0x80);

    // Outside the picture: reads give 0, writes change nothing.
    const std::vector<uint8_t> before(p.Pixels(), p.Pixels() + 3 * 2 * 4);
    // Each point lies just past one edge, on the far corner, or far out in both directions, so the
    // bounds checks of both read and write are exercised.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {-1000000, 1000000}}) {
        p.WritePixel(x, y, 0xFFFFFFFFu);
        EXPECT_EQ(p.ReadPixel(x, y), 0u) << x << "," << y;
    }
    // Comparing the whole buffer shows that none of the outside writes landed anywhere in the
    // picture.
    EXPECT_EQ(std::vector<uint8_t>(p.Pixels(), p.Pixels() + 3 * 2 * 4), before);

    p.Fill(0xFF0A0B0Cu);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(p.ReadPixel(x, y), 0xFF0A0B0Cu);
    EXPECT_TRUE(p.HasAlpha());
}

TEST(Pixmap, RefusesSizesBelowOne) {
    for (auto [w, h] : {std::pair{0, 1}, {1, 0}, {-1, 5}, {5, -3}})
        EXPECT_THROW(plat::Pixmap(w, h), std::invalid_argument) << w << " x " << h;
}

// Both ends of the compression range are round-tripped through real files. memcmp over the whole
// buffer also covers the colour bits kept under alpha 0.
TEST_F(PixmapFiles, SaveAndLoadKeepEveryPixelAtLevelsZeroAndNine) {
    const plat::Pixmap original = Pattern(37, 23);
    std::string sizes[2];
    for (int level : {0, 9}) {
        const fs::path path = dir_ / ("level" + std::to_string(level) + ".png");
        std::string error;
        ASSERT_TRUE(plat::SavePixmapPNG(original, path.string(), level, &error)) << error;
        auto loaded = plat::LoadPixmapPNG(path.string(), &error);
        ASSERT_NE(loaded, nullptr) << error;
        ASSERT_EQ(loaded->Width(), 37);
        ASSERT_EQ(loaded->Height(), 23);
        EXPECT_TRUE(loaded->HasAlpha());
        EXPECT_EQ(0, std::memcmp(loaded->Pixels(), original.Pixels(), 37 * 23 * 4)) << "level " << level;
        // level == 9 indexes the array, so level 0 goes to slot 0 and level 9 to slot 1.
        sizes[level == 9] = ReadFileBytes(path);

        // The same pixmap always gives the same bytes (the sample world depends on it).
        const fs::path again = dir_ / "again.png";
        // A second save must give identical bytes, so the output may depend only on the pixels and
        // the level.
        ASSERT_TRUE(plat::SavePixmapPNG(original, again.string(), level));
        EXPECT_EQ(ReadFileBytes(again), sizes[level == 9]);
    }
    // Level 0 stores the pixels uncompressed.
    EXPECT_GT(sizes[0].size(), size_t{37 * 23 * 4});
    EXPECT_LT(sizes[1].size(), sizes[0].size());
}

// A picture of at most 256 colours goes in a palette when asked: the very pixels, alphas
// included, read back from a quarter of the bytes; with one colour more it stays RGBA.
TEST(PixmapEncode, FewColoursGoInAPaletteAndReadBackTheSame) {
    // Offset 25 is 8 signature bytes, 8 for the IHDR length and type, then width 4, height 4 and
    // bit depth 1.
    constexpr size_t kColourTypeAt = 25;  // in the header chunk
    for (const uint32_t colours : {256u, 257u}) {
        SCOPED_TRACE(colours);
        plat::Pixmap p(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // 40*30 = 1200 pixels, so every k appears. With 256 colours k spans 0..255; with
                // 257 it also reaches 256, one more than a palette holds.
                const uint32_t k = uint32_t(x + y * 40) % colours;
                // k's low byte goes to green and its bit 8 to red, so each k is a distinct pixel.
                // The alpha (k*7)&0xFF varies, so the palette must carry alphas.
                p.WritePixel(x, y, ((k * 7) & 0xFF) << 24 | k << 8 | (k >> 8) << 16 | 0x5A);
            }
        std::string bytes, error;
        ASSERT_TRUE(plat::EncodePixmapPNG(p, 0, bytes, &error, plat::PngColours::PaletteWhenFew)) << error;
        const bool palette = colours <= 256;
        // In the PNG standard, colour type 3 is palette and 6 is RGBA.
        EXPECT_EQ(bytes[kColourTypeAt], palette ? 3 : 6);
        if (palette) {
            // At level 0 nothing is compressed. Staying under two bytes per pixel shows one index
            // byte per pixel rather than four, with room left for the palette.
            EXPECT_LT(bytes.size(), size_t{40 * 30 * 2});
        }
        const auto loaded = Decode(bytes, &error);
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_TRUE(loaded->HasAlpha());
        EXPECT_EQ(0, std::memcmp(loaded->Pixels(), p.Pixels(), 40 * 30 * 4));
    }
}

// One stored fixture: its expected size, its alpha flag, and a function giving the expected ARGB
// at each (x, y).
struct FixtureCase {
    const char* file;
    int width, height;
    bool has_alpha;
    std::function<uint32_t(int, int)> argb;
};

TEST(PixmapDecode, ConvertsEveryStorageToRgba) {
    // The entries run from opaque through half to zero alpha. The last one keeps its colour under
    // alpha 0, so the expansion must keep both parts of every entry.
    const uint32_t palette[4] = {0xFFFF0000u, 0xFF00FF00u, 0x800000FFu, 0x000A141Eu};
    const FixtureCase cases[] = {
        {"palette4_trns.png", 5, 3, true, [&](int x, int y) { return palette[(x + y) % 4]; }},
        {"grey8.png", 4, 2, false, [](int x, int y) { return 0xFF000000u | 0x010101u * uint32_t(17 * (x + 4 * y)); }},
        {"grey2.png", 3, 2, false, [](int x, int y) { return 0xFF000000u | 0x010101u * uint32_t(85 * ((x + y) % 4)); }},
        {"rgba16_interlaced.png", 9, 9, true,
         [](int x, int y) {
             // The 16-bit interlaced fixture must read back as these 8-bit values. For example,
             // (1,1) is alpha 252 with red, green and blue 28, that is 0xFC1C1C1C.
             return (uint32_t(255 - 3 * x * y) << 24) | (uint32_t(28 * x) << 16) | (uint32_t(28 * y) << 8) |
                    uint32_t(14 * (x + y));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        // Fixtures are read from the png folder under the path given by the QUENDRITH_FIXTURES
        // macro.
        auto p = plat::LoadPixmapPNG(std::string(QUENDRITH_FIXTURES) + "/png/" + c.file, &error);
        ASSERT_NE(p, nullptr) << error;
        ASSERT_EQ(p->Width(), c.width);
        ASSERT_EQ(p->Height(), c.height);
        EXPECT_EQ(p->HasAlpha(), c.has_alpha);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) ASSERT_EQ(p->ReadPixel(x, y), c.argb(x, y)) << "at " << x << "," << y;
    }
}

TEST_F(PixmapFiles, FilesThatAreNotPngGiveNullAndAReason) {
    // Text, an empty file and a file holding only the first four signature bytes each count as
    // "not a PNG", and each reason must also name the path.
    for (const std::string& bytes : {std::string("hello, this is text\n"), std::string(), std::string("\x89PNG")}) {
        const fs::path path = dir_ / "fake.png";
        WriteFileBytes(path, bytes);
        std::string error;
        EXPECT_EQ(plat::LoadPixmapPNG(path.string(), &error), nullptr);
        EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    // A null pointer with size 0 gives null even when no error string is passed.
    EXPECT_EQ(plat::DecodePixmapPNG(nullptr, 0), nullptr);
}

TEST_F(PixmapFiles, MissingFileGivesNullAndNamesIt) {
    // The parent folder is missing too, so the failure comes from opening the file.
    const std::string path = (dir_ / "nowhere" / "none.png").string();
    std::string error;
    EXPECT_EQ(plat::LoadPixmapPNG(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST_F(PixmapFiles, DamagedPngGivesNullAndAReason) {
    const fs::path good = dir_ / "good.png";
    ASSERT_TRUE(plat::SavePixmapPNG(Pattern(16, 16), good.string(), 9));
    const std::string bytes = ReadFileBytes(good);
    ASSERT_GT(bytes.size(), 60u);

    // Cut short inside the header, inside the pixel data, and in the last checksum.
    for (size_t length : {size_t{12}, size_t{33}, size_t{50}, bytes.size() / 2, bytes.size() - 1}) {
        std::string error;
        // Length 12 stops just before the IHDR type. Length 33 is right after the whole IHDR chunk
        // (8 + 25), so a complete header followed by nothing still counts as damaged.
        EXPECT_EQ(Decode(bytes.substr(0, length), &error), nullptr) << length;
        EXPECT_NE(error.find("damaged PNG"), std::string::npos) << length << ": " << error;
    }
    // A flipped byte in the pixel data fails its chunk checksum.
    std::string flipped = bytes;
    const size_t idat = flipped.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // idat + 6 is two bytes into the chunk data, past the 4-byte type. Flipping bit 0x40 there
    // makes the stored CRC stop matching.
    flipped[idat + 6] = static_cast<char>(flipped[idat + 6] ^ 0x40);
    std::string error;
    EXPECT_EQ(Decode(flipped, &error), nullptr);
    EXPECT_NE(error.find("damaged PNG"), std::string::npos) << error;

    // The same through a file: the reason names the file.
    const fs::path cut = dir_ / "cut.png";
    WriteFileBytes(cut, bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(plat::LoadPixmapPNG(cut.string(), &error), nullptr);
    EXPECT_NE(error.find(cut.string()), std::string::npos) << error;
}

TEST_F(PixmapFiles, HugeDeclaredSizeIsRefusedBeforeAllocating) {
    const fs::path good = dir_ / "good.png";
    ASSERT_TRUE(plat::SavePixmapPNG(Pattern(4, 4), good.string(), 9));
    std::string bytes = ReadFileBytes(good);
    // IHDR: length at 8, type at 12, width at 16, height at 20, checksum at 29.
    PutBigEndian(bytes, 16, 100000);
    PutBigEndian(bytes, 20, 100000);
    // The IHDR checksum covers the type plus the 13 data bytes, offsets 12..28. Recomputing it
    // lets the header pass its CRC, leaving only the size check to refuse it.
    PutBigEndian(bytes, 29, Crc32(bytes.substr(12, 17)));
    std::string error;
    EXPECT_EQ(Decode(bytes, &error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(PixmapFiles, SaveIntoMissingFolderFails) {
    const fs::path path = dir_ / "missing" / "out.png";
    std::string error;
    EXPECT_FALSE(plat::SavePixmapPNG(Pattern(4, 4), path.string(), 6, &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // Saving does not create missing folders: the parent is still absent after the failed save.
    EXPECT_FALSE(fs::exists(path.parent_path()));
}

// A full disk, imitated with a file size limit: the writes past it fail and the partial file
// must not stay behind.
TEST_F(PixmapFiles, SaveOnFullDiskFailsAndLeavesNoFile) {
    const fs::path path = dir_ / "big.png";
    std::string error;
    bool saved = true;
    {
        // FullDisk lives only for this block, so the checks below run after it is destroyed.
        FullDisk full;
        // Level 0 keeps all 200*200*4 = 160000 pixel bytes uncompressed, which makes the file as
        // large as this pattern allows.
        saved = plat::SavePixmapPNG(Pattern(200, 200), path.string(), 0, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
