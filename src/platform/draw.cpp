#include "platform/draw.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/font.h"
#include "platform/graphics_sdl.h"
#include "platform/image.h"
#include "platform/window.h"

// How the blend modes map onto SDL's fixed modes (the only ones its software renderer has), so
// that both renderers give the same pixels:
// - ALPHABLEND: SDL_BLENDMODE_BLEND; a fully opaque cell at alpha 1, unscaled and unrotated, is
//   copied without blending (SDL_BLENDMODE_NONE): the same pixels, much faster in software.
// - LIGHTBLEND: SDL_BLENDMODE_ADD (colour times alpha, added).
// - SOLIDBLEND: SDL_BLENDMODE_NONE at full alpha.
// - MASKBLEND: a texture whose alpha is thresholded to 0 or 255, alpha blended.
// - SHADEBLEND: SDL_BLENDMODE_MUL (frame x colour + frame x (1 - alpha)) on a texture with colour
//   premultiplied by alpha, the tint premultiplied by the drawing alpha: frame x (1 - a + a x
//   colour), so transparent pixels leave the frame as it is. SDL_BLENDMODE_MOD would ignore alpha.
// On the headless software frame, unscaled and unrotated pictures in ALPHABLEND, LIGHTBLEND and
// SOLIDBLEND are blended straight into its pixels (BlendIntoSurface), by the same formulas; so
// are smoothed turned pictures in those modes (TurnIntoSurface), whose edges SDL's own software
// smoothing would lose.
// Filled shapes are cut into rows of pixels (filled rectangles) here rather than drawn as
// triangles, so a pixel is filled once and by the same rule on every renderer.

namespace plat {

namespace {

DrawState g_state;
int g_cls_r = 0, g_cls_g = 0, g_cls_b = 0;
bool g_recording = false;
std::vector<DrawCall> g_calls;

// Drawing positions further out than this are off any screen; they are dropped before being
// turned into integers. Pictures drawn larger than kMaxDrawSide pixels a side are dropped too
// (SDL's software renderer would make a picture of that size to rotate it).
constexpr double kMaxDrawPosition = 1e7;
constexpr double kMaxDrawSide = 32768;

uint8_t Clamp255(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}
float Clean(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
uint8_t Alpha8() {
    return uint8_t(std::lround(g_state.alpha * 255.0f));
}
bool Plain() {
    return g_state.scale_x == 1 && g_state.scale_y == 1 && g_state.rotation == 0;
}
bool Usable(double v) {
    return std::isfinite(v) && std::fabs(v) < kMaxDrawPosition;
}

// The time spent drawing pixels, counted while asked (CountPixelWork).
bool g_count_pixel_work = false;
int64_t g_pixel_work_ns = 0;

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the time of its scope as pixel work: the renderer's drawing calls, or the blending
// straight into the software frame.
class PixelWork {
public:
    PixelWork() : start_(g_count_pixel_work ? NowNs() : 0) {}
    ~PixelWork() {
        if (start_) g_pixel_work_ns += NowNs() - start_;
    }
    PixelWork(const PixelWork&) = delete;
    PixelWork& operator=(const PixelWork&) = delete;

private:
    int64_t start_;
};

SDL_Renderer* Target() {
    SDL_Renderer* r = Graphics().renderer;
    if (!r || g_state.scale_x == 0 || g_state.scale_y == 0) return nullptr;
    SDL_Rect clip;
    return ViewportRect(clip) ? r : nullptr;
}

// The drawing transform: frame point = origin + base + R S (local point).
struct Transform {
    double cos = 1, sin = 0;
    Transform() {
        if (g_state.rotation != 0) {
            const double radians = double(g_state.rotation) * std::numbers::pi / 180.0;
            cos = std::cos(radians);
            sin = std::sin(radians);
        }
    }
    void Apply(double bx, double by, double u, double v, double& x, double& y) const {
        const double a = u * g_state.scale_x, b = v * g_state.scale_y;
        x = g_state.origin_x + bx + cos * a - sin * b;
        y = g_state.origin_y + by + sin * a + cos * b;
    }
};

// ---- Shapes ----------------------------------------------------------------------------------

// Sets the renderer's colour and blending for a shape; false when the shape draws nothing.
bool ShapeBrush(SDL_Renderer* r) {
    const uint8_t a = Alpha8();
    uint8_t cr = uint8_t(g_state.red), cg = uint8_t(g_state.green), cb = uint8_t(g_state.blue);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    uint8_t ca = a;
    switch (g_state.blend) {
    case MASKBLEND:
        if (g_state.alpha < 0.5f) return false;
        mode = SDL_BLENDMODE_NONE;
        ca = 255;
        break;
    case SOLIDBLEND:
        mode = SDL_BLENDMODE_NONE;
        ca = 255;
        break;
    case LIGHTBLEND:
        if (!a) return false;
        mode = SDL_BLENDMODE_ADD;
        break;
    case SHADEBLEND: {
        auto pm = [a](uint8_t c) { return uint8_t((c * a + 127) / 255); };
        cr = pm(cr);
        cg = pm(cg);
        cb = pm(cb);
        mode = SDL_BLENDMODE_MUL;
        break;
    }
    default:
        if (!a) return false;
        if (a == 255) mode = SDL_BLENDMODE_NONE;
        break;
    }
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
    return true;
}

// First and end (exclusive) pixel whose centre lies in [a, b).
void PixelSpan(double a, double b, double& first, double& end) {
    first = std::ceil(a - 0.5);
    end = std::ceil(b - 0.5);
}

// Rows of filled pixels, merged into taller rectangles where consecutive rows are alike.
class SpanFiller {
public:
    explicit SpanFiller(const SDL_Rect& clip) : clip_(clip) {}

    // Pixels of row y whose centres lie in [a, b).
    void Add(int y, double a, double b) {
        double first, end;
        PixelSpan(a, b, first, end);
        first = std::max(first, double(clip_.x));
        end = std::min(end, double(clip_.x + clip_.w));
        if (first >= end) return;
        row_.push_back(SDL_Rect{int(first), y, int(end - first), 1});
    }
    void EndRow() {
        // A row the same as the one above extends its rectangles downwards.
        bool same = !open_.empty() && open_.size() == row_.size() &&
                    open_.back().y + open_.back().h == (row_.empty() ? 0 : row_[0].y);
        for (size_t i = 0; same && i < row_.size(); ++i) {
            const SDL_Rect& o = open_[open_.size() - row_.size() + i];
            same = o.x == row_[i].x && o.w == row_[i].w;
        }
        if (same) {
            for (size_t i = 0; i < row_.size(); ++i) ++open_[open_.size() - row_.size() + i].h;
        } else {
            done_.insert(done_.end(), open_.begin(), open_.end());
            open_ = row_;
        }
        row_.clear();
    }
    void Fill(SDL_Renderer* r) {
        done_.insert(done_.end(), open_.begin(), open_.end());
        open_.clear();
        const PixelWork work;
        if (!done_.empty()) SDL_RenderFillRects(r, done_.data(), int(done_.size()));
    }

private:
    SDL_Rect clip_;
    std::vector<SDL_Rect> row_, open_, done_;
};

// A filled polygon in frame coordinates, by the even-odd rule, sampled at pixel centres.
void FillPolygon(SDL_Renderer* r, const std::vector<double>& xs, const std::vector<double>& ys) {
    const size_t n = xs.size();
    if (n < 3) return;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
    }
    SDL_Rect clip;
    if (!ViewportRect(clip) || !ShapeBrush(r)) return;
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    double first, end;
    PixelSpan(*ymin, *ymax, first, end);
    const int y0 = int(std::max(first, double(clip.y)));
    const int y1 = int(std::min(end, double(clip.y + clip.h)));
    SpanFiller filler(clip);
    std::vector<double> cuts;
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        cuts.clear();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = i + 1 == n ? 0 : i + 1;
            if ((ys[i] <= yc) != (ys[j] <= yc))
                cuts.push_back(xs[i] + (yc - ys[i]) * (xs[j] - xs[i]) / (ys[j] - ys[i]));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) filler.Add(y, cuts[k], cuts[k + 1]);
        filler.EndRow();
    }
    filler.Fill(r);
}

