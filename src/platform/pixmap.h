// Pixmaps: pictures in memory whose pixels the game reads and writes (the automap, the mouse map,
// screen captures, the sample world's pictures). Pixels are ARGB integers (0xAARRGGBB); in memory
// each pixel is four bytes R, G, B, A, rows top to bottom with no padding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Pixmap {
public:
    // A picture of width x height pixels, all 0 (transparent black). Sizes below 1 are refused
    // with std::invalid_argument.
    Pixmap(int width, int height);
    // The same with the pixels left as fresh memory holds them, for a caller that writes every
    // one of them at once (the PNG decoder): clearing first would cost as much as the decode.
    struct Uncleared {};
    Pixmap(int width, int height, Uncleared);
    // Copies hold pixels of their own.
    Pixmap(const Pixmap& other);
    Pixmap& operator=(const Pixmap& other);
    Pixmap(Pixmap&&) noexcept = default;
    Pixmap& operator=(Pixmap&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // ARGB value of one pixel; 0 outside the picture.
    uint32_t ReadPixel(int x, int y) const;
    // Writes one pixel; a position outside the picture is ignored.
    void WritePixel(int x, int y, uint32_t argb);
    // Sets every pixel to one value.
    void Fill(uint32_t argb);

    // Whether the picture's transparency is its own: true for pixmaps made in memory and for PNG
    // files with an alpha channel or a transparent colour (tRNS); false for a PNG without either,
    // whose alpha bytes are all 255. The image layer's mask flag (black is transparent) applies
    // only where this is false.
    bool HasAlpha() const { return has_alpha_; }
    void SetHasAlpha(bool has_alpha) { has_alpha_ = has_alpha; }

    // Raw RGBA bytes, Width() * Height() * 4 of them.
    uint8_t* Pixels() { return pixels_.get(); }
    const uint8_t* Pixels() const { return pixels_.get(); }

private:
    size_t ByteCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

    int width_;
    int height_;
    bool has_alpha_ = true;
    std::unique_ptr<uint8_t[]> pixels_;
};

// Loads a PNG file (any PNG colour type and depth, interlaced or not, is converted to 8-bit RGBA;
// a palette's or colour key's transparency becomes alpha, pictures without alpha get 255). The
// path goes through the files layer's case-insensitive look-up. Returns nullptr when the file is
// missing or is not a readable PNG; `error`, when given, receives the reason (with the path).
std::shared_ptr<Pixmap> LoadPixmapPNG(const std::string& path, std::string* error = nullptr);
// Decodes the named PNG files on worker threads (at most the cores the process may run on, at
// least one) and returns when all are done, keeping the decoded pictures in a cache keyed by the
// path as it exists on disk (ResolvePath). LoadPixmapPNG of such a path (or LoadImage and
// LoadAnimImage, which cut it) then takes the picture out of the cache instead of decoding it
// again. Whatever an earlier call left untaken is dropped
// first, so the cache never holds more than one call's pictures. A file that is missing or does
// not decode is not cached: its LoadPixmapPNG fails and reports exactly as without the prefetch.
// Call it from one thread (the game's), not while another thread loads pictures.
void PrefetchPNGs(const std::vector<std::string>& paths);
// Drops every prefetched picture not yet taken.
void ForgetPrefetchedPNGs();
// How many prefetched pictures wait to be taken (tests).
size_t PrefetchedPNGCount();

// Decodes a PNG held in memory; nullptr when the bytes are not a readable PNG (not a PNG at all,
// damaged, cut short, or larger than kMaxPixmapPixels).
std::shared_ptr<Pixmap> DecodePixmapPNG(const uint8_t* data, size_t size, std::string* error = nullptr);

// Largest picture a decode accepts (width x height), so that a damaged header cannot make it
// reserve gigabytes: 64 million pixels, 256 MB of RGBA.
inline constexpr int64_t kMaxPixmapPixels = int64_t{1} << 26;

// How a PNG written stores its colours.
enum class PngColours {
    Rgba,  // 8 bits of each of red, green, blue and alpha
    // A palette of the picture's own colours with their alphas, when it has at most 256 (else
    // RGBA): a quarter of the bytes to inflate on every read, for pictures read often (the
    // creature sheets, read on the entry of every zone whose kinds are new). Read back, it gives
    // the very pixels, with alpha.
    PaletteWhenFew,
};

// Writes the pixmap as a non-interlaced 8-bit PNG (RGBA, or by `kind`) with a zlib compression
// level 0 (none) to 9 (values outside are clamped). The output holds no time stamp, so the same pixmap always gives
// the same bytes. The picture is encoded in memory and written with WriteFileWhole (files.h): the
// path is used as written, and a failed save leaves no file, partial or not, under that name (a
// file already there stays as it was). Returns true only when the whole file was written; on any
// failure `error`, when given, receives the reason.
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression = 6, std::string* error = nullptr,
                   PngColours kind = PngColours::Rgba);
// The bytes SavePixmapPNG writes, into `out` (replaced); for writers that put them in a file of
// their own. False, with the reason in `error` when given, when the encoder fails.
bool EncodePixmapPNG(const Pixmap& pixmap, int compression, std::string& out, std::string* error = nullptr,
                     PngColours kind = PngColours::Rgba);

}  // namespace plat
