// The map layers beside the floors: objects, walls, floor decals, wall decals and trees, in the
// flat-shaded isometric style of the floor strip. What each cell shows is listed in
// pictures_core.h. Cells the first zones use get a picture of their own; the rest are drawn from
// a few shapes (rock, bush, crystal, mushroom, grass, stain) varied by colour and size.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "iso.h"
#include "pictures.h"
#include "pictures_core.h"

namespace sample {

namespace {

// Number of cells in each row of the sheets built in MakeMapPictures. NewStrip and CellBox take it
// for the objects, walls, floor decals and wall decals; the tree sheet uses 5 instead.
constexpr int kPerRow = 16;

// Shared material colours. The pictures darken or lighten them with Scale and blend them with Mix,
// so one base colour yields the lit face, the shaded face and the seams of a piece.
const Rgb kWood{146, 100, 58}, kDarkWood{102, 68, 40}, kIron{96, 98, 106}, kStone{150, 148, 140}, kGold{224, 186, 70},
    kCloth{176, 58, 48}, kLeaf{70, 132, 56}, kStraw{212, 184, 104}, kBlack{0, 0, 0};

// ---- shapes on the ground of one cell (gx, gy from 0 to 32, centre 16, 16) -------------------

// A block with dark seams at its edges, like a crate or a piece of furniture.
void Crate(plat::Pixmap& pm, const Iso& iso, const Block& b, Rgb c) {
    // Builds a painter for one face from that face's extents along its two coordinates. A point
    // within 1.2 units of any edge takes 0.62 of the colour, which draws the seam. For a top
    // spanning gx 7 to 25, u = 7.5 is 0.5 from the edge and falls in the seam, while u = 10 does
    // not.
    auto seam = [c](double u0, double u1, double v0, double v1) {
        return [=](double u, double v) {
            const bool edge = u - u0 < 1.2 || u1 - u < 1.2 || v - v0 < 1.2 || v1 - v < 1.2;
            return edge ? Scale(c, 0.62) : c;
        };
    };
    // The top painter gets the gx and gy extents. The other two get gx with height and gy with
    // height, so each face's seams follow its own borders.
    IsoBoxPainted(pm, iso, b, seam(b.gx0, b.gx1, b.gy0, b.gy1), seam(b.gx0, b.gx1, b.h0, b.h1),
                  seam(b.gy0, b.gy1, b.h0, b.h1));
}

// An upright barrel: a cylinder with two darker hoops.
void Barrel(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double r, double h, Rgb c, Rgb hoop) {
    // The shadow is offset 2 units towards +gx and +gy and is twice as wide as it is deep.
    IsoShadow(pm, iso, gx + 2, gy + 2, r * 1.6, r * 0.8, 80);
    IsoCylinder(pm, iso, gx, gy, r, 0, h, c);
    const Point base = iso.P(gx, gy, 0);
    // a and b are the screen half-axes of the base circle: r√2 across and r/√2 down. For r = 9
    // they are about 12.7 and 6.4.
    const double a = r * std::sqrt(2.0), b = r / std::sqrt(2.0);
    // Two hoops, at 22% and 74% of the height. Each follows the lower, front half of the base
    // ellipse lifted by hh, stepping half a pixel along x.
    for (double hh : {h * 0.22, h * 0.74})
        for (double x = base.x - a + 0.5; x < base.x + a; x += 0.5) {
            const double t = (x - base.x) / a;
            // t runs from -1 to 1 across the barrel. std::max keeps the root's argument from going
            // negative through rounding at the ends. Adding b·√(1−t²) puts the point on the near
            // side of the ellipse.
            const double y = base.y - hh + b * std::sqrt(std::max(0.0, 1 - t * t));
            // Two pixels stacked give each hoop a thickness of two pixels.
            for (int k = 0; k < 2; ++k) Blend(pm, int(std::floor(x)), int(std::floor(y)) - k, hoop, 0.8);
        }
    // The lid is drawn last so that it lies over the top of the cylinder. It is a slightly darker
    // disc at 0.7 of the radius.
    IsoDisc(pm, iso, gx, gy, r * 0.7, h, Scale(c, 0.95));
}

// A cluster of lumps lit from the upper left: rocks, bushes, heaps.
void Lumps(plat::Pixmap& pm, const Iso& iso, int count, double size, Rgb c, uint32_t seed, double squash = 0.8) {
    // The shadow sits at 17,17, one unit past the centre, to fall away from the light at the upper
    // left.
    IsoShadow(pm, iso, 17, 17, size * 1.7, size * 0.75, 70);
    for (int k = 0; k < count; ++k) {
        // Each lump k draws its own noise values under the same seed, so a given seed always
        // yields the same cluster. Centres spread up to 0.6·size either side of 16. For size 10
        // and a noise of 0.9, gx = 16 + 0.4·12 = 20.8.
        const double gx = 16 + (Noise(k, 1, seed) - 0.5) * size * 1.2, gy = 16 + (Noise(k, 2, seed) - 0.5) * size * 1.2;
        // The radius runs from 0.6·size at noise 0 up to size at noise 1.
        const double r = size * (0.6 + 0.4 * Noise(k, 3, seed));
        // The centre is raised by the ball's own half-height (r·squash), so the lump sits on the
        // ground instead of sinking into it.
        const Point p = iso.P(gx, gy, r * squash);
        Ball(pm, p.x, p.y, r, r * squash, Scale(c, 0.9 + 0.2 * Noise(k, 4, seed)), iso.clip, 4);
    }
}

void Rock(plat::Pixmap& pm, const Iso& iso, uint32_t seed, double size, Rgb c) {
    // A rock is three large lumps, 1.8 times the size and flatter than the default. Outline then
    // traces them in the colour at 35% brightness.
    Lumps(pm, iso, 3, size * 1.8, c, seed, 0.7);
    Outline(pm, iso.clip, Scale(c, 0.35), 120);
}
void Bush(plat::Pixmap& pm, const Iso& iso, uint32_t seed, double size, Rgb c) {
    Lumps(pm, iso, 6, size, c, seed, 0.9);
    // The highlight points lie in the ground square 8 to 24. They are lifted to between 0.8 and
    // 1.8 times the size, so they land on the upper parts of the lumps.
    for (int k = 0; k < 10; ++k) {  // a few leaves catching the light
        const Point p = iso.P(8 + Noise(k, 7, seed) * 16, 8 + Noise(k, 8, seed) * 16, size * (0.8 + Noise(k, 9, seed)));
        Blend(pm, int(p.x), int(p.y), Scale(c, 1.45), 0.8);
    }
}
void Crystal(plat::Pixmap& pm, const Iso& iso, uint32_t seed, double size, Rgb c) {
    // Each of the three shards is two quadrilaterals meeting on the line from its base to its tip:
    // a lit left face at 1.15 and a shaded right face at 0.75. lean shifts the tip sideways.
    IsoShadow(pm, iso, 17, 17, size * 1.6, size * 0.7, 70);
    for (int k = 0; k < 3; ++k) {
        const Point base = iso.P(12 + 8 * Noise(k, 1, seed), 12 + 8 * Noise(k, 2, seed), 0);
        // The first shard is made 1.4 times taller to stand out. With size 5 and a noise of 0.5, h
        // = 5·(1.6 + 0.7) = 11.5, times 1.4 gives 16.1. The half-width w is 2.5.
        const double h = size * (1.6 + 1.4 * Noise(k, 3, seed)) * (k == 0 ? 1.4 : 1.0), w = size * 0.5;
        const double lean = (Noise(k, 4, seed) - 0.5) * size;
        FillFlat(pm,
                 {{base.x - w, base.y},
                  {base.x - w + lean, base.y - h},
                  {base.x + lean, base.y - h - w},
                  {base.x, base.y + 1}},
                 Scale(c, 1.15), iso.clip);
        FillFlat(pm,
                 {{base.x, base.y + 1},
                  {base.x + lean, base.y - h - w},
                  {base.x + w + lean, base.y - h},
                  {base.x + w, base.y}},
                 Scale(c, 0.75), iso.clip);
    }
}
void Mushrooms(plat::Pixmap& pm, const Iso& iso, uint32_t seed, double size, Rgb cap) {
    for (int k = 0; k < 3; ++k) {
        // Three mushrooms are placed in the square 10 to 22. Each has a pale stalk of radius
        // 0.25·s and height 1.2·s, and its cap is a ball centred on the stalk's top.
        const double gx = 10 + 12 * Noise(k, 1, seed), gy = 10 + 12 * Noise(k, 2, seed);
        const double s = size * (0.6 + 0.5 * Noise(k, 3, seed));
        IsoCylinder(pm, iso, gx, gy, s * 0.25, 0, s * 1.2, {226, 218, 196});
        const Point top = iso.P(gx, gy, s * 1.2);
        Ball(pm, top.x, top.y, s * 0.9, s * 0.55, cap, iso.clip, 3);
    }
}
void Grass(plat::Pixmap& pm, const Iso& iso, uint32_t seed, double size, Rgb c) {
    // Forty blades rooted anywhere in 6 to 26. Each is a band 1.3 wide rising h, leaning up to
    // 0.3·size either way, with its own shade between 0.75 and 1.25.
    for (int k = 0; k < 40; ++k) {
        const Point root = iso.P(6 + 20 * Noise(k, 1, seed), 6 + 20 * Noise(k, 2, seed), 0);
        const double h = size * (0.7 + 0.8 * Noise(k, 3, seed));
        const double lean = (Noise(k, 4, seed) - 0.5) * size * 0.6;
        FillBand(pm, root, {root.x + lean, root.y - h}, 1.3, Solid(Scale(c, 0.75 + 0.5 * Noise(k, 5, seed))), iso.clip);
    }
}
void Flowers(plat::Pixmap& pm, const Iso& iso, uint32_t seed, Rgb petal) {
    // The grass under the flowers always uses size 6 and the leaf colour. The petal colour only
    // tints the seven blossoms above it.
    Grass(pm, iso, seed, 6, kLeaf);
    for (int k = 0; k < 7; ++k) {
        const Point p = iso.P(6 + 20 * Noise(k, 6, seed), 6 + 20 * Noise(k, 7, seed), 6 + 3 * Noise(k, 8, seed));
        FillEllipse(pm, p.x, p.y, 2.2, 1.8, Solid(petal), iso.clip);
        // A single pale-yellow pixel marks each blossom's centre over its petals.
        pm.WritePixel(int(p.x), int(p.y), Argb({250, 230, 90}));
    }
}

// ---- furniture and containers -----------------------------------------------------------------

// Half of a bed two cells long, running along gy (`along_gy`) or gx; the head half has the pillow
// and the headboard at the far end.
void BedHalf(plat::Pixmap& pm, const Iso& iso, bool along_gy, bool head) {
    // a runs across the bed and l along it. The lambda swaps them into gx or gy, so one set of
    // numbers draws both orientations.
    auto blk = [&](double a0, double a1, double l0, double l1, double h0, double h1) {
        return along_gy ? Block{a0, l0, a1, l1, h0, h1} : Block{l0, a0, l1, a1, h0, h1};
    };
    // Both halves reach the edge they share: the head half runs l 3 to 32 and the foot half l 0 to
    // 29. The 3 units left on the head half hold the headboard at 1 to 4.
    const double l0 = head ? 3 : 0, l1 = head ? 32 : 29;
    // The headboard is drawn before the frame so the frame is painted over where they meet.
    if (head) Crate(pm, iso, blk(4, 28, 1, 4, 0, 20), kDarkWood);
    Crate(pm, iso, blk(4, 28, l0, l1, 0, 8), kWood);
    // The mattress top runs from height 8 to 11. It is white on the head half and cloth-coloured
    // on the foot half, where the blanket continues.
    IsoBox(pm, iso, blk(5, 27, l0, l1, 8, 11), head ? Rgb{226, 222, 210} : kCloth);
    if (head) {
        // The pillow sits by the headboard at l 5 to 12. The blanket starts at l 14 and runs to
        // the shared edge at 32, meeting the foot half's cloth.
        IsoBox(pm, iso, blk(7, 25, 5, 12, 11, 14), {244, 242, 236});
        IsoBox(pm, iso, blk(5, 27, 14, 32, 11, 12), kCloth);
    } else {
        // The footboard stands at l 27 to 30 and is 13 high, lower than the 20-high headboard.
        Crate(pm, iso, blk(4, 28, 27, 30, 0, 13), kDarkWood);
    }
}

void Cupboard(plat::Pixmap& pm, const Iso& iso, bool facing_left, bool open, double height, bool drawers) {
    // With facing_left the body runs 20 along gx and 10 along gy, and its front is the gy1 = 24
    // face. Otherwise the axes swap and the front is the gx1 = 24 face.
    const Block b = facing_left ? Block{6, 14, 26, 24, 0, height} : Block{14, 6, 24, 26, 0, height};
    IsoShadow(pm, iso, 20, 20, 18, 8, 70);
    Crate(pm, iso, b, kWood);
    // The front: doors or drawers on the face turned towards the viewer's side.
    auto front = [&](double u0, double u1, double v0, double v1, Rgb c) {
        if (facing_left)
            FillFlat(pm, {iso.P(u0, b.gy1, v0), iso.P(u1, b.gy1, v0), iso.P(u1, b.gy1, v1), iso.P(u0, b.gy1, v1)}, c,
                     iso.clip);
        else
            FillFlat(pm, {iso.P(b.gx1, u0, v0), iso.P(b.gx1, u1, v0), iso.P(b.gx1, u1, v1), iso.P(b.gx1, u0, v1)}, c,
                     iso.clip);
    };
    // The extent of the front face along its own direction: gx for facing_left, gy otherwise.
    const double u0 = facing_left ? b.gx0 : b.gy0, u1 = facing_left ? b.gx1 : b.gy1;
    if (drawers) {
        for (int k = 0; k < 3; ++k) {
            // The three drawers share height − 4, starting at v = 2. Each panel is 1.5 shorter to
            // leave a gap. For height 22 the step is 6, so the drawers span 2–6.5, 8–12.5 and
            // 14–18.5.
            const double v0 = 2 + k * (height - 4) / 3, v1 = v0 + (height - 4) / 3 - 1.5;
            front(u0 + 1.5, u1 - 1.5, v0, v1, Scale(kWood, 0.8));
            // A gold knob 3 wide and 2 high at the centre of each panel.
            front((u0 + u1) / 2 - 1.5, (u0 + u1) / 2 + 1.5, (v0 + v1) / 2 - 1, (v0 + v1) / 2 + 1, kGold);
        }
        // Open means the top drawer (k = 2) pulled out 7 units from the front. It is drawn as its
        // own box at that drawer's heights, over the panel already painted.
        if (open) {
            const double v0 = 2 + 2 * (height - 4) / 3;
            const Block d = facing_left
                                ? Block{b.gx0 + 1.5, b.gy1, b.gx1 - 1.5, b.gy1 + 7, v0, v0 + (height - 4) / 3 - 1.5}
                                : Block{b.gx1, b.gy0 + 1.5, b.gx1 + 7, b.gy1 - 1.5, v0, v0 + (height - 4) / 3 - 1.5};
            Crate(pm, iso, d, Scale(kWood, 0.9));
        }
        // Return here so the door styles below are never drawn over the drawers.
        return;
    }
    const double mid = (u0 + u1) / 2;
    if (open) {
        // Open doors show a dark interior, two shelf boards at thirds of the height and a folded
        // cloth above the lower board. For height 40 the boards sit at about 13.3 and 26.7.
        front(u0 + 1.5, u1 - 1.5, 2, height - 2, {40, 28, 18});
        for (int k = 1; k < 3; ++k) front(u0 + 1.5, u1 - 1.5, k * height / 3, k * height / 3 + 1, Scale(kWood, 0.8));
        front(u0 + 3, u0 + 7, height / 3 + 1, height / 3 + 5, {200, 190, 170});  // a folded cloth
    } else {
        // Closed doors are two leaves split at mid with a one-unit gap, each with a gold handle
        // beside the gap.
        front(u0 + 1.5, mid - 0.5, 2, height - 2, Scale(kWood, 0.85));
        front(mid + 0.5, u1 - 1.5, 2, height - 2, Scale(kWood, 0.85));
        front(mid - 2, mid - 1, height / 2 - 2, height / 2 + 2, kGold);
        front(mid + 1, mid + 2, height / 2 - 2, height / 2 + 2, kGold);
    }
}

void Chest(plat::Pixmap& pm, const Iso& iso, bool open, Rgb wood, Rgb bands, bool ornate) {
    IsoShadow(pm, iso, 18, 18, 16, 7, 80);
    const Block body{7, 10, 25, 22, 0, 10};
    // The raised lid stands at gy 8 to 10, behind the body at gy 10. It is drawn first so the body
    // is painted over its lower part.
    if (open) {  // the lid stands up behind the body
        Crate(pm, iso, {7, 8, 25, 10, 10, 24}, Scale(wood, 0.9));
    }
    Crate(pm, iso, body, wood);
    if (open) {
        // The inside is a dark top inset 1.5 at the rim height of 10. Five gold coins are then
        // painted over it, alternating between gy 14 and gy 17.
        IsoTop(pm, iso, 8.5, 11.5, 23.5, 20.5, 10, [](double, double) { return Rgb{34, 24, 16}; });
        for (int k = 0; k < 5; ++k) {
            const Point p = iso.P(11 + 3 * k, 14 + (k % 2) * 3, 8);
            FillEllipse(pm, p.x, p.y, 2.2, 1.2, Solid(kGold), iso.clip);
        }
    } else {
        // The closed lid is a second box from 10 to 15, slightly lighter than the body.
        Crate(pm, iso, {7, 10, 25, 22, 10, 15}, Scale(wood, 1.05));
    }
    // The metal bands reach the rim when open and the lid top when closed.
    const double top = open ? 10 : 15;
    for (double gx : {10.0, 22.0}) {
        // The bands sit at gx 9–11 and 21–23 on the front face. The 22.01 and 15.01 place them a
        // hair outside the body's front and the lid's top, so they paint over those faces.
        IsoFaceY(pm, iso, 22.01, gx - 1, gx + 1, 0, top, [&](double, double) { return bands; });
        if (!open) IsoTop(pm, iso, gx - 1, 10, gx + 1, 22, 15.01, [&](double, double) { return Scale(bands, 1.1); });
    }
    // The lock.
    FillFlat(
        pm,
        {iso.P(15, 22.02, top - 5), iso.P(17, 22.02, top - 5), iso.P(17, 22.02, top - 1), iso.P(15, 22.02, top - 1)},
        ornate ? Rgb{250, 220, 110} : kGold, iso.clip);
}

void Table(plat::Pixmap& pm, const Iso& iso, double gx0, double gy0, double gx1, double gy1, double h, Rgb c) {
    // The shadow is fixed at 18,18 whatever the table's extents.
    IsoShadow(pm, iso, 18, 18, 20, 9, 60);
    for (double gx : {gx0 + 2, gx1 - 2})
        for (double gy : {gy0 + 2, gy1 - 2}) IsoBox(pm, iso, {gx - 1, gy - 1, gx + 1, gy + 1, 0, h - 2}, Scale(c, 0.8));
    Crate(pm, iso, {gx0, gy0, gx1, gy1, h - 2, h + 1}, c);
}

void Chair(plat::Pixmap& pm, const Iso& iso, Rgb c) {
    IsoShadow(pm, iso, 17, 17, 10, 5, 60);
    // The back legs run the full 24 and carry the back panel at 15 to 24. The front legs at gy 19
    // to 21 stop at the seat, which is drawn last at 10 to 12.
    IsoBox(pm, iso, {10, 10, 12, 12, 0, 24}, Scale(c, 0.85));  // back legs
    IsoBox(pm, iso, {20, 10, 22, 12, 0, 24}, Scale(c, 0.85));
    IsoBox(pm, iso, {10, 10, 22, 12, 15, 24}, c);  // back
    for (double gx : {11.0, 21.0}) IsoBox(pm, iso, {gx - 1, 19, gx + 1, 21, 0, 10}, Scale(c, 0.85));
    Crate(pm, iso, {10, 10, 22, 22, 10, 12}, c);
}

void Well(plat::Pixmap& pm, const Iso& iso) {
    IsoShadow(pm, iso, 18, 18, 26, 12, 80);
    // Two posts 38 high on either side of the stone ring carry a beam at 33 to 35. The bucket
    // hangs on the centre line between heights 20 and 27.
    IsoBox(pm, iso, {3, 14, 5, 18, 0, 38}, kDarkWood);  // posts
    IsoCylinder(pm, iso, 16, 16, 12, 0, 12, kStone);
    // The water is a dark-blue disc at the rim height 12, inset 3 from the ring.
    IsoDisc(pm, iso, 16, 16, 9, 12, {30, 50, 80});
    IsoBox(pm, iso, {27, 14, 29, 18, 0, 38}, kDarkWood);
    IsoBox(pm, iso, {3, 15, 29, 17, 33, 35}, kDarkWood);       // the beam
    IsoCylinder(pm, iso, 16, 16, 2.5, 20, 27, {120, 90, 60});  // bucket
    // The roof.
    FillFlat(pm, {iso.P(0, 8, 38), iso.P(32, 8, 38), iso.P(32, 16, 46), iso.P(0, 16, 46)},
             Scale({150, 70, 50}, kTopLight), iso.clip);
    FillFlat(pm, {iso.P(0, 16, 46), iso.P(32, 16, 46), iso.P(32, 24, 38), iso.P(0, 24, 38)},
             Scale({150, 70, 50}, kLeftLight), iso.clip);
}

void Signpost(plat::Pixmap& pm, const Iso& iso) {
    IsoShadow(pm, iso, 17, 17, 6, 3, 80);
    // The post is 40 high. The board spans gx 8 to 26 and is only 1.5 thick along gy, at heights
    // 26 to 36.
    IsoBox(pm, iso, {15, 15, 17, 17, 0, 40}, kDarkWood);
    Crate(pm, iso, {8, 16, 26, 17.5, 26, 36}, kWood);
    // Two dark strokes at gy 17.6, just in front of the board's face at 17.5, lie one unit high
    // and 4 apart.
    for (int k = 0; k < 2; ++k)
        FillFlat(pm,
                 {iso.P(11, 17.6, 33 - 4 * k), iso.P(23, 17.6, 33 - 4 * k), iso.P(23, 17.6, 32 - 4 * k),
                  iso.P(11, 17.6, 32 - 4 * k)},
                 {60, 40, 24}, iso.clip);
}

// Stone steps climbing towards the back of the cell: five slabs, each higher and shallower than the
// one before, so that a way up reads at a glance (the cellars' steps up to the mountain).
void Steps(plat::Pixmap& pm, const Iso& iso) {
    IsoShadow(pm, iso, 18, 18, 24, 12, 70);
    constexpr int kSlabs = 5;
    for (int k = 0; k < kSlabs; ++k) {
        // Slab k runs from gy 2 at the back to 30 − 5k at the front and is 6(k+1) high. Slab 0 is
        // 28 deep and 6 high; slab 4 is 8 deep and 30 high. Each later slab covers the back of the
        // earlier ones, and the shade rises from 0.8 to 1.04.
        const double front = 30 - 5.0 * k, back = 2;
        IsoBox(pm, iso, {4, back, 28, front, 0, 6.0 * (k + 1)}, Scale(kStone, 0.8 + 0.06 * k));
    }
}

// A crack in the ground going down into the dark (the old mine's way in): a jagged black cleft
// flat on the ground, with a rim of broken stones.
void Cleft(plat::Pixmap& pm, const Iso& iso) {
    IsoShadow(pm, iso, 16, 16, 24, 12, 80);
    std::vector<Point> edge;
    // Nine points go along the upper edge from gx 3 to 29, alternating between gy 12 and 15. The
    // lower edge comes back at 17 and 20. Together they make one closed 18-point outline.
    for (int k = 0; k <= 8; ++k) edge.push_back(iso.P(3 + 3.25 * k, 13.5 + (k % 2 ? 1.5 : -1.5), 0));
    for (int k = 8; k >= 0; --k) edge.push_back(iso.P(3 + 3.25 * k, 18.5 + (k % 2 ? 1.5 : -1.5), 0));
    FillFlat(pm, edge, {10, 8, 8}, iso.clip);
    for (int k = 0; k < 8; ++k) {
        // The rim stones alternate between gy 10.5 and 21.5, outside the cleft on either side.
        // They are lifted 1 unit so they sit on the ground.
        const Point p = iso.P(4 + 3.4 * k, k % 2 ? 10.5 : 21.5, 1);
        Ball(pm, p.x, p.y, 2.6, 1.8, Scale(kStone, 0.8 + 0.05 * k), iso.clip, 3);
    }
}

void Campfire(plat::Pixmap& pm, const Iso& iso, bool big) {
    for (int k = 0; k < 9; ++k) {
        // Nine stones, 40 degrees apart, on a ring of radius 10 around the centre.
        const double a = 2 * kPi * k / 9;
        const Point p = iso.P(16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 2);
        Ball(pm, p.x, p.y, 3.5, 2.6, kStone, iso.clip, 3);
    }
    IsoDisc(pm, iso, 16, 16, 7, 0.5, {40, 30, 26});
    const Rgb log{110, 74, 44};
    // Two logs cross over the ash; big adds a third along gy. The flame ellipse is drawn last, on
    // top.
    FillBand(pm, iso.P(10, 12, 2), iso.P(22, 20, 3), 4, Solid(log), iso.clip);
    FillBand(pm, iso.P(22, 12, 2), iso.P(10, 20, 3), 4, Solid(Scale(log, 0.85)), iso.clip);
    if (big) FillBand(pm, iso.P(16, 9, 2), iso.P(16, 23, 4), 4, Solid(Scale(log, 1.1)), iso.clip);
    const Point c = iso.P(16, 16, 3);
    FillEllipse(pm, c.x, c.y, 4, 2, Solid({240, 120, 30}), iso.clip);
}

// A ridge tent of pale canvas, its opening to the front (the camp's tent, object 83).
void Tent(plat::Pixmap& pm, const Iso& iso) {
    const Rgb canvas{214, 198, 150};
    // The ridge runs along gy at gx 16, height 22. The darker far slope is painted first, then the
    // near slope, then the front gable at gy 28. Last comes the dark doorway triangle, 12 high, on
    // the gable.
    FillFlat(pm, {iso.P(28, 4, 0), iso.P(16, 4, 22), iso.P(16, 28, 22), iso.P(28, 28, 0)}, Scale(canvas, 0.75),
             iso.clip);
    FillFlat(pm, {iso.P(4, 4, 0), iso.P(16, 4, 22), iso.P(16, 28, 22), iso.P(4, 28, 0)}, canvas, iso.clip);
    FillFlat(pm, {iso.P(4, 28, 0), iso.P(16, 28, 22), iso.P(28, 28, 0)}, Scale(canvas, 0.9), iso.clip);
    FillFlat(pm, {iso.P(11, 28, 0), iso.P(16, 28, 12), iso.P(21, 28, 0)}, {60, 48, 36}, iso.clip);
}

void Powderkeg(plat::Pixmap& pm, const Iso& iso) {
    // A dark barrel with iron hoops. Over it go a pale fuse band rising right from the top and a
    // red square painted near the front.
    Barrel(pm, iso, 16, 16, 8, 18, {70, 56, 44}, kIron);
    const Point top = iso.P(16, 16, 18);
    FillBand(pm, top, {top.x + 4, top.y - 8}, 1.5, Solid({210, 200, 170}), iso.clip);
    FillFlat(pm, {iso.P(12, 23.4, 6), iso.P(20, 23.4, 6), iso.P(20, 23.4, 12), iso.P(12, 23.4, 12)}, {190, 40, 30},
             iso.clip);
}

void Sacks(plat::Pixmap& pm, const Iso& iso, int count) {
    IsoShadow(pm, iso, 17, 17, 14, 6, 70);
    for (int k = 0; k < count; ++k) {
        // Each further sack shifts 7 along gx and 3 back along gy. A darker band 9 pixels above
        // its centre ties the top.
        const Point p = iso.P(13 + 7 * k, 16 - 3 * k, 7);
        Ball(pm, p.x, p.y, 8, 9, {186, 160, 118}, iso.clip, 3);
        FillBand(pm, {p.x - 2, p.y - 9}, {p.x + 2, p.y - 9}, 3, Solid({140, 110, 70}), iso.clip);
    }
}

void Shelf(plat::Pixmap& pm, const Iso& iso, int kind, bool broken) {
    // Four recesses at heights 4, 14, 24 and 34, each 7 tall, are painted just in front of the
    // 40-high case.
    Crate(pm, iso, {6, 12, 26, 20, 0, 40}, kWood);
    for (int k = 0; k < 4; ++k) {
        const double h = 4 + k * 10;
        FillFlat(pm, {iso.P(7.5, 20.01, h), iso.P(24.5, 20.01, h), iso.P(24.5, 20.01, h + 7), iso.P(7.5, 20.01, h + 7)},
                 {50, 34, 22}, iso.clip);
        // A broken shelf leaves the third recess (k = 2) empty.
        if (broken && k == 2) continue;
        for (int j = 0; j < 5; ++j) {
            const double gx = 8.5 + j * 3.3;
            // Kind 1 holds books, whose colours come from Noise with fixed seeds 3 and 4. Every
            // kind-1 shelf therefore shows the same books. Other kinds hold brown jars.
            const Rgb c =
                kind == 1 ? Rgb{int(120 + 90 * Noise(j, k, 3)), int(40 + 80 * Noise(j, k, 4)), 40} : Rgb{150, 110, 80};
            if (kind == 1)
                FillFlat(pm,
                         {iso.P(gx, 20.02, h), iso.P(gx + 2.6, 20.02, h), iso.P(gx + 2.6, 20.02, h + 6),
                          iso.P(gx, 20.02, h + 6)},
                         c, iso.clip);
            else {
                const Point p = iso.P(gx + 1.3, 20.02, h + 2.5);
                Ball(pm, p.x, p.y, 1.8, 2.6, c, iso.clip, 2);
            }
        }
    }
}

void Pillar(plat::Pixmap& pm, const Iso& iso, double h, Rgb c) {
    IsoShadow(pm, iso, 18, 18, 12, 5, 70);
    // A 4-high square plinth, then a column of radius 5 from 4 up to h.
    IsoBox(pm, iso, {9, 9, 23, 23, 0, 4}, Scale(c, 0.9));
    IsoCylinder(pm, iso, 16, 16, 5, 4, h, c);
}

void Fence(plat::Pixmap& pm, const Iso& iso, int dir) {
    auto post = [&](double gx, double gy) {
        IsoBox(pm, iso, {gx - 1.2, gy - 1.2, gx + 1.2, gy + 1.2, 0, 20}, kDarkWood);
    };
    // Posts at 2, 16 and 30. The rails span the whole 0 to 32, so neighbouring fence cells join.
    // Rails sit at heights 8 and 15. Any dir other than 0 or 1 draws a lone post.
    if (dir == 0) {  // along gx
        post(2, 16), post(16, 16), post(30, 16);
        for (double h : {8.0, 15.0}) Crate(pm, iso, {0, 15.5, 32, 16.5, h, h + 2.5}, kWood);
    } else if (dir == 1) {
        post(16, 2), post(16, 16), post(16, 30);
        for (double h : {8.0, 15.0}) Crate(pm, iso, {15.5, 0, 16.5, 32, h, h + 2.5}, kWood);
    } else {
        post(16, 16);
    }
}

// Everything not drawn by a picture of its own comes from one of the plain shapes, chosen and
// coloured by the cell number.
void Filler(plat::Pixmap& pm, const Iso& iso, int n) {
    // The seed is spread by a large multiplier so neighbouring numbers get unrelated noise. n % 8
    // picks the shape, n / 8 % 4 picks the colour and n % 4 the size 5 to 8. For n = 203: 203 % 8
    // = 3 gives a bush, 25 % 4 = 1 gives kBush[1], and size 8 + 1 = 9.
    const uint32_t seed = uint32_t(n * 7919);
    static const Rgb kRock[] = {{140, 136, 128}, {120, 110, 100}, {160, 150, 130}, {100, 104, 112}};
    static const Rgb kBush[] = {{70, 130, 56}, {56, 110, 60}, {96, 140, 60}, {80, 120, 40}};
    static const Rgb kGem[] = {{120, 200, 240}, {200, 120, 240}, {120, 240, 170}, {240, 120, 120}};
    static const Rgb kCap[] = {{200, 60, 50}, {180, 140, 90}, {120, 90, 160}, {230, 200, 120}};
    const double size = 5 + (n % 4);
    switch (n % 8) {
    case 0:
    case 1: return Rock(pm, iso, seed, size, kRock[n / 8 % 4]);
    case 2:
    case 3: return Bush(pm, iso, seed, size + 1, kBush[n / 8 % 4]);
    case 4: return Grass(pm, iso, seed, size + 4, kBush[n / 8 % 4]);
    case 5: return Flowers(pm, iso, seed, kCap[n / 8 % 4]);
    case 6: return Mushrooms(pm, iso, seed, size, kCap[n / 8 % 4]);
    default: return Crystal(pm, iso, seed, size - 1, kGem[n / 8 % 4]);
    }
}

// Object number n (1 to 256) into its cell.
void DrawObject(plat::Pixmap& pm, const Iso& iso, int n) {
    // Numbers with a picture of their own are matched first. The default falls through to the
    // range rules after the switch, and anything still unmatched ends in the plain pieces or
    // Filler.
    const uint32_t seed = uint32_t(n * 131);
    switch (n) {
    case 1:
    // 1 and 2 run along gy, with 2 the head half. 3 and 4 run along gx, with 3 the head half.
    case 2: return BedHalf(pm, iso, true, n == 2);
    case 3:
    case 4: return BedHalf(pm, iso, false, n == 3);
    case 5:
    case 6:
    case 7:
    // 5 to 8 are tall cupboards with doors, 9 to 12 drawer chests 22 high. Within each group the
    // first two face left and the even numbers are open. 153 is a closed, left-facing drawer
    // chest.
    case 8: return Cupboard(pm, iso, n <= 6, n % 2 == 0, 40, false);
    case 9:
    case 10:
    case 11:
    case 12: return Cupboard(pm, iso, n <= 10, n % 2 == 0, 22, true);
    case 153: return Cupboard(pm, iso, true, false, 22, true);
    case 13:
    case 14:
    // The bool subtraction gives 14 a radius of 8 and 13 and 121 a radius of 9.
    case 121: return Barrel(pm, iso, 16, 16, 9 - (n == 14), 22, kWood, kIron);
    case 178: Barrel(pm, iso, 11, 18, 7, 18, kWood, kIron); return Barrel(pm, iso, 21, 12, 7, 18, kWood, kIron);
    case 15:
    case 179:
    case 52: return Crate(pm, iso, {7, 7, 25, 25, 0, 18}, n == 52 ? Scale(kWood, 0.7) : kWood);
    case 16:
        Crate(pm, iso, {5, 5, 27, 27, 0, 16}, kWood);
        // 16 is a smaller, lighter crate stacked on a larger one.
        return Crate(pm, iso, {9, 9, 23, 23, 16, 30}, Scale(kWood, 1.08));
    case 17:
    // The chest pairs alternate: the odd number is closed and the even one open. 91 to 94 are red
    // with gold bands and the brighter ornate lock.
    case 18: return Chest(pm, iso, n == 18, kWood, kIron, false);
    case 19:
    case 20: return Chest(pm, iso, n == 20, kDarkWood, kIron, false);
    case 21:
    case 22:
    case 23:
    case 24: return Chest(pm, iso, n % 2 == 0, {90, 92, 100}, {60, 60, 66}, false);
    case 91:
    case 92:
    case 93:
    case 94: return Chest(pm, iso, n % 2 == 0, {150, 40, 40}, kGold, true);
    case 50: return Chest(pm, iso, true, Scale(kWood, 0.7), kIron, false);
    case 25:
    case 89:
    case 167: return Lumps(pm, iso, 6, 5, {150, 120, 90}, seed);
    case 26:
    case 27:
    // 26 is one sack; 27 and 180 are two.
    case 180: return Sacks(pm, iso, n == 26 ? 1 : 2);
    case 28:
    case 44:
    case 149:
    // 44, 45 and 46 use the darker wood of 0.7.
    case 150: return Table(pm, iso, 4, 6, 28, 26, 16, n == 44 ? Scale(kWood, 0.7) : kWood);
    case 154: return Table(pm, iso, 6, 6, 26, 26, 16, kWood);
    case 29:
    case 45:
    case 151: return Chair(pm, iso, n == 151 ? kGold : n == 45 ? Scale(kWood, 0.7) : kWood);
    case 30:
    case 46: return Table(pm, iso, 4, 12, 28, 20, 9, n == 46 ? Scale(kWood, 0.7) : kWood);
    case 31: return Table(pm, iso, 12, 12, 20, 20, 10, kWood);
    case 32: return Powderkeg(pm, iso);
    case 33:
    case 34: return Shelf(pm, iso, 0, true);
    case 35:
    case 36: return Shelf(pm, iso, 1, false);
    case 37:
    case 38: return Shelf(pm, iso, 0, false);
    case 39:
    case 73:
    case 146:
        // 39, 73 and 146 share a pedestal with a wider slab from 18 to 21. 146 adds a green ball
        // above, at height 22, before the slab is drawn.
        IsoBox(pm, iso, {12, 12, 20, 20, 0, 18}, n == 39 ? kWood : kStone);
        if (n == 146) {
            const Point p = iso.P(16, 16, 22);
            Ball(pm, p.x, p.y, 4, 5, {90, 220, 160}, iso.clip);
        }
        return Crate(pm, iso, {9, 9, 23, 23, 18, 21}, n == 39 ? kWood : kStone);
    case 40: IsoBox(pm, iso, {12, 12, 20, 20, 0, 8}, kDarkWood); return IsoBox(pm, iso, {8, 13, 26, 19, 8, 13}, kIron);
    case 42: return Barrel(pm, iso, 16, 16, 10, 14, {60, 60, 64}, {40, 40, 44});
    case 47:
    case 61:
    case 62:
    case 63:
    // Straw heaps are flattened to 0.6; 62 has four lumps instead of six.
    case 64: return Lumps(pm, iso, n == 62 ? 4 : 6, 7, kStraw, seed, 0.6);
    case 51: return Rock(pm, iso, seed, 5, {130, 126, 120});
    case 53: return Barrel(pm, iso, 16, 16, 9, 10, Scale(kWood, 0.7), kIron);
    case 65: return Pillar(pm, iso, 56, {190, 186, 176});
    case 66: return Pillar(pm, iso, 24, {190, 186, 176});
    case 67:
        IsoBox(pm, iso, {9, 9, 23, 23, 0, 6}, kStone);
        IsoCylinder(pm, iso, 16, 16, 4, 6, 34, {170, 168, 160});
        // A stone base, a column from 6 to 34 and a ball on top, centred at height 40.
        return Ball(pm, iso.P(16, 16, 40).x, iso.P(16, 16, 40).y, 5, 6, {170, 168, 160}, iso.clip);
    case 68:
    // One upright slab shape: 68 is 20 high, 171 only 4.
    case 171: return Crate(pm, iso, {9, 14, 23, 18, 0, n == 68 ? 20.0 : 4.0}, {130, 130, 126});
    case 69: IsoBox(pm, iso, {14, 14, 18, 18, 0, 30}, kStone); return IsoBox(pm, iso, {8, 14, 24, 18, 18, 22}, kStone);
    case 70: return Well(pm, iso);
    case 71:
        IsoCylinder(pm, iso, 16, 16, 13, 0, 8, kStone);
        IsoDisc(pm, iso, 16, 16, 10, 8, {80, 130, 200});
        return IsoCylinder(pm, iso, 16, 16, 2.5, 8, 20, kStone);
    case 72:
    case 74:
    // 72 is pale, 74 is 14 high instead of 16, and 128 is stone.
    case 128: return Crate(pm, iso, {6, 8, 26, 24, 0, n == 74 ? 14.0 : 16.0}, n == 72 ? Rgb{200, 196, 190} : kStone);
    case 75:
    case 76:
    case 77:
    case 78:
    case 161:
    case 164:
        IsoShadow(pm, iso, 17, 17, 8, 4, 70);
        // A round pot shape. 161 is narrower at radius 4, 77 taller at 20 and 164 wooden. 76 gets
        // a dark disc on its top at 14 as an opening.
        IsoCylinder(pm, iso, 16, 16, n == 161 ? 4 : 6, 0, n == 77 ? 20 : 14, n == 164 ? kWood : Rgb{180, 110, 70});
        if (n == 76) IsoDisc(pm, iso, 16, 16, 4, 14, {40, 26, 20});
        return;
    case 79:
    case 116:
    case 117: return Lumps(pm, iso, 5, 3, n == 79 ? Rgb{180, 110, 70} : Rgb{226, 220, 200}, seed, 0.5);
    case 80:
    case 162:
    case 163:
        // A low cylinder 8 high; 162 has small red lumps drawn over it.
        IsoCylinder(pm, iso, 16, 16, 8, 0, 8, n == 80 ? Rgb{180, 110, 70} : kStraw);
        if (n == 162) Lumps(pm, iso, 5, 3, {200, 50, 40}, seed, 0.9);
        return;
    case 81:
    case 168: return Signpost(pm, iso);
    case 83: return Tent(pm, iso);
    case 84: return Campfire(pm, iso, true);
    case 134:
        IsoCylinder(pm, iso, 16, 16, 2, 0, 14, kIron);
        IsoCylinder(pm, iso, 16, 16, 7, 14, 18, kIron);
        return;
    case 85: return Crate(pm, iso, {10, 4, 22, 28, 0, 3}, {90, 120, 80});
    case 86:
        // 86 is two slopes meeting at a ridge along gx at gy 16, height 26. Nothing holds it up.
        FillFlat(pm, {iso.P(4, 6, 0), iso.P(28, 6, 0), iso.P(28, 16, 26), iso.P(4, 16, 26)},
                 Scale({190, 170, 120}, kTopLight), iso.clip);
        FillFlat(pm, {iso.P(4, 16, 26), iso.P(28, 16, 26), iso.P(28, 26, 0), iso.P(4, 26, 0)},
                 Scale({190, 170, 120}, kRightLight), iso.clip);
        return;
    case 87:
    case 88:
    case 90:
        return Lumps(pm, iso, 4, 5,
                     n == 87   ? Rgb{120, 100, 90}
                     : n == 88 ? Rgb{80, 120, 60}
                               : Rgb{80, 60, 110},
                     seed, 0.45);
    case 95: return Barrel(pm, iso, 16, 16, 8, 8, {130, 90, 55}, {100, 70, 40});
    case 96: return Crate(pm, iso, {4, 13, 28, 19, 0, 6}, {120, 84, 50});
    case 97:
    // 97 and 108 are tall grass of size 16. 82 and 113 are shorter grass of size 10.
    case 108: return Grass(pm, iso, seed, 16, n == 108 ? Rgb{110, 130, 60} : kLeaf);
    case 82:
    case 113: return Grass(pm, iso, seed, 10, {60, 140, 70});
    case 98: return Bush(pm, iso, seed, 8, kLeaf);
    case 105:
    case 106:
    case 165:
    case 166:
        return Mushrooms(pm, iso, seed, 6,
                         n == 165   ? Rgb{90, 220, 200}
                         : n == 105 ? Rgb{200, 60, 50}
                                    : Rgb{190, 150, 100});
    case 107:
    case 114: return Flowers(pm, iso, seed, n == 107 ? Rgb{220, 90, 160} : Rgb{240, 240, 250});
    // 109 and 112 both draw the fence along gx, 110 along gy, and 111 a single post.
    case 109: return Fence(pm, iso, 0);
    case 110: return Fence(pm, iso, 1);
    case 111: return Fence(pm, iso, 2);
    case 112: return Fence(pm, iso, 0);
    case 122: return Crate(pm, iso, {4, 10, 28, 22, 0, 8}, kWood);
    case 123: return Lumps(pm, iso, 6, 4, {130, 90, 55}, seed, 0.5);
    case 124:
    case 125:
    case 126:
    // Odd numbers give a low box 10 high, even ones 7 high.
    case 127: return Crate(pm, iso, {6, 10, 26, 22, 0, n % 2 ? 10.0 : 7.0}, kDarkWood);
    case 140:
    case 139: return Lumps(pm, iso, 2, 9, {200, 190, 210}, seed, 0.5);
    case 169: return Cleft(pm, iso);
    case 174: return Steps(pm, iso);
    case 175: return Crate(pm, iso, {6, 6, 26, 26, 0, 1}, kDarkWood);
    case 176:
    case 177:
        IsoBox(pm, iso, {12, 12, 20, 20, 0, 4}, kIron);
        // An iron foot with a wooden handle leaning from its centre: towards gx 12 for 176, gx 20
        // for 177.
        FillBand(pm, iso.P(16, 16, 4), iso.P(n == 176 ? 12 : 20, 16, 16), 2, Solid(kDarkWood), iso.clip);
        return;
    default: break;
    }
    // Sizes cycle through 5 to 8: 54 gives 5, 57 gives 8, 58 gives 5 again.
    if (n >= 54 && n <= 60) return Rock(pm, iso, seed, 5 + (n - 54) % 4, {140, 136, 128});
    // 99 to 101 are crystals of size 4 + n % 3, so 99 gives 4, 100 gives 5, 101 gives 6. 102 to
    // 104 are rocks.
    if (n >= 99 && n <= 104)
        return n <= 101 ? Crystal(pm, iso, seed, 4 + n % 3, {120, 200, 240}) : Rock(pm, iso, seed, 7, {120, 110, 100});
    if (n >= 129 && n <= 133) return Bush(pm, iso, seed, 6 + n % 3, Scale(kLeaf, 0.9 + 0.05 * (n % 4)));
    if (n >= 155 && n <= 160)
        return n % 2 ? Rock(pm, iso, seed, 7, {110, 108, 112}) : Crystal(pm, iso, seed, 5, {200, 120, 240});
    // Four root bands run from the centre at angles k·1.6 radians, 10 units long, over a dark
    // patch of strength 90.
    if (n >= 251 && n <= 255) {  // roots under the trees: a dark patch with a few roots
        IsoShadow(pm, iso, 16, 16, 20, 9, 90);
        for (int k = 0; k < 4; ++k)
            FillBand(pm, iso.P(16, 16, 1), iso.P(16 + 10 * std::cos(k * 1.6), 16 + 10 * std::sin(k * 1.6), 0), 2.5,
                     Solid({100, 70, 44}), iso.clip);
        return;
    }
    if (n == 256) return Rock(pm, iso, seed, 3, {150, 146, 140});
    // Remaining furniture-like names get a plain piece; the long tail of nature gets the shapes.
    if (n < 181) {
        // n % 3 picks a box, barrel or pillar whose size and colour mix come from n. For n = 43:
        // 43 % 3 = 1 gives a barrel of radius 7, height 14 + 7 = 21, mixed 3/4 of the way from
        // stone to wood.
        if (n % 3 == 0) return Crate(pm, iso, {8, 8, 24, 24, 0, 12.0 + n % 10}, Scale(kWood, 0.8 + 0.04 * (n % 6)));
        if (n % 3 == 1)
            return Barrel(pm, iso, 16, 16, 6 + n % 3, 14 + n % 12, Mix(kStone, kWood, (n % 5) / 4.0), kIron);
        return Pillar(pm, iso, 20 + n % 20, Mix(kStone, {120, 90, 140}, (n % 4) / 6.0));
    }
    // Numbers from 181 to 250 fall to the shapes of Filler.
    Filler(pm, iso, n);
}

// ---- walls -----------------------------------------------------------------------------------

constexpr double kWallH = 58, kThick = 5;

// A wall family's base colour and surface pattern. DrawWall takes the family from the cell number
// divided by 16.
struct WallFamily {
    Rgb base;
    int pattern;  // 0 blocks, 1 planks, 2 bricks, 3 rough, 4 timber, 5 stakes, 6 leaves, 7 ice
};
// Ten families of 16 cells each fill the 160 wall cells drawn by MakeMapPictures.
const WallFamily kFamilies[10] = {{{150, 148, 142}, 0}, {{150, 106, 64}, 1}, {{168, 84, 62}, 2}, {{116, 104, 92}, 3},
                                  {{224, 214, 186}, 4}, {{128, 92, 56}, 5},  {{64, 116, 52}, 6}, {{96, 96, 108}, 0},
                                  {{186, 214, 236}, 7}, {{206, 176, 124}, 2}};

// u runs along the wall and v up it. n is a noise value over half-unit squares, used by the leaves
// and ice patterns.
Rgb WallTexture(const WallFamily& f, double u, double v, bool weathered, uint32_t seed) {
    Rgb c = f.base;
    const double n = Noise(int(u * 2), int(v * 2), seed);
    switch (f.pattern) {
    // Blocks in courses 8 high, every other course shifted by 6. Mortar lines are 1 wide at each
    // course's bottom and every 12 along. The +64 keeps fmod's argument positive, since fmod takes
    // its sign from the dividend. In course 1 the joints fall at u ≈ 6, 18 and 30.
    case 0: {
        const int row = int(std::floor(v / 8));
        const double off = row % 2 ? 6 : 0;
        if (std::fmod(v, 8) < 1 || std::fmod(u + off + 64, 12) < 1)
            c = Scale(c, 0.6);
        else
            c = Scale(c, 0.92 + 0.14 * Noise(int((u + off) / 12), row, seed));
        break;
    }
    case 1:
        // Planks 6 wide with a 0.8 dark gap. Each plank gets one shade from the noise at its own
        // index.
        c = std::fmod(u + 64, 6) < 0.8 ? Scale(c, 0.6) : Scale(c, 0.9 + 0.15 * Noise(int((u + 64) / 6), 0, seed));
        break;
    case 2: {
        const int row = int(std::floor(v / 4));
        const double off = row % 2 ? 4 : 0;
        if (std::fmod(v, 4) < 0.8 || std::fmod(u + off + 64, 8) < 0.8)
            c = Scale({200, 196, 184}, 0.8);
        else
            c = Scale(c, 0.9 + 0.18 * Noise(int((u + off) / 8), row, seed));
        break;
    }
    // Uneven patches of 4 by 5 units, each with its own shade.
    case 3: c = Scale(c, 0.8 + 0.35 * Noise(int(u / 4), int(v / 5), seed)); break;
    // Dark timbers: posts every 16, beams every 28, and a brace where u mod 16 tracks v mod 28
    // scaled by 16/28. At v = 14 the brace crosses near u mod 16 = 8. Between timbers the plain
    // base colour shows.
    case 4:
        if (std::fmod(u + 64, 16) < 2 || std::fmod(v, 28) < 2 ||
            std::abs(std::fmod(u + 64, 16) - std::fmod(v, 28) * 16 / 28) < 1.2)
            c = {96, 64, 40};
        break;
    case 5:
        // Stakes 5 wide with a dark gap, each rounded by a sine of its position.
        c = std::fmod(u + 64, 5) < 1 ? Scale(c, 0.55) : Scale(c, 0.95 + 0.1 * std::sin(std::fmod(u + 64, 5)));
        break;
    case 6: c = Scale(c, 0.75 + 0.45 * n); break;
    // Ice: noise shading plus a brighter diagonal streak wherever (u + v) mod 11 is under 1.
    default: c = Scale(c, 0.95 + 0.1 * n + (std::fmod(u + v + 64, 11) < 1 ? 0.15 : 0)); break;
    }
    // Weathered walls mix a green tint into 3-by-3 patches where the noise is under 0.3. The
    // shifted seed keeps these patches independent of the pattern's noise.
    if (weathered && Noise(int(u / 3), int(v / 3), seed + 9) < 0.3) c = Mix(c, {90, 110, 70}, 0.45);
    return c;
}

// One straight wall on the upper-left edge (along gy at gx 0) or the upper-right edge (along gx
// at gy 0), with its texture.
void WallSegment(plat::Pixmap& pm, const Iso& iso, const WallFamily& f, bool left_edge, double a0, double a1, double h,
                 bool weathered, uint32_t seed) {
    // The wall fills the first kThick units in from its edge, so the face seen from the room is at
    // kThick.
    const Block b = left_edge ? Block{0, a0, kThick, a1, 0, h} : Block{a0, 0, a1, kThick, 0, h};
    auto face = [&](double u, double v) { return WallTexture(f, u, v, weathered, seed); };
    // The top of the wall uses gx + gy as u, a fixed v of 3 and no weathering, so it shows the
    // pattern's horizontal run. The two side faces use the full texture.
    IsoBoxPainted(
        pm, iso, b, [&](double gx, double gy) { return Scale(WallTexture(f, gx + gy, 3, false, seed), 0.95); }, face,
        face);
}

// Clears an opening in a wall on one edge from a0 to a1 along it, `h` high (rounded at the top
// for an arch), and shades the reveal seen through it.
void Opening(plat::Pixmap& pm, const Iso& iso, bool left_edge, double a0, double a1, double h, bool arch, Rgb reveal) {
    // Maps a point given across the wall, along it and at height v onto the edge's axes.
    auto pt = [&](double across, double along, double v) {
        return left_edge ? iso.P(across, along, v) : iso.P(along, across, v);
    };
    auto outline = [&](double across) {
        // The outline is the two bottom corners, then 13 points from a1 round to a0. For an arch
        // they trace a semicircle of radius r whose top reaches h; otherwise all sit at h, making
        // a rectangle. For a0 = 9, a1 = 23, h = 40: r = 7, so the sides rise straight to 33.
        std::vector<Point> pts{pt(across, a0, 0), pt(across, a1, 0)};
        const double r = (a1 - a0) / 2;
        for (int k = 0; k <= 12; ++k) {
            const double t = kPi * k / 12;
            const double along = (a0 + a1) / 2 + r * std::cos(t);
            pts.push_back(pt(across, along, arch ? h - r + r * std::sin(t) : h));
        }
        return pts;
    };
    // The outline is cleared in slices every 0.5 from just before the wall to just past its
    // thickness. The hole then passes through the whole wall on screen.
    for (double across = -0.5; across <= kThick + 0.5; across += 0.5) ClearPolygon(pm, outline(across), iso.clip);
    // The side of the opening nearer the viewer's left shows its depth.
    if (left_edge)
        IsoFaceY(pm, iso, a0, 0, kThick, 0, arch ? h - (a1 - a0) / 2 : h, [&](double, double) { return reveal; });
    else
        IsoFaceX(pm, iso, a0, 0, kThick, 0, arch ? h - (a1 - a0) / 2 : h, [&](double, double) { return reveal; });
}

// A light on a post (the palisade's 11 to 15: lantern posts, torch stands, a lamp post).
void LightPost(plat::Pixmap& pm, const Iso& iso, int k) {
    IsoShadow(pm, iso, 17, 17, 8, 4, 80);
    // k picks the light: 13 and 14 are torch stands, 15 a tall lamp post, and 11 and 12 a lantern
    // hung from an arm.
    if (k == 13 || k == 14) {  // torch stands: the flame is drawn over them by the game
        IsoCylinder(pm, iso, 16, 16, 1.5, 0, 34, kDarkWood);
        IsoCylinder(pm, iso, 16, 16, 3, 34, 40, kIron);
        return;
    }
    IsoBox(pm, iso, {15, 15, 17, 17, 0, k == 15 ? 56.0 : 44.0}, kIron);
    if (k == 15) {
        IsoCylinder(pm, iso, 16, 16, 4, 56, 62, {250, 236, 180});
        return;
    }
    // The arm runs out along gx at 42 to 44. The glowing box hangs below it at 30 to 40, capped by
    // an iron lid at 40 to 42.
    IsoBox(pm, iso, {15, 15, 24, 17, 42, 44}, kIron);
    IsoBox(pm, iso, {20, 14, 26, 18, 30, 40}, {255, 220, 130});
    IsoBox(pm, iso, {19.5, 13.5, 26.5, 18.5, 40, 42}, kIron);
}

void DrawWall(plat::Pixmap& pm, const Iso& iso, int cell) {
    // cell runs 0 to 159. The seed depends only on the family, so all 16 variants of a family
    // share one texture.
    const int family = cell / 16, k = cell % 16;
    const WallFamily& f = kFamilies[family];
    const uint32_t seed = uint32_t(family * 31 + 7);
    // Cells 11 to 15 of family 5 are light posts, not walls.
    if (family == 5 && k >= 11) return LightPost(pm, iso, k);
    // The listed variants stand on the upper-left edge; the rest use the upper-right edge.
    const bool left = k == 0 || k == 4 || k == 6 || k == 8 || k == 10 || k == 11 || k == 14;
    const bool weathered = k == 6 || k == 7;
    // Variants 8 and 9 are low walls 20 high, and family 6 stands 44 high. All others use kWallH.
    const double h = (k == 8 || k == 9) ? 20 : family == 6 ? 44 : kWallH;
    // Variant 2 is a corner with both edges at full length. Variant 3 is a short piece of the left
    // wall only kThick + 1 long.
    if (k == 2) {
        WallSegment(pm, iso, f, false, 0, 32, h, false, seed);
        return WallSegment(pm, iso, f, true, 0, 32, h, false, seed);
    }
    if (k == 3) return WallSegment(pm, iso, f, true, 0, kThick + 1, h, false, seed);
    WallSegment(pm, iso, f, left, 0, 32, h, weathered, seed);
    if (weathered) {  // a crack
        // Six points go down from height 50 to 10, wandering between 12 and 16 along the wall.
        // They sit 0.1 in front of the inner face, so the crack lies on it.
        std::vector<Point> crack;
        for (int s = 0; s < 6; ++s) {
            const double along = 12 + 4 * Noise(s, 1, seed + k), v = 50 - 8 * s;
            crack.push_back(left ? iso.P(kThick + 0.1, along, v) : iso.P(along, kThick + 0.1, v));
        }
        for (size_t s = 0; s + 1 < crack.size(); ++s) BlendLine(pm, crack[s], crack[s + 1], {30, 30, 30}, 0.8);
    }
    const Rgb reveal = Scale(f.base, 0.5);
    // Paints a rectangle 0.05 in front of the inner face of whichever edge this wall is on.
    auto on_face = [&](double a0, double a1, double v0, double v1, Rgb c) {
        const double across = kThick + 0.05;
        FillFlat(pm,
                 left ? std::vector<Point>{iso.P(across, a0, v0), iso.P(across, a1, v0), iso.P(across, a1, v1),
                                           iso.P(across, a0, v1)}
                      : std::vector<Point>{iso.P(a0, across, v0), iso.P(a1, across, v0), iso.P(a1, across, v1),
                                           iso.P(a0, across, v1)},
                 c, iso.clip);
    };
    if (k == 4 || k == 5) {  // window: a frame and panes
        // A dark frame 10 to 22 along and 24 to 42 high, glass inset by 1.5, then a mullion and a
        // transom over the glass.
        on_face(10, 22, 24, 42, {80, 56, 36});
        on_face(11.5, 20.5, 25.5, 40.5, {70, 100, 130});
        on_face(15.5, 16.5, 25.5, 40.5, {80, 56, 36});
        on_face(11.5, 20.5, 32.5, 33.5, {80, 56, 36});
    } else if (k >= 10 && k <= 13) {  // doors
        // 10 and 11 are on the left edge, 12 and 13 on the right. The odd numbers are open.
        const bool open = k == 11 || k == 13;
        if (!open) {
            // A closed door is 12 wide and 36 high, with darker plank lines every 3 and a gold
            // handle.
            on_face(10, 22, 0, 36, {110, 72, 40});
            for (double a = 13; a < 22; a += 3) on_face(a, a + 0.6, 0, 36, {80, 50, 28});
            on_face(19, 20.5, 16, 19, kGold);
        } else {
            // Opened, the doorway is as wide as the segment allows and as tall as a man, and the
            // leaf lies back against the wall inside: whoever stands in it or behind it is seen.
            Opening(pm, iso, left, 4, 28, 52, false, reveal);
            if (left)
                Crate(pm, iso, {kThick, 28, kThick + 1.5, 32, 0, 40}, {110, 72, 40});
            else
                Crate(pm, iso, {28, kThick, 32, kThick + 1.5, 0, 40}, {110, 72, 40});
        }
    } else if (k == 14 || k == 15) {
        // 14 and 15 are arches 9 to 23 along and 40 high. These are the same bounds that
        // Portcullis draws its bars in.
        Opening(pm, iso, left, 9, 23, 40, true, reveal);
    }
}

// ---- floor decals (64 x 32, on the floor diamond) ---------------------------------------------

// How far a point lies inside the diamond from each of its edges (0 on the edge, 1 at the far
// corner): NE, SE, SW, NW.
struct EdgeDist {
    // Each value is 0 on that edge of the floor diamond and 1 at the opposite corner.
    double ne, se, sw, nw;
};
EdgeDist EdgesOf(const Box& box, double x, double y) {
    // X and Y are scaled so the 64-by-32 diamond becomes |X| + |Y| ≤ 1. At the centre all four
    // values are 0.5. At the top corner (X 0, Y −1) ne and nw are 0 and se and sw are 1, since it
    // lies on the NE and NW edges.
    const double X = (x - box.x - 32) / 32, Y = (y - box.y - 16) / 16;
    return {(1 - (X - Y)) / 2, (1 - (X + Y)) / 2, (1 - (Y - X)) / 2, (1 + X + Y) / 2};
}

template <typename F>
void ForDiamond(const Box& box, F f) {
    // Each pixel is tested at its centre, so every pixel in the diamond is visited exactly once.
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x)
            if (InDiamond(box, x + 0.5, y + 0.5)) f(x, y, EdgesOf(box, x + 0.5, y + 0.5));
}

// A rug piece: 0 single, 1 centre, 2-5 edges NE SE SW NW, 6-9 corners N E S W.
void Rug(plat::Pixmap& pm, const Box& box, int piece, Rgb c) {
    ForDiamond(box, [&](int x, int y, const EdgeDist& e) {
        const double d[4] = {e.ne, e.se, e.sw, e.nw};
        // Only the marked edges count towards the border. The centre piece 1 marks none and shows
        // only the field, so pieces laid side by side read as one rug.
        bool border[4] = {false, false, false, false};
        if (piece == 0)
            border[0] = border[1] = border[2] = border[3] = true;
        else if (piece >= 2 && piece <= 5)
            border[piece - 2] = true;
        else if (piece >= 6) {
            // Each corner is the pair of edges meeting there: N is NW with NE, E is NE with SE,
            // and so on round.
            static const int kCorner[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
            border[kCorner[piece - 6][0]] = border[kCorner[piece - 6][1]] = true;
        }
        double edge = 1;
        for (int k = 0; k < 4; ++k)
            if (border[k]) edge = std::min(edge, d[k]);
        // From the nearest marked edge: under 0.05 the floor shows, up to 0.14 a gold band, up to
        // 0.2 a dark border, and beyond that the field. Every fourth diagonal stripe in the field
        // is darker. A pixel 0.1 from its marked edge is gold.
        if (edge < 0.05) return;  // a margin of floor
        Rgb col = c;
        if (edge < 0.14)
            col = kGold;
        else if (edge < 0.2)
            col = Scale(c, 0.6);
        else if (int((x - box.x) / 4 + (y - box.y) / 2) % 4 == 0)
            col = Scale(c, 0.8);
        pm.WritePixel(x, y, Argb(col));
    });
}

// A band along chosen edges (or a corner where two meet) of natural ground, for the fringes.
void Fringe(plat::Pixmap& pm, const Box& box, int piece, Rgb c, uint32_t seed) {
    ForDiamond(box, [&](int x, int y, const EdgeDist& e) {
        const double d[4] = {e.ne, e.se, e.sw, e.nw};
        // The band's inner limit changes with each pixel column, which makes its edge ragged.
        const double jag = 0.22 + 0.08 * Noise(x, 0, seed);
        bool in;
        // Pieces 0 to 3 fill along one edge. Pieces 4 to 7 fill only where two edges are both
        // close, which leaves a patch in that corner.
        if (piece < 4)
            in = d[piece] < jag;
        else {
            static const int kCorner[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
            in = d[kCorner[piece - 4][0]] < jag + 0.1 && d[kCorner[piece - 4][1]] < jag + 0.1;
        }
        if (in) pm.WritePixel(x, y, Argb(Scale(c, 0.85 + 0.3 * Noise(x, y, seed))));
    });
}

void Stain(plat::Pixmap& pm, const Box& box, uint32_t seed, Rgb c, int alpha, double size) {
    for (int k = 0; k < 4; ++k) {
        // Four soft ellipses lie within 10 pixels across and 4 down of the centre. Each is half as
        // tall as it is wide, to lie flat on the floor.
        const double cx = box.x + 32 + (Noise(k, 1, seed) - 0.5) * 20, cy = box.y + 16 + (Noise(k, 2, seed) - 0.5) * 8;
        const double r = size * (0.5 + 0.6 * Noise(k, 3, seed));
        SoftEllipse(pm, cx, cy, r, r / 2, c, alpha, box);
    }
}

void Scatter(plat::Pixmap& pm, const Box& box, uint32_t seed, int count, Rgb c, double size, double aspect = 0.6) {
    for (int k = 0; k < count; ++k) {
        double cx = 0, cy = 0;
        // Up to 20 tries for a point inside a diamond inset by 4 and 2 from the cell's, so pebbles
        // don't poke past the floor's edge. If none succeeds, the last try is kept.
        for (int tries = 0; tries < 20; ++tries) {
            cx = box.x + 8 + Noise(k, tries, seed) * 48;
            cy = box.y + 4 + Noise(k, tries + 50, seed) * 24;
            if (InDiamond({box.x + 4, box.y + 2, 56, 28}, cx, cy)) break;
        }
        const double r = size * (0.6 + 0.6 * Noise(k, 3, seed));
        Ball(pm, cx, cy, r, r * aspect, Scale(c, 0.85 + 0.3 * Noise(k, 4, seed)), box, 3);
    }
}

void Cracks(plat::Pixmap& pm, const Box& box, uint32_t seed) {
    // The crack starts near the middle. Each of its up to 8 segments drifts mostly to the right,
    // and the walk stops at the first step that would leave the diamond.
    Point p{box.x + 20 + Noise(0, 0, seed) * 24, box.y + 10 + Noise(0, 1, seed) * 12};
    for (int s = 0; s < 8; ++s) {
        const Point q{p.x + (Noise(s, 2, seed) - 0.3) * 7, p.y + (Noise(s, 3, seed) - 0.5) * 4};
        if (!InDiamond(box, q.x, q.y)) break;
        FillBand(pm, p, q, 1.2, Solid({34, 30, 28}), box);
        p = q;
    }
}

void Grate(plat::Pixmap& pm, const Box& box, Rgb c, bool bars) {
    // A dark diamond of half the cell's size, centred in it. With bars, three parallel bands cross
    // it, clipped to that inner diamond.
    const Box inner{box.x + 16, box.y + 8, 32, 16};
    FillDiamond(pm, inner, Solid(Scale(c, 0.4)));
    if (!bars) return;
    for (int k = 1; k < 4; ++k)
        FillBand(pm, {inner.x + 8.0 * k, inner.y + 4.0 * k}, {inner.x + 16.0 + 8.0 * k, inner.y - 4.0 + 4.0 * k}, 1.5,
                 Solid(c), inner);
}

void DrawFloorDecal(plat::Pixmap& pm, const Box& box, int n) {
    // n runs 1 to 512 and the checks go in ascending ranges. Each "n <= X" relies on the earlier
    // returns, so reordering them changes which picture a number gets. For n = 70 the first rug
    // range matches, giving piece 5, the NW edge, in red.
    const uint32_t seed = uint32_t(n * 977);
    if (n <= 6 || (n >= 161 && n <= 165)) return Cracks(pm, box, seed);
    // 7 and 23 are soft dark ovals, large and small.
    if (n == 7) return SoftEllipse(pm, box.x + 32, box.y + 16, 26, 11, kBlack, 110, box);
    if (n == 23) return SoftEllipse(pm, box.x + 32, box.y + 16, 16, 7, kBlack, 120, box);
    if (n <= 16) return Scatter(pm, box, seed, 6 + n % 4, {150, 146, 138}, 2.0);
    if (n <= 22) return Stain(pm, box, seed, {70, 120, 50}, 150, 9);
    if (n == 24 || n == 112 || n == 113 || n == 181 || n == 182) return Stain(pm, box, seed, {30, 26, 24}, 170, 11);
    if (n <= 32) return Scatter(pm, box, seed, 9, n % 2 ? Rgb{190, 120, 50} : Rgb{170, 150, 60}, 2.2, 0.45);
    if (n <= 40) {
        for (int k = 0; k < 30; ++k) {
            const double x = box.x + 18 + Noise(k, 1, seed) * 28, y = box.y + 10 + Noise(k, 2, seed) * 12;
            FillBand(pm, {x, y}, {x + (Noise(k, 3, seed) - 0.5) * 3, y - 3 - 3 * Noise(k, 4, seed)}, 1.1,
                     Solid(Scale(kLeaf, 0.8 + 0.4 * Noise(k, 5, seed))), box);
        }
        return;
    }
    if (n <= 48) {
        Scatter(pm, box, seed, 8, {60, 120, 50}, 1.6);
        return Scatter(pm, box, seed + 1, 6, n % 2 ? Rgb{230, 80, 120} : Rgb{240, 220, 80}, 1.4, 0.8);
    }
    if (n <= 56) return Stain(pm, box, seed, {70, 110, 170}, 170, 10);
    if (n <= 60) return Stain(pm, box, seed, {80, 60, 40}, 190, 11);
    if (n == 61) return Scatter(pm, box, seed, 8, {180, 110, 70}, 1.8, 0.4);
    if (n <= 64) return Scatter(pm, box, seed, 16, kStraw, 2.5, 0.25);
    // Three rugs of ten pieces each, red, blue and green, in the piece order Rug expects.
    if (n <= 74) return Rug(pm, box, n - 65, {170, 40, 40});
    if (n <= 84) return Rug(pm, box, n - 75, {50, 70, 160});
    if (n <= 88) {
        // Four small dark prints in a row across the cell.
        for (int k = 0; k < 4; ++k)
            SoftEllipse(pm, box.x + 16 + 9 * k, box.y + 19 - 2 * k + (k % 2) * 4, 2.5, 1.4, {50, 40, 30}, 150, box);
        return;
    }
    if (n == 89) return Scatter(pm, box, seed, 7, kGold, 2.0);
    if (n <= 99) return Rug(pm, box, n - 90, {50, 130, 60});
    if (n == 100) return Grate(pm, box, kIron, true);
    if (n == 101) {
        Stain(pm, box, seed, {40, 30, 26}, 200, 10);
        return Scatter(pm, box, seed, 8, kStone, 2.5);
    }
    if (n == 102) return Grate(pm, box, kDarkWood, true);
    if (n == 103) {
        Grate(pm, box, {60, 60, 60}, false);
        for (int k = 0; k < 3; ++k)
            FillBand(pm, {box.x + 22.0 + 4 * k, box.y + 13.0 + 2 * k}, {box.x + 34.0 + 4 * k, box.y + 7.0 + 2 * k}, 2,
                     Solid(Scale(kStone, 1 - 0.2 * k)), box);
        return;
    }
    // Fringes of eight pieces each: green, then sand, then two pale ones.
    if (n <= 111) return Fringe(pm, box, n - 104, {86, 140, 62}, seed);
    if (n <= 115) return Stain(pm, box, seed, {90, 70, 50}, 140, 8);
    if (n <= 120) return Stain(pm, box, seed, {130, 20, 20}, 200, n == 120 ? 14 : 6);
    if (n <= 128) return Fringe(pm, box, n - 121, {214, 192, 140}, seed);
    if (n <= 136) return Fringe(pm, box, n - 129, {236, 240, 248}, seed);
    if (n <= 144) return Fringe(pm, box, n - 137, {220, 236, 250}, seed);
    if (n <= 152) {
        Scatter(pm, box, seed, 4, {60, 140, 70}, 4.0, 0.5);
        return Scatter(pm, box, seed + 3, 2, {240, 200, 220}, 1.5);
    }
    if (n <= 160) {  // magic circle and runes
        ForDiamond(box, [&](int x, int y, const EdgeDist&) {
            // Coordinates are scaled to an ellipse 26 by 13. The outer ring sits at radius 0.9,
            // and above 153 an inner ring at 0.6. Inside 0.6, sin(angle·m) near zero draws 2m
            // spokes with m = n − 150, so 153 has 6 spokes and 160 has 20.
            const double X = (x + 0.5 - box.x - 32) / 26, Y = (y + 0.5 - box.y - 16) / 13;
            const double r = std::sqrt(X * X + Y * Y);
            if (std::abs(r - 0.9) < 0.06 || (n > 153 && std::abs(r - 0.6) < 0.05) ||
                (r < 0.6 && std::abs(std::sin(std::atan2(Y, X) * (n - 150))) < 0.08))
                pm.WritePixel(x, y, Argb({140, 180, 255}, 220));
        });
        return;
    }
    if (n == 166) {
        ForDiamond(box, [&](int x, int y, const EdgeDist& e) {
            // A thin red border inside the diamond's edge.
            if (std::min({e.ne, e.se, e.sw, e.nw}) < 0.08) pm.WritePixel(x, y, Argb({200, 40, 40}, 200));
        });
        return;
    }
    if (n == 183) return Stain(pm, box, seed, {40, 34, 30}, 220, 16);
    if (n == 197 || n == 198) return Scatter(pm, box, seed, 5, {230, 224, 206}, 2.2, 0.35);
    if (n == 215) return Scatter(pm, box, seed, 4, {110, 72, 40}, 5, 0.2);
    // The natural scatter: pebbles, leaves, moss, mud, grass and stains in turn.
    static const Rgb kScatter[] = {{150, 146, 138}, {170, 120, 60}, {70, 120, 50},
                                   {90, 70, 50},    {96, 150, 70},  {120, 110, 100}};
    // n % 6 picks the colour, n / 6 % 4 its brightness and n % 3 the form. For n = 300 that is
    // grey at 1.0, drawn as a scatter of 4 + 6 = 10 pebbles of size 1.6.
    const Rgb c = Scale(kScatter[n % 6], 0.9 + 0.05 * (n / 6 % 4));
    switch (n % 3) {
    case 0: return Scatter(pm, box, seed, 4 + n % 7, c, 1.6 + 0.3 * (n % 3));
    case 1: return Stain(pm, box, seed, c, 140, 6 + n % 6);
    default: return Scatter(pm, box, seed, 10 + n % 9, c, 1.4, 0.35);
    }
}

// ---- wall decals (64 x 96, on the face of a wall of the cell) ----------------------------------

// Draws on the face of the wall on the upper-right edge (`right`) or the upper-left edge; u runs
// along the face (0 to 32), v is the height.
struct WallFace {
    // Draws on the inner face of one wall of the cell, in the wall's own terms of distance along
    // it and height.
    plat::Pixmap& pm;
    const Iso& iso;
    bool right;
    Point P(double u, double v, double out = 0) const {
        // 0.1 in front of the wall's inner face at kThick. A positive out pushes a point further
        // into the room and a negative one back into the wall.
        const double across = kThick + 0.1 + out;
        return right ? iso.P(u, across, v) : iso.P(across, u, v);
    }
    void Rect(double u0, double u1, double v0, double v1, Rgb c, double out = 0) const {
        FillFlat(pm, {P(u0, v0, out), P(u1, v0, out), P(u1, v1, out), P(u0, v1, out)}, c, iso.clip);
    }
};

void Sconce(const WallFace& w, bool lit) {
    // A mounting plate, an iron bracket out to 4, then a wooden stick up to 42. It ends in a head
    // that glows orange when lit and is dark otherwise.
    w.Rect(14, 18, 26, 32, kIron);
    FillBand(w.pm, w.P(16, 28, 0), w.P(16, 34, 4), 2, Solid(kIron), w.iso.clip);
    FillBand(w.pm, w.P(16, 34, 4), w.P(16, 42, 5), 2.5, Solid(kDarkWood), w.iso.clip);
    const Point head = w.P(16, 43, 5);
    Ball(w.pm, head.x, head.y, 2.5, 2, lit ? Rgb{255, 170, 60} : Rgb{50, 40, 34}, w.iso.clip, 2);
}

void Portcullis(const WallFace& w, bool down) {
    // In the archway of the wall (from 9 to 23 along the wall, up to 40 high), in the middle of
    // the wall's thickness.
    const double out = -kThick / 2 - 0.1;
    // Raised, the bars start at 30 and hang only in the top of the arch.
    const double bottom = down ? 0 : 30;
    // Five bars, at 10, 13, 16, 19 and 22, each ending in a spike that points down 2 below the
    // bottom.
    for (double u = 10; u <= 22; u += 3) {
        FillBand(w.pm, w.P(u, bottom, out), w.P(u, 40, out), 1.8, Solid(kIron), w.iso.clip);
        FillFlat(w.pm, {w.P(u - 0.9, bottom, out), w.P(u + 0.9, bottom, out), w.P(u, bottom - 2, out)}, kIron,
                 w.iso.clip);
    }
    for (double v = bottom + 4; v < 40; v += 7)
        FillBand(w.pm, w.P(9, v, out), w.P(23, v, out), 1.5, Solid(Scale(kIron, 0.8)), w.iso.clip);
}

void DrawWallDecal(plat::Pixmap& pm, const Iso& iso, int n) {
    // 2 and 3 go on the right wall, 4 and 5 on the left. 81 and 82 are on the right, 97 and 98 on
    // the left, and every other even number on the right. Combined with the switch, 2 is a lit
    // sconce on the right and 4 a lit sconce on the left.
    const bool right = n >= 2 && n <= 5       ? n <= 3
                       : (n == 81 || n == 82) ? true
                       : (n == 97 || n == 98) ? false
                                              : n % 2 == 0;
    const WallFace w{pm, iso, right};
    const uint32_t seed = uint32_t(n * 53);
    switch (n) {
    case 2:
    case 4: return Sconce(w, true);
    case 3:
    case 5: return Sconce(w, false);
    case 6:
    case 7:
        // Two posts and a lintel frame a doorway 38 high.
        w.Rect(9, 11, 0, 38, kDarkWood);
        w.Rect(21, 23, 0, 38, kDarkWood);
        return w.Rect(9, 23, 36, 38, kDarkWood);
    case 14:
    case 30: w.Rect(11, 21, 30, 36, {180, 150, 80}); return w.Rect(12, 20, 31, 35, kGold);
    case 15:
    case 31: return w.Rect(13, 19, 28, 37, {232, 222, 190});
    case 16:
    case 32: w.Rect(9, 23, 26, 42, {120, 84, 40}); return w.Rect(10.5, 21.5, 27.5, 40.5, {90, 120, 150});
    case 47:
    case 48: w.Rect(8, 24, 26, 42, {226, 210, 160}); return w.Rect(12, 18, 31, 36, {120, 150, 90});
    case 61:
    case 62:
        w.Rect(11, 21, 24, 40, {110, 110, 120});
        for (int k = 0; k < 3; ++k) w.Rect(13, 19, 27 + 4 * k, 28 + 4 * k, {140, 190, 255});
        return;
    case 81:
    case 97: return Portcullis(w, true);
    case 82:
    case 98: return Portcullis(w, false);
    default: break;
    }
    // Numbers without a picture of their own take one of six pieces by n % 6. Colour choices come
    // from n % 4.
    switch (n % 6) {
    case 0: {  // a banner
        const Rgb c = n % 4 == 0 ? Rgb{170, 40, 40} : Rgb{50, 70, 160};
        w.Rect(10, 22, 22, 46, c);
        // A point below the banner's lower edge, on its centre line, gives it a tail.
        FillFlat(pm, {w.P(10, 22), w.P(22, 22), w.P(16, 17)}, c, iso.clip);
        return w.Rect(15, 17, 30, 40, kGold);
    }
    case 1: {  // a shield
        const Point p = w.P(16, 34);
        return Ball(pm, p.x, p.y, 7, 8, n % 4 == 1 ? Rgb{160, 60, 40} : Rgb{140, 140, 150}, iso.clip, 3);
    }
    case 2:  // a window
        w.Rect(11, 21, 26, 42, {80, 56, 36});
        return w.Rect(12.5, 19.5, 27.5, 40.5, {90, 120, 160});
    case 3:  // ivy
        for (int k = 0; k < 40; ++k) {
            // The height is the product of two noise values, which puts more of the 40 leaves near
            // the foot of the wall than near the top.
            const Point p = w.P(4 + 24 * Noise(k, 1, seed), 4 + 50 * Noise(k, 2, seed) * Noise(k, 3, seed));
            FillEllipse(pm, p.x, p.y, 2, 1.5, Solid(Scale(kLeaf, 0.8 + 0.4 * Noise(k, 4, seed))), iso.clip);
        }
        return;
    case 4:  // a shelf with pots
        // The board is pushed 3 out from the wall, and the three pots stand on it at the same
        // depth.
        w.Rect(8, 24, 30, 32, kWood, 3);
        for (int k = 0; k < 3; ++k) {
            const Point p = w.P(11 + 5 * k, 35, 3);
            Ball(pm, p.x, p.y, 2, 3, {170, 100, 60}, iso.clip, 2);
        }
        return;
    default:  // a lever
        w.Rect(14, 18, 24, 32, kIron);
        // The handle leans by (n % 4 − 1.5)·3, from −4.5 to 4.5 along the wall.
        return FillBand(pm, w.P(16, 28, 1), w.P(16 + (n % 4 - 1.5) * 3, 38, 4), 2, Solid(kDarkWood), iso.clip);
    }
}

// ---- trees (96 x 160, standing on the floor box at the bottom) --------------------------------

void DrawTree(plat::Pixmap& pm, const Box& box, int kind) {
    const Iso iso = IsoOf(box, 128);
    const uint32_t seed = uint32_t(kind * 71 + 3);
    // kind runs 0 to 4. A fir (1) has a 40-high trunk and the others 70. The dead tree (3) has a
    // thinner trunk of radius 3, and kind 2 has pale bark with six dark marks.
    IsoShadow(pm, iso, 18, 18, 30, 13, 80);
    const Rgb bark = kind == 2 ? Rgb{220, 216, 204} : Rgb{100, 72, 46};
    const double trunk_h = kind == 1 ? 40 : 70;
    IsoCylinder(pm, iso, 16, 16, kind == 3 ? 3 : 4, 0, trunk_h, bark);
    if (kind == 2)
        for (int k = 0; k < 6; ++k) {
            const Point p = iso.P(16, 16, 8 + 10 * k);
            FillBand(pm, {p.x - 3, p.y}, {p.x + 1, p.y}, 1.5, Solid({50, 46, 40}), box);
        }
    switch (kind) {
    case 1:  // a fir: stacked cones
        // Four cones stacked 24 apart, each narrower: r 34, 27, 20, 13. Each is a lit
        // quadrilateral with its right half painted over in a darker triangle.
        for (int k = 0; k < 4; ++k) {
            const Point base = iso.P(16, 16, 22 + 24 * k);
            const double r = 34 - 7 * k;
            FillFlat(
                pm,
                {{base.x - r, base.y}, {base.x, base.y - 44 + 2 * k}, {base.x + r, base.y}, {base.x, base.y + r / 4}},
                {40, 100, 60}, box);
            FillFlat(pm, {{base.x, base.y - 44 + 2 * k}, {base.x + r, base.y}, {base.x, base.y + r / 4}}, {28, 76, 46},
                     box);
        }
        return;
    case 3:  // a dead tree: bare branches
        // Seven bare branches alternate from side to side. They start between 30 and 66 up the
        // trunk and reach 10 to 26 out.
        for (int k = 0; k < 7; ++k) {
            const Point a = iso.P(16, 16, 30 + 6 * k);
            const double dir = (k % 2 ? 1 : -1) * (10 + 16 * Noise(k, 1, seed));
            FillBand(pm, a, {a.x + dir, a.y - 12 - 10 * Noise(k, 2, seed)}, 2, Solid(bark), box);
        }
        return;
    default: {  // broad-leaved: balls of foliage
        // Kinds 0, 2 and 4 share this crown. Nine balls circle the trunk at radius 14 and heights
        // 84 to 98, and a larger ball caps them at 104.
        const Rgb leaf = kind == 0 ? Rgb{70, 130, 54} : kind == 2 ? Rgb{120, 160, 70} : Rgb{60, 110, 70};
        for (int k = 0; k < 9; ++k) {
            const double a = 2 * kPi * k / 9;
            const Point p = iso.P(16 + 14 * std::cos(a), 16 + 14 * std::sin(a), 84 + 14 * Noise(k, 3, seed));
            Ball(pm, p.x, p.y, 20, 17, Scale(leaf, 0.9 + 0.2 * Noise(k, 4, seed)), box, 4);
        }
        const Point top = iso.P(16, 16, 104);
        Ball(pm, top.x, top.y, 22, 18, Scale(leaf, 1.05), box, 4);
        return;
    }
    }
}

}  // namespace

// The special image of the woods: a standing stone carved with a spiral, 80 x 120, standing on
// the bottom centre of its picture.
void DrawStandingStone(plat::Pixmap& pm) {
    // The picture is cleared first. Then the lit front polygon, then the narrower side polygon to
    // its right, each shaded within the 80-by-120 box.
    pm.Fill(0);
    const std::vector<Point> face = {{24, 110}, {20, 40}, {30, 12}, {46, 8}, {58, 30}, {56, 112}};
    FillShadedPolygon(pm, face, Rgb{128, 124, 116}, 0.35, Box{0, 0, 80, 120});
    const std::vector<Point> side = {{56, 112}, {58, 30}, {64, 44}, {62, 106}};
    FillShadedPolygon(pm, side, Rgb{92, 88, 82}, 0.25, Box{0, 0, 80, 120});
    for (int k = 0; k < 40; ++k) {
        // A spiral of 40 short segments around 38,56. Each segment turns 0.45 radians and grows
        // 0.35 in radius, from 2 out to about 15.7.
        const double a = k * 0.45, r = 2 + k * 0.35;
        BlendLine(pm, Point{38 + r * std::cos(a), 56 + r * std::sin(a)},
                  Point{38 + (r + 0.35) * std::cos(a + 0.45), 56 + (r + 0.35) * std::sin(a + 0.45)}, Rgb{60, 58, 54},
                  0.8);
    }
}

// The coast's backdrop: the open sea far below the cliffs, dark blue with rows of pale wave
// crests, tall enough for every row of the zone (it scrolls at half the map's speed).
void DrawOpenSea(plat::Pixmap& pm) {
    for (int y = 0; y < pm.Height(); ++y) {
        for (int x = 0; x < pm.Width(); ++x) {
            // The base colour is shaded by noise over blocks 6 wide and 3 tall, so the water is
            // streaked across.
            const double n = Noise(x / 6, y / 3, 77);
            pm.WritePixel(x, y, Argb(Scale(Rgb{22, 58, 96}, 0.9 + 0.15 * n)));
        }
    }
    // 900 pale crest strokes, each 6 to 20 long and tilted up by one pixel. They are spread over
    // 1100 by 2000, the size MakeMapPictures gives this picture.
    for (int k = 0; k < 900; ++k) {
        const double x = 1100 * Noise(k, 1, 78), y = 2000 * Noise(k, 2, 78), w = 6 + 14 * Noise(k, 3, 78);
        BlendLine(pm, Point{x, y}, Point{x + w, y - 1}, Rgb{170, 200, 220}, 0.55);
    }
}

void MakeMapPictures(const std::string& gfx_dir) {
    {
        plat::Pixmap pm(1100, 2000);
        DrawOpenSea(pm);
        SavePicture(pm, gfx_dir + "backdrop_sea.png");
    }
    {
        plat::Pixmap pm(80, 120);
        DrawStandingStone(pm);
        SavePicture(pm, gfx_dir + "standing_stone.png");
    }
    {
        plat::Pixmap pm = NewStrip(256, kPerRow, 64, 64);
        // Objects are numbered 1 to 256, so cell i draws number i + 1. Walls below use 0 to 159
        // directly.
        for (int i = 0; i < 256; ++i) DrawObject(pm, IsoOf(CellBox(i, kPerRow, 64, 64), 32), i + 1);
        SaveStrip(pm, gfx_dir + "iso_obj.png");
    }
    {
        plat::Pixmap pm = NewStrip(160, kPerRow, 64, 96);
        for (int i = 0; i < 160; ++i) DrawWall(pm, IsoOf(CellBox(i, kPerRow, 64, 96), 64), i);
        SaveStrip(pm, gfx_dir + "iso_walls.png");
    }
    {
        plat::Pixmap pm = NewStrip(512, kPerRow, 64, 32);
        // The 512 floor decals are drawn on the floor box itself, with no Iso, because they lie
        // flat on the diamond.
        for (int i = 0; i < 512; ++i) DrawFloorDecal(pm, CellBox(i, kPerRow, 64, 32), i + 1);
        SaveStrip(pm, gfx_dir + "iso_basedecals.png");
    }
    {
        plat::Pixmap pm = NewStrip(160, kPerRow, 64, 96);
        for (int i = 0; i < 160; ++i) DrawWallDecal(pm, IsoOf(CellBox(i, kPerRow, 64, 96), 64), i + 1);
        SaveStrip(pm, gfx_dir + "iso_objdecals.png");
    }
    {
        plat::Pixmap pm = NewStrip(5, 5, 96, 160);
        for (int i = 0; i < 5; ++i) DrawTree(pm, CellBox(i, 5, 96, 160), i);
        SaveStrip(pm, gfx_dir + "iso_trees.png");
        // Each zone names its own tree sheet by number; the sample zones share these trees.
        for (int group = 0; group < 4; ++group) SaveStrip(pm, gfx_dir + "iso_trees" + std::to_string(group) + ".png");
    }
}

}  // namespace sample