// A quadrilateral of local corners (0,0) (w,0) (w,h) (0,h) placed at (x, y).
void FillBox(SDL_Renderer* r, double x, double y, double w, double h) {
    const Transform t;
    std::vector<double> xs(4), ys(4);
    t.Apply(x, y, 0, 0, xs[0], ys[0]);
    t.Apply(x, y, w, 0, xs[1], ys[1]);
    t.Apply(x, y, w, h, xs[2], ys[2]);
    t.Apply(x, y, 0, h, xs[3], ys[3]);
    FillPolygon(r, xs, ys);
}

void DrawRectNow(float x, float y, float w, float h) {
    SDL_Renderer* r = Target();
    if (!r || !std::isfinite(w) || !std::isfinite(h)) return;
    if (g_state.rotation == 0) {
        // Straight: one rectangle.
        const double ax = g_state.origin_x + double(x), ay = g_state.origin_y + double(y);
        const double bx = ax + double(w) * g_state.scale_x, by = ay + double(h) * g_state.scale_y;
        if (!Usable(ax) || !Usable(ay) || !Usable(bx) || !Usable(by)) return;
        SDL_Rect clip;
        if (!ViewportRect(clip)) return;
        double x0, x1, y0, y1;
        PixelSpan(std::min(ax, bx), std::max(ax, bx), x0, x1);
        PixelSpan(std::min(ay, by), std::max(ay, by), y0, y1);
        x0 = std::max(x0, double(clip.x));
        y0 = std::max(y0, double(clip.y));
        x1 = std::min(x1, double(clip.x + clip.w));
        y1 = std::min(y1, double(clip.y + clip.h));
        if (x0 >= x1 || y0 >= y1 || !ShapeBrush(r)) return;
        const SDL_Rect rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
        const PixelWork work;
        SDL_RenderFillRect(r, &rect);
        return;
    }
    FillBox(r, x, y, w, h);
}

void DrawOvalNow(float x, float y, float w, float h) {
    SDL_Renderer* r = Target();
    if (!r || !std::isfinite(w) || !std::isfinite(h)) return;
    const Transform t;
    const double rx = std::fabs(double(w) * g_state.scale_x) / 2;
    const double ry = std::fabs(double(h) * g_state.scale_y) / 2;
    double cx, cy;
    t.Apply(x, y, double(w) / 2, double(h) / 2, cx, cy);
    if (!Usable(cx) || !Usable(cy) || !Usable(rx) || !Usable(ry) || rx == 0 || ry == 0) return;
    if (g_state.rotation == 0) {
        // Straight: each row of pixels holds the ellipse's chord through its centre.
        SDL_Rect clip;
        if (!ViewportRect(clip) || !ShapeBrush(r)) return;
        double first, end;
        PixelSpan(cy - ry, cy + ry, first, end);
        const int y0 = int(std::max(first, double(clip.y)));
        const int y1 = int(std::min(end, double(clip.y + clip.h)));
        SpanFiller filler(clip);
        for (int row = y0; row < y1; ++row) {
            const double dy = (row + 0.5 - cy) / ry;
            if (dy > -1 && dy < 1) {
                const double half = rx * std::sqrt(1 - dy * dy);
                filler.Add(row, cx - half, cx + half);
            }
            filler.EndRow();
        }
        filler.Fill(r);
        return;
    }
    // Turned: a polygon fine enough that its sides stay within a fraction of a pixel.
    const int sides = std::clamp(int((rx + ry) * 2), 24, 1440);
    const size_t count = static_cast<size_t>(sides);
    std::vector<double> xs(count), ys(count);
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        t.Apply(x, y, double(w) / 2 * (1 + std::cos(angle)), double(h) / 2 * (1 + std::sin(angle)), xs[size_t(i)],
                ys[size_t(i)]);
    }
    FillPolygon(r, xs, ys);
}

void DrawPolyNow(const std::vector<float>& xy) {
    SDL_Renderer* r = Target();
    if (!r || xy.size() < 6) return;
    const Transform t;
    const size_t n = xy.size() / 2;
    std::vector<double> xs(n), ys(n);
    for (size_t i = 0; i < n; ++i) t.Apply(0, 0, xy[2 * i], xy[2 * i + 1], xs[i], ys[i]);
    FillPolygon(r, xs, ys);
}

// A one-pixel line: one pixel per step along the longer axis (Bresenham).
void ThinLine(SDL_Renderer* r, double ax, double ay, double bx, double by, bool last) {
    SDL_Rect clip;
    if (!ViewportRect(clip)) return;
    // A line reaching far off the frame is first cut to a margin around the viewport.
    const double margin = 4;
    const double left = clip.x - margin, top = clip.y - margin;
    const double right = clip.x + clip.w + margin, bottom = clip.y + clip.h + margin;
    const bool far = std::max({std::fabs(ax - clip.x), std::fabs(bx - clip.x), std::fabs(ay - clip.y),
                               std::fabs(by - clip.y)}) > 65536;
    if (far) {
        // Liang-Barsky.
        double t0 = 0, t1 = 1;
        const double dx = bx - ax, dy = by - ay;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return;
            } else {
                const double k = q[i] / p[i];
                if (p[i] < 0)
                    t0 = std::max(t0, k);
                else
                    t1 = std::min(t1, k);
            }
        }
        if (t0 > t1) return;
        if (t1 < 1) last = true;  // the line's end lies off the frame anyway
        const double nax = ax + t0 * dx, nay = ay + t0 * dy;
        bx = ax + t1 * dx;
        by = ay + t1 * dy;
        ax = nax;
        ay = nay;
    }
    int x = int(std::floor(ax)), y = int(std::floor(ay));
    const int x1 = int(std::floor(bx)), y1 = int(std::floor(by));
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int steps = std::max(dx, -dy) + (last ? 1 : 0);
    if (steps <= 0 || !ShapeBrush(r)) return;
    thread_local std::vector<SDL_Point> points;
    points.clear();
    int err = dx + dy;
    for (; steps > 0; --steps) {
        if (x >= clip.x && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h) points.push_back(SDL_Point{x, y});
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    const PixelWork work;
    if (!points.empty()) SDL_RenderDrawPoints(r, points.data(), int(points.size()));
}

