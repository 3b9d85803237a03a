/*
 * Draws isometric solids and flat shapes into a picture. Solids turn ground points into picture
 * points through Iso::P and fill the resulting polygons with FillPolygon. Each paint callback maps
 * a picture pixel back into the face's own coordinates, and every fill is clipped to the Iso's
 * cell box. The ellipse shapes share ForEllipsePixels, which visits only pixels whose centres lie
 * strictly inside the ellipse, within both the clip box and the picture. Figures are built from
 * Limb, which writes RGBA bytes directly through FillFlat and Disc.
 */
#include "iso.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sample {

namespace {

// Rows run from floor(cy - ry) to ceil(cy + ry) inclusive, cut to the clip box and the picture;
// for example cy 10 and ry 3.5 give rows 6 to 13. A radius of zero or less draws nothing.
template <typename F>
void ForEllipsePixels(const plat::Pixmap& pm, double cx, double cy, double rx, double ry, const Box& clip, F f) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = std::max({clip.y, 0, int(std::floor(cy - ry))});
    const int y1 = std::min({clip.y + clip.h, pm.Height(), int(std::ceil(cy + ry)) + 1});
    const int x0 = std::max({clip.x, 0, int(std::floor(cx - rx))});
    const int x1 = std::min({clip.x + clip.w, pm.Width(), int(std::ceil(cx + rx)) + 1});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d2 = dx * dx + dy * dy;
            // The test is strict, so a pixel centre exactly on the edge is left out. f receives
            // the offsets normalised by the radii.
            if (d2 < 1.0) f(x, y, dx, dy, d2);
        }
}

}  // namespace

Iso IsoOf(const Box& cell, int floor_y) {
    Iso iso;
    // The top corner sits at the cell's horizontal centre; for example cell x 64 and w 64 give ox
    // 96.
    iso.ox = cell.x + cell.w / 2.0;
    iso.oy = cell.y + floor_y;
    iso.clip = cell;
    return iso;
}

void IsoTop(plat::Pixmap& pm, const Iso& iso, double gx0, double gy0, double gx1, double gy1, double h,
            const GroundPaint& paint) {
    // The polygon's corners are the rectangle at height h, and each pixel is painted at the ground
    // point under it at that height.
    FillPolygon(
        pm, {iso.P(gx0, gy0, h), iso.P(gx1, gy0, h), iso.P(gx1, gy1, h), iso.P(gx0, gy1, h)},
        [&](double x, double y) { return paint(iso.Gx(x, y, h), iso.Gy(x, y, h)); }, iso.clip);
}

void IsoFaceX(plat::Pixmap& pm, const Iso& iso, double gx, double gy0, double gy1, double h0, double h1,
              const FacePaint& paint) {
    FillPolygon(
        pm, {iso.P(gx, gy0, h0), iso.P(gx, gy1, h0), iso.P(gx, gy1, h1), iso.P(gx, gy0, h1)},
        [&](double x, double y) {
            // On this face gx is fixed, and x = ox + gx - gy gives gy. v = oy + (gx + gy) / 2 - y
            // is the pixel's height above the floor.
            const double gy = iso.ox + gx - x;
            return paint(gy, iso.oy + (gx + gy) / 2 - y);
        },
        iso.clip);
}

void IsoFaceY(plat::Pixmap& pm, const Iso& iso, double gy, double gx0, double gx1, double h0, double h1,
              const FacePaint& paint) {
    FillPolygon(
        pm, {iso.P(gx0, gy, h0), iso.P(gx1, gy, h0), iso.P(gx1, gy, h1), iso.P(gx0, gy, h1)},
        [&](double x, double y) {
            // On this face gy is fixed, so x = ox + gx - gy gives gx; v is the height, as in
            // IsoFaceX.
            const double gx = x - iso.ox + gy;
            return paint(gx, iso.oy + (gx + gy) / 2 - y);
        },
        iso.clip);
}

void IsoBox(plat::Pixmap& pm, const Iso& iso, const Block& b, Rgb c) {
    IsoBoxPainted(
        pm, iso, b, [c](double, double) { return c; }, [c](double, double) { return c; },
        [c](double, double) { return c; });
}

