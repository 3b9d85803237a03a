// Fonts: FreeType rasterising of TrueType/OpenType fonts into coverage glyphs, cached per font
// and pixel size, and text measuring. The drawing layer turns glyphs into textures; this file
// knows nothing of SDL.
//
// Sizes are pixel sizes (the em square is that many pixels high). Text is UTF-8; a byte that does
// not begin a valid UTF-8 sequence is taken as one Latin-1 character, so raw bytes from data
// files still show.
//
// Layout: a line of text is drawn with its top at y and its baseline at y + Ascender(); each glyph
// stands at pen x + left, its top row at baseline - top; the pen then moves by advance. Kerning is
// not applied, neither in drawing nor in TextWidth, so the width of a text is exactly the sum of
// the widths of its parts (the game places cursors and underlines by measuring prefixes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

struct Glyph {
    int width = 0, height = 0;  // size of the coverage bitmap
    int left = 0;               // bitmap's left edge relative to the pen x
    int top = 0;                // pixels of the bitmap above the baseline
    int advance = 0;            // pen advance in whole pixels, kerning excluded
    // width * height bytes, rows top to bottom, 0..255 (255 opaque); a non-smooth font gives
    // only 0 or 255.
    std::vector<uint8_t> coverage;
    // Unique over all fonts and sizes for the whole run, for texture caches.
    uint64_t id = 0;
};

// A font at one pixel size with its glyph cache. One thread at a time uses a given Font (the game
// draws and measures on its own thread); distinct fonts may be used on distinct threads.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph of a code point, rasterised on first use and kept for the font's lifetime (the
    // pointer stays valid as long as the font lives). A code point the font lacks gives the
    // font's own missing-character glyph; a glyph FreeType cannot load is empty with advance 0.
    // Never nullptr.
    const Glyph* GetGlyph(uint32_t codepoint);

    // Pixels from the top of a line to the baseline.
    int Ascender() const { return ascender_; }
    // Pixels below the baseline that the line box reaches (0 or more).
    int Descender() const { return descender_; }
    // Height of a line of text: Ascender() + Descender(), the box that holds the text with no
    // spacing around it. This is the text height the game measures with.
    int LineHeight() const { return ascender_ + descender_; }
    // Width in whole pixels: the sum of the glyphs' advances.
    int TextWidth(const std::string& utf8);

    int PixelSize() const { return pixel_size_; }
    bool Smooth() const { return smooth_; }

    // The code point that starts at pos, and pos moved past it. A valid UTF-8 sequence (no
    // overlong forms, surrogates or values above U+10FFFF) gives its code point; any other byte
    // gives itself as a Latin-1 character and moves pos by one. At or past the end gives 0 and
    // leaves pos unchanged; loop with `while (pos < text.size())`.
    static uint32_t NextCodepoint(const std::string& text, size_t& pos);

private:
    friend std::shared_ptr<Font> LoadFont(const std::string& path, int pixel_size, bool smooth);
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl, int pixel_size, bool smooth);
    Glyph Rasterise(uint32_t codepoint);

    std::unique_ptr<Impl> impl_;
    int pixel_size_;
    bool smooth_;
    int ascender_ = 0;
    int descender_ = 0;
    // Latin-1 glyphs by code point (the common case, no hashing), the rest in the map; entries of
    // an unordered_map keep their address when it grows.
    const Glyph* latin1_[256] = {};
    std::unordered_map<uint32_t, Glyph> glyphs_;
};

// Opens a font at a pixel size (1 to 1000). The path is a file (found case-insensitively like
// every other file) or "incbin::<name>" for a font compiled into the program, read in place
// without a copy. nullptr when the file is missing, is not a font FreeType can open, or cannot be
// set to that size (a bitmap-only font without that size). Loading the same embedded font at the
// same size and smoothing again while the first is still held gives the same Font, so its glyphs
// are rasterised once.
std::shared_ptr<Font> LoadFont(const std::string& path, int pixel_size, bool smooth);

}  // namespace plat