void DrawLineNow(float x1, float y1, float x2, float y2, bool last) {
    SDL_Renderer* r = Target();
    if (!r) return;
    const Transform t;
    double ax, ay, bx, by;
    t.Apply(x1, y1, 0, 0, ax, ay);
    t.Apply(x1, y1, double(x2) - x1, double(y2) - y1, bx, by);
    // Far ends are fine: the line is cut to the frame before it is drawn.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    if (g_state.line_width <= 1.5f) {
        ThinLine(r, ax, ay, bx, by, last);
        return;
    }
    // Wide: a band of the line width centred on the line.
    const double len = std::hypot(bx - ax, by - ay);
    if (len == 0) return;
    const double half = g_state.line_width / 2.0;
    const double nx = -(by - ay) / len * half, ny = (bx - ax) / len * half;
    FillPolygon(r, {ax + nx, bx + nx, bx - nx, ax - nx}, {ay + ny, by + ny, by - ny, ay - ny});
}

void PlotNow(float x, float y) {
    SDL_Renderer* r = Target();
    if (!r) return;
    const double px = std::floor(g_state.origin_x + double(x)), py = std::floor(g_state.origin_y + double(y));
    SDL_Rect clip;
    if (!Usable(px) || !Usable(py) || !ViewportRect(clip)) return;
    const SDL_Point p{int(px), int(py)};
    if (!SDL_PointInRect(&p, &clip) || !ShapeBrush(r)) return;
    const PixelWork work;
    SDL_RenderDrawPoint(r, p.x, p.y);
}

// ---- Pictures --------------------------------------------------------------------------------

// Copies a picture of src's size with its handle (hx, hy) at (px, py) in frame coordinates, with
// the current scale and rotation.
void CopyPlaced(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, double hx, double hy, double px,
                double py) {
    const PixelWork work;
    const double sx = g_state.scale_x, sy = g_state.scale_y;
    if (Plain()) {
        const double left = std::ceil(px - hx - 0.5), top = std::ceil(py - hy - 0.5);
        if (!Usable(left) || !Usable(top)) return;
        const SDL_Rect dst{int(left), int(top), src.w, src.h};
        SDL_RenderCopy(r, texture, &src, &dst);
        return;
    }
    const double w = src.w * std::fabs(sx), h = src.h * std::fabs(sy);
    // The handle's place in the drawn (mirrored, scaled) rectangle, about which SDL turns it.
    const double cx = sx >= 0 ? sx * hx : w + sx * hx;
    const double cy = sy >= 0 ? sy * hy : h + sy * hy;
    if (!Usable(px - cx) || !Usable(py - cy) || !(w <= kMaxDrawSide) || !(h <= kMaxDrawSide)) return;
    const SDL_FRect dst{float(px - cx), float(py - cy), float(w), float(h)};
    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    if (g_state.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(r, texture, &src, &dst);
    } else {
        const SDL_FPoint centre{float(cx), float(cy)};
        SDL_RenderCopyExF(r, texture, &src, &dst, g_state.rotation, &centre, SDL_RendererFlip(flip));
    }
}

// The pixel loops below run for every pixel of nearly every picture drawn on the software
// renderer. A build without optimisation or with the sanitizers (the test build, at -O0 or, in CI,
// at -O1) spends most of a frame in them, so GCC optimises these few functions there at -O2 all the
// same; the sanitizers still check every access they make. Optimised builds without sanitizers and
// other compilers compile them as the rest.
#if defined(__GNUC__) && !defined(__clang__) && (!defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__))
#define PIXEL_LOOP __attribute__((optimize("O2")))
#else
#define PIXEL_LOOP
#endif

// Rounded v / 255 for v in 0 to 65535.
PIXEL_LOOP inline uint32_t Div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// The software frame's pixels for a straight copy: SDL's software renderer modulates colour by
// a slow general routine (several times slower than its plain blend), and nearly every picture
// the game draws is tinted. So unscaled, unrotated pictures in the common modes are blended
// straight into the frame from the image's own pixels, by the same formulas (rounded).
struct BlendParams {
    uint8_t r, g, b, a;  // tint and drawing alpha
};

// Pixels [from, w) of one row, one at a time.
template <SDL_BlendMode kMode, bool kTint>
PIXEL_LOOP void BlendTail(const uint32_t* src, uint32_t* dst, int from, int w, const BlendParams& p) {
    for (int x = from; x < w; ++x) {
        const uint32_t s = src[x];
        uint32_t r = s >> 16 & 255, g = s >> 8 & 255, b = s & 255;
        if constexpr (kTint) {
            r = Div255(r * p.r);
            g = Div255(g * p.g);
            b = Div255(b * p.b);
        }
        if constexpr (kMode == SDL_BLENDMODE_NONE) {
            dst[x] = (s & 0xFF000000) | r << 16 | g << 8 | b;
            continue;
        }
        const uint32_t a = Div255((s >> 24) * p.a);
        if (!a) continue;
        const uint32_t d = dst[x];
        if constexpr (kMode == SDL_BLENDMODE_ADD) {
            const uint32_t dr = std::min<uint32_t>(255, (d >> 16 & 255) + Div255(r * a));
            const uint32_t dg = std::min<uint32_t>(255, (d >> 8 & 255) + Div255(g * a));
            const uint32_t db = std::min<uint32_t>(255, (d & 255) + Div255(b * a));
            dst[x] = (d & 0xFF000000) | dr << 16 | dg << 8 | db;
        } else {
            const uint32_t ia = 255 - a;
            const uint32_t dr = Div255(r * a + (d >> 16 & 255) * ia);
            const uint32_t dg = Div255(g * a + (d >> 8 & 255) * ia);
            const uint32_t db = Div255(b * a + (d & 255) * ia);
            const uint32_t da = a + Div255((d >> 24) * ia);
            dst[x] = da << 24 | dr << 16 | dg << 8 | db;
        }
    }
}

#if defined(__SSE2__)
// The same, four pixels at a time in 16-bit lanes (B, G, R, A of two pixels per register);
// returns how many pixels it did.
PIXEL_LOOP inline __m128i Div255x8(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

template <SDL_BlendMode kMode, bool kTint>
PIXEL_LOOP int BlendWide(const uint32_t* src, uint32_t* dst, int w, const BlendParams& p) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_bytes = _mm_set1_epi32(int(0xFF000000u));
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i tint = _mm_set_epi16(255, p.r, p.g, p.b, 255, p.r, p.g, p.b);
    const __m128i drawing_alpha = _mm_set1_epi16(p.a);
    const __m128i full = _mm_set1_epi16(255);
    const bool plain_alpha = p.a == 255;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        __m128i* out = reinterpret_cast<__m128i*>(dst + x);
        if constexpr (kMode != SDL_BLENDMODE_NONE) {
            const int transparent = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(s, alpha_bytes), zero));
            if ((transparent & 0x8888) == 0x8888) continue;
            if (kMode == SDL_BLENDMODE_BLEND && !kTint && plain_alpha &&
                (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(s, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1))) ==
                 0xFFFF)) {
                _mm_storeu_si128(out, s);  // four opaque pixels
                continue;
            }
        }
        __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
        if constexpr (kTint) {
            lo = Div255x8(_mm_mullo_epi16(lo, tint));
            hi = Div255x8(_mm_mullo_epi16(hi, tint));
        }
        if constexpr (kMode == SDL_BLENDMODE_NONE) {
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
            continue;
        }
        // Each pixel's alpha in all four of its lanes, times the drawing alpha.
        __m128i a_lo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
        __m128i a_hi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
        if (!plain_alpha) {
            a_lo = Div255x8(_mm_mullo_epi16(a_lo, drawing_alpha));
            a_hi = Div255x8(_mm_mullo_epi16(a_hi, drawing_alpha));
        }
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (kMode == SDL_BLENDMODE_ADD) {
            // Colour times alpha added; the frame's alpha stays.
            lo = _mm_andnot_si128(alpha_lanes, Div255x8(_mm_mullo_epi16(lo, a_lo)));
            hi = _mm_andnot_si128(alpha_lanes, Div255x8(_mm_mullo_epi16(hi, a_hi)));
            _mm_storeu_si128(out, _mm_adds_epu8(d, _mm_packus_epi16(lo, hi)));
        } else {
            // With 255 in the alpha lane the same sum gives alpha a + frame alpha x (1 - a).
            lo = _mm_or_si128(_mm_andnot_si128(alpha_lanes, lo), alpha_lanes);
            hi = _mm_or_si128(_mm_andnot_si128(alpha_lanes, hi), alpha_lanes);
            const __m128i d_lo = _mm_unpacklo_epi8(d, zero), d_hi = _mm_unpackhi_epi8(d, zero);
            lo = Div255x8(_mm_add_epi16(_mm_mullo_epi16(lo, a_lo), _mm_mullo_epi16(d_lo, _mm_sub_epi16(full, a_lo))));
            hi = Div255x8(_mm_add_epi16(_mm_mullo_epi16(hi, a_hi), _mm_mullo_epi16(d_hi, _mm_sub_epi16(full, a_hi))));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        }
    }
    return x;
}
#endif

