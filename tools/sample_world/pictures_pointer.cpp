// The pointer's cursors and the message box's pictures.
//
// Cursors: the walk arrows "arr0.png" to "arr7.png" (32 x 32, pointing north, then clockwise,
// the game holds them by their centre); the normal arrow "arr9.png" (tip at (10, 5)), the talk
// cursor "arr10.png" (tip at (0, 19)), "arr11.png" (tip at (6, 5)), the melee and ranged cursors
// "arr12.png" and "arr13.png" (tip at the top-left corner), the repair cursor "arr14.png" (tip at
// (9, 8)) and the feat-ready cursors "sf_arrow12.png" and "sf_arrow13.png" (tip at (3, 3)); each
// points from its hot spot down and to the right. The message box: "msg_window.png" (440 x 226)
// and "buttons.png" (two 128 x 30 frames, at rest and pressed).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pictures.h"
#include "pictures_core.h"

namespace sample {

namespace {

// A frame `t` pixels thick inside the box; `raised` lights the top and left edges, else the
// bottom and right.
void Frame(plat::Pixmap& pm, int x0, int y0, int w, int h, int t, Rgb c, bool raised) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int dl = x - x0, dr = x0 + w - 1 - x, dt = y - y0, db = y0 + h - 1 - y;
            const int d = std::min(std::min(dl, dr), std::min(dt, db));
            if (d >= t) continue;
            const bool lit = (dl == d || dt == d) == raised;
            pm.WritePixel(x, y, Argb(Scale(c, lit ? 1.3 : 0.6)));
        }
}

// An arrow with its tip at (tx, ty) pointing at `angle` (radians, 0 up, clockwise), `size`
// pixels long, drawn in `fill` over a dark outline.
void Arrow(plat::Pixmap& pm, double tx, double ty, double angle, double size, Rgb fill) {
    const Point raw[] = {{0, 0}, {0.55, 0.6}, {0.2, 0.6}, {0.2, 1}, {-0.2, 1}, {-0.2, 0.6}, {-0.55, 0.6}};
    const auto shape = [&](double grow) {
        std::vector<Point> pts;
        for (const Point& p : raw) {
            const double x = p.x * size * grow, y = p.y * size * grow;
            pts.push_back(
                {tx + x * std::cos(angle) - y * std::sin(angle), ty + x * std::sin(angle) + y * std::cos(angle)});
        }
        return pts;
    };
    const Box all{0, 0, pm.Width(), pm.Height()};
    FillPolygon(pm, shape(1.0), Solid({20, 18, 16}), all);
    std::vector<Point> inner = shape(0.8);
    // The inner shape keeps the tip a pixel inside the outline.
    const double ix = std::sin(angle) * 1.5, iy = -std::cos(angle) * 1.5;
    for (Point& p : inner) p.x -= ix, p.y -= iy;
    FillPolygon(pm, inner, Solid(fill), all);
}

void MakeCursors(const std::string& gfx_dir) {
    for (int n = 0; n < 8; ++n) {
        // Walk arrows: held by the centre, so the tip sits on the rim in the walking direction.
        plat::Pixmap pm(32, 32);
        const double a = n * kPi / 4;
        Arrow(pm, 16 + 14 * std::sin(a), 16 - 14 * std::cos(a), a, 26, {235, 225, 200});
        Save(pm, gfx_dir, "arr" + std::to_string(n) + ".png");
    }
    // The tip at the hot spot, the body trailing toward the lower right.
    const double toward_lower_right = -kPi / 4;
    const struct {
        const char* name;
        int w, h, tip_x, tip_y;
        Rgb fill;
    } cursors[] = {
        {"arr9.png", 32, 32, 10, 5, {240, 240, 240}},                                                  // normal
        {"arr10.png", 32, 40, 0, 19, {120, 200, 255}},                                                 // talk
        {"arr11.png", 32, 32, 6, 5, {200, 200, 120}},     {"arr12.png", 32, 32, 0, 0, {230, 70, 60}},  // melee
        {"arr13.png", 32, 32, 0, 0, {240, 160, 60}},                                                   // ranged
        {"arr14.png", 32, 32, 9, 8, {140, 220, 140}},                                                  // repair
        {"sf_arrow12.png", 32, 32, 3, 3, {255, 90, 200}},  // melee feat ready
        {"sf_arrow13.png", 32, 32, 3, 3, {255, 220, 90}},  // bow feat ready
    };
    for (const auto& c : cursors) {
        plat::Pixmap pm(c.w, c.h);
        Arrow(pm, c.tip_x + 0.5, c.tip_y + 0.5, toward_lower_right, 24, c.fill);
        Save(pm, gfx_dir, c.name);
    }
}

void MakeMessageBox(const std::string& gfx_dir) {
    {
        // Tall enough for the game's longest box texts, eight lines, above the buttons. Any taller
        // and the centred box's buttons would leave the rows where the shorter box had them, where
        // recorded runs click them (the slider's knob row likewise).
        constexpr int kWidth = 440, kHeight = 226;
        plat::Pixmap pm(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pm.WritePixel(x, y, Argb(Mix({38, 34, 30}, {54, 48, 42}, Noise(x / 2, y / 2, 11))));
        Frame(pm, 0, 0, kWidth, kHeight, 5, {120, 104, 80}, true);
        Save(pm, gfx_dir, "msg_window.png");
    }
    {
        plat::Pixmap pm = NewStrip(2, 2, 128, 30);
        for (int f = 0; f < 2; ++f) {
            FillRect(pm, 128 * f, 0, 128, 30, f == 0 ? Rgb{92, 78, 60} : Rgb{70, 58, 44});
            Frame(pm, 128 * f, 0, 128, 30, 3, {150, 128, 96}, f == 0);
        }
        Save(pm, gfx_dir, "buttons.png");
    }
}

}  // namespace

void MakePointerPictures(const std::string& gfx_dir) {
    MakeCursors(gfx_dir);
    MakeMessageBox(gfx_dir);
}

}  // namespace sample