void IsoBoxPainted(plat::Pixmap& pm, const Iso& iso, const Block& b, const GroundPaint& top, const FacePaint& left,
                   const FacePaint& right) {
    // Both upright faces come first and the top last at h1, so the top covers their upper edges.
    // Each face's paint is scaled by its own light constant.
    IsoFaceX(pm, iso, b.gx1, b.gy0, b.gy1, b.h0, b.h1,
             [&](double u, double v) { return Scale(right(u, v), kRightLight); });
    IsoFaceY(pm, iso, b.gy1, b.gx0, b.gx1, b.h0, b.h1,
             [&](double u, double v) { return Scale(left(u, v), kLeftLight); });
    IsoTop(pm, iso, b.gx0, b.gy0, b.gx1, b.gy1, b.h1,
           [&](double gx, double gy) { return Scale(top(gx, gy), kTopLight); });
}

void IsoCylinder(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double r, double h0, double h1, Rgb c) {
    // The picture half-axes of a ground circle: along gx = -gy a point moves r√2 across, and along
    // gx = gy it moves r/√2 down. For example r 8 gives about 11.3 by 5.7.
    const double a = r * std::sqrt(2.0), b = r / std::sqrt(2.0);
    const Point lo = iso.P(gx, gy, h0), hi = iso.P(gx, gy, h1);
    std::vector<Point> side;
    constexpr int kSteps = 24;
    // The lower half of the bottom ellipse, then the lower half of the top ellipse in reverse
    // order. Together they trace the side's outline; the top disc covers the rest.
    for (int i = 0; i <= kSteps; ++i) {
        const double phi = std::numbers::pi * i / kSteps;
        side.push_back({lo.x + a * std::cos(phi), lo.y + b * std::sin(phi)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const double phi = std::numbers::pi * i / kSteps;
        side.push_back({hi.x + a * std::cos(phi), hi.y + b * std::sin(phi)});
    }
    FillPolygon(
        pm, side,
        [&](double x, double) {
            // Lit from the left, in four flat bands.
            const double t = std::clamp((x - (lo.x - a)) / (2 * a), 0.0, 0.999);
            // Four bands from left to right: brightness 1.08, 0.94, 0.80 and 0.66. The clamp to
            // 0.999 keeps the right edge in band 3.
            const double band = std::floor(t * 4) / 3;
            return Scale(c, 1.08 - 0.42 * band);
        },
        iso.clip);
    IsoDisc(pm, iso, gx, gy, r, h1, Scale(c, kTopLight));
}

void IsoDisc(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double r, double h, Rgb c) {
    const Point p = iso.P(gx, gy, h);
    // The same half-axes as IsoCylinder, so a disc of the same r fits the cylinder's top.
    FillEllipse(pm, p.x, p.y, r * std::sqrt(2.0), r / std::sqrt(2.0), Solid(c), iso.clip);
}

void IsoShadow(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double rx, double ry, int alpha) {
    // The shadow sits at floor height. rx and ry are picture pixels, not ground units. SoftEllipse
    // only fills transparent pixels, so drawing the shadow after the solid leaves the solid
    // untouched.
    const Point p = iso.P(gx, gy, 0);
    SoftEllipse(pm, p.x, p.y, rx, ry, {0, 0, 0}, alpha, iso.clip);
}

void FillEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, const Paint& paint, const Box& clip) {
    ForEllipsePixels(pm, cx, cy, rx, ry, clip,
                     [&](int x, int y, double, double, double) { pm.WritePixel(x, y, Argb(paint(x + 0.5, y + 0.5))); });
}

void Ball(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, const Box& clip, int bands) {
    // Light from the upper left and the front.
    const double lx = -0.5, ly = -0.55, lz = 0.67;
    ForEllipsePixels(pm, cx, cy, rx, ry, clip, [&](int x, int y, double dx, double dy, double d2) {
        // nz is the height of a unit sphere at the normalised offset, so the rim gets normals near
        // the picture plane.
        const double nz = std::sqrt(std::max(0.0, 1 - d2));
        const double lit = std::max(0.0, dx * lx + dy * ly + nz * lz);
        // With 4 bands, lit 0.6 gives floor(2.4) = 2, so q = 2/3 and the scale is about 0.99. With
        // bands = 1 the divisor stays 1 and every pixel has q = 0.
        const double q = std::min(std::floor(lit * bands), double(bands - 1)) / std::max(1, bands - 1);
        pm.WritePixel(x, y, Argb(Scale(c, 0.62 + 0.55 * q)));
    });
}

void FillBand(plat::Pixmap& pm, Point a, Point b, double width, const Paint& paint, const Box& clip) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // The unit normal times half the width; one offset goes to each side of the line a to b.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    FillPolygon(pm, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, paint,
                clip);
}