template <SDL_BlendMode kMode, bool kTint>
PIXEL_LOOP void BlendRows(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h,
                          const BlendParams& p) {
    for (int row = 0; row < h; ++row, src += src_pitch, dst += dst_pitch) {
        int done = 0;
#if defined(__SSE2__)
        done = BlendWide<kMode, kTint>(src, dst, w, p);
#endif
        BlendTail<kMode, kTint>(src, dst, done, w, p);
    }
}

// Blends a w x h block of pixels over the frame's by `mode` (BLEND, ADD or NONE).
void BlendBlock(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h, const BlendParams& p,
                SDL_BlendMode mode) {
    const bool tint = p.r != 255 || p.g != 255 || p.b != 255;
    auto run = [&](auto blend_rows) { blend_rows(src, src_pitch, dst, dst_pitch, w, h, p); };
    switch (mode) {
    case SDL_BLENDMODE_ADD:
        tint ? run(BlendRows<SDL_BLENDMODE_ADD, true>) : run(BlendRows<SDL_BLENDMODE_ADD, false>);
        break;
    case SDL_BLENDMODE_NONE:
        tint ? run(BlendRows<SDL_BLENDMODE_NONE, true>) : run(BlendRows<SDL_BLENDMODE_NONE, false>);
        break;
    default: tint ? run(BlendRows<SDL_BLENDMODE_BLEND, true>) : run(BlendRows<SDL_BLENDMODE_BLEND, false>); break;
    }
}

}  // namespace

bool PlainDrawsIntoSurface() {
    const SDL_Surface* surface = Graphics().surface;
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

namespace {

// Draws cell `frame` with its top-left corner at (left, top) straight into the software frame;
// false when this path does not apply (another renderer, or a mode it does not do).
bool BlendIntoSurface(ImageData& data, int frame, double left, double top, uint8_t cr, uint8_t cg, uint8_t cb,
                      uint8_t ca, SDL_BlendMode mode) {
    if (!PlainDrawsIntoSurface()) return false;
    const GraphicsContext& g = Graphics();
    SDL_Surface* surface = g.surface;
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD && mode != SDL_BLENDMODE_NONE) return false;
    SDL_Rect clip;
    if (!ViewportRect(clip)) return true;
    const ImageCell& cell = data.cells[size_t(frame)];
    const double x0 = std::max(left, double(clip.x)), y0 = std::max(top, double(clip.y));
    const double x1 = std::min(left + data.cell_w, double(clip.x + clip.w));
    const double y1 = std::min(top + data.cell_h, double(clip.y + clip.h));
    if (x0 >= x1 || y0 >= y1) return true;
    const PixelWork work;
    SDL_RenderFlush(g.renderer);  // whatever SDL still holds comes first

    const ImagePage& page = data.pages[size_t(cell.page)];
    const int sx = cell.x + int(x0 - left), sy = cell.y + int(y0 - top);
    const uint32_t* src = PagePixels(data, cell.page) + size_t(sy) * size_t(page.w) + size_t(sx);
    const int dst_pitch = surface->pitch / 4;
    uint32_t* dst = static_cast<uint32_t*>(surface->pixels) + size_t(y0) * size_t(dst_pitch) + size_t(x0);
    const int w = int(x1 - x0), h = int(y1 - y0);

    BlendBlock(src, page.w, dst, dst_pitch, w, h, BlendParams{cr, cg, cb, ca}, mode);
    return true;
}

// Channel `shift` of the four texels around a sample, weighted by fx and fy (0 to 256), rounded.
PIXEL_LOOP inline uint32_t Bilinear(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t fx, uint32_t fy,
                                    int shift) {
    const uint32_t top = (a >> shift & 255) * (256 - fx) + (b >> shift & 255) * fx;
    const uint32_t bottom = (c >> shift & 255) * (256 - fx) + (d >> shift & 255) * fx;
    return (top * (256 - fy) + bottom * fy + (1u << 15)) >> 16;
}

// Draws cell `frame` smoothed and turned (and scaled) about its handle (hx, hy), placed at
// (px, py), straight into the software frame; false when this path does not apply. SDL's software
// renderer smooths a turned picture only where all four texels around a pixel lie inside it, so it
// loses the outer half texel all round and a picture one texel wide vanishes. Here every frame
// pixel whose centre the turned picture covers is drawn, its edge texels clamped as the OpenGL
// renderer clamps them, and blended by the same formulas as the straight copies.
PIXEL_LOOP bool TurnIntoSurface(ImageData& data, int frame, double hx, double hy, double px, double py, uint8_t cr,
                                uint8_t cg, uint8_t cb, uint8_t ca, SDL_BlendMode mode) {
    if (!PlainDrawsIntoSurface()) return false;
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD && mode != SDL_BLENDMODE_NONE) return false;
    const double sx = g_state.scale_x, sy = g_state.scale_y;
    const int cw = data.cell_w, ch = data.cell_h;
    if (sx == 0 || sy == 0 || cw <= 0 || ch <= 0) return true;
    if (!(std::fabs(cw * sx) <= kMaxDrawSide) || !(std::fabs(ch * sy) <= kMaxDrawSide)) return true;
    SDL_Rect clip;
    if (!ViewportRect(clip)) return true;
    const double turn = g_state.rotation * std::numbers::pi / 180.0;
    const double cosine = std::cos(turn), sine = std::sin(turn);
    // Texel (u, v) lies at (px, py) + R x ((u - hx) sx, (v - hy) sy), R turning clockwise on the
    // screen; the bounds of the four corners, cut to the viewport.
    double min_x = HUGE_VAL, min_y = HUGE_VAL, max_x = -HUGE_VAL, max_y = -HUGE_VAL;
    for (const double u : {0.0, double(cw)}) {
        for (const double v : {0.0, double(ch)}) {
            const double rx = (u - hx) * sx, ry = (v - hy) * sy;
            const double x = px + rx * cosine - ry * sine, y = py + rx * sine + ry * cosine;
            min_x = std::min(min_x, x);
            max_x = std::max(max_x, x);
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
        }
    }
    if (!Usable(min_x) || !Usable(max_x) || !Usable(min_y) || !Usable(max_y)) return true;
    const int x0 = std::max(clip.x, int(std::floor(min_x))), x1 = std::min(clip.x + clip.w, int(std::ceil(max_x)));
    const int y0 = std::max(clip.y, int(std::floor(min_y))), y1 = std::min(clip.y + clip.h, int(std::ceil(max_y)));
    if (x0 >= x1 || y0 >= y1) return true;
    const PixelWork work;
    SDL_RenderFlush(Graphics().renderer);  // whatever SDL still holds comes first

    const ImageCell& cell = data.cells[size_t(frame)];
    const ImagePage& page = data.pages[size_t(cell.page)];
    const uint32_t* texels = PagePixels(data, cell.page) + size_t(cell.y) * size_t(page.w) + size_t(cell.x);
    SDL_Surface* surface = Graphics().surface;
    const int dst_pitch = surface->pitch / 4;
    const BlendParams p{cr, cg, cb, ca};
    uint32_t* row = Graphics().surface_row;  // the frame's width, and the run lies within it
    const double step_u = cosine / sx, step_v = -sine / sy;
    for (int y = y0; y < y1; ++y) {
        uint32_t* dst = static_cast<uint32_t*>(surface->pixels) + size_t(y) * size_t(dst_pitch);
        // The run of covered pixels on this row (the turned picture is convex).
        int run_from = x1, run_to = x1;
        // The texel under each pixel centre, stepped along the row.
        const double dx = x0 + 0.5 - px, dy = y + 0.5 - py;
        double u = (dx * cosine + dy * sine) / sx + hx, v = (dy * cosine - dx * sine) / sy + hy;
        for (int x = x0; x < x1; ++x, u += step_u, v += step_v) {
            if (!(u >= 0 && u < cw && v >= 0 && v < ch)) {
                if (run_from < x1) break;
                continue;
            }
            if (run_from == x1) run_from = x;
            run_to = x + 1;
            const double fu = u - 0.5, fv = v - 0.5;
            const double iu = std::floor(fu), iv = std::floor(fv);
            const auto fx = uint32_t((fu - iu) * 256 + 0.5), fy = uint32_t((fv - iv) * 256 + 0.5);
            const int u0 = std::clamp(int(iu), 0, cw - 1), u1 = std::clamp(int(iu) + 1, 0, cw - 1);
            const int v0 = std::clamp(int(iv), 0, ch - 1), v1 = std::clamp(int(iv) + 1, 0, ch - 1);
            const uint32_t* r0 = texels + size_t(v0) * size_t(page.w);
            const uint32_t* r1 = texels + size_t(v1) * size_t(page.w);
            const uint32_t a = r0[u0], b = r0[u1], c = r1[u0], d = r1[u1];
            row[size_t(x - x0)] = Bilinear(a, b, c, d, fx, fy, 24) << 24 | Bilinear(a, b, c, d, fx, fy, 16) << 16 |
                                  Bilinear(a, b, c, d, fx, fy, 8) << 8 | Bilinear(a, b, c, d, fx, fy, 0);
        }
        if (run_from < run_to)
            BlendBlock(row + (run_from - x0), 0, dst + run_from, dst_pitch, run_to - run_from, 1, p, mode);
    }
    return true;
}

