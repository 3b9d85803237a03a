// The tactical grid, the animated overlays (water, swamp, fire, flame, sparks), the glows, the
// petrified player and the interface bar's buttons. Overlays drawn with light blending are
// bright on transparent black: their colour is what they add to the picture under them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "iso.h"
#include "pictures.h"
#include "pictures_core.h"

namespace sample {

namespace {

// "grid.png": the outline of one floor diamond, faint white.
void MakeGrid(const std::string& gfx_dir) {
    plat::Pixmap pm(64, 32);
    const Box box{0, 0, 64, 32};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (InDiamond(box, x + 0.5, y + 0.5) &&
                (!InDiamond(box, x + 1.5, y + 0.5) || !InDiamond(box, x - 0.5, y + 0.5) ||
                 !InDiamond(box, x + 0.5, y + 1.5) || !InDiamond(box, x + 0.5, y - 0.5)))
                pm.WritePixel(x, y, Argb({230, 230, 210}, 110));
    SaveStrip(pm, gfx_dir + "grid.png");
}

// Ripples over a floor diamond: short light strokes that drift with the phase (0-1), so the
// strip loops.
void Ripples(plat::Pixmap& pm, const Box& box, double phase, Rgb c, int alpha, int count, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const double u = Noise(i, 1, seed), v = Noise(i, 2, seed);
        const double x = box.x + 8 + std::fmod(u * 48 + phase * 48, 48.0);
        const double y = box.y + 6 + v * 20;
        const double len = 2 + 3 * (0.5 + 0.5 * std::sin(2 * kPi * (phase + u)));
        for (double dx = -len; dx <= len; dx += 1) {
            const int px = int(std::floor(x + dx)), py = int(std::floor(y));
            if (InDiamond(box, px + 0.5, py + 0.5)) pm.WritePixel(px, py, Argb(c, alpha));
        }
    }
}

// "water_phase.png" (20 of 64 x 32) and "swamp_phase.png" (10 of 64 x 32).
void MakeWaterAndSwamp(const std::string& gfx_dir) {
    plat::Pixmap water = NewStrip(20, 10, 64, 32);
    for (int i = 0; i < 20; ++i) Ripples(water, CellBox(i, 10, 64, 32), i / 20.0, {150, 190, 235}, 120, 9, 11);
    SaveStrip(water, gfx_dir + "water_phase.png");

    plat::Pixmap swamp = NewStrip(10, 10, 64, 32);
    for (int i = 0; i < 10; ++i) {
        const Box box = CellBox(i, 10, 64, 32);
        Ripples(swamp, box, i / 10.0, {120, 140, 70}, 110, 6, 23);
        // Bubbles that rise and burst over the strip.
        for (int b = 0; b < 3; ++b) {
            const double t = std::fmod(i / 10.0 + b / 3.0, 1.0);
            const double cx = box.x + 18 + 14 * b, cy = box.y + 12 + 4 * (b % 2);
            SoftEllipse(swamp, cx, cy, 1 + 2 * t, 1 + 1.5 * t, {150, 160, 90}, int(160 * (1 - t)), box);
        }
    }
    SaveStrip(swamp, gfx_dir + "swamp_phase.png");
}

// A tongue of flame standing on (x, base_y): a teardrop `h` high and `w` wide, hot at the core.
void Tongue(plat::Pixmap& pm, double x, double base_y, double w, double h, double lean, const Box& clip) {
    auto shape = [&](double scale) {
        const double r = w * scale / 2, top = h * scale;
        std::vector<Point> pts;
        constexpr int kSteps = 12;
        for (int k = 0; k <= kSteps; ++k) {  // right side, up to the tip
            const double f = double(k) / kSteps;
            pts.push_back({x + r * std::pow(1 - f, 0.8) + lean * f, base_y - r - f * (top - r)});
        }
        for (int k = kSteps; k >= 0; --k) {  // left side, down again
            const double f = double(k) / kSteps;
            pts.push_back({x - r * std::pow(1 - f, 0.8) + lean * f, base_y - r - f * (top - r)});
        }
        for (int k = 1; k < kSteps; ++k) {  // the round bottom
            const double a = kPi - kPi * k / kSteps;
            pts.push_back({x + r * std::cos(a), base_y - r + r * std::sin(a)});
        }
        return pts;
    };
    FillFlat(pm, shape(1.0), {220, 70, 10}, clip);
    FillFlat(pm, shape(0.7), {250, 150, 30}, clip);
    FillFlat(pm, shape(0.4), {255, 230, 120}, clip);
}

// "fire_phase.png": 16 of 64 x 64, flames over a map cell's floor.
void MakeFire(const std::string& gfx_dir) {
    plat::Pixmap pm = NewStrip(16, 16, 64, 64);
    for (int i = 0; i < 16; ++i) {
        const Box box = CellBox(i, 16, 64, 64);
        const double ph = 2 * kPi * i / 16;
        Glow(pm, box.x + 32, box.y + 50, 28, 14, {200, 60, 10}, 120, 1.0, box);
        const double xs[] = {20, 32, 44, 26, 38};
        const double ys[] = {50, 54, 50, 44, 44};
        for (int k = 0; k < 5; ++k) {
            const double h = 16 + 10 * (0.5 + 0.5 * std::sin(ph + k * 1.7));
            Tongue(pm, box.x + xs[k], box.y + ys[k], 9, h, 2 * std::sin(ph * 2 + k), box);
        }
    }
    SaveStrip(pm, gfx_dir + "fire_phase.png");
}

// "torch_flame3.png": 10 of 18 x 32; the flame stands on (9, 30) of its cell.
void MakeTorchFlame(const std::string& gfx_dir) {
    plat::Pixmap pm = NewStrip(10, 10, 18, 32);
    for (int i = 0; i < 10; ++i) {
        const Box box = CellBox(i, 10, 18, 32);
        const double ph = 2 * kPi * (i % 5) / 5;
        Glow(pm, box.x + 9, box.y + 24, 8, 8, {200, 80, 10}, 100, 1.0, box);
        Tongue(pm, box.x + 9, box.y + 28, 8, 16 + 4 * std::sin(ph), 1.5 * std::sin(ph * 2), box);
    }
    SaveStrip(pm, gfx_dir + "torch_flame3.png");
}

// "zappy.png": 16 of 64 x 64, sparks jumping over the floor.
void MakeZappy(const std::string& gfx_dir) {
    plat::Pixmap pm = NewStrip(16, 16, 64, 64);
    for (int i = 0; i < 16; ++i) {
        const Box box = CellBox(i, 16, 64, 64);
        for (int bolt = 0; bolt < 3; ++bolt) {
            const uint32_t seed = uint32_t(i * 7 + bolt * 131 + 5);
            Point p{box.x + 12 + Noise(0, bolt, seed) * 40, box.y + 36 + Noise(1, bolt, seed) * 20};
            for (int step = 0; step < 6; ++step) {
                const Point q{std::clamp(p.x + (Noise(step, 3, seed) - 0.5) * 14, box.x + 2.0, box.x + 61.0),
                              std::clamp(p.y - 3 - Noise(step, 4, seed) * 5, box.y + 2.0, box.y + 61.0)};
                FillBand(pm, p, q, 3.2, Solid({120, 170, 255}), box);
                FillBand(pm, p, q, 1.5, Solid({235, 245, 255}), box);
                p = q;
            }
        }
    }
    SaveStrip(pm, gfx_dir + "zappy.png");
}

// The glows: soft light over an object (64 x 64) and over a light post (64 x 96). The lantern's
// and the lamp's are white, tinted by the cell's light colour when drawn.
void MakeGlows(const std::string& gfx_dir) {
    plat::Pixmap mush(64, 64);
    Glow(mush, 32, 44, 30, 18, {80, 220, 200}, 200, 1.4, {0, 0, 64, 64});
    SaveStrip(mush, gfx_dir + "mush_glow.png");

    plat::Pixmap lantern(64, 96);
    Glow(lantern, 32, 30, 30, 30, {255, 255, 255}, 210, 1.6, {0, 0, 64, 96});
    SaveStrip(lantern, gfx_dir + "lantern_glow.png");

    plat::Pixmap lamp(64, 96);
    Glow(lamp, 32, 20, 31, 24, {255, 255, 255}, 230, 1.3, {0, 0, 64, 96});
    SaveStrip(lamp, gfx_dir + "lamp_glow.png");
}

// "player_stoned.png": the hero as a grey statue, 64 x 96, feet on the floor box at the bottom.
void MakeStatue(const std::string& gfx_dir) {
    plat::Pixmap pm(64, 96);
    const Box box{0, 0, 64, 96};
    const Iso iso = IsoOf(box, 64);
    const Rgb stone{150, 148, 142};
    IsoShadow(pm, iso, 16, 16, 16, 7, 90);
    IsoBox(pm, iso, {10, 10, 22, 22, 0, 6}, Scale(stone, 0.85));  // plinth
    IsoCylinder(pm, iso, 14, 18, 2.6, 6, 30, stone);              // legs
    IsoCylinder(pm, iso, 18, 14, 2.6, 6, 30, stone);
    IsoCylinder(pm, iso, 16, 16, 5.0, 28, 50, stone);               // body
    IsoCylinder(pm, iso, 11, 20, 1.8, 32, 50, Scale(stone, 0.95));  // arms
    IsoCylinder(pm, iso, 21, 12, 1.8, 32, 50, Scale(stone, 0.95));
    const Point head = iso.P(16, 16, 57);
    Ball(pm, head.x, head.y, 6, 6.5, stone, box);
    // Cracks.
    BlendLine(pm, {29, 52}, {33, 60}, Scale(stone, 0.5), 0.8);
    BlendLine(pm, {33, 60}, {31, 66}, Scale(stone, 0.5), 0.8);
    BlendLine(pm, {36, 40}, {34, 46}, Scale(stone, 0.5), 0.8);
    Outline(pm, box, {40, 40, 40}, 200);
    SaveStrip(pm, gfx_dir + "player_stoned.png");
}

// ---- the interface bar ----------------------------------------------------------------------

// A raised square button.
// The face inside the rim is partly see-through: the game lays the button's highlight, flare and
// open-window mark under its picture, and they must show through it.
void ButtonFace(plat::Pixmap& pm, const Box& b) {
    const Rgb face{92, 78, 60};
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            const int lx = x - b.x, ly = y - b.y;
            Rgb c = face;
            int alpha = 255;
            if (lx < 2 || ly < 2)
                c = Scale(face, 1.45);
            else if (lx >= b.w - 2 || ly >= b.h - 2)
                c = Scale(face, 0.55);
            else {
                c = Scale(face, 1.0 + 0.08 * Noise(lx, ly, 3) - 0.1 * ly / b.h);
                alpha = 170;
            }
            pm.WritePixel(x, y, Argb(c, alpha));
        }
}

