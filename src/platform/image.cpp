#include "platform/image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/graphics_sdl.h"
#include "platform/pixmap.h"
#include "platform/png_rows.h"

namespace plat {

namespace {

// Largest page of cells kept in one texture. Every OpenGL renderer of the last decades takes
// 4096 x 4096; a single cell larger than this gets a page of its own size.
constexpr int kMaxPageSide = 4096;

// Positions further out than this cannot touch anything drawn; they are refused before any
// conversion to integers.
constexpr double kMaxOverlapPosition = 1e9;

constexpr uint32_t kOpaqueAlpha = 128;

// Converts a row of RGBA bytes to ARGB; returns the AND of its alphas.
uint32_t ConvertRow(const uint8_t* in, uint32_t* out, int n) {
    uint32_t alpha_and = 255;
    if constexpr (std::endian::native == std::endian::little) {
        // Read as a word, R G B A is 0xAABBGGRR: swapping the R and B bytes gives ARGB.
        for (int x = 0; x < n; ++x) {
            uint32_t v;
            std::memcpy(&v, in + size_t(x) * 4, 4);
            out[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
            alpha_and &= v >> 24;
        }
        return alpha_and;
    }
    for (int x = 0; x < n; ++x, in += 4) {
        const uint32_t a = in[3];
        out[x] = (a << 24) | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | uint32_t{in[2]};
        alpha_and &= a;
    }
    return alpha_and;
}

// Bits of n (at most 64) ARGB pixels that count as opaque (alpha 128 or more: the top bit),
// pixel k in bit k.
static_assert(kOpaqueAlpha == 128);
uint64_t OpaqueBits(const uint32_t* px, int n) {
    uint64_t bits = 0;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= n; x += 4) {
        const __m128 four = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x)));
        bits |= uint64_t(unsigned(_mm_movemask_ps(four))) << x;
    }
#endif
    for (; x < n; ++x) bits |= uint64_t{px[x] >> 31} << x;
    return bits;
}

// Expands a row of palette indexes through `palette` (ARGB); returns the AND of its alphas.
uint32_t ExpandRow(const uint8_t* index, const uint32_t* palette, uint32_t* out, int n) {
    uint32_t all = 0xFFFFFFFFu;
    for (int x = 0; x < n; ++x) {
        const uint32_t v = palette[index[x]];
        out[x] = v;
        all &= v;
    }
    return all >> 24;
}

// The AND of the alphas of a row of RGBA bytes.
uint32_t RowAlphaAnd(const uint8_t* in, int n) {
    uint32_t alpha_and = 255;
    for (int x = 0; x < n; ++x) alpha_and &= in[size_t(x) * 4 + 3];
    return alpha_and;
}

// Cuts a picture into the cells of an image as its rows arrive, top to bottom: each row is
// converted straight into the cells it crosses, so a picture being decoded is never held whole.
// With MASKEDIMAGE, a picture found fully opaque at its end gets its black pixels made
// transparent then, and its cells' masks made again.
class CellCutter final : public PngRowSink {
public:
    CellCutter(int cell_w, int cell_h, int first, int count, int flags)
        : cell_w_(cell_w), cell_h_(cell_h), first_(first), count_(count), flags_(flags) {}
    // The whole picture as the one cell.
    static CellCutter Whole(int flags) {
        CellCutter cutter(0, 0, 0, 1, flags);
        cutter.whole_ = true;
        return cutter;
    }

    void Begin(int width, int height, bool) override {
        if (whole_) {
            cell_w_ = width;
            cell_h_ = height;
        }
        if (cell_w_ < 1 || cell_h_ < 1) return Fail("cell size is not positive");
        if (first_ < 0 || count_ < 1) return Fail("first cell or cell count out of range");
        width_ = width;
        per_row_ = width / cell_w_;
        rows_ = height / cell_h_;
        const int64_t total = int64_t{per_row_} * rows_;
        if (int64_t{first_} + count_ > total)
            return Fail("picture of " + std::to_string(width) + " x " + std::to_string(height) + " holds " +
                        std::to_string(total) + " cells of " + std::to_string(cell_w_) + " x " +
                        std::to_string(cell_h_) + ", fewer than " + std::to_string(int64_t{first_} + count_));
        MakePages();
    }

