// PNG decoding over arbitrary bytes: a damaged picture gives no pixmap and a reason, never a
// crash, and a decoded one has the size it says. Decoding row by row (as pictures cut into cells
// are read) accepts and refuses exactly the same bytes and gives the very same rows, also where a
// palette picture's rows come as indexes expanded through the palette given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/pixmap.h"
#include "platform/png_rows.h"

namespace {

// Checks every row against the whole decode, in order and of the size announced (without a
// whole decode, only that the rows come in order).
class CompareRows final : public plat::PngRowSink {
public:
    CompareRows(const plat::Pixmap* whole, bool indexed) : whole_(whole), indexed_(indexed) {}
    void Begin(int width, int height, bool has_alpha) override {
        if (began_) std::abort();
        began_ = true;
        width_ = width;
        if (!whole_) return;
        if (width != whole_->Width() || height != whole_->Height() || has_alpha != whole_->HasAlpha()) std::abort();
    }
    void Row(int y, const uint8_t* rgba) override {
        if (!began_ || y != next_++) std::abort();
        if (!whole_) return;
        const size_t stride = size_t(whole_->Width()) * 4;
        if (std::memcmp(rgba, whole_->Pixels() + size_t(y) * stride, stride) != 0) std::abort();
    }
    bool TakesIndexedRows() const override { return indexed_; }
    void Palette(const uint32_t* argb) override {
        if (!indexed_ || began_ || palette_given_) std::abort();
        palette_given_ = true;
        std::memcpy(palette_, argb, sizeof palette_);
    }
    void IndexedRow(int y, const uint8_t* index) override {
        if (!palette_given_) std::abort();
        std::string rgba(size_t(width_) * 4, '\0');
        for (int x = 0; x < width_; ++x) {
            const uint32_t v = palette_[index[x]];
            const uint8_t bytes[4] = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
            std::memcpy(&rgba[size_t(x) * 4], bytes, 4);
        }
        Row(y, reinterpret_cast<const uint8_t*>(rgba.data()));
    }
    int Rows() const { return next_; }

private:
    const plat::Pixmap* whole_;
    bool indexed_;
    bool palette_given_ = false;
    uint32_t palette_[plat::kPngPaletteEntries] = {};
    int width_ = 0;
    bool began_ = false;
    int next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto pixmap = plat::DecodePixmapPNG(data, size, &error);
    for (const bool indexed : {false, true}) {
        CompareRows rows(pixmap.get(), indexed);
        std::string row_error;
        const bool rows_ok = plat::DecodePNGRows(data, size, rows, &row_error);
        if (!pixmap) {
            if (error.empty() || rows_ok || row_error.empty()) std::abort();
            continue;
        }
        if (!rows_ok || rows.Rows() != pixmap->Height()) std::abort();
    }
    if (!pixmap) return 0;
    const int w = pixmap->Width(), h = pixmap->Height();
    if (w < 1 || h < 1) std::abort();
    // Touch the last pixel so a short buffer shows.
    volatile uint32_t last = pixmap->ReadPixel(w - 1, h - 1);
    (void)last;
    return 0;
}