void DrawImageNow(Image* image, float x, float y, int frame) {
    SDL_Renderer* r = Target();
    if (!r || !image) return;
    ImageData& data = image->Data();
    if (frame < 0 || frame >= int(data.cells.size())) return;
    const uint8_t a = Alpha8();
    const bool plain = Plain();
    TextureVariant variant = TextureVariant::Normal;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    uint8_t cr = uint8_t(g_state.red), cg = uint8_t(g_state.green), cb = uint8_t(g_state.blue);
    uint8_t ca = a;
    switch (g_state.blend) {
    case MASKBLEND:
        if (g_state.alpha < 0.5f) return;
        variant = TextureVariant::Mask;
        ca = 255;
        break;
    case SOLIDBLEND:
        mode = SDL_BLENDMODE_NONE;
        ca = 255;
        break;
    case LIGHTBLEND:
        if (!a) return;
        mode = SDL_BLENDMODE_ADD;
        break;
    case SHADEBLEND: {
        variant = TextureVariant::Shade;
        mode = SDL_BLENDMODE_MUL;
        auto pm = [a](uint8_t c) { return uint8_t((c * a + 127) / 255); };
        cr = pm(cr);
        cg = pm(cg);
        cb = pm(cb);
        break;
    }
    default:
        if (!a) return;
        if (a == 255 && plain && data.cells[size_t(frame)].all_opaque) mode = SDL_BLENDMODE_NONE;
        break;
    }
    const double px = g_state.origin_x + double(x), py = g_state.origin_y + double(y);
    if (plain && variant == TextureVariant::Normal) {
        const double left = std::ceil(px - image->HandleX() - 0.5);
        const double top = std::ceil(py - image->HandleY() - 0.5);
        if (!Usable(left) || !Usable(top)) return;
        if (BlendIntoSurface(data, frame, left, top, cr, cg, cb, ca, mode)) return;
    }
    const bool linear = !plain && (data.flags & FILTEREDIMAGE) && variant != TextureVariant::Mask;
    if (linear && g_state.rotation != 0 && variant == TextureVariant::Normal &&
        TurnIntoSurface(data, frame, image->HandleX(), image->HandleY(), px, py, cr, cg, cb, ca, mode))
        return;
    SDL_Rect src;
    SDL_Texture* texture =
        CellTexture(data, frame, variant, linear ? TextureFilter::Linear : TextureFilter::Nearest, src);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(texture, ca);
    CopyPlaced(r, texture, src, image->HandleX(), image->HandleY(), px, py);
}

// ---- Text ------------------------------------------------------------------------------------

// Glyphs of every font in shared textures (white, coverage as alpha), packed in shelves, so a
// text is a run of copies from one texture. The textures are sampled by one filter: smoothed
// text scaled or turned takes its glyphs from an atlas of its own.
class GlyphAtlas {
public:
    explicit GlyphAtlas(TextureFilter filter) : filter_(filter) {}

    struct Slot {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };

