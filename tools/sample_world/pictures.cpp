// The sample world's pictures: the mouse map and the floor strip, in a plain flat-shaded style.
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sample_world.h"

namespace sample {

namespace {

// ---- texture helpers ------------------------------------------------------------------------

// `count` points inside the box's diamond, kept `inset` pixels away from its corners so that
// marks drawn around them stay inside the cell.
std::vector<Point> ScatterPoints(const Box& box, int count, uint32_t seed, int inset = 4) {
    // The inset is halved vertically because the cell is twice as wide as tall. A 64 x 32 box with
    // inset 4 gives an inner box of {x + 4, y + 2, 56, 28}.
    const Box inner{box.x + inset, box.y + inset / 2, box.w - 2 * inset, box.h - inset};
    std::vector<Point> points;
    // Tries stop at count x 50, so fewer than count points can come back. Callers loop over the
    // returned size, not count.
    for (int tries = 0; int(points.size()) < count && tries < count * 50; ++tries) {
        // x reads Noise at row 1 and y at row 2 of column tries. Other helpers read rows 3 to 9
        // per point index.
        const Point p{inner.x + Noise(tries, 1, seed) * inner.w, inner.y + Noise(tries, 2, seed) * inner.h};
        if (InDiamond(inner, p.x, p.y)) points.push_back(p);
    }
    return points;
}

// The nearest seed to a point and how much nearer it is than the second nearest, measured with
// rows counted double so that stones look flat on the ground.
struct Nearest {
    // These defaults are overwritten by every FindNearest call.
    int index = 0;
    double gap = 1e9;
};
Nearest FindNearest(const std::vector<Point>& seeds, double x, double y) {
    // With no seeds both distances stay 1e18, so the gap is 0 and the index 0. With one seed the
    // gap is about 1e18.
    double d1 = 1e18, d2 = 1e18;
    Nearest n;
    for (size_t i = 0; i < seeds.size(); ++i) {
        // Doubling dy makes regions twice as wide as tall. From a seed at (10, 10), the point (10,
        // 13) is 6 away but (13, 10) only 3.
        const double dx = x - seeds[i].x, dy = 2 * (y - seeds[i].y);
        const double d = std::sqrt(dx * dx + dy * dy);
        // A new nearest seed pushes the old nearest down to second place.
        if (d < d1) {
            d2 = d1;
            d1 = d;
            n.index = int(i);
        } else if (d < d2) {
            d2 = d;
        }
    }
    n.gap = d2 - d1;
    return n;
}

template <typename F>
void ForEachPixel(const Box& box, F f) {
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) f(x, y);
}

// Noise is read relative to the box corner. Below density the pixel gets the dark colour, above 1
// - density the light one. With density 0.1 that is the bottom and top tenth of the noise.
void Speckle(plat::Pixmap& pm, const Box& box, uint32_t seed, double density, Rgb dark, Rgb light, double opacity) {
    ForEachPixel(box, [&](int x, int y) {
        const double n = Noise(x - box.x, y - box.y, seed);
        if (n < density)
            Blend(pm, x, y, dark, opacity);
        else if (n > 1 - density)
            Blend(pm, x, y, light, opacity);
    });
}

// A dark joint one pixel wide along the diamond's two lower edges: laid side by side, every
// joint between two floor cells gets exactly one line.
void LowerJoint(plat::Pixmap& pm, const Box& box, Rgb dark, double opacity) {
    // A lower-half pixel is marked when it lies inside the diamond but the pixel below it does
    // not. That marks the last inside pixel of each column below the middle.
    const double cy = box.y + box.h / 2.0;
    ForEachPixel(box, [&](int x, int y) {
        if (y + 0.5 > cy && InDiamond(box, x + 0.5, y + 0.5) && !InDiamond(box, x + 0.5, y + 1.5))
            Blend(pm, x, y, dark, opacity);
    });
}

// Lean is floor(n x 3) - 1, giving -1, 0 or +1 pixel. Length is 2 or 3 pixels upward. About 40 %
// of blades take the light colour.
void Blades(plat::Pixmap& pm, const Box& box, uint32_t seed, int count, Rgb dark, Rgb light) {
    const auto roots = ScatterPoints(box, count, seed);
    for (size_t i = 0; i < roots.size(); ++i) {
        const Point p = roots[i];
        const double lean = std::floor(Noise(int(i), 5, seed) * 3) - 1;
        const double length = 2 + std::floor(Noise(int(i), 6, seed) * 2);
        const bool lit = Noise(int(i), 7, seed) < 0.4;
        BlendLine(pm, p, {p.x + lean, p.y - length}, lit ? light : dark, lit ? 0.55 : 0.6);
    }
}

// The radius is size x (0.7 to 1.3) and the ellipse height 0.6 x r. With size 1.5, r runs from
// 1.05 to 1.95. The shadow is drawn 0.7 pixel lower first, then the stone over it, then one bright
// pixel up and to the left.
void Pebbles(plat::Pixmap& pm, const Box& box, uint32_t seed, int count, Rgb stone, double size) {
    const auto spots = ScatterPoints(box, count, seed);
    for (size_t i = 0; i < spots.size(); ++i) {
        const Point p = spots[i];
        const double r = size * (0.7 + 0.6 * Noise(int(i), 3, seed));
        const Rgb c = Scale(stone, 0.85 + 0.3 * Noise(int(i), 4, seed));
        BlendEllipse(pm, p.x, p.y + 0.7, r, r * 0.6, Scale(c, 0.45), 0.5);  // shadow
        BlendEllipse(pm, p.x, p.y, r, r * 0.6, c, 0.9);
        Blend(pm, int(std::floor(p.x - r * 0.4)), int(std::floor(p.y - r * 0.3)), Scale(c, 1.25), 0.7);
    }
}

// Stones laid in the cell: each seed's region a stone of its own tone, with a line of mortar
// one pixel wide where two regions meet; the stones' upper rims catch the light and their lower
// rims lie in shadow.
void Stones(plat::Pixmap& pm, const Box& box, uint32_t seed, int count, Rgb mortar_colour) {
    // An inset of 2 lets seeds lie nearer the corners than the default 4.
    const auto seeds = ScatterPoints(box, count, seed, 2);
    // The owner grid covers rows box.y - 1 to box.y + box.h and columns up to box.x + box.w.
    // Looking one pixel right or down from any box pixel stays inside it. For a 64 x 32 box that
    // is 65 x 34 = 2210 cells.
    std::vector<int> owner(size_t(box.w + 1) * size_t(box.h + 2));
    // Rows are shifted by one, so grid row 0 holds y = box.y - 1.
    auto at = [&](int x, int y) -> int& {
        return owner[size_t(y - box.y + 1) * size_t(box.w + 1) + size_t(x - box.x)];
    };
    for (int y = box.y - 1; y < box.y + box.h + 1; ++y)
        for (int x = box.x; x < box.x + box.w + 1; ++x) at(x, y) = FindNearest(seeds, x + 0.5, y + 0.5).index;
    // Only the right and lower neighbours are compared. Each border between two regions is
    // therefore marked on one side only, which keeps the mortar one pixel wide.
    auto is_mortar = [&](int x, int y) { return at(x, y) != at(x + 1, y) || at(x, y) != at(x, y + 1); };
    ForEachPixel(box, [&](int x, int y) {
        const uint32_t old = pm.ReadPixel(x, y);
        // A pixel with a zero alpha byte is left untouched, so only what the diamond fill covered
        // becomes stone.
        if ((old >> 24) == 0) return;
        if (is_mortar(x, y)) {
            Blend(pm, x, y, mortar_colour, 0.75);
            return;
        }
        // Each stone gets a tone from 0.92 to 1.08, keyed by its owner index, so all pixels of one
        // stone share it.
        double tone = 0.92 + 0.16 * Noise(at(x, y), 9, seed);
        // A pixel just under mortar is the stone's upper rim and brightens by 1.1. One just above
        // mortar darkens by 0.9. With mortar both above and below, the upper test wins.
        if (y > box.y && is_mortar(x, y - 1))
            tone *= 1.1;
        else if (y + 1 < box.y + box.h && is_mortar(x, y + 1))
            tone *= 0.9;
        // The existing colour is rescaled rather than replaced, so the fill's top-to-bottom
        // gradient survives under the stones.
        const Rgb under{int(old >> 16 & 0xFF), int(old >> 8 & 0xFF), int(old & 0xFF)};
        pm.WritePixel(x, y, Argb(Scale(under, tone)));
    });
}

// ---- the looks ------------------------------------------------------------------------------

struct Look {
    Rgb base;
    double contrast;  // top lighter, bottom darker
};

// A contrast of 0.02 makes the top 1.02 and the bottom 0.98 of the base colour. Magenta is
// returned only for a value outside the listed enumerators.
Look LookOf(Ground g) {
    switch (g) {
    case Ground::Grass: return {{86, 140, 62}, 0.02};
    case Ground::Meadow: return {{122, 168, 82}, 0.02};
    case Ground::Forest: return {{62, 96, 50}, 0.02};
    case Ground::Dirt: return {{126, 94, 62}, 0.02};
    case Ground::Path: return {{156, 124, 88}, 0.02};
    case Ground::Sand: return {{214, 192, 140}, 0.02};
    case Ground::Gravel: return {{128, 122, 112}, 0.05};
    case Ground::Cobble: return {{124, 122, 118}, 0.06};
    case Ground::Wood: return {{150, 106, 64}, 0.06};
    case Ground::Stone: return {{150, 148, 142}, 0.06};
    case Ground::Flagstone: return {{138, 132, 120}, 0.06};
    case Ground::Snow: return {{234, 239, 246}, 0.02};
    case Ground::Rock: return {{112, 104, 96}, 0.06};
    case Ground::Pit: return {{44, 38, 34}, 0.05};
    case Ground::Lava: return {{84, 30, 18}, 0.05};
    case Ground::Swamp: return {{80, 92, 56}, 0.02};
    case Ground::DeepWater: return {{28, 58, 112}, 0.02};
    case Ground::Water: return {{56, 104, 168}, 0.02};
    }
    return {{255, 0, 255}, 0};
}

}  // namespace