// The symbol of button i, drawn in the middle of its face.
void ButtonSymbol(plat::Pixmap& pm, int i, const Box& b) {
    const double cx = b.x + 22.5, cy = b.y + 22.5;
    const Rgb ink{236, 220, 180}, dark{40, 30, 20}, metal{190, 195, 205}, red{200, 50, 40};
    switch (i) {
    case 0:  // torch
        FillBand(pm, {cx - 6, cy + 14}, {cx + 3, cy - 4}, 4, Solid({120, 80, 40}), b);
        Tongue(pm, cx + 4, cy - 2, 9, 14, 0.5, b);
        break;
    case 1:  // bag
        Ball(pm, cx, cy + 4, 13, 11, {150, 110, 60}, b, 3);
        FillBand(pm, {cx - 5, cy - 8}, {cx + 5, cy - 8}, 4, Solid({110, 80, 40}), b);
        break;
    case 2:  // breastplate
        FillFlat(pm, {{cx - 12, cy - 12}, {cx + 12, cy - 12}, {cx + 10, cy + 12}, {cx, cy + 15}, {cx - 10, cy + 12}},
                 metal, b);
        FillFlat(pm, {{cx - 4, cy - 12}, {cx + 4, cy - 12}, {cx, cy - 6}}, dark, b);
        break;
    case 3:  // stats: three bars
        for (int k = 0; k < 3; ++k)
            FillFlat(pm,
                     {{cx - 13 + 9 * k, cy + 13},
                      {cx - 6 + 9 * k, cy + 13},
                      {cx - 6 + 9 * k, cy + 5 - 8 * k},
                      {cx - 13 + 9 * k, cy + 5 - 8 * k}},
                     k == 2 ? Rgb{90, 200, 90} : ink, b);
        break;
    case 4:  // journal
        FillFlat(pm, {{cx - 12, cy - 14}, {cx + 12, cy - 14}, {cx + 12, cy + 14}, {cx - 12, cy + 14}}, {130, 60, 40},
                 b);
        FillFlat(pm, {{cx - 8, cy - 14}, {cx + 12, cy - 14}, {cx + 12, cy + 14}, {cx - 8, cy + 14}}, ink, b);
        for (int k = 0; k < 4; ++k) BlendLine(pm, {cx - 4, cy - 8 + 6 * k}, {cx + 9, cy - 8 + 6 * k}, dark, 0.7);
        break;
    case 5:  // key ring
        FillEllipse(pm, cx - 6, cy - 6, 8, 8, Solid({210, 180, 60}), b);
        FillEllipse(pm, cx - 6, cy - 6, 4, 4, Solid({92, 78, 60}), b);
        FillBand(pm, {cx, cy}, {cx + 12, cy + 12}, 4, Solid({210, 180, 60}), b);
        FillBand(pm, {cx + 8, cy + 8}, {cx + 12, cy + 4}, 3, Solid({210, 180, 60}), b);
        break;
    case 6:  // spell book
        FillFlat(pm, {{cx - 13, cy - 13}, {cx + 13, cy - 13}, {cx + 13, cy + 13}, {cx - 13, cy + 13}}, {60, 60, 150},
                 b);
        FillFlat(pm, {{cx, cy - 8}, {cx + 6, cy + 6}, {cx - 7, cy - 3}, {cx + 7, cy - 3}, {cx - 6, cy + 6}},
                 {240, 220, 90}, b);
        break;
    case 7:  // alchemy mixer
        FillBand(pm, {cx, cy - 14}, {cx, cy - 4}, 6, Solid(metal), b);
        Ball(pm, cx, cy + 5, 12, 10, {80, 190, 120}, b, 3);
        break;
    case 8:
    case 9: {  // configuration 1 and 2: a sword with one or two pips
        FillBand(pm, {cx - 10, cy + 10}, {cx + 10, cy - 10}, 4, Solid(metal), b);
        FillBand(pm, {cx - 12, cy + 4}, {cx - 4, cy + 12}, 3, Solid({160, 120, 50}), b);
        for (int k = 0; k <= i - 8; ++k) FillEllipse(pm, cx + 8 - 8 * k, cy + 10, 3, 3, Solid(ink), b);
        break;
    }
    case 10:  // camp: a tent
        FillFlat(pm, {{cx, cy - 13}, {cx + 15, cy + 12}, {cx - 15, cy + 12}}, {190, 160, 100}, b);
        FillFlat(pm, {{cx, cy - 2}, {cx + 5, cy + 12}, {cx - 5, cy + 12}}, dark, b);
        break;
    case 11:  // level up: an arrow
        FillFlat(pm,
                 {{cx, cy - 14},
                  {cx + 13, cy},
                  {cx + 5, cy},
                  {cx + 5, cy + 14},
                  {cx - 5, cy + 14},
                  {cx - 5, cy},
                  {cx - 13, cy}},
                 {240, 210, 80}, b);
        break;
    case 12:  // combat modes: crossed swords
        FillBand(pm, {cx - 12, cy + 12}, {cx + 12, cy - 12}, 4, Solid(metal), b);
        FillBand(pm, {cx + 12, cy + 12}, {cx - 12, cy - 12}, 4, Solid(metal), b);
        FillEllipse(pm, cx, cy, 3, 3, Solid(red), b);
        break;
    case 13:  // stats and challenges: a star
        FillFlat(pm,
                 Curve(
                     [&](double t) {
                         const double a = 2 * kPi * t - kPi / 2;
                         const double r = int(std::lround(t * 10)) % 2 == 0 ? 14 : 6;
                         return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
                     },
                     10),
                 {240, 200, 70}, b);
        break;
    default:  // game menu: three lines
        for (int k = 0; k < 3; ++k)
            FillBand(pm, {cx - 12, cy - 9 + 9 * k}, {cx + 12, cy - 9 + 9 * k}, 4, Solid(ink), b);
        break;
    }
}