    // The glyph's place, uploaded when new; nullptr texture when it cannot be made.
    Slot Find(const Glyph& glyph) {
        const GraphicsContext& g = Graphics();
        if (generation_ != g.generation) {
            // The textures went with the renderer that made them.
            pages_.clear();
            slots_.clear();
            generation_ = g.generation;
        }
        const auto found = slots_.find(glyph.id);
        if (found != slots_.end()) return Resolve(found->second);
        Stored stored;
        if (Place(glyph, stored)) slots_.emplace(glyph.id, stored);
        return Resolve(stored);
    }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int side_w = 0, side_h = 0;
        int shelf_x = 0, shelf_y = 0, shelf_h = 0;
    };
    struct Stored {
        int page = -1;
        SDL_Rect rect{};
    };

    Slot Resolve(const Stored& s) {
        if (s.page < 0) return {};
        Page& page = pages_[size_t(s.page)];
        return Slot{page.texture, s.rect};
    }

    bool NewPage(int w, int h) {
        SDL_Texture* t = MakeTexture(w, h, filter_);
        if (!t) {
            std::fprintf(stderr, "drawing: cannot make a glyph texture: %s\n", SDL_GetError());
            return false;
        }
        std::vector<uint32_t> clear(size_t(w) * size_t(h), 0x00FFFFFF);
        SDL_UpdateTexture(t, nullptr, clear.data(), w * 4);
        Page page;
        page.texture = t;
        page.side_w = w;
        page.side_h = h;
        pages_.push_back(page);
        return true;
    }

    bool Place(const Glyph& glyph, Stored& out) {
        // A transparent pixel around each glyph keeps smoothed scaling from reaching its
        // neighbours.
        const int w = glyph.width + 2, h = glyph.height + 2;
        const GraphicsContext& g = Graphics();
        int side = kPageSide;
        if (g.max_texture_w) side = std::min(side, g.max_texture_w);
        if (g.max_texture_h) side = std::min(side, g.max_texture_h);
        Page* page = pages_.empty() ? nullptr : &pages_.back();
        if (w > side || h > side) {
            // Larger than a page: a page of its own.
            if (!NewPage(w, h)) return false;
            page = &pages_.back();
            page->shelf_x = page->side_w;
            page->shelf_y = page->side_h;
            Upload(glyph, *page, 0, 0, out);
            return true;
        }
        if (page && page->shelf_x + w > page->side_w) {
            page->shelf_y += page->shelf_h;
            page->shelf_x = 0;
            page->shelf_h = 0;
        }
        if (!page || page->side_w != side || page->shelf_y + h > page->side_h) {
            if (!NewPage(side, side)) return false;
            page = &pages_.back();
        }
        Upload(glyph, *page, page->shelf_x, page->shelf_y, out);
        page->shelf_x += w;
        page->shelf_h = std::max(page->shelf_h, h);
        return true;
    }

    void Upload(const Glyph& glyph, Page& page, int x, int y, Stored& out) {
        const int w = glyph.width + 2, h = glyph.height + 2;
        std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0x00FFFFFF);
        for (int row = 0; row < glyph.height; ++row) {
            for (int col = 0; col < glyph.width; ++col) {
                const uint32_t c = glyph.coverage[size_t(row) * size_t(glyph.width) + size_t(col)];
                pixels[size_t(row + 1) * size_t(w) + size_t(col + 1)] = (c << 24) | 0xFFFFFF;
            }
        }
        const SDL_Rect rect{x, y, w, h};
        SDL_UpdateTexture(page.texture, &rect, pixels.data(), w * 4);
        out.page = int(&page - pages_.data());
        out.rect = SDL_Rect{x + 1, y + 1, glyph.width, glyph.height};
    }

    static constexpr int kPageSide = 1024;
    TextureFilter filter_;
    uint64_t generation_ = 0;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Stored> slots_;
};

// A glyph with pixels to draw (a space has none).
bool Drawable(const Glyph& glyph) {
    return glyph.width > 0 && glyph.height > 0 && glyph.coverage.size() >= size_t(glyph.width) * size_t(glyph.height);
}

GlyphAtlas& Atlas(TextureFilter filter) {
    // Never destroyed: their textures die with SDL.
    static GlyphAtlas* nearest = new GlyphAtlas(TextureFilter::Nearest);
    static GlyphAtlas* linear = new GlyphAtlas(TextureFilter::Linear);
    return filter == TextureFilter::Linear ? *linear : *nearest;
}

// How text is blended in the current state: SDL's mode and the alpha its glyphs are copied with;
// false when it draws nothing.
bool TextBlend(SDL_BlendMode& mode, uint8_t& ca) {
    mode = SDL_BLENDMODE_BLEND;
    ca = Alpha8();
    switch (g_state.blend) {
    case MASKBLEND:
        if (g_state.alpha < 0.5f) return false;
        ca = 255;
        break;
    case SOLIDBLEND: ca = 255; break;
    case LIGHTBLEND: mode = SDL_BLENDMODE_ADD; break;
    default: break;
    }
    return ca != 0;
}

void DrawTextNow(const std::string& text, float x, float y) {
    SDL_Renderer* r = Target();
    Font* font = g_state.font.get();
    if (!r || !font) return;
    SDL_BlendMode mode;
    uint8_t ca;
    if (!TextBlend(mode, ca)) return;
    GlyphAtlas& atlas = Atlas(!Plain() && font->Smooth() ? TextureFilter::Linear : TextureFilter::Nearest);
    const double px = g_state.origin_x + double(x), py = g_state.origin_y + double(y);
    const int baseline = font->Ascender();
    int pen = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const Glyph* glyph = font->GetGlyph(Font::NextCodepoint(text, pos));
        if (Drawable(*glyph)) {
            const GlyphAtlas::Slot slot = atlas.Find(*glyph);
            if (slot.texture) {
                SDL_SetTextureBlendMode(slot.texture, mode);
                SDL_SetTextureColorMod(slot.texture, uint8_t(g_state.red), uint8_t(g_state.green),
                                       uint8_t(g_state.blue));
                SDL_SetTextureAlphaMod(slot.texture, ca);
                // The glyph's top-left corner lies at (pen + left, baseline - top) from the text's
                // top-left corner: a handle at minus that places it there, scaled and rotated
                // with the whole text.
                CopyPlaced(r, slot.texture, slot.rect, -double(pen + glyph->left), -double(baseline - glyph->top), px,
                           py);
            }
        }
        pen += glyph->advance;
    }
}

// Lines of text drawn alike frame after frame (the message log's), each made once into a texture
// of its own and then drawn by one copy. A line's texels are its glyphs' as the glyph atlas holds
// them (white, coverage as alpha, transparent around), each glyph at its place, so that one plain
// copy blends every pixel exactly as the glyphs' copies one by one do. Where two glyphs both cover
// a pixel (which copies one by one blend twice) the line is drawn glyph by glyph.
class KeptLines {
public:
    struct Line {
        SDL_Texture* texture = nullptr;  // none: nothing to draw, or drawn glyph by glyph
        bool by_glyphs = false;
        SDL_Rect rect{};  // the texture's place from the text's top-left corner
        std::weak_ptr<Font> font;
        uint64_t used = 0;
    };

    // The line of `text` in `font`, made when new; nullptr without a renderer.
    const Line* Find(const std::shared_ptr<Font>& font, const std::string& text) {
        const GraphicsContext& g = Graphics();
        if (!g.renderer) return nullptr;
        if (generation_ != g.generation) {
            // The textures went with the renderer that made them.
            lines_.clear();
            generation_ = g.generation;
        }
        auto found = lines_.find(text);
        if (found != lines_.end() && found->second.font.lock() != font) {
            Forget(found);
            found = lines_.end();
        }
        if (found == lines_.end()) {
            if (lines_.size() >= kMaxLines)
                Forget(std::min_element(lines_.begin(), lines_.end(),
                                        [](const auto& a, const auto& b) { return a.second.used < b.second.used; }));
            found = lines_.emplace(text, Make(*font, text)).first;
            found->second.font = font;
        }
        found->second.used = ++clock_;
        return &found->second;
    }

private:
    // The log shows nine lines and scrolls back through sixty.
    static constexpr size_t kMaxLines = 96;