// The first range whose last is at least base wins. For base 21, the lasts 4, 8, 16, 19 and 20
// fail and 23 matches, giving Dirt. Base 0 or below gives Grass; anything above 113 gives Water.
Ground GroundOfBase(int base) {
    struct Range {
        int last;
        Ground ground;
    };
    // Floor numbers up to `last` (from the previous range's last + 1) have this look.
    static constexpr Range kRanges[] = {
        {4, Ground::Grass},       {8, Ground::Meadow},     {16, Ground::Forest}, {19, Ground::Dirt},
        {20, Ground::Sand},       {23, Ground::Dirt},      {24, Ground::Gravel}, {27, Ground::Path},
        {28, Ground::Sand},       {32, Ground::Cobble},    {39, Ground::Wood},   {40, Ground::Stone},
        {41, Ground::Cobble},     {61, Ground::Flagstone}, {62, Ground::Cobble}, {73, Ground::Stone},
        {74, Ground::Cobble},     {80, Ground::Flagstone}, {84, Ground::Snow},   {96, Ground::Rock},
        {97, Ground::Pit},        {108, Ground::Sand},     {109, Ground::Lava},  {110, Ground::Swamp},
        {113, Ground::DeepWater},
    };
    for (const Range& r : kRanges)
        if (base <= r.last) return r.ground;
    return Ground::Water;
}