    void Row(int y, const uint8_t* rgba) override {
        if (!data_) return;
        // Once a pixel is found not opaque, no row can make the picture opaque again.
        if (picture_alpha_and_ == 255) picture_alpha_and_ &= RowAlphaAnd(rgba, width_);
        CutRow(y,
               [&](int c, uint32_t* out) { return ConvertRow(rgba + size_t(c) * size_t(cell_w_) * 4, out, cell_w_); });
    }

    // A palette picture's rows are expanded straight into the cells. A palette with no colour
    // below full alpha makes a picture known opaque from the start: with MASKEDIMAGE its black
    // is made transparent in the palette itself, which gives the pixels, masks and boxes that
    // making it transparent at the end gives.
    bool TakesIndexedRows() const override { return true; }
    void Palette(const uint32_t* argb) override {
        palette_.assign(argb, argb + kPngPaletteEntries);
        palette_opaque_ = std::all_of(palette_.begin(), palette_.end(), [](uint32_t v) { return v >> 24 == 255; });
        if (palette_opaque_ && (flags_ & MASKEDIMAGE)) {
            for (uint32_t& v : palette_)
                if ((v & 0xFFFFFFu) == 0) v = 0;
            black_masked_ = true;
        }
    }
    void IndexedRow(int y, const uint8_t* index) override {
        if (!data_) return;
        if (picture_alpha_and_ == 255 && !palette_opaque_) {
            for (int x = 0; x < width_; ++x) picture_alpha_and_ &= palette_[index[x]] >> 24;
        }
        CutRow(y, [&](int c, uint32_t* out) {
            return ExpandRow(index + size_t(c) * size_t(cell_w_), palette_.data(), out, cell_w_);
        });
    }

    // The image; nullptr, with the reason in `error`, when the cut cannot be made.
    std::shared_ptr<Image> Finish(std::string* error) {
        if (!data_) {
            if (error) *error = error_.empty() ? "the picture was not decoded" : error_;
            return nullptr;
        }
        if ((flags_ & MASKEDIMAGE) && picture_alpha_and_ == 255 && !black_masked_) MaskBlack();
        for (size_t i = 0; i < data_->cells.size(); ++i) {
            ImageCell& cell = data_->cells[i];
            const Box& box = boxes_[i];
            cell.all_opaque = box.alpha_and == 255;
            if (box.x0 < box.x1) {
                cell.x0 = box.x0;
                cell.y0 = box.y0;
                cell.x1 = box.x1;
                cell.y1 = box.y1;
            }
        }
        return std::make_shared<Image>(std::move(data_));
    }

private:
    // What the rows of a cell so far add up to: the bounding box of its opaque pixels and the
    // AND of its alphas.
    struct Box {
        int x0, y0, x1, y1;
        uint32_t alpha_and = 255;
    };

    void Fail(std::string why) { error_ = std::move(why); }

    // Picture row y into the cells it crosses: convert(c, out) writes the part under cell column
    // c into `out` and returns the AND of its alphas.
    template <typename Convert>
    void CutRow(int y, Convert convert) {
        const int r = y / cell_h_;
        if (r >= rows_) return;
        const int row_in_cell = y % cell_h_;
        const int from = std::max(0, first_ - r * per_row_);
        const int to = std::min(per_row_, first_ + count_ - r * per_row_);
        for (int c = from; c < to; ++c) {
            const int index = r * per_row_ + c - first_;
            uint32_t* out = PageRow(index, row_in_cell);
            FoldRow(index, row_in_cell, out, convert(c, out));
        }
    }