    void Forget(std::unordered_map<std::string, Line>::iterator it) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        lines_.erase(it);
    }

    static Line Make(Font& font, const std::string& text) {
        struct Placed {
            const Glyph* glyph;
            int x, y;
        };
        std::vector<Placed> glyphs;
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        const int baseline = font.Ascender();
        int pen = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            const Glyph* glyph = font.GetGlyph(Font::NextCodepoint(text, pos));
            if (Drawable(*glyph)) {
                const Placed p{glyph, pen + glyph->left, baseline - glyph->top};
                glyphs.push_back(p);
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x + glyph->width);
                y1 = std::max(y1, p.y + glyph->height);
            }
            pen += glyph->advance;
        }
        Line line;
        if (glyphs.empty()) return line;
        line.by_glyphs = true;
        line.rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        const GraphicsContext& g = Graphics();
        if ((g.max_texture_w && line.rect.w > g.max_texture_w) || (g.max_texture_h && line.rect.h > g.max_texture_h))
            return line;
        std::vector<uint32_t> pixels(size_t(line.rect.w) * size_t(line.rect.h), 0x00FFFFFF);
        for (const Placed& p : glyphs) {
            for (int row = 0; row < p.glyph->height; ++row) {
                uint32_t* out = &pixels[size_t(p.y - y0 + row) * size_t(line.rect.w) + size_t(p.x - x0)];
                const uint8_t* in = &p.glyph->coverage[size_t(row) * size_t(p.glyph->width)];
                for (int col = 0; col < p.glyph->width; ++col) {
                    if (!in[col]) continue;
                    if (out[col] >> 24) return line;  // covered twice
                    out[col] = (uint32_t{in[col]} << 24) | 0xFFFFFF;
                }
            }
        }
        SDL_Texture* t = MakeTexture(line.rect.w, line.rect.h, TextureFilter::Nearest);
        if (!t) return line;
        if (SDL_UpdateTexture(t, nullptr, pixels.data(), line.rect.w * 4) != 0) {
            SDL_DestroyTexture(t);
            return line;
        }
        line.texture = t;
        line.by_glyphs = false;
        return line;
    }

    uint64_t generation_ = 0;
    uint64_t clock_ = 0;
    std::unordered_map<std::string, Line> lines_;
};

KeptLines& TheKeptLines() {
    // Never destroyed: its textures die with SDL.
    static KeptLines* lines = new KeptLines;
    return *lines;
}

void DrawKeptTextNow(const std::string& text, float x, float y) {
    SDL_Renderer* r = Target();
    if (!r || !g_state.font) return;
    // Scaled or turned text is smoothed or placed glyph by glyph: the line's texture is for plain
    // copies only.
    if (!Plain()) return DrawTextNow(text, x, y);
    SDL_BlendMode mode;
    uint8_t ca;
    if (!TextBlend(mode, ca)) return;
    const KeptLines::Line* line = TheKeptLines().Find(g_state.font, text);
    if (!line || line->by_glyphs) return DrawTextNow(text, x, y);
    if (!line->texture) return;
    SDL_SetTextureBlendMode(line->texture, mode);
    SDL_SetTextureColorMod(line->texture, uint8_t(g_state.red), uint8_t(g_state.green), uint8_t(g_state.blue));
    SDL_SetTextureAlphaMod(line->texture, ca);
    const SDL_Rect src{0, 0, line->rect.w, line->rect.h};
    CopyPlaced(r, line->texture, src, -double(line->rect.x), -double(line->rect.y), g_state.origin_x + double(x),
               g_state.origin_y + double(y));
}

// ---- Clearing --------------------------------------------------------------------------------

void ClsNow() {
    const GraphicsContext& g = Graphics();
    SDL_Rect clip;
    if (!g.renderer || !ViewportRect(clip)) return;
    SDL_SetRenderDrawColor(g.renderer, uint8_t(g_cls_r), uint8_t(g_cls_g), uint8_t(g_cls_b), 255);
    const PixelWork work;
    if (clip.x == 0 && clip.y == 0 && clip.w == g.width && clip.h == g.height) {
        SDL_RenderClear(g.renderer);
    } else {
        SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(g.renderer, &clip);
    }
}

// ---- Recording -------------------------------------------------------------------------------

DrawCall& Record(DrawCall::Kind kind) {
    DrawCall& call = g_calls.emplace_back();
    call.kind = kind;
    call.state = g_state;
    call.cls_red = g_cls_r;
    call.cls_green = g_cls_g;
    call.cls_blue = g_cls_b;
    return call;
}

void Perform(const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Kind::Image: DrawImageNow(call.image.get(), call.x, call.y, call.frame); break;
    case DrawCall::Kind::Rect: DrawRectNow(call.x, call.y, call.w, call.h); break;
    case DrawCall::Kind::Line: DrawLineNow(call.x, call.y, call.w, call.h, call.last_pixel); break;
    case DrawCall::Kind::Plot: PlotNow(call.x, call.y); break;
    case DrawCall::Kind::Oval: DrawOvalNow(call.x, call.y, call.w, call.h); break;
    case DrawCall::Kind::Poly: DrawPolyNow(call.points); break;
    case DrawCall::Kind::Text:
        call.kept_text ? DrawKeptTextNow(call.text, call.x, call.y) : DrawTextNow(call.text, call.x, call.y);
        break;
    case DrawCall::Kind::Cls: ClsNow(); break;
    }
}

}  // namespace

// ---- State -----------------------------------------------------------------------------------

void ApplyViewport() {
    SDL_Renderer* r = Graphics().renderer;
    if (!r) return;
    SDL_Rect clip;
    const GraphicsContext& g = Graphics();
    if (!ViewportRect(clip)) {
        clip = SDL_Rect{0, 0, 0, 0};
        SDL_RenderSetClipRect(r, &clip);
    } else if (clip.x == 0 && clip.y == 0 && clip.w == g.width && clip.h == g.height) {
        SDL_RenderSetClipRect(r, nullptr);
    } else {
        SDL_RenderSetClipRect(r, &clip);
    }
}

bool ViewportRect(SDL_Rect& rect) {
    const GraphicsContext& g = Graphics();
    const SDL_Rect frame{0, 0, g.width, g.height};
    if (g_state.full_viewport) {
        rect = frame;
        return g.width > 0 && g.height > 0;
    }
    const SDL_Rect view{g_state.viewport_x, g_state.viewport_y, g_state.viewport_w, g_state.viewport_h};
    return SDL_IntersectRect(&view, &frame, &rect) == SDL_TRUE;
}

DrawState GetDrawState() {
    return g_state;
}

void SetDrawState(const DrawState& state) {
    SetColor(state.red, state.green, state.blue);
    SetAlpha(state.alpha);
    SetBlend(state.blend);
    SetScale(state.scale_x, state.scale_y);
    SetRotation(state.rotation);
    SetOrigin(state.origin_x, state.origin_y);
    if (state.full_viewport) {
        g_state.full_viewport = true;
        ApplyViewport();
    } else {
        SetViewport(state.viewport_x, state.viewport_y, state.viewport_w, state.viewport_h);
    }
    SetLineWidth(state.line_width);
    SetImageFont(state.font);
}

void ResetDrawState() {
    SetDrawState(DrawState{});
    SetClsColor(0, 0, 0);
}