void MakeMenuBar(const std::string& gfx_dir) {
    plat::Pixmap pm = NewStrip(15, 15, 45, 45);
    for (int i = 0; i < 15; ++i) {
        const Box b = CellBox(i, 15, 45, 45);
        ButtonFace(pm, b);
        ButtonSymbol(pm, i, b);
    }
    SaveStrip(pm, gfx_dir + "menu_bar.png");

    // The highlight: a warm frame and a faint fill, added over a button.
    plat::Pixmap hl(45, 45);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x) {
            const int edge = std::min({x, y, 44 - x, 44 - y});
            const int alpha = edge < 3 ? 220 : 60;
            hl.WritePixel(x, y, Argb({255, 230, 150}, alpha));
        }
    SaveStrip(hl, gfx_dir + "menu_bar_hl.png");
}

}  // namespace

void MakeEffectPictures(const std::string& gfx_dir) {
    MakeGrid(gfx_dir);
    MakeWaterAndSwamp(gfx_dir);
    MakeFire(gfx_dir);
    MakeTorchFlame(gfx_dir);
    MakeZappy(gfx_dir);
    MakeGlows(gfx_dir);
    MakeStatue(gfx_dir);
    MakeMenuBar(gfx_dir);
}

void MakeCorePictures(const std::string& gfx_dir) {
    MakeMapPictures(gfx_dir);
    MakeIconSheets(gfx_dir);
    MakeEffectPictures(gfx_dir);
}

}  // namespace sample