void FillFlat(plat::Pixmap& pm, const std::vector<Point>& pts, Rgb c, const Box& clip) {
    // The same pixels as FillPolygon with Solid(c), written straight into the picture's RGBA bytes
    // (ForPolygonPixels keeps to the picture): figures are made of many small shapes.
    const uint32_t argb = Argb(c);
    // The ARGB word is reordered to R, G, B, A bytes and copied over each pixel, with no blending.
    const uint8_t rgba[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    uint8_t* const bytes = pm.Pixels();
    const size_t width = size_t(pm.Width());
    ForPolygonPixels(pm, pts, clip,
                     [&](int x, int y) { std::memcpy(bytes + (size_t(y) * width + size_t(x)) * 4, rgba, 4); });
}

void ClearPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, const Box& clip) {
    ForPolygonPixels(pm, pts, clip, [&](int x, int y) { pm.WritePixel(x, y, 0); });
}

void SoftEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, int alpha, const Box& clip) {
    ForEllipsePixels(pm, cx, cy, rx, ry, clip, [&](int x, int y, double, double, double) {
        // Only fully transparent pixels change, so anything drawn earlier stays on top.
        if ((pm.ReadPixel(x, y) >> 24) == 0) pm.WritePixel(x, y, Argb(c, alpha));
    });
}

void Glow(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, int peak, double power,
          const Box& clip) {
    ForEllipsePixels(pm, cx, cy, rx, ry, clip, [&](int x, int y, double, double, double d2) {
        // Alpha is peak * (1 - d)^power; for example peak 200 and power 2 give 50 halfway out. A
        // pixel is written only when this beats its current alpha, and then its colour is replaced
        // too.
        const int alpha = int(std::lround(peak * std::pow(1 - std::sqrt(d2), power)));
        if (alpha > int(pm.ReadPixel(x, y) >> 24)) pm.WritePixel(x, y, Argb(c, alpha));
    });
}

void Outline(plat::Pixmap& pm, const Box& box, Rgb c, int alpha) {
    // Pixels outside the box never count as solid, so no outline comes from shapes beyond it.
    auto solid = [&](int x, int y) {
        return x >= box.x && y >= box.y && x < box.x + box.w && y < box.y + box.h && (pm.ReadPixel(x, y) >> 24) >= 128;
    };
    // Edge pixels are collected before any is written, so fresh outline pixels can't make their
    // neighbours count as edges in the same pass.
    std::vector<std::pair<int, int>> edge;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            if ((pm.ReadPixel(x, y) >> 24) == 0 &&
                (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                edge.emplace_back(x, y);
    for (const auto& [x, y] : edge) pm.WritePixel(x, y, Argb(c, alpha));
}

std::vector<Point> Curve(const std::function<Point(double)>& f, int steps) {
    std::vector<Point> pts;
    for (int i = 0; i <= steps; ++i) pts.push_back(f(double(i) / steps));
    return pts;
}

std::vector<Point> Disc(double cx, double cy, double rx, double ry) {
    std::vector<Point> pts;
    for (int i = 0; i < 16; ++i)
        pts.push_back(
            {cx + rx * std::cos(2 * std::numbers::pi * i / 16), cy + ry * std::sin(2 * std::numbers::pi * i / 16)});
    return pts;
}

void Limb(plat::Pixmap& pm, Point a, Point b, double w, Rgb c, const Box& clip) {
    // The length is floored at 0.001, so a == b divides by no zero. The band then collapses, and
    // the two end discs still draw a dot.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(std::hypot(dx, dy), 0.001);
    const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    FillFlat(pm, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c, clip);
    FillFlat(pm, Disc(a.x, a.y, w / 2, w / 2), c, clip);
    FillFlat(pm, Disc(b.x, b.y, w / 2, w / 2), c, clip);
}

}  // namespace sample
