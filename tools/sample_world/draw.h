// Drawing helpers for the sample world's pictures: colours, the cell diamond, filled and shaded
// polygons, gradients and a deterministic noise for texture. Everything draws into a
// plat::Pixmap; shapes are sampled at pixel centres, so two shapes that share an edge neither
// overlap nor leave a gap, and neighbouring floor diamonds tile without seams.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/pixmap.h"

namespace sample {

// Half a turn and a whole turn, in radians.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTau = 2 * kPi;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// 0xAARRGGBB of a colour (components clamped to 0-255).
uint32_t Argb(Rgb c, int alpha = 255);
// The colour with every component multiplied by `factor` (above 1 lightens).
Rgb Scale(Rgb c, double factor);
// The colour `t` of the way from a to b (t clamped to 0-1).
Rgb Mix(Rgb a, Rgb b, double t);

// A deterministic value in [0, 1) for a pixel and a seed: texture that is the same every run.
double Noise(int x, int y, uint32_t seed);

struct Point {
    double x = 0, y = 0;
};

// Gives the colour of the pixel whose centre is (x, y), in the picture's coordinates.
using Paint = std::function<Rgb(double x, double y)>;

// A colour that runs from `from` at point a to `to` at point b, constant across that direction.
Paint LinearGradient(Point a, Rgb from, Point b, Rgb to);
// A flat colour.
Paint Solid(Rgb c);

// A cell of a strip: the box of cell `index` of a picture cut into cells of w x h, `per_row` of
// them in each row.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};
Box CellBox(int index, int per_row, int w, int h);

// True when the point lies inside the diamond whose corners are the midpoints of the box's edges.
bool InDiamond(const Box& box, double x, double y);
// The diamond's corners, clockwise from the top.
std::vector<Point> DiamondCorners(const Box& box);

// Calls f(x, y) for every pixel of the picture whose centre lies inside the polygon (even-odd
// rule) and inside the clip box: the pixels FillPolygon fills.
template <typename F>
void ForPolygonPixels(const plat::Pixmap& pm, const std::vector<Point>& pts, const Box& clip, F f) {
    if (pts.size() < 3) return;
    double top = pts[0].y, bottom = pts[0].y;
    for (const Point& p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    // Only the rows the polygon spans can hold pixels of it.
    const int y0 = std::max({clip.y, 0, int(std::floor(top))}),
              y1 = std::min({clip.y + clip.h, pm.Height(), int(std::ceil(bottom)) + 1});
    const int x0 = std::max(clip.x, 0), x1 = std::min(clip.x + clip.w, pm.Width());
    std::vector<double> crossings;
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        const Point* corner = pts.data();  // plain pointers: this loop is the pictures' hottest
        const size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) {
            const Point& a = corner[i];
            const Point& b = corner[i + 1 < n ? i + 1 : 0];
            if ((a.y <= cy) != (b.y <= cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = std::max(x0, int(std::floor(crossings[i] - 0.5)) + 1);
            const int to = std::min(x1, int(std::ceil(crossings[i + 1] - 0.5)));
            for (int x = from; x < to; ++x) f(x, y);
        }
    }
}

// Fills a polygon (even-odd rule) with the paint, writing opaque pixels; only pixels inside
// `clip` are touched.
void FillPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, const Paint& paint, const Box& clip);
// Fills the box's diamond with the paint.
void FillDiamond(plat::Pixmap& pm, const Box& box, const Paint& paint);
// Fills a polygon lit from the upper left: `base` in the middle, lighter towards the upper-left
// of its bounds and darker towards the lower right by `contrast` (0.2 is gentle).
void FillShadedPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, Rgb base, double contrast, const Box& clip);

// Mixes a colour over one pixel with an opacity of 0-1, keeping the pixel's alpha (a fully
// transparent pixel stays untouched, so texture never spills out of a shape).
void Blend(plat::Pixmap& pm, int x, int y, Rgb c, double opacity);
// Walks a line of text with its top-left corner at (x, y): `ink` gets each pixel inside the
// picture that a glyph covers, with the coverage 1 to 255. The pictures' printers differ only in
// how they lay a covered pixel down.
void For_Each_Text_Pixel(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y,
                         const std::function<void(int px, int py, uint8_t coverage)>& ink);
// Writes the colour with the alpha over every pixel of the rectangle inside the picture.
void FillRect(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb c, int alpha = 255);
// Prints a line of text with its top-left corner at (x, y): over clear pixels the glyphs'
// coverage is the alpha (they become the text's colour), over the rest the text blends in.
void Print(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y, Rgb c);
// Blends a line of text into the picture with its top-left corner at (x, y), keeping every
// pixel's alpha (nothing shows over clear pixels).
void Blend_Text(plat::Pixmap& pm, plat::Font& font, const std::string& text, int x, int y, Rgb c);
// The game's embedded font "resources/<name>" at the size; throws SampleError when it cannot be
// opened.
std::shared_ptr<plat::Font> Embedded_Font(const char* name, int size);
// Blends a filled ellipse centred at (cx, cy) with radii rx, ry.
void BlendEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, double opacity);
// Blends a line one pixel wide from a to b.
void BlendLine(plat::Pixmap& pm, Point a, Point b, Rgb c, double opacity);

}  // namespace sample