void SetColor(int r, int g, int b) {
    g_state.red = Clamp255(r);
    g_state.green = Clamp255(g);
    g_state.blue = Clamp255(b);
}

void GetColor(int& r, int& g, int& b) {
    r = g_state.red;
    g = g_state.green;
    b = g_state.blue;
}

void SetAlpha(float alpha) {
    g_state.alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0.0f;
}
float GetAlpha() {
    return g_state.alpha;
}

void SetBlend(int mode) {
    if (mode >= MASKBLEND && mode <= SHADEBLEND) g_state.blend = mode;
}
int GetBlend() {
    return g_state.blend;
}

void SetScale(float x, float y) {
    g_state.scale_x = Clean(x);
    g_state.scale_y = Clean(y);
}

void GetScale(float& x, float& y) {
    x = g_state.scale_x;
    y = g_state.scale_y;
}

void SetRotation(float degrees) {
    g_state.rotation = Clean(degrees);
}
float GetRotation() {
    return g_state.rotation;
}

void SetOrigin(float x, float y) {
    g_state.origin_x = Clean(x);
    g_state.origin_y = Clean(y);
}

void GetOrigin(float& x, float& y) {
    x = g_state.origin_x;
    y = g_state.origin_y;
}

void SetViewport(int x, int y, int w, int h) {
    g_state.full_viewport = false;
    g_state.viewport_x = x;
    g_state.viewport_y = y;
    g_state.viewport_w = std::max(w, 0);
    g_state.viewport_h = std::max(h, 0);
    ApplyViewport();
}

void GetViewport(int& x, int& y, int& w, int& h) {
    if (g_state.full_viewport) {
        x = y = 0;
        w = Graphics().width;
        h = Graphics().height;
        return;
    }
    x = g_state.viewport_x;
    y = g_state.viewport_y;
    w = g_state.viewport_w;
    h = g_state.viewport_h;
}

void SetLineWidth(float width) {
    g_state.line_width = width > 0 ? std::min(width, 1e4f) : 0.0f;
}
float GetLineWidth() {
    return g_state.line_width;
}

void SetImageFont(std::shared_ptr<Font> font) {
    g_state.font = std::move(font);
}
std::shared_ptr<Font> GetImageFont() {
    return g_state.font;
}

void SetClsColor(int r, int g, int b) {
    g_cls_r = Clamp255(r);
    g_cls_g = Clamp255(g);
    g_cls_b = Clamp255(b);
}

void GetClsColor(int& r, int& g, int& b) {
    r = g_cls_r;
    g = g_cls_g;
    b = g_cls_b;
}

// ---- Drawing ---------------------------------------------------------------------------------

void Cls() {
    if (g_recording) Record(DrawCall::Kind::Cls);
    ClsNow();
}

void DrawImage(const std::shared_ptr<Image>& image, float x, float y, int frame) {
    if (g_recording) {
        DrawCall& call = Record(DrawCall::Kind::Image);
        call.image = image;
        call.x = x;
        call.y = y;
        call.frame = frame;
    }
    DrawImageNow(image.get(), x, y, frame);
}

void DrawRect(float x, float y, float w, float h) {
    if (g_recording) {
        DrawCall& call = Record(DrawCall::Kind::Rect);
        call.x = x;
        call.y = y;
        call.w = w;
        call.h = h;
    }
    DrawRectNow(x, y, w, h);
}

void DrawLine(float x1, float y1, float x2, float y2, bool draw_last_pixel) {
    if (g_recording) {
        DrawCall& call = Record(DrawCall::Kind::Line);
        call.x = x1;
        call.y = y1;
        call.w = x2;
        call.h = y2;
        call.last_pixel = draw_last_pixel;
    }
    DrawLineNow(x1, y1, x2, y2, draw_last_pixel);
}

void Plot(float x, float y) {
    if (g_recording) {
        DrawCall& call = Record(DrawCall::Kind::Plot);
        call.x = x;
        call.y = y;
    }
    PlotNow(x, y);
}

void DrawOval(float x, float y, float w, float h) {
    if (g_recording) {
        DrawCall& call = Record(DrawCall::Kind::Oval);
        call.x = x;
        call.y = y;
        call.w = w;
        call.h = h;
    }
    DrawOvalNow(x, y, w, h);
}

void DrawPoly(const std::vector<float>& xy) {
    if (g_recording) Record(DrawCall::Kind::Poly).points = xy;
    DrawPolyNow(xy);
}

namespace {

void RecordText(const std::string& utf8, float x, float y, bool kept) {
    if (!g_recording) return;
    DrawCall& call = Record(DrawCall::Kind::Text);
    call.text = utf8;
    call.x = x;
    call.y = y;
    call.kept_text = kept;
}

}  // namespace

void DrawText(const std::string& utf8, float x, float y) {
    RecordText(utf8, x, y, false);
    DrawTextNow(utf8, x, y);
}

void DrawKeptText(const std::string& utf8, float x, float y) {
    RecordText(utf8, x, y, true);
    DrawKeptTextNow(utf8, x, y);
}

void PrepareGlyphs(const std::shared_ptr<Font>& font, const std::string& utf8) {
    if (!font || !Graphics().renderer) return;
    GlyphAtlas& atlas = Atlas(TextureFilter::Nearest);
    size_t pos = 0;
    while (pos < utf8.size()) {
        const Glyph* glyph = font->GetGlyph(Font::NextCodepoint(utf8, pos));
        if (Drawable(*glyph)) atlas.Find(*glyph);
    }
}

int TextWidth(const std::string& utf8) {
    return g_state.font ? g_state.font->TextWidth(utf8) : 0;
}

void DrawTextCentred(const std::string& utf8, int centre, int y) {
    DrawText(utf8, float(centre - TextWidth(utf8) / 2), float(y));
}
int TextHeight(const std::string&) {
    return g_state.font ? g_state.font->LineHeight() : 0;
}

void StartDrawRecording() {
    g_calls.clear();
    g_recording = true;
}

std::vector<DrawCall> StopDrawRecording() {
    g_recording = false;
    std::vector<DrawCall> calls;
    calls.swap(g_calls);
    return calls;
}

bool IsDrawRecording() {
    return g_recording;
}

void CountPixelWork(bool on) {
    g_count_pixel_work = on;
}
int64_t PixelWorkNs() {
    return g_pixel_work_ns;
}

void ReplayDraws(const std::vector<DrawCall>& calls) {
    const bool recording = g_recording;
    g_recording = false;
    const DrawState saved = g_state;
    int cr, cg, cb;
    GetClsColor(cr, cg, cb);
    const DrawState* last = nullptr;
    for (const DrawCall& call : calls) {
        // Only a change of viewport touches the renderer; the rest is plain assignment.
        const bool new_view = !last || call.state.full_viewport != last->full_viewport ||
                              call.state.viewport_x != last->viewport_x || call.state.viewport_y != last->viewport_y ||
                              call.state.viewport_w != last->viewport_w || call.state.viewport_h != last->viewport_h;
        g_state = call.state;
        g_cls_r = call.cls_red;
        g_cls_g = call.cls_green;
        g_cls_b = call.cls_blue;
        if (new_view) ApplyViewport();
        last = &call.state;
        Perform(call);
    }
    g_state = saved;
    ApplyViewport();
    SetClsColor(cr, cg, cb);
    g_recording = recording;
}

}  // namespace plat