void DrawGround(plat::Pixmap& pm, const Box& box, Ground ground, uint32_t variant) {
    const Look look = LookOf(ground);
    // Variant and ground are mixed with different multipliers. Cells of one ground, and grounds of
    // one variant, therefore get different seeds.
    const uint32_t seed = variant * 7919u + uint32_t(ground) * 104729u + 1u;
    // The per-cell brightness of 0.95 to 1.05 depends only on the variant, read with a fixed seed
    // of 99.
    const Rgb base = Scale(look.base, 0.95 + 0.1 * Noise(int(variant), 17, 99));
    const double cx = box.x + box.w / 2.0;
    FillDiamond(pm, box,
                LinearGradient({cx, double(box.y)}, Scale(base, 1 + look.contrast), {cx, double(box.y + box.h)},
                               Scale(base, 1 - look.contrast)));
    // These dark and light shades serve the speckles and, in some cases, the blades.
    const Rgb dark = Scale(base, 0.72), light = Scale(base, 1.22);

    switch (ground) {
    case Ground::Grass:
        Speckle(pm, box, seed, 0.1, dark, light, 0.45);
        Blades(pm, box, seed, 34, Scale(base, 0.65), Scale(base, 1.3));
        break;
    case Ground::Meadow: {
        Speckle(pm, box, seed, 0.08, dark, light, 0.4);
        Blades(pm, box, seed, 26, Scale(base, 0.68), Scale(base, 1.25));
        const auto flowers = ScatterPoints(box, 7, seed + 11);
        for (size_t i = 0; i < flowers.size(); ++i) {
            // Petals cycle white, yellow and pink by i % 3. A darker pixel sits just below each
            // petal.
            const Rgb petal = i % 3 == 0 ? Rgb{245, 245, 235} : i % 3 == 1 ? Rgb{244, 214, 70} : Rgb{214, 120, 190};
            Blend(pm, int(flowers[i].x), int(flowers[i].y), petal, 0.95);
            Blend(pm, int(flowers[i].x), int(flowers[i].y) + 1, Scale(base, 0.6), 0.6);
        }
        break;
    }
    case Ground::Forest:
        // In the forest, the light speckle is a fixed brown rather than a lighter green.
        Speckle(pm, box, seed, 0.14, Scale(base, 0.65), Rgb{104, 84, 46}, 0.5);
        Pebbles(pm, box, seed + 3, 9, Rgb{110, 78, 40}, 1.6);  // fallen leaves and twigs
        Blades(pm, box, seed, 16, Scale(base, 0.6), Scale(base, 1.35));
        break;
    case Ground::Dirt:
        Speckle(pm, box, seed, 0.1, dark, light, 0.4);
        Pebbles(pm, box, seed, 7, Rgb{160, 140, 112}, 1.5);
        break;
    case Ground::Path:
        Speckle(pm, box, seed, 0.08, dark, light, 0.35);
        Pebbles(pm, box, seed, 12, Rgb{150, 146, 136}, 1.3);
        break;
    case Ground::Sand:
        Speckle(pm, box, seed, 0.06, dark, light, 0.3);
        ForEachPixel(box, [&](int x, int y) {
            // u stays constant along lines that rise one row for every two columns. Every twelfth
            // such line gets light ripple pixels where the noise is below 0.7. The double modulo
            // maps a negative u such as -12 to 0, since C++ % keeps the sign.
            const int u = (x - box.x) - 2 * (y - box.y);
            if (((u % 12) + 12) % 12 == 0 && Noise(x, y, seed + 5) < 0.7) Blend(pm, x, y, light, 0.3);
        });
        break;
    case Ground::Gravel:
        Speckle(pm, box, seed, 0.12, dark, light, 0.4);
        Pebbles(pm, box, seed, 30, Rgb{150, 146, 140}, 1.7);
        break;
    case Ground::Cobble:
        Stones(pm, box, seed, 11, Scale(base, 0.5));
        Speckle(pm, box, seed, 0.04, dark, light, 0.3);
        LowerJoint(pm, box, Scale(base, 0.45), 0.7);
        break;
    case Ground::Wood:
        ForEachPixel(box, [&](int x, int y) {
            // Adding 64 keeps u non-negative for a 64 x 32 box (at least 2, at most 127), so / and
            // % give plank numbers 0 to 15 and offsets 0 to 7. Pixel (10, 5) gives u = 64, a seam.
            const int u = (x - box.x) - 2 * (y - box.y) + 64;  // 0..128 across the cell
            const int plank = u / 8;
            const int along = (x - box.x) + 2 * (y - box.y);
            if (u % 8 == 0) {
                Blend(pm, x, y, Scale(base, 0.5), 0.8);  // seam between planks
            } else if ((along + plank * 23) % 56 == 0) {
                Blend(pm, x, y, Scale(base, 0.55), 0.7);  // plank end
            } else {
                const double tone = 0.9 + 0.2 * Noise(plank, 0, seed);
                // About a quarter of the noise cells darken to 0.93. Each noise cell spans a third
                // of a plank's width and 5 steps along it.
                const double grain = Noise(plank * 7 + u % 8 / 3, along / 5, seed + 1) < 0.25 ? 0.93 : 1.0;
                Blend(pm, x, y, Scale(base, tone * grain), 0.85);
            }
        });
        LowerJoint(pm, box, Scale(base, 0.5), 0.6);
        break;
    case Ground::Stone:
        ForEachPixel(box, [&](int x, int y) {
            const int lx = x - box.x, ly = y - box.y;
            // The two lines cross near the middle of a 64 x 32 cell and cut it into four slabs.
            // The constants assume that cell size.
            if (lx - 2 * ly == 0 || lx + 2 * ly == 63) {
                Blend(pm, x, y, Scale(base, 0.62), 0.8);  // joints between the four slabs
            } else {
                // The slab index is 0 to 3, from which side of each line the pixel lies on. Pixel
                // (40, 5) gives 40 - 10 = 30 > 0 and 40 + 10 = 50 ≤ 63, so it is slab 2.
                const int quarter = (lx - 2 * ly > 0) * 2 + (lx + 2 * ly > 63);
                Blend(pm, x, y, Scale(base, 0.94 + 0.12 * Noise(quarter, 1, seed)), 0.8);
            }
        });
        Speckle(pm, box, seed, 0.05, dark, light, 0.25);
        LowerJoint(pm, box, Scale(base, 0.55), 0.7);
        break;
    case Ground::Flagstone:
        // Six seeds instead of cobble's eleven give fewer, larger stones.
        Stones(pm, box, seed, 6, Scale(base, 0.52));
        Speckle(pm, box, seed, 0.06, dark, light, 0.3);
        LowerJoint(pm, box, Scale(base, 0.5), 0.7);
        break;
    case Ground::Snow: {
        const auto dips = ScatterPoints(box, 6, seed);
        for (size_t i = 0; i < dips.size(); ++i)
            BlendEllipse(pm, dips[i].x, dips[i].y, 3 + 2 * Noise(int(i), 1, seed), 1.5, Rgb{196, 208, 228}, 0.35);
        Speckle(pm, box, seed, 0.03, Rgb{206, 216, 232}, Rgb{255, 255, 255}, 0.6);
        break;
    }
    case Ground::Rock:
        Stones(pm, box, seed, 3, Scale(base, 0.5));
        Speckle(pm, box, seed, 0.12, dark, light, 0.4);
        break;
    case Ground::Pit:
        ForEachPixel(box, [&](int x, int y) {
            // d is 0 at the centre and 1 on the diamond's edge. Opacity is 0.9 - d clamped to 0 to
            // 0.8, so the centre gets 0.8 black, d = 0.5 gets 0.4, and at d ≥ 0.9 there is none.
            const double d =
                std::abs(x + 0.5 - cx) / (box.w / 2.0) + std::abs(y + 0.5 - box.y - box.h / 2.0) / (box.h / 2.0);
            Blend(pm, x, y, Rgb{0, 0, 0}, std::clamp(0.9 - d, 0.0, 0.8));
        });
        break;
    case Ground::Lava: {
        const auto seeds = ScatterPoints(box, 6, seed, 2);
        ForEachPixel(box, [&](int x, int y) {
            const Nearest n = FindNearest(seeds, x + 0.5, y + 0.5);
            // A small gap means the pixel lies almost as near the second seed as the first, along
            // a border between regions, and these borders glow. A gap of 0.9 gives heat 0.5 and
            // opacity 0.775.
            if (n.gap < 1.8) {
                const double heat = 1 - n.gap / 1.8;
                Blend(pm, x, y, Mix(Rgb{236, 96, 20}, Rgb{255, 226, 120}, heat), 0.55 + 0.45 * heat);
            } else if (Noise(x, y, seed) < 0.08) {
                Blend(pm, x, y, Rgb{140, 50, 20}, 0.6);
            }
        });
        break;
    }
    case Ground::Swamp: {
        Speckle(pm, box, seed, 0.1, dark, Rgb{110, 116, 60}, 0.4);
        // An inset of 10 keeps the pools well inside the cell.
        const auto pools = ScatterPoints(box, 4, seed, 10);
        for (size_t i = 0; i < pools.size(); ++i)
            BlendEllipse(pm, pools[i].x, pools[i].y, 4 + 3 * Noise(int(i), 1, seed), 2 + Noise(int(i), 2, seed),
                         Rgb{48, 60, 46}, 0.7);
        Blades(pm, box, seed + 9, 10, Rgb{54, 78, 34}, Rgb{120, 136, 70});
        break;
    }
    case Ground::DeepWater:
    case Ground::Water: {
        const bool deep = ground == Ground::DeepWater;
        // Deep water gets 4 fainter ripples, shallow water 8 brighter ones.
        const auto ripples = ScatterPoints(box, deep ? 4 : 8, seed, 8);
        for (size_t i = 0; i < ripples.size(); ++i) {
            const double len = 2 + 3 * Noise(int(i), 1, seed);
            BlendLine(pm, {ripples[i].x - len, ripples[i].y}, {ripples[i].x + len, ripples[i].y}, Rgb{176, 206, 240},
                      deep ? 0.25 : 0.45);
        }
        break;
    }
    }
}