    // Pages: the picture's own columns of cells, as many as fit in kMaxPageSide (at least one),
    // and as many rows as fit: a sheet keeps its own layout, with no place left empty to fill
    // (and to fault in) when its cells fill its rows. Every cell's pixels are written as the rows
    // come; only the places of a short last row of cells are cleared, so that a smoothed draw of
    // a cell beside them blends with transparency.
    void MakePages() {
        data_ = std::make_unique<ImageData>();
        data_->cell_w = cell_w_;
        data_->cell_h = cell_h_;
        data_->flags = flags_;
        data_->mask_words = (cell_w_ + 63) / 64;
        data_->masks.assign(size_t(count_) * size_t(cell_h_) * size_t(data_->mask_words), 0);
        data_->cells.resize(size_t(count_));
        boxes_.assign(size_t(count_), Box{cell_w_, cell_h_, 0, 0, 255});
        const int cols = std::max(1, std::min({count_, per_row_, kMaxPageSide / cell_w_}));
        const int per_page = cols * std::max(1, kMaxPageSide / cell_h_);
        for (int done = 0; done < count_;) {
            const int n = std::min(per_page, count_ - done);
            ImagePage page;
            page.w = std::min(cols, n) * cell_w_;
            page.h = ((n + cols - 1) / cols) * cell_h_;
            page.argb = NewPixels(page.PixelCount());
            const int filled_w = (n - (page.h / cell_h_ - 1) * cols) * cell_w_;  // of the last row
            if (filled_w < page.w) {
                for (int y = page.h - cell_h_; y < page.h; ++y)
                    std::fill_n(page.argb.get() + size_t(y) * size_t(page.w) + size_t(filled_w),
                                size_t(page.w - filled_w), uint32_t{0});
            }
            for (int k = 0; k < n; ++k) {
                const int index = done + k;
                ImageCell& cell = data_->cells[size_t(index)];
                cell.page = int(data_->pages.size());
                cell.x = (k % cols) * cell_w_;
                cell.y = (k / cols) * cell_h_;
                cell.mask = size_t(index) * size_t(cell_h_) * size_t(data_->mask_words);
            }
            data_->pages.push_back(std::move(page));
            done += n;
        }
    }

    uint32_t* PageRow(int index, int row_in_cell) {
        const ImageCell& cell = data_->cells[size_t(index)];
        ImagePage& page = data_->pages[size_t(cell.page)];
        return page.argb.get() + size_t(cell.y + row_in_cell) * size_t(page.w) + size_t(cell.x);
    }

    // A converted row of a cell: its mask bits (alpha 128 or more), folded into the cell's box.
    void FoldRow(int index, int row_in_cell, const uint32_t* px, uint32_t alpha_and) {
        const int words = data_->mask_words;
        uint64_t* mask = &data_->masks[data_->cells[size_t(index)].mask + size_t(row_in_cell) * size_t(words)];
        int first_solid = cell_w_, last_solid = -1;
        for (int w = 0; w < words; ++w) {
            const int begin = w * 64;
            const uint64_t bits = OpaqueBits(px + begin, std::min(cell_w_ - begin, 64));
            mask[w] = bits;
            if (bits) {
                if (first_solid == cell_w_) first_solid = begin + std::countr_zero(bits);
                last_solid = begin + 63 - std::countl_zero(bits);
            }
        }
        Box& box = boxes_[size_t(index)];
        box.alpha_and &= alpha_and;
        if (last_solid >= 0) {
            box.x0 = std::min(box.x0, first_solid);
            box.x1 = std::max(box.x1, last_solid + 1);
            box.y0 = std::min(box.y0, row_in_cell);
            box.y1 = std::max(box.y1, row_in_cell + 1);
        }
    }

    // Pure black (0, 0, 0) becomes transparent in every cell, whose masks and boxes are made again.
    void MaskBlack() {
        boxes_.assign(boxes_.size(), Box{cell_w_, cell_h_, 0, 0, 255});
        for (int index = 0; index < count_; ++index) {
            for (int y = 0; y < cell_h_; ++y) {
                uint32_t* px = PageRow(index, y);
                uint32_t alpha_and = 255;
                for (int x = 0; x < cell_w_; ++x) {
                    if ((px[x] & 0xFFFFFFu) == 0) px[x] = 0;
                    alpha_and &= px[x] >> 24;
                }
                FoldRow(index, y, px, alpha_and);
            }
        }
    }

    int cell_w_, cell_h_, first_, count_, flags_;
    bool whole_ = false;
    int width_ = 0, per_row_ = 0, rows_ = 0;
    uint32_t picture_alpha_and_ = 255;  // of every pixel of the picture, inside cells or not
    std::vector<uint32_t> palette_;     // a palette picture's colours, as its pixels are made
    bool palette_opaque_ = false;       // no colour of the palette is below full alpha
    bool black_masked_ = false;         // its black already made transparent in the palette
    std::unique_ptr<ImageData> data_;
    std::vector<Box> boxes_;
    std::string error_;
};

// Cuts the cells out of a whole picture.
std::shared_ptr<Image> BuildImage(const Pixmap& pixmap, int cell_w, int cell_h, int first, int count, int flags,
                                  std::string* error) {
    CellCutter cutter(cell_w, cell_h, first, count, flags);
    cutter.Begin(pixmap.Width(), pixmap.Height(), pixmap.HasAlpha());
    const size_t stride = size_t(pixmap.Width()) * 4;
    for (int y = 0; y < pixmap.Height(); ++y) cutter.Row(y, pixmap.Pixels() + size_t(y) * stride);
    return cutter.Finish(error);
}

