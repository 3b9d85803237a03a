#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <atomic>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

#include "platform/files.h"
#include "platform/resources.h"

namespace plat {

namespace {

constexpr int kMaxPixelSize = 1000;
// A glyph bitmap larger than this is refused (only a damaged font asks for one).
constexpr size_t kMaxGlyphPixels = size_t{1} << 24;

}  // namespace

// The one FreeType library. Faces are created and destroyed under its mutex (FreeType asks for
// that); loading glyphs of one face needs no lock. Every font keeps the library alive, so fonts
// held in static objects may outlive the global handle. Not file-local: a font's Impl holds it.
struct FreeTypeLibrary {
    FT_Library handle = nullptr;
    std::mutex mutex;
    ~FreeTypeLibrary() {
        if (handle) FT_Done_FreeType(handle);
    }
};

namespace {

std::shared_ptr<FreeTypeLibrary> TheLibrary() {
    static std::mutex init_mutex;
    static std::shared_ptr<FreeTypeLibrary> library;
    std::lock_guard<std::mutex> lock(init_mutex);
    if (!library) {
        auto made = std::make_shared<FreeTypeLibrary>();
        if (FT_Init_FreeType(&made->handle) != 0) {
            made->handle = nullptr;
            return nullptr;
        }
        library = std::move(made);
    }
    return library;
}

std::atomic<uint64_t> next_glyph_id{1};

// Embedded fonts already open, by resource name, size and smoothing: loaders that ask for the
// same font share its glyph cache.
struct OpenFonts {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<Font>> fonts;
};

OpenFonts& TheOpenFonts() {
    static OpenFonts open;
    return open;
}

int CeilPixels(FT_Pos v) {
    return static_cast<int>((v + 63) >> 6);
}
int FloorPixels(FT_Pos v) {
    return static_cast<int>(v >> 6);
}

}  // namespace

struct Font::Impl {
    std::shared_ptr<FreeTypeLibrary> library;
    // The font file's bytes when they came from a file; embedded fonts are read in place.
    std::string owned_bytes;
    FT_Face face = nullptr;
    bool symbol_charmap = false;

    ~Impl() {
        if (face) {
            std::lock_guard<std::mutex> lock(library->mutex);
            FT_Done_Face(face);
        }
    }
};

Font::Font(std::unique_ptr<Impl> impl, int pixel_size, bool smooth)
    : impl_(std::move(impl)), pixel_size_(pixel_size), smooth_(smooth) {
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    ascender_ = CeilPixels(m.ascender);
    descender_ = -FloorPixels(m.descender);
    // Some fonts carry no usable line metrics; fall back to the em square.
    if (ascender_ <= 0) ascender_ = pixel_size;
    if (descender_ < 0) descender_ = 0;
}

Font::~Font() = default;

uint32_t Font::NextCodepoint(const std::string& text, size_t& pos) {
    const size_t n = text.size();
    if (pos >= n) return 0;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Length and the allowed range of the second byte, which is what rules out overlong forms,
    // surrogates and values past U+10FFFF.
    size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    uint32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    }
    bool valid = len != 0 && pos + len <= n;
    for (size_t i = 1; valid && i < len; ++i) {
        const uint8_t b = byte(pos + i);
        const uint8_t min = i == 1 ? lo : 0x80, max = i == 1 ? hi : 0xBF;
        if (b < min || b > max) valid = false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (!valid) {
        ++pos;
        return b0;  // Latin-1
    }
    pos += len;
    return cp;
}

const Glyph* Font::GetGlyph(uint32_t codepoint) {
    if (codepoint < 256 && latin1_[codepoint]) return latin1_[codepoint];
    auto it = glyphs_.find(codepoint);
    if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, Rasterise(codepoint)).first;
    if (codepoint < 256) latin1_[codepoint] = &it->second;
    return &it->second;
}

