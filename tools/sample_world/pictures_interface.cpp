// The interface's start-up pictures: the interface frame and its marks, the bars, tiny digits and
// status icons, the reticles, the weather and day dial, the icon backdrops and magic glows; and
// beside them the effect pictures by index, the blast ring, the panel backdrop and the cloak
// overlay.
//
// Sizes of single pictures (the game fixes only the strips):
//   warning_paralyzed.png and warning_stunned.png 200 x 40, gui.png 1024 x 768 (the world view
//   704 x 560 and the right panel's square 300 x 300 at (714, 12) left open),
//   automap_window.png 300 x 300, menu_active.png 45 x 45, levelup.png and pointer_reticle
//   32 x 32 / 64 x 32, target.png 280 x 280 (centred on the panel), sunmoon2.png and cloud.png
//   128 x 128, sunmoon_dial.png 128 x 72 (its centre under the disc's), icon backdrops
//   50 x 50, pixelpoint.png 1 x 1, player_marker.png 3 x 3, effect pictures 8 to 64.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "iso.h"
#include "pictures.h"
#include "pictures_core.h"

namespace sample {

namespace {

const Rgb kFrameStone{74, 70, 66};
const Rgb kInterfaceGold{214, 176, 92};
const Rgb kInterfaceWhite{255, 255, 255};

Box Whole(const plat::Pixmap& pm) {
    return {0, 0, pm.Width(), pm.Height()};
}

// A frame `t` pixels thick just inside the box, lit on its top and left edges.
void Bevel(plat::Pixmap& pm, const Box& b, int t, Rgb c) {
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            const int dl = x - b.x, dr = b.x + b.w - 1 - x, dt = y - b.y, db = b.y + b.h - 1 - y;
            const int d = std::min({dl, dr, dt, db});
            if (d >= t) continue;
            const bool lit = (dl == d || dt == d);
            pm.WritePixel(x, y, Argb(Scale(c, lit ? 1.25 : 0.7)));
        }
}

// A regular star of `points` points centred on (cx, cy).
std::vector<Point> Star(double cx, double cy, double r_out, double r_in, int points, double turn = 0) {
    std::vector<Point> pts;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = turn + kPi * k / points - kPi / 2;
        const double r = k % 2 ? r_in : r_out;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// An arrow pointing in `angle` (radians, 0 up, clockwise) centred in the box.
std::vector<Point> ArrowShape(const Box& b, double angle, double size) {
    const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    const Point raw[] = {{0, -1}, {0.6, 0}, {0.22, 0}, {0.22, 0.9}, {-0.22, 0.9}, {-0.22, 0}, {-0.6, 0}};
    std::vector<Point> pts;
    for (const Point& p : raw) {
        const double x = p.x * size, y = p.y * size;
        pts.push_back({cx + x * std::cos(angle) - y * std::sin(angle), cy + x * std::sin(angle) + y * std::cos(angle)});
    }
    return pts;
}

// A ring between radii r0 and r1, alpha falling towards both edges.
void RingBand(plat::Pixmap& pm, double cx, double cy, double r0, double r1, double squash, Rgb c, int peak,
              const Box& clip) {
    for (int y = clip.y; y < clip.y + clip.h; ++y)
        for (int x = clip.x; x < clip.x + clip.w; ++x) {
            const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < r0 || d > r1) continue;
            const double mid = (r0 + r1) / 2, half = (r1 - r0) / 2;
            const int alpha = int(peak * (1 - std::abs(d - mid) / half));
            if (alpha > int(pm.ReadPixel(x, y) >> 24)) pm.WritePixel(x, y, Argb(c, alpha));
        }
}

// ---- The interface ---------------------------------------------------------------------------

void MakeInterfaceFrame(const std::string& gfx_dir) {
    {  // "gui.png": stone frame around the world view, the panel square and the lower bar area.
        plat::Pixmap pm(1024, 768);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const double n = Noise(x / 3, y / 3, 7);
                pm.WritePixel(x, y, Argb(Scale(kFrameStone, 0.85 + 0.3 * n)));
            }
        Bevel(pm, Whole(pm), 4, kFrameStone);
        const Box view{0, 0, 704, 560}, panel{714, 12, 300, 300};
        for (const Box& hole : {view, panel}) {
            Bevel(pm, {hole.x - 3, hole.y - 3, hole.w + 6, hole.h + 6}, 3, Scale(kFrameStone, 0.8));
            FillRect(pm, hole.x, hole.y, hole.w, hole.h, {0, 0, 0}, 0);
        }
        // The message log's dark well below the interface bar and the stats well beside it.
        FillRect(pm, 17, 612, 680, 148, {24, 22, 20});
        FillRect(pm, 714, 324, 300, 436, {34, 31, 28});
        Bevel(pm, {714, 324, 300, 436}, 2, kFrameStone);
        Save(pm, gfx_dir, "gui.png");
    }
    {  // "automap_window.png": the panel's parchment, dark enough that the lightest and the first
        // colour the map paints (walls and obstacles at Cartography 1, 145 127 102) stand out on it.
        plat::Pixmap pm(300, 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                pm.WritePixel(x, y, Argb(Mix({52, 44, 34}, {70, 60, 46}, Noise(x / 2, y / 2, 3))));
        Bevel(pm, Whole(pm), 3, {90, 70, 44});
        Save(pm, gfx_dir, "automap_window.png");
    }
    {  // "menu_active.png": a golden rim over an open window's button.
        plat::Pixmap pm(45, 45);
        Bevel(pm, Whole(pm), 3, kInterfaceGold);
        Save(pm, gfx_dir, "menu_active.png");
    }
    {  // "menu_combatmode.png": normal, power strike, finesse strike, parry.
        plat::Pixmap pm = NewStrip(4, 4, 45, 45);
        const Rgb tone[4] = {{120, 120, 120}, {200, 70, 50}, {70, 160, 210}, {210, 190, 80}};
        for (int i = 0; i < 4; ++i) {
            const Box b = CellBox(i, 4, 45, 45);
            Bevel(pm, b, 3, tone[i]);
            const double cx = b.x + 22.5, cy = b.y + 22.5;
            if (i == 0) FillEllipse(pm, cx, cy, 8, 8, Solid(tone[i]), b);
            if (i == 1) FillFlat(pm, Star(cx, cy, 14, 6, 6), tone[i], b);
            if (i == 2) FillBand(pm, {cx - 12, cy + 12}, {cx + 12, cy - 12}, 4, Solid(tone[i]), b);
            if (i == 3)
                FillFlat(pm, {{cx - 11, cy - 12}, {cx + 11, cy - 12}, {cx + 11, cy}, {cx, cy + 13}, {cx - 11, cy}},
                         tone[i], b);
        }
        Save(pm, gfx_dir, "menu_combatmode.png");
    }
    {  // "warning_paralyzed.png" and "warning_stunned.png": the plaques over the world view's
        // top left, 200 x 40; paralysis shows two bars (held still), a stun a burst star.
        const Rgb plate[2] = {{120, 40, 36}, {130, 100, 30}};
        const char* const file[2] = {"warning_paralyzed.png", "warning_stunned.png"};
        for (int i = 0; i < 2; ++i) {
            plat::Pixmap pm(200, 40);
            const Box b = Whole(pm);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 200; ++x) pm.WritePixel(x, y, Argb(Mix(plate[i], {30, 26, 22}, y / 60.0)));
            Bevel(pm, b, 3, kInterfaceGold);
            for (int k = 0; k < 3; ++k) {
                const double cx = 50 + 50 * k;
                if (i == 0) {
                    FillFlat(pm, {{cx - 9, 10}, {cx - 3, 10}, {cx - 3, 30}, {cx - 9, 30}}, kInterfaceWhite, b);
                    FillFlat(pm, {{cx + 3, 10}, {cx + 9, 10}, {cx + 9, 30}, {cx + 3, 30}}, kInterfaceWhite, b);
                } else {
                    FillFlat(pm, Star(cx, 20, 13, 5, 7), kInterfaceWhite, b);
                }
            }
            Save(pm, gfx_dir, file[i]);
        }
    }
    {  // "levelup.png": a golden arrow up on a dark disc.
        plat::Pixmap pm(32, 32);
        const Box b = Whole(pm);
        FillEllipse(pm, 16, 16, 15, 15, Solid({40, 36, 30}), b);
        FillFlat(pm, ArrowShape(b, 0, 12), kInterfaceGold, b);
        Save(pm, gfx_dir, "levelup.png");
    }
    {  // "compasstiles.png": an arrow for each direction, north first, clockwise.
        plat::Pixmap pm = NewStrip(8, 8, 32, 32);
        for (int i = 0; i < 8; ++i) {
            const Box b = CellBox(i, 8, 32, 32);
            FillEllipse(pm, b.x + 16, b.y + 16, 15, 15, Solid({52, 48, 42}), b);
            FillFlat(pm, ArrowShape(b, i * kPi / 4, 12), {230, 220, 190}, b);
        }
        Save(pm, gfx_dir, "compasstiles.png");
    }
    {  // "color_bars.png": health, mana, light load, heavy load and experience, hunger, thirst,
        // poisoned health, spare.
        plat::Pixmap pm = NewStrip(8, 1, 100, 15);
        const Rgb bar[8] = {{200, 40, 40},  {50, 90, 220},  {60, 170, 70},  {220, 190, 60},
                            {170, 110, 50}, {60, 180, 210}, {110, 180, 40}, {140, 140, 140}};
        for (int i = 0; i < 8; ++i) {
            const Box b = CellBox(i, 1, 100, 15);
            FillShadedPolygon(pm,
                              {{double(b.x), double(b.y)},
                               {double(b.x + 100), double(b.y)},
                               {double(b.x + 100), double(b.y + 15)},
                               {double(b.x), double(b.y + 15)}},
                              bar[i], 0.35, b);
        }
        Save(pm, gfx_dir, "color_bars.png");
    }
    {  // "tinynums.png": the digits 0 to 9 in a 5 x 7 pixel font.
        static const char* const kDigits[10][7] = {
            {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
            {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
            {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
            {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
            {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
            {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
            {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
            {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
            {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
            {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
        };
        plat::Pixmap pm = NewStrip(10, 10, 5, 7);
        for (int d = 0; d < 10; ++d)
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 5; ++x)
                    if (kDigits[d][y][x] == '#') pm.WritePixel(d * 5 + x, y, Argb(kInterfaceWhite));
        Save(pm, gfx_dir, "tinynums.png");
    }
    {  // "status_icons.png": 64 round badges, the colour by family of eight, the mark by kind.
        plat::Pixmap pm = NewStrip(64, 8, 32, 32);
        const Rgb family[8] = {{190, 60, 60},  {70, 110, 200}, {80, 170, 80},  {200, 170, 60},
                               {150, 80, 180}, {60, 170, 170}, {200, 120, 60}, {150, 150, 150}};
        for (int i = 0; i < 64; ++i) {
            const Box b = CellBox(i, 8, 32, 32);
            const double cx = b.x + 16, cy = b.y + 16;
            Ball(pm, cx, cy, 14, 14, family[i / 8], b, 3);
            const Rgb mark{245, 240, 225};
            switch (i % 8) {
            case 0: FillFlat(pm, Star(cx, cy, 9, 4, 5), mark, b); break;
            case 1: FillEllipse(pm, cx, cy, 5, 5, Solid(mark), b); break;
            case 2: FillFlat(pm, ArrowShape(b, 0, 9), mark, b); break;
            case 3: FillFlat(pm, ArrowShape(b, kPi, 9), mark, b); break;
            case 4:
                FillBand(pm, {cx - 8, cy}, {cx + 8, cy}, 4, Solid(mark), b);
                FillBand(pm, {cx, cy - 8}, {cx, cy + 8}, 4, Solid(mark), b);
                break;
            case 5: FillFlat(pm, {{cx, cy - 9}, {cx + 8, cy + 7}, {cx - 8, cy + 7}}, mark, b); break;
            case 6: FillFlat(pm, {{cx, cy - 9}, {cx + 8, cy}, {cx, cy + 9}, {cx - 8, cy}}, mark, b); break;
            default: FillBand(pm, {cx - 7, cy + 7}, {cx + 7, cy - 7}, 4, Solid(mark), b); break;
            }
            Outline(pm, b, {20, 18, 16}, 200);
        }
        Save(pm, gfx_dir, "status_icons.png");
    }
    {  // "player_marker.png": a white dot of 3 x 3, its middle pixel the handle.
        plat::Pixmap pm(3, 3);
        pm.Fill(Argb(kInterfaceWhite));
        Save(pm, gfx_dir, "player_marker.png");
    }
    {  // "pixelpoint.png": the one-pixel probe of the pointer.
        plat::Pixmap pm(1, 1);
        pm.Fill(Argb(kInterfaceWhite));
        Save(pm, gfx_dir, "pixelpoint.png");
    }
    {  // "minispell_icon.png": a small blue star.
        plat::Pixmap pm(16, 16);
        FillFlat(pm, Star(8, 8, 7.5, 3, 4), {120, 170, 255}, Whole(pm));
        Save(pm, gfx_dir, "minispell_icon.png");
    }
}

// ---- Reticles, weather, day dial, archery target ---------------------------------------------

void DiamondRing(plat::Pixmap& pm, const Box& b, double inset, Rgb c, int alpha) {
    const Box outer{b.x, b.y, b.w, b.h};
    const Box inner{int(b.x + inset * 2), int(b.y + inset), int(b.w - inset * 4), int(b.h - inset * 2)};
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x)
            if (InDiamond(outer, x + 0.5, y + 0.5) && !InDiamond(inner, x + 0.5, y + 0.5))
                pm.WritePixel(x, y, Argb(c, alpha));
}

void MakeMarks(const std::string& gfx_dir) {
    {  // "reticle.png": a ring on the floor under the highlighted creature, pulsing over 10 cells.
        plat::Pixmap pm = NewStrip(10, 10, 64, 32);
        for (int i = 0; i < 10; ++i) {
            const Box b = CellBox(i, 10, 64, 32);
            const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * i / 10);
            RingBand(pm, b.x + 32, b.y + 16, 20 + 4 * pulse, 27 + 4 * pulse, 0.5, kInterfaceWhite, 230, b);
        }
        Save(pm, gfx_dir, "reticle.png");
    }
    {  // "pointer_reticle.png": the tactical reticle's diamond.
        plat::Pixmap pm(64, 32);
        DiamondRing(pm, Whole(pm), 2, {255, 230, 120}, 220);
        Save(pm, gfx_dir, "pointer_reticle.png");
    }
    {  // "rain.png": two streaks of 1 x 32, fading at their ends.
        plat::Pixmap pm = NewStrip(2, 2, 1, 32);
        for (int i = 0; i < 2; ++i)
            for (int y = 0; y < 32; ++y)
                pm.WritePixel(i, y, Argb({235, 240, 255}, int((200 + 50 * i) * std::sin(kPi * (y + 0.5) / 32))));
        Save(pm, gfx_dir, "rain.png");
    }
    {  // "snowflakes.png": two flakes of 8 x 8.
        plat::Pixmap pm = NewStrip(2, 2, 8, 8);
        Glow(pm, 4, 4, 4, 4, kInterfaceWhite, 255, 0.8, CellBox(0, 2, 8, 8));
        FillFlat(pm, Star(12, 4, 4, 1.5, 6), kInterfaceWhite, CellBox(1, 2, 8, 8));
        Save(pm, gfx_dir, "snowflakes.png");
    }
    {  // "sunmoon2.png": sun above, moon below; the dial turns it through the day.
        plat::Pixmap pm(128, 128);
        const Box b = Whole(pm);
        FillEllipse(pm, 64, 64, 63, 63, Solid({40, 60, 110}), b);
        FillEllipse(pm, 64, 64, 63, 31, LinearGradient({64, 0}, {120, 170, 230}, {64, 64}, {60, 90, 160}),
                    {0, 0, 128, 64});
        FillFlat(pm, Star(64, 26, 20, 13, 12), {255, 200, 60}, b);
        Ball(pm, 64, 26, 12, 12, {255, 226, 110}, b, 3);
        Ball(pm, 64, 102, 11, 11, {225, 225, 235}, b, 3);
        FillEllipse(pm, 69, 98, 9, 9, Solid({40, 60, 110}), b);
        Save(pm, gfx_dir, "sunmoon2.png");
    }
    {  // "cloud.png": soft clouds around the disc's rim.
        plat::Pixmap pm(128, 128);
        const Box b = Whole(pm);
        for (int k = 0; k < 10; ++k) {
            const double a = 2 * kPi * k / 10;
            Glow(pm, 64 + 42 * std::cos(a), 64 + 42 * std::sin(a), 22, 14, {235, 235, 240}, 230, 0.6, b);
        }
        Save(pm, gfx_dir, "cloud.png");
    }
    {  // "sunmoon_dial.png": a frame whose half-round window shows the top of the disc.
        plat::Pixmap pm(128, 72);
        const Box b = Whole(pm);
        FillRect(pm, 0, 0, 128, 72, {70, 62, 52});
        Bevel(pm, b, 3, {70, 62, 52});
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 128; ++x) {
                const double dx = x + 0.5 - 64, dy = y + 0.5 - 66;
                if (dx * dx + dy * dy < 56 * 56 && y < 66) pm.WritePixel(x, y, 0);
            }
        Save(pm, gfx_dir, "sunmoon_dial.png");
    }
    {  // "swirl.png": one spark of a scripted swirl.
        plat::Pixmap pm(16, 16);
        Glow(pm, 8, 8, 8, 8, {190, 220, 255}, 255, 1.5, Whole(pm));
        Save(pm, gfx_dir, "swirl.png");
    }
    {  // "target.png": the archery target, rings of white, black, blue, red and gold.
        plat::Pixmap pm(280, 280);
        const Box b = Whole(pm);
        const Rgb rings[5] = {{235, 230, 220}, {30, 30, 30}, {60, 120, 210}, {210, 50, 40}, {240, 200, 60}};
        for (int i = 0; i < 5; ++i) FillEllipse(pm, 140, 140, 138 - 27.0 * i, 138 - 27.0 * i, Solid(rings[i]), b);
        Save(pm, gfx_dir, "target.png");
    }
    {  // "target_mark.png": a cross of 31 x 31, the handle on its middle pixel.
        plat::Pixmap pm(31, 31);
        const Box b = Whole(pm);
        FillBand(pm, {2, 2}, {29, 29}, 4, Solid({255, 60, 40}), b);
        FillBand(pm, {29, 2}, {2, 29}, 4, Solid({255, 60, 40}), b);
        Save(pm, gfx_dir, "target_mark.png");
    }
    {  // "blast_ring.png": a fiery ring lying on the ground.
        plat::Pixmap pm(128, 64);
        RingBand(pm, 64, 32, 44, 63, 0.5, {255, 170, 70}, 255, Whole(pm));
        Save(pm, gfx_dir, "blast_ring.png");
    }
}

// ---- Item icon parts ----------------------------------------------------------------------

void MakeIconParts(const std::string& gfx_dir) {
    auto backdrop = [&](const char* name, Rgb c) {
        plat::Pixmap pm(50, 50);
        const Box b = Whole(pm);
        FillEllipse(pm, 25, 25, 23, 23, LinearGradient({0, 0}, Scale(c, 1.2), {50, 50}, Scale(c, 0.7)), b);
        Save(pm, gfx_dir, name);
    };
    backdrop("armor_icon_blank.png", {56, 70, 96});
    backdrop("weapon_icon_blank.png", {96, 60, 56});
    {
        plat::Pixmap pm(50, 50);
        Bevel(pm, Whole(pm), 2, {150, 130, 100});
        Save(pm, gfx_dir, "icon_frame.png");
    }
    {  // "combcorn.png": the stack mark, a small corner triangle.
        plat::Pixmap pm(8, 8);
        FillFlat(pm, {{0, 0}, {8, 0}, {8, 8}}, kInterfaceGold, Whole(pm));
        Save(pm, gfx_dir, "combcorn.png");
    }
    {  // "fireproof_flame.png": a small flame.
        plat::Pixmap pm(12, 16);
        const Box b = Whole(pm);
        FillFlat(
            pm,
            Curve(
                [](double t) {
                    const double a = 2 * kPi * t;
                    return Point{6 + 5 * std::sin(a), 10 - 6 * std::cos(a) - (std::cos(a) > 0 ? 3 * std::cos(a) : 0)};
                },
                24),
            {240, 120, 30}, b);
        FillEllipse(pm, 6, 11, 2.5, 3, Solid({255, 220, 90}), b);
        Save(pm, gfx_dir, "fireproof_flame.png");
    }
    // "magglow*.png": magic rims for one, two and three bonuses, pulsing over 4 cells.
    const struct {
        const char* name;
        Rgb c;
    } glows[] = {{"magglow.png", {110, 160, 255}}, {"magglow2.png", {190, 110, 255}}, {"magglow3.png", {255, 200, 80}}};
    for (const auto& g : glows) {
        plat::Pixmap pm = NewStrip(4, 4, 50, 50);
        for (int i = 0; i < 4; ++i) {
            const Box b = CellBox(i, 4, 50, 50);
            RingBand(pm, b.x + 25, b.y + 25, 17 + i, 25, 1.0, g.c, 150 + 25 * i, b);
        }
        Save(pm, gfx_dir, g.name);
    }
}

// ---- Effect pictures (FX_Bitmap 1 to 30; 0 is "pixelpoint.png") ------------------------------

void MakeEffects(const std::string& gfx_dir) {
    auto glow = [&](const char* name, int size, Rgb c, double power) {
        plat::Pixmap pm(size, size);
        Glow(pm, size / 2.0, size / 2.0, size / 2.0, size / 2.0, c, 255, power, Whole(pm));
        Save(pm, gfx_dir, name);
    };
    auto star = [&](const char* name, Rgb c) {
        plat::Pixmap pm(32, 32);
        const Box b = Whole(pm);
        Glow(pm, 16, 16, 16, 16, c, 150, 2.0, b);
        FillFlat(pm, Star(16, 16, 15, 3, 4), c, b);
        FillEllipse(pm, 16, 16, 2.5, 2.5, Solid(kInterfaceWhite), b);
        Save(pm, gfx_dir, name);
    };
    glow("fx_element.png", 16, {255, 255, 255}, 1.2);
    glow("fx_element_smoke.png", 32, {150, 150, 150}, 0.8);
    {
        plat::Pixmap pm(8, 8);
        Ball(pm, 4, 4, 3.5, 3, {150, 30, 30}, Whole(pm), 3);
        Save(pm, gfx_dir, "fx_gib.png");
    }
    glow("fx_blast.png", 64, {255, 150, 50}, 1.0);
    glow("fx_divine.png", 32, {255, 240, 170}, 1.0);
    star("gfx_red_star.png", {255, 80, 70});
    star("gfx_green_star.png", {90, 240, 110});
    star("gfx_blue_star.png", {100, 150, 255});
    star("gfx_white_star.png", {255, 255, 255});
    glow("densenimb.png", 64, {200, 220, 255}, 0.7);
    {  // "fx_entangle.png": vines over a 64 x 64 sprite cell (handle at the corner).
        plat::Pixmap pm(64, 64);
        const Box b = Whole(pm);
        for (int k = 0; k < 6; ++k) {
            const double x0 = 8 + 9 * k;
            FillBand(pm, {x0, 62}, {x0 + (k % 2 ? 10 : -10), 30 - 3.0 * k}, 3, Solid({60, 130, 50}), b);
        }
        Save(pm, gfx_dir, "fx_entangle.png");
    }
    {
        plat::Pixmap pm(12, 6);
        FillFlat(pm, {{0, 2}, {11, 0}, {12, 4}, {1, 6}}, {150, 105, 60}, Whole(pm));
        Save(pm, gfx_dir, "fx_woodgib.png");
    }
    {
        plat::Pixmap pm(12, 12);
        FillFlat(pm, Star(6, 6, 6, 2, 6), {235, 245, 255}, Whole(pm));
        Save(pm, gfx_dir, "fx_snowflake.png");
    }
    {
        plat::Pixmap pm(64, 64);
        RingBand(pm, 32, 32, 22, 31, 1.0, {255, 240, 200}, 255, Whole(pm));
        Save(pm, gfx_dir, "flare_ring.png");
    }
    star("gfx_item_flare.png", {255, 230, 150});
    {
        plat::Pixmap pm(64, 64);
        RingBand(pm, 32, 32, 18, 31, 1.0, {255, 120, 40}, 255, Whole(pm));
        Save(pm, gfx_dir, "fx_firering.png");
    }
    glow("firefly.png", 8, {210, 255, 120}, 1.5);
    {
        plat::Pixmap pm(64, 16);
        Glow(pm, 32, 8, 32, 8, {255, 245, 190}, 255, 1.0, Whole(pm));
        Save(pm, gfx_dir, "fx_div_hori.png");
    }
    glow("fx_blue_spark.png", 8, {120, 180, 255}, 1.0);
    glow("fx_yellow_spark.png", 8, {255, 230, 100}, 1.0);
    {  // "spring.png": a coiled spring of a broken mechanism.
        plat::Pixmap pm(12, 16);
        const Box b = Whole(pm);
        for (int k = 0; k < 5; ++k) FillBand(pm, {1, 2 + 3.0 * k}, {11, 3.5 + 3.0 * k}, 1.5, Solid({190, 190, 200}), b);
        Save(pm, gfx_dir, "spring.png");
    }
    {  // "cog.png": a small gear.
        plat::Pixmap pm(16, 16);
        const Box b = Whole(pm);
        FillFlat(pm, Star(8, 8, 7.5, 5.5, 8), {170, 150, 110}, b);
        FillEllipse(pm, 8, 8, 2, 2, Solid({0, 0, 0}), b);
        for (int y = 6; y < 10; ++y)
            for (int x = 6; x < 10; ++x)
                if ((x + 0.5 - 8) * (x + 0.5 - 8) + (y + 0.5 - 8) * (y + 0.5 - 8) < 4) pm.WritePixel(x, y, 0);
        Save(pm, gfx_dir, "cog.png");
    }
    {
        plat::Pixmap pm(64, 32);
        Glow(pm, 32, 16, 32, 16, {255, 160, 70}, 255, 0.8, Whole(pm));
        Save(pm, gfx_dir, "ground_blast.png");
    }
    // Projectile pictures are stored pointing up the screen: a flight's bearing (0 straight up)
    // turns them towards the target.
    auto upright = [&](const char* name, int len, double width, Rgb shaft, Rgb head) {
        plat::Pixmap pm(8, len);
        const Box b = Whole(pm);
        FillBand(pm, {4, len - 1.0}, {4, 6.0}, width, Solid(shaft), b);
        FillFlat(pm, {{0.5, 7.0}, {4, 0}, {7.5, 7.0}}, head, b);
        Save(pm, gfx_dir, name);
    };
    upright("proj_arrow.png", 32, 2, {150, 110, 60}, {180, 180, 190});
    upright("proj_dart.png", 16, 1.5, {110, 90, 70}, {180, 180, 190});
    {  // "fx_rapidstrike.png": sweeping strokes over a sprite cell (handle at the corner).
        plat::Pixmap pm(64, 64);
        const Box b = Whole(pm);
        for (int k = 0; k < 3; ++k)
            FillBand(pm, {10.0 + 6 * k, 54.0 - 4 * k}, {54.0 - 2 * k, 12.0 + 6 * k}, 2, Solid({255, 255, 230}), b);
        Save(pm, gfx_dir, "fx_rapidstrike.png");
    }
    glow("water_fx.png", 16, {140, 190, 250}, 1.0);
    upright("proj_bigspear.png", 48, 3, {130, 95, 55}, {200, 200, 210});
    upright("proj_knife.png", 16, 2, {90, 70, 50}, {210, 210, 220});
    upright("proj_axe.png", 20, 2, {120, 85, 50}, {170, 170, 180});
    upright("proj_demon.png", 20, 2.5, {90, 30, 30}, {230, 60, 40});
    upright("proj_lance.png", 32, 2, {170, 210, 255}, {230, 245, 255});
    upright("fist.png", 12, 5, {200, 170, 120}, {230, 200, 150});
    {  // "proj_stone.png": a grey pebble.
        plat::Pixmap pm(8, 8);
        FillEllipse(pm, 4, 4, 3.5, 3, Solid({140, 135, 125}), Whole(pm));
        Save(pm, gfx_dir, "proj_stone.png");
    }
    glow("proj_mag1.png", 16, {110, 170, 255}, 1.0);
    glow("proj_mag2.png", 16, {255, 220, 90}, 1.0);
    glow("proj_electric.png", 20, {140, 200, 255}, 0.8);
    glow("proj_frost.png", 16, {190, 230, 255}, 1.0);
    glow("proj_poison.png", 16, {110, 220, 130}, 1.0);
    glow("proj_fireball.png", 24, {255, 150, 40}, 0.8);
    glow("proj_magick.png", 20, {255, 150, 60}, 1.0);
    {
        plat::Pixmap pm(32, 32);
        const Box b = Whole(pm);
        for (int k = 0; k < 3; ++k)
            RingBand(pm, 16, 16, 4 + 4.0 * k, 6 + 4.0 * k, 1.0, {180, 140, 255}, 220 - 40 * k, b);
        Save(pm, gfx_dir, "gfx_swirl.png");
    }
    {
        plat::Pixmap pm(16, 64);
        Glow(pm, 8, 32, 8, 32, {220, 240, 255}, 255, 1.0, Whole(pm));
        Save(pm, gfx_dir, "fx_vert_beam.png");
    }
}

// ---- The cloak overlay --------------------------------------------------------------------

// "ol_cloak.png": 27 frames for each of the 8 facings (rows), 64 x 64 each, drawn over the
// player's figure: a cape hanging from the shoulders, wider when seen from behind, swaying with
// the frame.
void MakeCloak(const std::string& gfx_dir) {
    constexpr int kFrames = 27, kFacings = 8;
    plat::Pixmap pm = NewStrip(kFrames * kFacings, kFrames, 64, 64);
    const Rgb cloth{120, 36, 40};
    for (int facing = 0; facing < kFacings; ++facing) {
        // Seen from behind (facings 1, 2, 8: north-ish) the cape covers most of the back.
        const double across = std::abs(std::cos(kPi * facing / 4));  // 1 north and south, 0 east/west
        const double half_top = 5 + 3 * across, half_bottom = 8 + 6 * across;
        for (int f = 0; f < kFrames; ++f) {
            const Box b = CellBox(facing * kFrames + f, kFrames, 64, 64);
            const double sway = 2.5 * std::sin(2 * kPi * f / kFrames);
            const double cx = b.x + 32, top = b.y + 22, bottom = b.y + 52;
            const std::vector<Point> cape = {{cx - half_top, top},
                                             {cx + half_top, top},
                                             {cx + half_bottom + sway, bottom},
                                             {cx - half_bottom + sway, bottom}};
            FillShadedPolygon(pm, cape, Scale(cloth, facing == 4 ? 0.8 : 1.0), 0.25, b);
        }
    }
    SaveStrip(pm, gfx_dir + "ol_cloak.png");
}

}  // namespace

void MakeInterfacePictures(const std::string& gfx_dir) {
    MakeInterfaceFrame(gfx_dir);
    MakeMarks(gfx_dir);
    MakeIconParts(gfx_dir);
    MakeEffects(gfx_dir);
    MakeCloak(gfx_dir);
}

}  // namespace sample
