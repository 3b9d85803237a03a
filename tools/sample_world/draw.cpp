/*
 * Implements the helpers declared in draw.h: colour packing and mixing, hashed noise, paints,
 * diamond and polygon fills, alpha-keeping blends, text walking and embedded font loading. Colours
 * travel as unclamped Rgb through Mix and Scale and are clamped only by Argb when a pixel is
 * written. The shape fills write opaque pixels, while Blend and the helpers built on it leave
 * fully transparent pixels alone. Print and Blend_Text share For_Each_Text_Pixel and differ only
 * in how each covered pixel is laid down.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/embedded_fonts.h"
#include "sample_world.h"

namespace sample {

namespace {

int Clamp255(int v) {
    return std::clamp(v, 0, 255);
}

}  // namespace

uint32_t Argb(Rgb c, int alpha) {
    return (uint32_t(Clamp255(alpha)) << 24) | (uint32_t(Clamp255(c.r)) << 16) | (uint32_t(Clamp255(c.g)) << 8) |
           uint32_t(Clamp255(c.b));
}

Rgb Scale(Rgb c, double factor) {
    return {Clamp255(int(std::lround(c.r * factor))), Clamp255(int(std::lround(c.g * factor))),
            Clamp255(int(std::lround(c.b * factor)))};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
            int(std::lround(a.b + (b.b - a.b) * t))};
}

// The seed, x and y are each multiplied by an odd constant and combined, then rounds of xor-shift
// and multiply spread every input bit across the hash.
double Noise(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Keeping the top 24 bits makes the value exact in a double; the largest is (2^24 - 1) / 2^24,
    // so the result stays below 1.
    return (h >> 8) / double(1u << 24);
}

Paint LinearGradient(Point a, Rgb from, Point b, Rgb to) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    return [=](double x, double y) {
        // The point is projected onto a→b: with a (0,0) and b (10,0), the point (5,3) gives t 0.5,
        // and Mix clamps points beyond either end. When a and b coincide, the whole paint is
        // `from`.
        const double t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0;
        return Mix(from, to, t);
    };
}

Paint Solid(Rgb c) {
    return [c](double, double) { return c; };
}

Box CellBox(int index, int per_row, int w, int h) {
    // Cell 5 with 4 per row of 64 x 32 lies in column 1 and row 1, so its box starts at (64, 32).
    return {index % per_row * w, index / per_row * h, w, h};
}

bool InDiamond(const Box& box, double x, double y) {
    const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    // The test is strict, so a point exactly on the diamond's edge counts as outside.
    return std::abs(x - cx) / (box.w / 2.0) + std::abs(y - cy) / (box.h / 2.0) < 1.0;
}

std::vector<Point> DiamondCorners(const Box& box) {
    const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    return {{cx, double(box.y)}, {double(box.x + box.w), cy}, {cx, double(box.y + box.h)}, {double(box.x), cy}};
}

void FillPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, const Paint& paint, const Box& clip) {
    ForPolygonPixels(pm, pts, clip, [&](int x, int y) { pm.WritePixel(x, y, Argb(paint(x + 0.5, y + 0.5))); });
}

void FillDiamond(plat::Pixmap& pm, const Box& box, const Paint& paint) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            if (InDiamond(box, x + 0.5, y + 0.5)) pm.WritePixel(x, y, Argb(paint(x + 0.5, y + 0.5)));
}

void FillShadedPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, Rgb base, double contrast, const Box& clip) {
    if (pts.empty()) return;
    Point lo = pts[0], hi = pts[0];
    for (const Point& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The gradient runs along the bounding box's diagonal: with contrast 0.2, a red of 100 becomes
    // 120 at the upper-left corner and 80 at the lower right.
    FillPolygon(pm, pts, LinearGradient(lo, Scale(base, 1 + contrast), hi, Scale(base, 1 - contrast)), clip);
}

void Blend(plat::Pixmap& pm, int x, int y, Rgb c, double opacity) {
    const uint32_t old = pm.ReadPixel(x, y);
    // A pixel with alpha 0 is treated as lying outside any shape, so it is skipped and the pixel's
    // own alpha is written back unchanged.
    if ((old >> 24) == 0) return;
    const Rgb under{int(old >> 16 & 0xFF), int(old >> 8 & 0xFF), int(old & 0xFF)};
    pm.WritePixel(x, y, Argb(Mix(under, c, opacity), int(old >> 24)));
}

void For_Each_Text_Pixel(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y,
                         const std::function<void(int px, int py, uint8_t coverage)>& ink) {
    int pen = x;
    size_t pos = 0;
    while (pos < text.size()) {
        const plat::Glyph* g = font.GetGlyph(plat::Font::NextCodepoint(text, pos));
        for (int gy = 0; gy < g->height; ++gy)
            for (int gx = 0; gx < g->width; ++gx) {
                // Glyph rows are placed from the font's ascender, so y is the top of the line and
                // the baseline lies one ascender below it.
                const int px = pen + g->left + gx, py = y + font.Ascender() - g->top + gy;
                const uint8_t a = g->coverage[size_t(gy * g->width + gx)];
                if (a > 0 && px >= 0 && py >= 0 && px < pm.Width() && py < pm.Height()) ink(px, py, a);
            }
        pen += g->advance;
    }
}

void BlendEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, double opacity) {
    if (rx <= 0 || ry <= 0) return;
    // The search covers the ellipse's bounding box rounded outward, and only pixel centres inside
    // the scaled unit circle are blended; rx 1.1 at cx 10.0 scans x 8 to 12.
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy < 1.0) Blend(pm, x, y, c, opacity);
        }
}

void BlendLine(plat::Pixmap& pm, Point a, Point b, Rgb c, double opacity) {
    // The step count is the larger axis span rounded up, and at least 1, so neighbouring samples
    // lie at most a pixel apart and both ends are drawn.
    const int steps = std::max(1, int(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        Blend(pm, int(std::floor(a.x + (b.x - a.x) * t)), int(std::floor(a.y + (b.y - a.y) * t)), c, opacity);
    }
}

void FillRect(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb c, int alpha) {
    // The loops are clipped to the picture, so negative origins or rectangles that run past the
    // edge are simply cut.
    for (int y = std::max(0, y0); y < std::min(pm.Height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(pm.Width(), x0 + w); ++x) pm.WritePixel(x, y, Argb(c, alpha));
}

void Print(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y, Rgb c) {
    For_Each_Text_Pixel(pm, font, text, x, y, [&](int px, int py, uint8_t a) {
        // A clear pixel takes the text colour with the coverage as its alpha; any other pixel is
        // blended and keeps its alpha.
        if ((pm.ReadPixel(px, py) >> 24) == 0)
            pm.WritePixel(px, py, Argb(c, a));
        else
            Blend(pm, px, py, c, a / 255.0);
    });
}

void Blend_Text(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y, Rgb c) {
    For_Each_Text_Pixel(pm, font, text, x, y, [&](int px, int py, uint8_t a) { Blend(pm, px, py, c, a / 255.0); });
}

std::shared_ptr<plat::Font> Embedded_Font(const char* name, int size) {
    plat::RegisterEmbeddedFonts();
    auto font = plat::LoadFont(std::string("incbin::resources/") + name, size, true);
    // A font that cannot be loaded becomes a SampleError naming the file.
    if (!font) throw SampleError(std::string("the embedded font ") + name + " cannot be opened");
    return font;
}

}  // namespace sample