Glyph Font::Rasterise(uint32_t codepoint) {
    Glyph glyph;
    glyph.id = next_glyph_id.fetch_add(1, std::memory_order_relaxed);
    FT_Face face = impl_->face;

    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Symbol fonts map their characters into the private area at U+F000.
    if (index == 0 && impl_->symbol_charmap && codepoint < 0x100) {
        index = FT_Get_Char_Index(face, 0xF000 + codepoint);
    }
    const FT_Int32 flags = FT_LOAD_RENDER | (smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, index, flags) != 0) return glyph;

    const FT_GlyphSlot slot = face->glyph;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;

    const FT_Bitmap& src = slot->bitmap;
    const size_t width = src.width, rows = src.rows;
    if (width == 0 || rows == 0 || width * rows > kMaxGlyphPixels || src.buffer == nullptr) {
        return glyph;
    }

    // Two- and four-bit grey bitmaps are rare (some embedded strikes); widen them to bytes.
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    const FT_Bitmap* bitmap = &src;
    int grays = src.num_grays;
    if (src.pixel_mode == FT_PIXEL_MODE_GRAY2 || src.pixel_mode == FT_PIXEL_MODE_GRAY4) {
        if (FT_Bitmap_Convert(impl_->library->handle, &src, &converted, 1) != 0) {
            FT_Bitmap_Done(impl_->library->handle, &converted);
            return glyph;
        }
        bitmap = &converted;
        grays = src.pixel_mode == FT_PIXEL_MODE_GRAY2 ? 4 : 16;
    }

    const size_t stride = static_cast<size_t>(std::abs(bitmap->pitch));
    std::vector<uint8_t> coverage(width * rows, 0);
    bool known = true;
    for (size_t y = 0; y < rows && known; ++y) {
        // A negative pitch means the rows lie bottom to top in memory.
        const uint8_t* row = bitmap->buffer + (bitmap->pitch >= 0 ? y : rows - 1 - y) * stride;
        uint8_t* out = &coverage[y * width];
        switch (bitmap->pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            for (size_t x = 0; x < width; ++x) out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            break;
        case FT_PIXEL_MODE_GRAY:
            for (size_t x = 0; x < width; ++x) {
                const int v = grays > 1 && grays != 256 ? row[x] * 255 / (grays - 1) : row[x];
                out[x] = static_cast<uint8_t>(v > 255 ? 255 : v);
            }
            break;
        case FT_PIXEL_MODE_BGRA:
            for (size_t x = 0; x < width; ++x) out[x] = row[x * 4 + 3];
            break;
        default: known = false; break;
        }
    }
    FT_Bitmap_Done(impl_->library->handle, &converted);
    if (!known) return glyph;

    // A sharp font shows whole pixels only, whatever the bitmap FreeType gave.
    if (!smooth_) {
        for (uint8_t& c : coverage) c = c >= 128 ? 255 : 0;
    }
    glyph.width = static_cast<int>(width);
    glyph.height = static_cast<int>(rows);
    glyph.coverage = std::move(coverage);
    return glyph;
}

int Font::TextWidth(const std::string& utf8) {
    long long width = 0;
    size_t pos = 0;
    while (pos < utf8.size()) width += GetGlyph(NextCodepoint(utf8, pos))->advance;
    if (width > INT_MAX) return INT_MAX;
    if (width < INT_MIN) return INT_MIN;
    return static_cast<int>(width);
}

std::shared_ptr<Font> LoadFont(const std::string& path, int pixel_size, bool smooth) {
    if (pixel_size < 1 || pixel_size > kMaxPixelSize) return nullptr;

    auto impl = std::make_unique<Font::Impl>();
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::string key;
    if (IsResourcePath(path)) {
        const std::string name = ResourceName(path);
        if (!FindResource(name, &data, &size)) return nullptr;
        key = name + '\n' + std::to_string(pixel_size) + (smooth ? "s" : "m");
        OpenFonts& open = TheOpenFonts();
        std::lock_guard<std::mutex> lock(open.mutex);
        auto it = open.fonts.find(key);
        if (it != open.fonts.end()) {
            if (auto font = it->second.lock()) return font;
        }
    } else {
        if (!LoadBytes(path, impl->owned_bytes, DataKind::Font)) return nullptr;
        data = reinterpret_cast<const uint8_t*>(impl->owned_bytes.data());
        size = impl->owned_bytes.size();
    }
    if (size == 0 || size > static_cast<size_t>(LONG_MAX)) return nullptr;

    impl->library = TheLibrary();
    if (!impl->library) return nullptr;
    {
        std::lock_guard<std::mutex> lock(impl->library->mutex);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(impl->library->handle, data, static_cast<FT_Long>(size), 0, &face) != 0) {
            return nullptr;
        }
        impl->face = face;
    }
    FT_Face face = impl->face;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0) {
        impl->symbol_charmap = true;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0 || face->size == nullptr) {
        return nullptr;  // impl closes the face
    }

    std::shared_ptr<Font> font(new Font(std::move(impl), pixel_size, smooth));
    if (!key.empty()) {
        OpenFonts& open = TheOpenFonts();
        std::lock_guard<std::mutex> lock(open.mutex);
        std::weak_ptr<Font>& slot = open.fonts[key];
        // Another thread may have opened the same font meanwhile; keep the first.
        if (auto existing = slot.lock()) return existing;
        slot = font;
    }
    return font;
}

}  // namespace plat