// On failure, SampleError is thrown carrying the error text that the PNG writer filled in.
void SavePicture(const plat::Pixmap& pm, const std::string& path) {
    std::string error;
    // A picture of few colours (most are flat-shaded) goes in a palette: each read inflates a
    // quarter of the bytes.
    if (!plat::SavePixmapPNG(pm, path, 9, &error, plat::PngColours::PaletteWhenFew)) throw SampleError(error);
}

namespace {

// "iso_mousemap.png": one cell of the grid; the red channel tells which part of the box a point
// lies in: 50 the top-left corner triangle, 100 the top-right, 150 the bottom-right, 200 the
// bottom-left, 0 the cell's own diamond. The diamond test is the one the floor pictures use, so
// the pointer picks exactly the cell that is drawn under it.
void MakeMouseMap(const std::string& gfx_dir) {
    plat::Pixmap pm(64, 32);
    const Box box{0, 0, 64, 32};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            int code = 0;
            // For example, pixel (2, 2) is outside the diamond, upper left, and gets 50. Pixel
            // (40, 20) is inside and gets 0.
            if (!InDiamond(box, x + 0.5, y + 0.5)) code = y < 16 ? (x < 32 ? 50 : 100) : (x < 32 ? 200 : 150);
            pm.WritePixel(x, y, Argb({code, 0, 0}));
        }
    SavePicture(pm, gfx_dir + "iso_mousemap.png");
}

// "iso_base.png": the floors, 128 cells of 64 x 32, 16 to a row; cell n - 1 is floor number n.
void MakeFloorStrip(const std::string& gfx_dir) {
    // With 16 cells to a row and 8 rows, the strip is 1024 x 256. Floors 114 to 128 all map to
    // Water. Each cell's variant is its floor number, so repeated grounds still differ.
    constexpr int kCells = 128, kPerRow = 16;
    plat::Pixmap pm(64 * kPerRow, 32 * (kCells / kPerRow));
    for (int i = 0; i < kCells; ++i) DrawGround(pm, CellBox(i, kPerRow, 64, 32), GroundOfBase(i + 1), uint32_t(i + 1));
    SavePicture(pm, gfx_dir + "iso_base.png");
}

}  // namespace

// Each helper writes its own file, so either order works.
void MakePictures(const std::string& gfx_dir) {
    MakeMouseMap(gfx_dir);
    MakeFloorStrip(gfx_dir);
}

}  // namespace sample
