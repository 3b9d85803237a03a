#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/draw.h"
#include "platform/graphics_sdl.h"
#include "platform/pixmap.h"

namespace plat {

namespace {

// Largest page of cells kept in one texture. Every OpenGL renderer of the last decades takes
// 4096 x 4096; a single cell larger than this gets a page of its own size.
constexpr int kMaxPageSide = 4096;

// Positions further out than this cannot touch anything drawn; they are refused before any
// conversion to integers.
constexpr double kMaxOverlapPosition = 1e9;

constexpr uint32_t kOpaqueAlpha = 128;

// Cuts the cells out of the picture, applies the mask colour and works out each cell's opacity.
std::shared_ptr<Image> BuildImage(const Pixmap& pixmap, int cell_w, int cell_h, int first, int count,
                                  int flags, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Image> {
        if (error) *error = why;
        return nullptr;
    };
    if (cell_w < 1 || cell_h < 1) return fail("cell size is not positive");
    if (first < 0 || count < 1) return fail("first cell or cell count out of range");
    const int per_row = pixmap.Width() / cell_w;
    const int rows = pixmap.Height() / cell_h;
    const int64_t total = int64_t{per_row} * rows;
    if (int64_t{first} + count > total)
        return fail("picture of " + std::to_string(pixmap.Width()) + " x " +
                    std::to_string(pixmap.Height()) + " holds " + std::to_string(total) +
                    " cells of " + std::to_string(cell_w) + " x " + std::to_string(cell_h) +
                    ", fewer than " + std::to_string(int64_t{first} + count));

    const uint8_t* src = pixmap.Pixels();
    const size_t src_pixels = size_t(pixmap.Width()) * size_t(pixmap.Height());
    bool mask_black = false;
    if (flags & MASKEDIMAGE) {
        mask_black = true;
        for (size_t i = 0; i < src_pixels; ++i) {
            if (src[i * 4 + 3] != 255) {
                mask_black = false;
                break;
            }
        }
    }

    auto data = std::make_unique<ImageData>();
    data->cell_w = cell_w;
    data->cell_h = cell_h;
    data->flags = flags;
    data->mask_words = (cell_w + 63) / 64;
    data->masks.assign(size_t(count) * size_t(cell_h) * size_t(data->mask_words), 0);
    data->cells.resize(size_t(count));

    // Pages: as many columns and rows of cells as fit in kMaxPageSide (at least one).
    const int cols = std::max(1, std::min(count, kMaxPageSide / cell_w));
    const int rows_per_page = std::max(1, kMaxPageSide / cell_h);
    const int per_page = cols * rows_per_page;
    for (int done = 0; done < count;) {
        const int n = std::min(per_page, count - done);
        ImagePage page;
        page.w = std::min(cols, n) * cell_w;
        page.h = ((n + cols - 1) / cols) * cell_h;
        page.argb.assign(size_t(page.w) * size_t(page.h), 0);
        const int page_index = int(data->pages.size());
        for (int k = 0; k < n; ++k) {
            const int index = done + k;
            ImageCell& cell = data->cells[size_t(index)];
            cell.page = page_index;
            cell.x = (k % cols) * cell_w;
            cell.y = (k / cols) * cell_h;
            cell.mask = size_t(index) * size_t(cell_h) * size_t(data->mask_words);
            const int source = first + index;
            const int sx = (source % per_row) * cell_w;
            const int sy = (source / per_row) * cell_h;
            bool all_opaque = true;
            int x0 = cell_w, y0 = cell_h, x1 = 0, y1 = 0;
            for (int y = 0; y < cell_h; ++y) {
                const uint8_t* in = src + (size_t(sy + y) * size_t(pixmap.Width()) + size_t(sx)) * 4;
                uint32_t* out = &page.argb[size_t(cell.y + y) * size_t(page.w) + size_t(cell.x)];
                uint64_t* mask = &data->masks[cell.mask + size_t(y) * size_t(data->mask_words)];
                // The row's first and last solid pixel, folded into the box once per row.
                int first_solid = cell_w, last_solid = -1;
                uint32_t alpha_and = 255;
                for (int x = 0; x < cell_w; ++x, in += 4) {
                    uint32_t a = in[3];
                    const uint32_t rgb = (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
                    if (mask_black && rgb == 0) a = 0;
                    out[x] = (a << 24) | rgb;
                    alpha_and &= a;
                    if (a >= kOpaqueAlpha) {
                        mask[x >> 6] |= uint64_t{1} << (x & 63);
                        if (first_solid == cell_w) first_solid = x;
                        last_solid = x;
                    }
                }
                if (alpha_and != 255) all_opaque = false;
                if (last_solid >= 0) {
                    x0 = std::min(x0, first_solid);
                    x1 = std::max(x1, last_solid + 1);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y + 1);
                }
            }
            cell.all_opaque = all_opaque;
            if (x0 < x1) {
                cell.x0 = x0;
                cell.y0 = y0;
                cell.x1 = x1;
                cell.y1 = y1;
            }
        }
        data->pages.push_back(std::move(page));
        done += n;
    }
    return std::make_shared<Image>(std::move(data));
}

bool Finite(double v) { return std::isfinite(v) && std::fabs(v) < kMaxOverlapPosition; }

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
bool CollidePlain(const ImageData& d1, const ImageCell& c1, double left1, double top1,
                  const ImageData& d2, const ImageCell& c2, double left2, double top2) {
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
            if (MaskBits(row1, d1.mask_words, x - ox1, n) & MaskBits(row2, d2.mask_words, x - ox2, n))
                return true;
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

bool Collide(const Image* image1, const ImagePlacement& p1, const Image* image2,
             const ImagePlacement& p2) {
    if (!image1 || !image2) return false;
    const ImageData& d1 = image1->Data();
    const ImageData& d2 = image2->Data();
    if (p1.frame < 0 || p1.frame >= int(d1.cells.size())) return false;
    if (p2.frame < 0 || p2.frame >= int(d2.cells.size())) return false;
    const ImageCell& c1 = d1.cells[size_t(p1.frame)];
    const ImageCell& c2 = d2.cells[size_t(p2.frame)];
    if (c1.x0 >= c1.x1 || c2.x0 >= c2.x1) return false;
    for (float v : {p1.x, p1.y, p2.x, p2.y, p1.scale_x, p1.scale_y, p2.scale_x, p2.scale_y,
                    p1.rotation, p2.rotation}) {
        if (!Finite(v)) return false;
    }
    if (p1.scale_x == 0 || p1.scale_y == 0 || p2.scale_x == 0 || p2.scale_y == 0) return false;

    const bool plain = p1.scale_x == 1 && p1.scale_y == 1 && p1.rotation == 0 &&
                       p2.scale_x == 1 && p2.scale_y == 1 && p2.rotation == 0;
    if (plain) {
        return CollidePlain(d1, c1, double(p1.x) - image1->HandleX(), double(p1.y) - image1->HandleY(),
                            d2, c2, double(p2.x) - image2->HandleX(), double(p2.y) - image2->HandleY());
    }
    auto place = [](const Image* image, const ImageData& d, const ImageCell& c, const ImagePlacement& p) {
        const double radians = double(p.rotation) * std::numbers::pi / 180.0;
        return Placed{&d, &c, p.x, p.y, image->HandleX(), image->HandleY(), p.scale_x, p.scale_y,
                      std::cos(radians), std::sin(radians)};
    };
    return CollideTransformed(place(image1, d1, c1, p1), place(image2, d2, c2, p2));
}

}  // namespace

// ---- Image -----------------------------------------------------------------------------------

Image::Image(std::unique_ptr<ImageData> data) : data_(std::move(data)) {}
Image::~Image() = default;

int Image::Width() const { return data_->cell_w; }
int Image::Height() const { return data_->cell_h; }
int Image::Frames() const { return int(data_->cells.size()); }
int Image::Flags() const { return data_->flags; }

void Image::SetHandle(float x, float y) {
    handle_x_ = std::isfinite(x) ? x : 0;
    handle_y_ = std::isfinite(y) ? y : 0;
}

uint32_t Image::Pixel(int frame, int x, int y) const {
    if (frame < 0 || frame >= Frames() || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    const ImageCell& cell = data_->cells[size_t(frame)];
    const ImagePage& page = data_->pages[size_t(cell.page)];
    return page.argb[size_t(cell.y + y) * size_t(page.w) + size_t(cell.x + x)];
}

bool Image::Opaque(int frame, int x, int y) const {
    if (frame < 0 || frame >= Frames() || x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
    return MaskBit(*data_, data_->cells[size_t(frame)], x, y);
}

ImageData::~ImageData() {
    const GraphicsContext& g = Graphics();
    if (!g.renderer || texture_generation != g.generation) return;
    for (SDL_Texture* t : textures) {
        if (t) SDL_DestroyTexture(t);
    }
}

// ---- Loading ---------------------------------------------------------------------------------

std::shared_ptr<Image> LoadImage(const std::string& path, int flags, std::string* error) {
    std::string why;
    const std::shared_ptr<Pixmap> pixmap = LoadPixmapPNG(path, &why);
    if (!pixmap) {
        if (error) *error = "cannot load image \"" + path + "\": " + why;
        return nullptr;
    }
    return BuildImage(*pixmap, pixmap->Width(), pixmap->Height(), 0, 1, flags, error);
}

std::shared_ptr<Image> LoadImage(const Pixmap& pixmap, int flags) {
    return BuildImage(pixmap, pixmap.Width(), pixmap.Height(), 0, 1, flags, nullptr);
}

std::shared_ptr<Image> LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first,
                                     int count, int flags, std::string* error) {
    std::string why;
    const std::shared_ptr<Pixmap> pixmap = LoadPixmapPNG(path, &why);
    if (!pixmap) {
        if (error) *error = "cannot load image \"" + path + "\": " + why;
        return nullptr;
    }
    std::shared_ptr<Image> image = BuildImage(*pixmap, cell_w, cell_h, first, count, flags, &why);
    if (!image && error) *error = "cannot cut animation strip \"" + path + "\": " + why;
    return image;
}

std::shared_ptr<Image> LoadAnimImage(const Pixmap& pixmap, int cell_w, int cell_h, int first,
                                     int count, int flags, std::string* error) {
    return BuildImage(pixmap, cell_w, cell_h, first, count, flags, error);
}

void SetImageHandle(const std::shared_ptr<Image>& image, float x, float y) {
    if (image) image->SetHandle(x, y);
}

void MidHandleImage(const std::shared_ptr<Image>& image) {
    if (image) image->SetHandle(image->Width() / 2.0f, image->Height() / 2.0f);
}

int ImageWidth(const std::shared_ptr<Image>& image) { return image ? image->Width() : 0; }
int ImageHeight(const std::shared_ptr<Image>& image) { return image ? image->Height() : 0; }

// ---- Textures --------------------------------------------------------------------------------

SDL_Texture* CellTexture(ImageData& data, int frame, TextureVariant variant, SDL_Rect& src,
                         int8_t*& scale_mode) {
    const GraphicsContext& g = Graphics();
    if (!g.renderer) return nullptr;
    const size_t slots = data.pages.size() * kTextureVariants;
    if (data.texture_generation != g.generation) {
        // Textures of an earlier renderer went with it.
        data.textures.assign(slots, nullptr);
        data.scale_modes.assign(slots, -1);
        data.texture_failed.assign(slots, false);
        data.texture_generation = g.generation;
    }
    const ImageCell& cell = data.cells[size_t(frame)];
    src = SDL_Rect{cell.x, cell.y, data.cell_w, data.cell_h};
    const size_t slot = size_t(variant) * data.pages.size() + size_t(cell.page);
    scale_mode = &data.scale_modes[slot];
    if (SDL_Texture* t = data.textures[slot]) return t;
    if (data.texture_failed[slot]) return nullptr;

    const ImagePage& page = data.pages[size_t(cell.page)];
    SDL_Texture* t = nullptr;
    const bool fits = (!g.max_texture_w || page.w <= g.max_texture_w) &&
                      (!g.max_texture_h || page.h <= g.max_texture_h);
    if (fits) {
        t = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              page.w, page.h);
    }
    if (t) {
        const uint32_t* pixels = page.argb.data();
        std::vector<uint32_t> converted;
        if (variant != TextureVariant::Normal) {
            converted.resize(page.argb.size());
            for (size_t i = 0; i < converted.size(); ++i) {
                const uint32_t p = page.argb[i];
                const uint32_t a = p >> 24;
                if (variant == TextureVariant::Mask) {
                    converted[i] = (p & 0xFFFFFF) | (a >= kOpaqueAlpha ? 0xFF000000u : 0);
                } else {
                    // Premultiplied: SDL's multiply mode then leaves the frame alone where the
                    // picture is transparent and multiplies only in part where it is partly so.
                    auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
                    converted[i] = (a << 24) | (pm((p >> 16) & 255) << 16) |
                                   (pm((p >> 8) & 255) << 8) | pm(p & 255);
                }
            }
            pixels = converted.data();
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
    return t;
}

void SetTextureScale(SDL_Texture* texture, int8_t& current, bool linear) {
    const int8_t want = linear ? 1 : 0;
    if (current == want) return;
    if (current != -1) SDL_RenderFlush(Graphics().renderer);
    SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    current = want;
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