bool Finite(double v) {
    return std::isfinite(v) && std::fabs(v) < kMaxOverlapPosition;
}

bool MaskBit(const ImageData& d, const ImageCell& cell, int x, int y) {
    const uint64_t word = d.masks[cell.mask + size_t(y) * size_t(d.mask_words) + size_t(x >> 6)];
    return (word >> (x & 63)) & 1;
}

// n (1 to 64) mask bits of a row from bit `bit` on, in the low bits.
uint64_t MaskBits(const uint64_t* row, int words, int64_t bit, int64_t n) {
    const int64_t k = bit >> 6;
    const int shift = int(bit & 63);
    uint64_t v = row[k] >> shift;
    if (shift && k + 1 < words) v |= row[k + 1] << (64 - shift);
    if (n < 64) v &= (uint64_t{1} << n) - 1;
    return v;
}

// Both cells unscaled and unrotated: integer offsets and 64 pixels at a time.
bool CollidePlain(const ImageData& d1, const ImageCell& c1, double left1, double top1, const ImageData& d2,
                  const ImageCell& c2, double left2, double top2) {
    const int64_t ox1 = int64_t(std::ceil(left1 - 0.5)), oy1 = int64_t(std::ceil(top1 - 0.5));
    const int64_t ox2 = int64_t(std::ceil(left2 - 0.5)), oy2 = int64_t(std::ceil(top2 - 0.5));
    const int64_t x0 = std::max(ox1 + c1.x0, ox2 + c2.x0);
    const int64_t x1 = std::min(ox1 + c1.x1, ox2 + c2.x1);
    const int64_t y0 = std::max(oy1 + c1.y0, oy2 + c2.y0);
    const int64_t y1 = std::min(oy1 + c1.y1, oy2 + c2.y1);
    if (x0 >= x1 || y0 >= y1) return false;
    for (int64_t y = y0; y < y1; ++y) {
        const uint64_t* row1 = &d1.masks[c1.mask + size_t(y - oy1) * size_t(d1.mask_words)];
        const uint64_t* row2 = &d2.masks[c2.mask + size_t(y - oy2) * size_t(d2.mask_words)];
        for (int64_t x = x0; x < x1; x += 64) {
            const int64_t n = std::min<int64_t>(64, x1 - x);
            if (MaskBits(row1, d1.mask_words, x - ox1, n) & MaskBits(row2, d2.mask_words, x - ox2, n)) return true;
        }
    }
    return false;
}

// A cell placed on the frame: frame point = pos + R S (p - handle), R turning clockwise.
struct Placed {
    const ImageData* data;
    const ImageCell* cell;
    double px, py, hx, hy, sx, sy, cos, sin;

