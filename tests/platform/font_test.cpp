/*
 * Tests for plat::LoadFont and plat::Font. They cover opening embedded fonts through
 * "incbin::resources/" paths (the scheme is case-insensitive, the resource name is not), line
 * metrics and glyph bitmaps, text width, and glyph caching and ids. They also cover UTF-8 decoding
 * in Font::NextCodepoint and loading from disk, including missing, non-font and damaged files.
 * SetUpTestSuite registers the embedded fonts once before any FontTest runs. The tests also rely
 * on LoadFont handing back one shared Font for the same font, size and smoothness.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/embedded_fonts.h"

namespace {

namespace fs = std::filesystem;
using plat::Font;
using plat::LoadFont;

// The five embedded fonts; several tests open each of them under "incbin::resources/".
const char* const kFontNames[] = {"tw.ttf", "unifont.ttf", "smallfont.ttf", "celtic.ttf", "kelt.ttf"};

class FontTest : public ::testing::Test {
protected:
    // Runs once before the first FontTest, so every incbin lookup below finds the fonts already
    // registered.
    static void SetUpTestSuite() { plat::RegisterEmbeddedFonts(); }

    // Binary mode writes the bytes unchanged, so a font copy or damaged copy lands on disk
    // exactly. The stream closes when the function returns, so the file is complete before
    // LoadFont reads it.
    static void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Reads a whole file, relative to QUENDRITH_SOURCE_DIR, as raw bytes. If the file cannot be
    // opened the result is empty, which the callers' size checks catch.
    static std::string ReadSourceFile(const std::string& relative) {
        std::ifstream in(std::string(QUENDRITH_SOURCE_DIR) + "/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// True when any coverage byte is nonzero, i.e. the glyph draws something; an empty coverage gives
// false.
bool HasInk(const plat::Glyph& g) {
    for (uint8_t c : g.coverage)
        if (c != 0) return true;
    return false;
}

// The scheme is matched in any case, but the rest of the path must match exactly.
TEST_F(FontTest, EveryEmbeddedFontOpensWithTheSchemeInAnyCaseButTheNameExact) {
    for (const char* name : kFontNames) {
        SCOPED_TRACE(name);
        auto font = LoadFont(std::string("incbin::resources/") + name, 16, true);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->PixelSize(), 16);
        EXPECT_TRUE(font->Smooth());
        // A different size, so the cache of open fonts does not answer for it.
        EXPECT_NE(LoadFont(std::string("Incbin::resources/") + name, 17, true), nullptr);
        // A third spelling of the scheme, at a third size and unsmoothed, also opens.
        EXPECT_NE(LoadFont(std::string("INCBIN::resources/") + name, 18, false), nullptr);

        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Upper-casing only the name, e.g. "tw.ttf" to "TW.TTF", must fail, and so must a
        // capitalised folder.
        EXPECT_EQ(LoadFont(std::string("incbin::resources/") + upper, 16, true), nullptr);
        EXPECT_EQ(LoadFont(std::string("incbin::Resources/") + name, 16, true), nullptr);
    }
    // An empty resource name and an unknown one both give nullptr.
    EXPECT_EQ(LoadFont("incbin::", 16, true), nullptr);
    EXPECT_EQ(LoadFont("incbin::resources/none.ttf", 16, true), nullptr);
}

// The sizes the game asks for, per font, all of which must open and draw.
TEST_F(FontTest, GameSizesGiveInkAndSaneLineMetrics) {
    // Each case is checked for positive ascender, line height within bounds, and a well-formed
    // inked 'A'.
    const struct {
        const char* name;
        int size;
    } cases[] = {{"tw.ttf", 12},      {"tw.ttf", 14},      {"tw.ttf", 20},       {"unifont.ttf", 13},
                 {"unifont.ttf", 16}, {"unifont.ttf", 30}, {"smallfont.ttf", 8}, {"celtic.ttf", 14},
                 {"celtic.ttf", 18},  {"kelt.ttf", 19},    {"kelt.ttf", 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.size));
        auto font = LoadFont(std::string("incbin::resources/") + c.name, c.size, true);
        ASSERT_NE(font, nullptr);
        EXPECT_GT(font->Ascender(), 0);
        EXPECT_LT(font->Ascender(), font->LineHeight());
        // Line height must lie between size - 2 and twice the size; smallfont at 8, for instance,
        // must give 6 to 16.
        EXPECT_GE(font->LineHeight(), c.size - 2);
        EXPECT_LE(font->LineHeight(), c.size * 2);

        const plat::Glyph* a = font->GetGlyph('A');
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->width, 0);
        EXPECT_GT(a->height, 0);
        // Coverage holds one byte per pixel, so its length is width times height.
        EXPECT_EQ(a->coverage.size(), static_cast<size_t>(a->width) * a->height);
        EXPECT_TRUE(HasInk(*a));
        EXPECT_GT(a->advance, 0);
        // A capital stands on the baseline inside the line box.
        EXPECT_GT(a->top, 0);
        EXPECT_LE(a->top, font->Ascender());
        // height - top is the part below the baseline; with top 10 and height 12, the 2 pixels
        // below must fit within Descender.
        EXPECT_LE(a->height - a->top, font->Descender());
        // The same glyph comes from the cache.
        EXPECT_EQ(font->GetGlyph('A'), a);
    }
}

TEST_F(FontTest, WidthGrowsWithLengthAndSizeAndAddsUp) {
    for (const char* name : kFontNames) {
        SCOPED_TRACE(name);
        auto small = LoadFont(std::string("incbin::resources/") + name, 12, true);
        auto large = LoadFont(std::string("incbin::resources/") + name, 24, true);
        ASSERT_NE(small, nullptr);
        ASSERT_NE(large, nullptr);
        // Empty text measures zero.
        EXPECT_EQ(small->TextWidth(""), 0);
        const int one = small->TextWidth("Sword");
        const int two = small->TextWidth("Sword Sword");
        EXPECT_GT(one, 0);
        EXPECT_GT(two, one);
        EXPECT_GT(large->TextWidth("Sword"), one);
        // No kerning: a text is as wide as its parts, so prefixes place cursors exactly.
        EXPECT_EQ(two, one + small->TextWidth(" ") + one);
        // Even a pair that kerning would tighten measures as the plain sum of the two advances.
        EXPECT_EQ(small->TextWidth("AV"), small->GetGlyph('A')->advance + small->GetGlyph('V')->advance);
    }
}

TEST_F(FontTest, NonSmoothGlyphsAreWholePixelsAndSmoothOnesAreShaded) {
    auto sharp = LoadFont("incbin::resources/tw.ttf", 14, false);
    auto smooth = LoadFont("incbin::resources/tw.ttf", 14, true);
    ASSERT_NE(sharp, nullptr);
    ASSERT_NE(smooth, nullptr);
    EXPECT_FALSE(sharp->Smooth());
    bool sharp_ink = false, smooth_grey = false;
    for (char c : std::string("Quendrith &@ 0123456789 xyz")) {
        // Casting through uint8_t keeps bytes above 0x7F as codepoints 0x80 to 0xFF rather than
        // negative values.
        for (uint8_t v : sharp->GetGlyph(static_cast<uint8_t>(c))->coverage) {
            // Unsmoothed coverage may only be fully off or fully on.
            EXPECT_TRUE(v == 0 || v == 255) << "'" << c << "' has " << int(v);
            sharp_ink |= v == 255;
        }
        // Smoothed glyphs must show at least one grey value somewhere in the sample text.
        for (uint8_t v : smooth->GetGlyph(static_cast<uint8_t>(c))->coverage) smooth_grey |= v > 0 && v < 255;
    }
    EXPECT_TRUE(sharp_ink);
    EXPECT_TRUE(smooth_grey);
}

TEST_F(FontTest, GlyphIdsAreUniqueOverFontsAndSizesAndOpenFontsAreShared) {
    auto a = LoadFont("incbin::resources/tw.ttf", 14, true);
    auto b = LoadFont("Incbin::resources/tw.ttf", 14, true);
    // Only the scheme's case differs, so LoadFont returns the cached font.
    EXPECT_EQ(a, b);  // the same embedded font at the same size shares its glyphs
    auto c = LoadFont("incbin::resources/tw.ttf", 15, true);
    auto d = LoadFont("incbin::resources/tw.ttf", 14, false);
    auto e = LoadFont("incbin::resources/celtic.ttf", 14, true);
    std::set<uint64_t> ids;
    // Four distinct fonts times three codepoints gives 12 lookups, which must produce 12 different
    // ids. So an id is unique across font, size, smoothness and codepoint, and 0 is never used. b
    // is left out because it is a.
    for (const auto& font : {a, c, d, e}) {
        for (uint32_t cp : {uint32_t{'A'}, uint32_t{'b'}, uint32_t{0x4E2D}}) ids.insert(font->GetGlyph(cp)->id);
    }
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(FontTest, UnifontCoversWideScriptsOnItsPixelGrid) {
    auto font = LoadFont("incbin::resources/unifont.ttf", 16, true);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->LineHeight(), 16);
    // 8 is the half-width cell; full-width characters take 16, as the next line checks.
    EXPECT_EQ(font->GetGlyph('A')->advance, 8);
    // Chinese, Cyrillic, Greek, Arabic, Hebrew: half- and full-width cells with ink.
    EXPECT_EQ(font->TextWidth("\xE4\xB8\xAD"), 16);  // U+4E2D
    for (uint32_t cp : {0x4E2Du, 0x0416u, 0x03A9u, 0x0628u, 0x05D0u}) {
        SCOPED_TRACE(cp);
        EXPECT_TRUE(HasInk(*font->GetGlyph(cp)));
    }
    // On its 16-pixel design grid the outlines are sharp even when smoothed.
    for (uint8_t v : font->GetGlyph('A')->coverage) EXPECT_TRUE(v == 0 || v == 255) << int(v);
}

// NextCodepoint decodes one character at pos and moves pos past the bytes it used.
TEST(FontUtf8, NextCodepointDecodesUtf8AndTakesStrayBytesAsLatin1) {
    // Any ill-formed sequence (cut off, bad continuation, overlong, surrogate, beyond U+10FFFF)
    // yields its first byte alone as a Latin-1 codepoint, and decoding resumes at the next byte.
    // For example, "\xC3(" gives 0xC3 then '('.
    const struct {
        const char* text;
        std::vector<uint32_t> codepoints;
    } cases[] = {
        {"Ab", {'A', 'b'}},
        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"caf\xE9", {'c', 'a', 'f', 0xE9}},              // Latin-1 byte
        {"\xE2\x82\xAC", {0x20AC}},                      // three bytes
        {"\xF0\x9F\x97\xA1", {0x1F5E1}},                 // four bytes
        {"\xC3", {0xC3}},                                // cut off at the end
        {"\xC3(", {0xC3, '('}},                          // bad continuation
        {"\xC0\xAF", {0xC0, 0xAF}},                      // overlong
        {"\xE0\x80\xAF", {0xE0, 0x80, 0xAF}},            // overlong, three bytes
        {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},            // surrogate
        {"\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},  // past U+10FFFF
        {"\xE2\x82", {0xE2, 0x82}},                      // truncated
        {"\xFF\xFE", {0xFF, 0xFE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        std::vector<uint32_t> got;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t before = pos;
            got.push_back(Font::NextCodepoint(text, pos));
            // Each call must consume at least one byte, or this loop would never end.
            ASSERT_GT(pos, before);
        }
        EXPECT_EQ(got, c.codepoints);
    }
    size_t end = 2;
    // At or past the end, the call returns 0 and leaves pos unchanged.
    EXPECT_EQ(Font::NextCodepoint("ab", end), 0u);
    EXPECT_EQ(end, 2u);
}

TEST_F(FontTest, StrayBytesMeasureAsTheirLatin1Characters) {
    auto font = LoadFont("incbin::resources/tw.ttf", 14, true);
    ASSERT_NE(font, nullptr);
    // The Latin-1 byte and its UTF-8 form both decode to 0xE9, so they measure the same.
    EXPECT_EQ(font->TextWidth("caf\xE9"), font->TextWidth("caf\xC3\xA9"));
    EXPECT_EQ(font->GetGlyph(0xE9), font->GetGlyph(0xE9));
    EXPECT_TRUE(HasInk(*font->GetGlyph(0xE9)));
    // Any byte soup measures without trouble.
    std::string soup;
    // Every byte value from 0 to 255 in turn, so the text mixes valid and invalid UTF-8.
    for (int i = 0; i < 256; ++i) soup += static_cast<char>(i);
    EXPECT_GT(font->TextWidth(soup), 0);
}

TEST_F(FontTest, FontFilesLoadFromDiskAndBadOnesGiveNothing) {
    const TempFolder dir("font_test");
    const std::string real = ReadSourceFile("assets/fonts/tw.ttf");
    // Guards against an empty read, which would make the disk comparison meaningless.
    ASSERT_GT(real.size(), 1000u);

    WriteFile(dir / "Copy.ttf", real);
    auto font = LoadFont((dir / "Copy.ttf").string(), 14, true);
    ASSERT_NE(font, nullptr);
    auto embedded = LoadFont("incbin::resources/tw.ttf", 14, true);
    // The same bytes loaded from disk and from the embedded copy must lay text out identically.
    EXPECT_EQ(font->TextWidth("Quendrith"), embedded->TextWidth("Quendrith"));

    EXPECT_EQ(LoadFont((dir / "missing.ttf").string(), 14, true), nullptr);
    EXPECT_EQ(LoadFont(dir.string(), 14, true), nullptr);  // a folder

    WriteFile(dir / "text.ttf", "This is not a font at all.\n");
    EXPECT_EQ(LoadFont((dir / "text.ttf").string(), 14, true), nullptr);
    WriteFile(dir / "empty.ttf", "");
    EXPECT_EQ(LoadFont((dir / "empty.ttf").string(), 14, true), nullptr);

    // Zero, negative and very large pixel sizes are all refused.
    for (int size : {0, -3, 100000}) EXPECT_EQ(LoadFont("incbin::resources/tw.ttf", size, true), nullptr);
}

// A cut-off or scribbled font either fails to open or draws what it can; it never crashes.
TEST_F(FontTest, DamagedFontFilesAreSurvived) {
    const TempFolder dir("font_test");
    const std::string real = ReadSourceFile("assets/fonts/celtic.ttf");
    ASSERT_GT(real.size(), 1000u);
    std::vector<std::string> damaged;
    // Truncated copies: 12 bytes, 200 bytes, a third of the file, and all but the last 100 bytes.
    for (size_t keep : {size_t{12}, size_t{200}, real.size() / 3, real.size() - 100})
        damaged.push_back(real.substr(0, keep));
    // Scribbled copies overwrite up to 2000 bytes at each offset with the i * 37 pattern. The loop
    // stops at the end of the string.
    for (size_t at : {size_t{300}, real.size() / 2, real.size() - 4000}) {
        std::string scribbled = real;
        for (size_t i = at; i < at + 2000 && i < scribbled.size(); ++i) scribbled[i] = static_cast<char>(i * 37);
        damaged.push_back(scribbled);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const fs::path path = dir / ("damaged" + std::to_string(i) + ".ttf");
        WriteFile(path, damaged[i]);
        for (bool smooth : {true, false}) {
            auto font = LoadFont(path.string(), 14, smooth);
            // Refusing to open is an accepted outcome; only fonts that do open are probed.
            if (!font) continue;
            // Codepoints 0 to 0x17F must each yield a glyph whose coverage length matches its
            // size.
            for (uint32_t cp = 0; cp < 0x180; ++cp) {
                const plat::Glyph* g = font->GetGlyph(cp);
                ASSERT_NE(g, nullptr);
                EXPECT_EQ(g->coverage.size(), static_cast<size_t>(g->width) * g->height);
            }
            // The width is discarded; this call must simply complete.
            font->TextWidth("Damaged \xC3\xA9");
        }
    }
}

}  // namespace