    void Forward(double u, double v, double& x, double& y) const {
        const double a = (u - hx) * sx, b = (v - hy) * sy;
        x = px + cos * a - sin * b;
        y = py + sin * a + cos * b;
    }
    // Whether the frame pixel centred at (x, y) falls on an opaque pixel of the cell.
    bool OpaqueAt(double x, double y) const {
        const double dx = x - px, dy = y - py;
        const double u = hx + (cos * dx + sin * dy) / sx;
        const double v = hy + (-sin * dx + cos * dy) / sy;
        if (!(u >= cell->x0 && u < cell->x1 && v >= cell->y0 && v < cell->y1)) return false;
        return MaskBit(*data, *cell, int(u), int(v));
    }
    // Frame pixels whose centres may fall on the cell's opaque box, [x0, x1) x [y0, y1).
    void Bounds(double& x0, double& y0, double& x1, double& y1) const {
        x0 = y0 = HUGE_VAL;
        x1 = y1 = -HUGE_VAL;
        const double us[2] = {double(cell->x0), double(cell->x1)};
        const double vs[2] = {double(cell->y0), double(cell->y1)};
        for (double u : us) {
            for (double v : vs) {
                double x, y;
                Forward(u, v, x, y);
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        x0 = std::floor(x0 - 0.5);
        y0 = std::floor(y0 - 0.5);
        x1 = std::ceil(x1 + 0.5);
        y1 = std::ceil(y1 + 0.5);
    }
};

// Scaled or rotated: every frame pixel in the overlap of the two boxes, mapped back into both.
// The area looked at is kept to the frames any screen can have.
bool CollideTransformed(const Placed& a, const Placed& b) {
    constexpr double kLimit = 16384;
    double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    a.Bounds(ax0, ay0, ax1, ay1);
    b.Bounds(bx0, by0, bx1, by1);
    const double x0 = std::max({ax0, bx0, -kLimit}), x1 = std::min({ax1, bx1, kLimit});
    const double y0 = std::max({ay0, by0, -kLimit}), y1 = std::min({ay1, by1, kLimit});
    if (!(x0 < x1 && y0 < y1)) return false;
    for (int y = int(y0); y < int(y1); ++y) {
        for (int x = int(x0); x < int(x1); ++x) {
            if (a.OpaqueAt(x + 0.5, y + 0.5) && b.OpaqueAt(x + 0.5, y + 0.5)) return true;
        }
    }
    return false;
}

bool Collide(const Image* image1, const ImagePlacement& p1, const Image* image2, const ImagePlacement& p2) {
    if (!image1 || !image2) return false;
    const ImageData& d1 = image1->Data();
    const ImageData& d2 = image2->Data();
    if (p1.frame < 0 || p1.frame >= int(d1.cells.size())) return false;
    if (p2.frame < 0 || p2.frame >= int(d2.cells.size())) return false;
    const ImageCell& c1 = d1.cells[size_t(p1.frame)];
    const ImageCell& c2 = d2.cells[size_t(p2.frame)];
    if (c1.x0 >= c1.x1 || c2.x0 >= c2.x1) return false;
    for (float v : {p1.x, p1.y, p2.x, p2.y, p1.scale_x, p1.scale_y, p2.scale_x, p2.scale_y, p1.rotation, p2.rotation}) {
        if (!Finite(v)) return false;
    }
    if (p1.scale_x == 0 || p1.scale_y == 0 || p2.scale_x == 0 || p2.scale_y == 0) return false;

    const bool plain = p1.scale_x == 1 && p1.scale_y == 1 && p1.rotation == 0 && p2.scale_x == 1 && p2.scale_y == 1 &&
                       p2.rotation == 0;
    if (plain) {
        return CollidePlain(d1, c1, double(p1.x) - image1->HandleX(), double(p1.y) - image1->HandleY(), d2, c2,
                            double(p2.x) - image2->HandleX(), double(p2.y) - image2->HandleY());
    }
    auto place = [](const Image* image, const ImageData& d, const ImageCell& c, const ImagePlacement& p) {
        const double radians = double(p.rotation) * std::numbers::pi / 180.0;
        return Placed{&d,
                      &c,
                      p.x,
                      p.y,
                      image->HandleX(),
                      image->HandleY(),
                      p.scale_x,
                      p.scale_y,
                      std::cos(radians),
                      std::sin(radians)};
    };
    return CollideTransformed(place(image1, d1, c1, p1), place(image2, d2, c2, p2));
}

}  // namespace

// ---- Image -----------------------------------------------------------------------------------

Image::Image(std::unique_ptr<ImageData> data) : data_(std::move(data)) {
}
Image::~Image() = default;

int Image::Width() const {
    return data_->cell_w;
}
int Image::Height() const {
    return data_->cell_h;
}
int Image::Frames() const {
    return int(data_->cells.size());
}
int Image::Flags() const {
    return data_->flags;
}

void Image::SetHandle(float x, float y) {
    handle_x_ = std::isfinite(x) ? x : 0;
    handle_y_ = std::isfinite(y) ? y : 0;
}

uint32_t Image::Pixel(int frame, int x, int y) const {
    if (frame < 0 || frame >= Frames() || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    const ImageCell& cell = data_->cells[size_t(frame)];
    const uint32_t* pixels = PagePixels(*data_, cell.page);
    return pixels[size_t(cell.y + y) * size_t(data_->pages[size_t(cell.page)].w) + size_t(cell.x + x)];
}

bool Image::Opaque(int frame, int x, int y) const {
    if (frame < 0 || frame >= Frames() || x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
    return MaskBit(*data_, data_->cells[size_t(frame)], x, y);
}

ImageData::~ImageData() {
    DestroyTextures();
}

void ImageData::DestroyTextures() {
    const GraphicsContext& g = Graphics();
    if (!g.renderer || texture_generation != g.generation) return;
    for (SDL_Texture*& t : textures) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    texture_failed.assign(texture_failed.size(), false);
}

// ---- Loading ---------------------------------------------------------------------------------

namespace {

// A request for the whole picture (LoadImage) rather than a strip (LoadAnimImage).
bool Whole(const ImageRequest& r) {
    return r.cell_w == 0;
}

// The key of a picture and its cut in the prefetched images: the path as it exists on disk.
std::string ImageKey(const std::string& resolved, const ImageRequest& r, bool whole) {
    if (whole) return resolved + "\nwhole " + std::to_string(r.flags);
    return resolved + "\nstrip " + std::to_string(r.cell_w) + ' ' + std::to_string(r.cell_h) + ' ' +
           std::to_string(r.first) + ' ' + std::to_string(r.count) + ' ' + std::to_string(r.flags);
}

// Images made ahead by PrefetchImages, not yet taken (game thread only).
std::map<std::string, std::shared_ptr<Image>>& PrefetchedImages() {
    static std::map<std::string, std::shared_ptr<Image>> images;
    return images;
}

std::shared_ptr<Image> TakePrefetchedImage(const ImageRequest& r, bool whole) {
    auto& images = PrefetchedImages();
    if (images.empty()) return nullptr;  // the usual case: no look-up of the path
    auto it = images.find(ImageKey(ResolvePath(r.path), r, whole));
    if (it == images.end()) return nullptr;
    std::shared_ptr<Image> image = std::move(it->second);
    images.erase(it);
    return image;
}

CellCutter CutterFor(const ImageRequest& r, bool whole) {
    return whole ? CellCutter::Whole(r.flags) : CellCutter(r.cell_w, r.cell_h, r.first, r.count, r.flags);
}

// The file's bytes and the cut kept with the picture made of them, so that its pixels can be
// made again (ReleaseHeldPixels); nothing for bytes not kept.
void KeepSource(Image& image, const ImageRequest& r, std::string bytes) {
    if (bytes.empty()) return;
    image.Data().encoded = std::make_shared<const std::string>(std::move(bytes));
    image.Data().source = r;
}

// Decoded and cut in one pass; nullptr with the reason in `error` (LoadImage's and
// LoadAnimImage's messages).
std::shared_ptr<Image> LoadCut(const ImageRequest& r, bool whole, std::string* error) {
    if (auto image = TakePrefetchedImage(r, whole)) return image;
    CellCutter cutter = CutterFor(r, whole);
    std::string why, bytes;
    if (!LoadPNGRows(r.path, cutter, &why, &bytes)) {
        if (error) *error = "cannot load image \"" + r.path + "\": " + why;
        return nullptr;
    }
    std::shared_ptr<Image> image = cutter.Finish(&why);
    if (!image && error) *error = "cannot cut animation strip \"" + r.path + "\": " + why;
    if (image) KeepSource(*image, r, std::move(bytes));
    return image;
}

// The pixels let go by ReleaseHeldPixels, decoded and cut again from the file's bytes kept. They
// decoded and cut before, so this fails only for want of memory: reported, the pages transparent.
void MakePixelsAgain(ImageData& data) {
    data.pixels_released = false;
    const ImageRequest& r = data.source;
    CellCutter cutter = CutterFor(r, Whole(r));
    std::string why;
    std::shared_ptr<Image> again;
    const std::string& bytes = *data.encoded;
    if (DecodePNGRows(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), cutter, &why))
        again = cutter.Finish(&why);
    if (again && again->Data().pages.size() == data.pages.size()) {
        for (size_t p = 0; p < data.pages.size(); ++p) data.pages[p].argb = std::move(again->Data().pages[p].argb);
        return;
    }
    std::fprintf(stderr, "drawing: cannot make the picture \"%s\" again: %s; it is drawn transparent\n", r.path.c_str(),
                 why.c_str());
    for (ImagePage& page : data.pages) {
        page.argb = NewPixels(page.PixelCount());
        std::fill_n(page.argb.get(), page.PixelCount(), uint32_t{0});
    }
}

}  // namespace

std::shared_ptr<Image> LoadImage(const std::string& path, int flags, std::string* error) {
    return LoadCut(ImageRequest{path, 0, 0, 0, 1, flags}, true, error);
}

std::shared_ptr<Image> LoadImage(const Pixmap& pixmap, int flags) {
    return BuildImage(pixmap, pixmap.Width(), pixmap.Height(), 0, 1, flags, nullptr);
}

std::shared_ptr<Image> LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count, int flags,
                                     std::string* error) {
    return LoadCut(ImageRequest{path, cell_w, cell_h, first, count, flags}, false, error);
}

std::shared_ptr<Image> LoadAnimImage(const Pixmap& pixmap, int cell_w, int cell_h, int first, int count, int flags,
                                     std::string* error) {
    return BuildImage(pixmap, cell_w, cell_h, first, count, flags, error);
}

void PrefetchImages(const std::vector<ImageRequest>& requests) {
    ForgetPrefetchedImages();
    std::vector<std::string> keys;
    std::vector<const ImageRequest*> wanted;
    for (const ImageRequest& r : requests) {
        if (r.path.empty()) continue;
        std::string key = ImageKey(ResolvePath(r.path), r, Whole(r));
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(std::move(key));
        wanted.push_back(&r);
    }
    if (wanted.empty()) return;
    std::vector<std::string> bytes = ReadFilesForDecoding(wanted.size(), [&](size_t i) { return wanted[i]->path; });
    std::vector<std::shared_ptr<Image>> made(wanted.size());
    RunOnWorkers(wanted.size(), [&](size_t i) {
        if (bytes[i].empty()) return;
        CellCutter cutter = CutterFor(*wanted[i], Whole(*wanted[i]));
        if (DecodePNGRows(reinterpret_cast<const uint8_t*>(bytes[i].data()), bytes[i].size(), cutter))
            made[i] = cutter.Finish(nullptr);
        if (made[i]) KeepSource(*made[i], *wanted[i], std::move(bytes[i]));
    });
    auto& images = PrefetchedImages();
    for (size_t i = 0; i < made.size(); ++i) {
        if (made[i]) images[keys[i]] = std::move(made[i]);
    }
}

void ForgetPrefetchedImages() {
    PrefetchedImages().clear();
}

size_t PrefetchedImageCount() {
    return PrefetchedImages().size();
}

void DropImageTextures(const std::shared_ptr<Image>& image) {
    // Textures that are the picture's one copy stay.
    if (image && !image->Data().pixels_released) image->Data().DestroyTextures();
}

namespace {

// Whether the picture's pixels may go, to be made again from the file's bytes when needed: only
// on a renderer that draws from textures, and only for a picture whose bytes were kept.
bool PixelsMayGo(const ImageData& data) {
    return !data.pixels_released && data.encoded && !PlainDrawsIntoSurface();
}

void LetPixelsGo(ImageData& data) {
    for (ImagePage& page : data.pages) page.argb.reset();
    data.pixels_released = true;
}

}  // namespace

void ReleaseHeldPixels(ImageData& data) {
    if (!PixelsMayGo(data)) return;
    const size_t pages = data.pages.size();
    if (data.textures.size() != pages * kTextureVariants * kTextureFilters) return;
    for (size_t p = 0; p < pages; ++p) {
        bool held = false;
        for (size_t kind = 0; kind < kTextureVariants * kTextureFilters && !held; ++kind)
            held = data.textures[kind * pages + p] != nullptr;
        if (!held) return;
    }
    LetPixelsGo(data);
}

void LeavePixelsUntilDrawn(const std::shared_ptr<Image>& image) {
    if (image && Graphics().renderer && PixelsMayGo(image->Data())) LetPixelsGo(image->Data());
}

const uint32_t* PagePixels(ImageData& data, int page) {
    if (data.pixels_released) MakePixelsAgain(data);
    return data.pages[size_t(page)].argb.get();
}

void PrepareImageTextures(const std::shared_ptr<Image>& image) {
    if (!image || !Graphics().renderer || PlainDrawsIntoSurface()) return;
    ImageData& data = image->Data();
    // One cell of each page brings the page's texture.
    std::vector<bool> made(data.pages.size(), false);
    for (size_t frame = 0; frame < data.cells.size(); ++frame) {
        const size_t page = size_t(data.cells[frame].page);
        if (page >= made.size() || made[page]) continue;
        made[page] = true;
        SDL_Rect src;
        CellTexture(data, int(frame), TextureVariant::Normal, TextureFilter::Nearest, src);
    }
}

bool ImageHoldsPixels(const std::shared_ptr<Image>& image) {
    return image && !image->Data().pixels_released;
}

void SetImageHandle(const std::shared_ptr<Image>& image, float x, float y) {
    if (image) image->SetHandle(x, y);
}

void MidHandleImage(const std::shared_ptr<Image>& image) {
    if (image) image->SetHandle(image->Width() / 2.0f, image->Height() / 2.0f);
}

int ImageWidth(const std::shared_ptr<Image>& image) {
    return image ? image->Width() : 0;
}
int ImageHeight(const std::shared_ptr<Image>& image) {
    return image ? image->Height() : 0;
}

// ---- Textures --------------------------------------------------------------------------------

SDL_Texture* MakeTexture(int w, int h, TextureFilter filter) {
    SDL_Texture* t = SDL_CreateTexture(Graphics().renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        SDL_SetTextureScaleMode(t, filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

SDL_Texture* CellTexture(ImageData& data, int frame, TextureVariant variant, TextureFilter filter, SDL_Rect& src) {
    const GraphicsContext& g = Graphics();
    if (!g.renderer) return nullptr;
    const size_t slots = data.pages.size() * kTextureVariants * kTextureFilters;
    if (data.texture_generation != g.generation) {
        // Textures of an earlier renderer went with it.
        data.textures.assign(slots, nullptr);
        data.texture_failed.assign(slots, false);
        data.texture_generation = g.generation;
    }
    const ImageCell& cell = data.cells[size_t(frame)];
    src = SDL_Rect{cell.x, cell.y, data.cell_w, data.cell_h};
    const size_t kind = size_t(filter) * kTextureVariants + size_t(variant);
    const size_t slot = kind * data.pages.size() + size_t(cell.page);
    if (SDL_Texture* t = data.textures[slot]) return t;
    if (data.texture_failed[slot]) return nullptr;

    const ImagePage& page = data.pages[size_t(cell.page)];
    SDL_Texture* t = nullptr;
    const uint32_t* page_pixels = PagePixels(data, cell.page);
    const bool fits =
        (!g.max_texture_w || page.w <= g.max_texture_w) && (!g.max_texture_h || page.h <= g.max_texture_h);
    if (fits) t = MakeTexture(page.w, page.h, filter);
    if (t) {
        const uint32_t* pixels = page_pixels;
        std::unique_ptr<uint32_t[]> converted;
        if (variant != TextureVariant::Normal) {
            const size_t count = page.PixelCount();
            converted.reset(new uint32_t[count]);  // every pixel is written: no clearing
            for (size_t i = 0; i < count; ++i) {
                const uint32_t p = page_pixels[i];
                const uint32_t a = p >> 24;
                if (variant == TextureVariant::Mask) {
                    converted[i] = (p & 0xFFFFFF) | (a >= kOpaqueAlpha ? 0xFF000000u : 0);
                } else {
                    // Premultiplied: SDL's multiply mode then leaves the frame alone where the
                    // picture is transparent and multiplies only in part where it is partly so.
                    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
                    converted[i] = (a << 24) | (pm((p >> 16) & 255) << 16) | (pm((p >> 8) & 255) << 8) | pm(p & 255);
                }
            }
            pixels = converted.get();
        }
        if (SDL_UpdateTexture(t, nullptr, pixels, page.w * 4) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    }
    if (!t) {
        data.texture_failed[slot] = true;
        std::fprintf(stderr, "drawing: cannot make a texture of %d x %d: %s\n", page.w, page.h,
                     fits ? SDL_GetError() : "larger than the renderer allows");
        return nullptr;
    }
    data.textures[slot] = t;
    ReleaseHeldPixels(data);
    return t;
}

// ---- Overlap ---------------------------------------------------------------------------------

bool ImagesCollide(const std::shared_ptr<Image>& image1, float x1, float y1, int frame1,
                   const std::shared_ptr<Image>& image2, float x2, float y2, int frame2) {
    float sx, sy;
    GetScale(sx, sy);
    const float rotation = GetRotation();
    const ImagePlacement p1{x1, y1, frame1, sx, sy, rotation};
    const ImagePlacement p2{x2, y2, frame2, sx, sy, rotation};
    return Collide(image1.get(), p1, image2.get(), p2);
}

bool ImagesCollideEx(const std::shared_ptr<Image>& image1, const ImagePlacement& place1,
                     const std::shared_ptr<Image>& image2, const ImagePlacement& place2) {
    return Collide(image1.get(), place1, image2.get(), place2);
}

}  // namespace plat
