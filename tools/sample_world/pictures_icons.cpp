// The four item icon sheets, 100 cells of 50 x 50 each, 10 to a row. Every cell shows one
// silhouette of its kind, in the tone of its material, with a dark outline; the game draws a
// cell centred on a point.
//
// The cells the sample items use (sample/data/general_items.csv, icon column):
//   weapons_sheet: 0-5 swords, 6-7 daggers, 8 spear, 9 rapier, 10 pike, 11-12 clubs, 13 staff,
//     14 mace, 15 flail, 16 war hammer, 17 maul, 18-21 axes, 22-25 bows, 26 dart, 27 throwing
//     knife, 28 throwing axe, 29-33 flasks of oil and clouds, 34 fire sword, 35 staff, 36 bow,
//     37 knife, 90-93 arrows; other cells repeat these kinds in other metals.
//   armor_sheet: 0-3 helms, 4 circlet, 10-13 cloaks, 20 and 27-28 robes, 30-32 leather, 33 mail,
//     35 scale and 37 plate body armour (the cells the hero's torso overlays know), 40-41 round
//     and 43-44 kite shields, 45-47 belts, 50-53 boots, 55-57 gloves and bracers, 60-62 leg
//     armour (62 the mail the leg overlay knows).
//   magic_sheet: 0-3 amulets, 5-9 rings, 12-14 wands, 20-28 and 30-36 scrolls, 29 and 40 empty flask, 41-65
//     potions, 70-91 reagents (roots, powders, leaves, mushrooms, vials).
//   misc_sheet: 0-7 recipes, 10-16 books, 20 lantern, 21 whetstone, 22 rope, 23 tinderbox,
//     24 dice, 25 mirror, 26 bedroll, 27 pelt, 40 lock pick, 43-45 dropped gold (few, some,
//     many coins), 46-54 gems, 55 torch, 56-65 food, 70 waterskin, 72-73 notes, 75-78 quest
//     items, 81-84 gold, 85-88 keys, 90-91 powder kegs.
#include <cmath>
#include <numbers>
#include <vector>

#include "iso.h"
#include "pictures.h"
#include "pictures_core.h"

namespace sample {

namespace {

// Ten cells to a row gives ten rows of 50 x 50, so a sheet is 500 x 500 and each cell's centre
// lies 25 pixels in from its corner.
constexpr int kCells = 100, kIconsPerRow = 10, kSize = 50;

const Rgb kSteel{188, 194, 204}, kIconIron{120, 124, 132}, kIconWood{138, 94, 52}, kLeather{128, 84, 48},
    kIconGold{222, 182, 64}, kIconCloth{170, 160, 140}, kIconParchment{226, 212, 170}, kIconDark{40, 32, 26};

// A tint per cell so that neighbouring items of one kind differ.
Rgb Tint(Rgb c, int cell) {
    // Five tones repeat every five cells: cell 7 takes 7 % 5 = 2, so its colour is scaled by 1.08,
    // while cells 2, 12 and 17 share that tone.
    static const double kTone[] = {1.0, 0.9, 1.08, 0.82, 1.14};
    return Scale(c, kTone[cell % 5]);
}
Rgb Hue(int n) {
    static const Rgb kHues[] = {{200, 50, 50},  {60, 90, 210},  {60, 170, 80},   {220, 190, 60}, {150, 70, 190},
                                {230, 130, 40}, {60, 180, 190}, {220, 220, 230}, {110, 70, 40},  {210, 90, 150}};
    // The double modulo keeps negative n in range: Hue(-3) gives -3 % 10 = -3, then (-3 + 10) % 10
    // = 7; Hue(13) gives entry 3.
    return kHues[((n % 10) + 10) % 10];
}

// One cell's drawing frame: its box and centre, and points along the diagonal from the lower left
// (s negative) to the upper right (s positive), n across it.
struct IconCell {
    // A reference, so the cell does not own the pixmap; the pixmap must outlive every IconCell
    // built on it.
    plat::Pixmap& pm;
    // The clip box passed to every fill, so no shape can spill into a neighbouring cell.
    Box box;
    double cx, cy;
    // Rotates (s, n) by 45 degrees about the centre, with y growing downward: D(10, 0) is (cx +
    // 7.07, cy - 7.07), up and to the right, and D(0, 10) is (cx + 7.07, cy + 7.07), so positive n
    // moves down and to the right.
    Point D(double s, double n) const {
        const double k = 1 / std::sqrt(2.0);
        return {cx + (s + n) * k, cy + (-s + n) * k};
    }
    void Band(Point a, Point b, double w, Rgb c) const { FillBand(pm, a, b, w, Solid(c), box); }
    void Poly(const std::vector<Point>& p, Rgb c) const { FillFlat(pm, p, c, box); }
    void Oval(double x, double y, double rx, double ry, Rgb c) const { FillEllipse(pm, x, y, rx, ry, Solid(c), box); }
    void Orb(double x, double y, double rx, double ry, Rgb c) const { Ball(pm, x, y, rx, ry, c, box, 3); }
    // Makes an ellipse transparent again (the hole of a ring or a key's bow).
    void Hole(double x, double y, double rx, double ry) const {
        // Only pixels inside the clip box are visited, and a pixel is cleared when its centre (px
        // + 0.5, py + 0.5) lies inside the ellipse. Anything drawn there earlier is erased, so a
        // hole must be cut before the parts that should overlap it.
        for (int py = box.y; py < box.y + box.h; ++py)
            for (int px = box.x; px < box.x + box.w; ++px) {
                const double dx = (px + 0.5 - x) / rx, dy = (py + 0.5 - y) / ry;
                if (dx * dx + dy * dy < 1) pm.WritePixel(px, py, 0);
            }
    }
};

// ---- weapons --------------------------------------------------------------------------------

void Sword(const IconCell& c, double len, double width, Rgb blade) {
    // The blade runs from 30 percent behind the centre to 70 percent ahead of it: with len 22 it
    // spans s = -6.6 to 15.4, and the tip triangle reaches width further, to 19.4 for width 4.
    c.Band(c.D(-len * 0.3, 0), c.D(len * 0.7, 0), width, blade);
    c.Poly({c.D(len * 0.7, -width / 2), c.D(len * 0.7 + width, 0), c.D(len * 0.7, width / 2)}, blade);
    // The thin edge line is drawn after the tip so it lies on top along the blade's middle.
    c.Band(c.D(-len * 0.3, 0), c.D(len * 0.7, 0), 1, Scale(blade, 1.2));
    // The guard crosses the blade at its hilt end, 7 to each side, and is drawn after the blade so
    // it covers the blade's end; the grip then runs 9 back from there and the pommel sits 10 back.
    c.Band(c.D(-len * 0.3, -7), c.D(-len * 0.3, 7), 3.5, kIconGold);
    c.Band(c.D(-len * 0.3, 0), c.D(-len * 0.3 - 9, 0), 3.5, kLeather);
    c.Oval(c.D(-len * 0.3 - 10, 0).x, c.D(-len * 0.3 - 10, 0).y, 2.5, 2.5, kIconGold);
}
void Spear(const IconCell& c, Rgb head) {
    // The shaft ends at s = 14 and the head starts at 12, so the head overlaps the shaft's end
    // with no gap.
    c.Band(c.D(-22, 0), c.D(14, 0), 3, kIconWood);
    c.Poly({c.D(12, -4), c.D(24, 0), c.D(12, 4)}, head);
}
void Club(const IconCell& c, double head_r, Rgb wood) {
    // The handle stops at s = 8 and the head is centred at s = 10, so with head_r 6 or 7 the head
    // covers the handle's end.
    c.Band(c.D(-20, 0), c.D(8, 0), 5, wood);
    const Point p = c.D(10, 0);
    c.Orb(p.x, p.y, head_r, head_r, wood);
}
void Staff(const IconCell& c, Rgb wood, Rgb gem) {
    c.Band(c.D(-22, 0), c.D(20, 0), 4, wood);
    const Point p = c.D(20, 0);
    c.Orb(p.x, p.y, 5, 5, gem);
}
void Mace(const IconCell& c, Rgb head, bool flail) {
    // A flail's handle ends at the centre and its head hangs off to the side at n = 8, joined to
    // the handle's end by a chain line; a mace's head sits on the shaft at s = 10.
    c.Band(c.D(-20, 0), c.D(flail ? 0 : 8, 0), 4, kIconWood);
    const Point p = flail ? c.D(10, 8) : c.D(10, 0);
    if (flail) c.Band(c.D(0, 0), p, 1.5, kIconIron);
    c.Orb(p.x, p.y, 7, 7, head);
    // Six spikes at 60 degree steps, each 10 long from the head's centre; with a head radius of 7,
    // 3 pixels stick out past the ball.
    for (int k = 0; k < 6; ++k) {
        const double a = kPi * k / 3;
        c.Band(p, {p.x + 10 * std::cos(a), p.y + 10 * std::sin(a)}, 2, Scale(head, 0.8));
    }
}
void Hammer(const IconCell& c, Rgb head, double size) {
    c.Band(c.D(-20, 0), c.D(12, 0), 4, kIconWood);
    // The head is a cross bar at s = 12, 2 * size long and size thick: size 6 gives 12 by 6, size
    // 8 gives 16 by 8.
    c.Band(c.D(12, -size), c.D(12, size), size, head);
}
void Axe(const IconCell& c, Rgb head, double size) {
    c.Band(c.D(-20, 0), c.D(16, 0), 4, kIconWood);
    // The blade is a quad on the negative n side, from n = -1 next to the shaft out to n = -size,
    // and its cutting edge is the highlighted line at n = -size.
    c.Poly({c.D(14, -1), c.D(6, -1), c.D(2, -size), c.D(18, -size)}, head);
    c.Band(c.D(2.5, -size), c.D(17.5, -size), 1.5, Scale(head, 1.25));
}
void Bow(const IconCell& c, Rgb wood) {
    std::vector<Point> arc;
    for (int k = 0; k <= 16; ++k) {
        // Seventeen points at s steps of 2.5 from -20 to 20, with n = -10 cos(s / 20 * pi / 2) +
        // 4: at the tips the cosine is 0, so n = 4 on the string line, and at s = 0 n = -6, the
        // deepest point, where the grip is drawn.
        const double s = -20 + 40.0 * k / 16;
        arc.push_back(c.D(s, -10 * std::cos(s / 20 * kPi / 2) + 4));
    }
    // Sixteen short bands join the points into one curved limb.
    for (size_t k = 0; k + 1 < arc.size(); ++k) c.Band(arc[k], arc[k + 1], 3.5, wood);
    c.Band(c.D(-20, 4), c.D(20, 4), 1, {230, 230, 220});
    c.Band(c.D(-3, -6), c.D(3, -6), 4, kLeather);
}
void Arrows(const IconCell& c, Rgb fletch, int count) {
    for (int k = 0; k < count; ++k) {
        // The shafts are spaced 6 apart and centred: for a count of 3, n is -6, 0 and 6.
        const double n = (k - (count - 1) / 2.0) * 6;
        c.Band(c.D(-18, n), c.D(16, n), 2, kIconWood);
        c.Poly({c.D(15, n - 3), c.D(22, n), c.D(15, n + 3)}, kSteel);
        // Two fletching quads mirror each other across the shaft at its tail, one toward -n and
        // one toward +n.
        c.Poly({c.D(-18, n), c.D(-12, n - 4), c.D(-8, n - 4), c.D(-14, n)}, fletch);
        c.Poly({c.D(-18, n), c.D(-12, n + 4), c.D(-8, n + 4), c.D(-14, n)}, fletch);
    }
}
void Flask(const IconCell& c, Rgb liquid, double fill) {
    // Neck, then cork above it, then the body, each drawn over the last; the body's top at cy - 7
    // overlaps the neck's bottom at cy - 8.
    c.Band({c.cx, c.cy - 18}, {c.cx, c.cy - 8}, 7, {200, 210, 220});
    c.Band({c.cx, c.cy - 20}, {c.cx, c.cy - 17}, 8, kIconWood);
    c.Orb(c.cx, c.cy + 6, 14, 13, {200, 215, 225});
    // A fill of 0 or less skips both the liquid and the shine, leaving a bare glass flask.
    if (fill > 0) {
        // The level is measured on the outer body's height: cy + 6 + 13 is its bottom and 26 its
        // height. With fill 0.7, top = cy + 19 - 18.2 = cy + 0.8, so the inner ellipse (cy - 5 to
        // cy + 17) is liquid below that line and glass above it.
        const double top = c.cy + 6 + 13 - 26 * fill;
        FillEllipse(
            c.pm, c.cx, c.cy + 6, 12, 11,
            [&](double, double y) {
                return y > top ? liquid : Rgb{200, 215, 225};
            },
            c.box);
        c.Orb(c.cx - 5, c.cy + 1, 2.5, 2.5, {250, 250, 255});
    }
}

void DrawWeapon(const IconCell& c, int i) {
    // Cells 38 to 89 mix steel 35 percent toward a hue shared by each run of six cells (i / 6;
    // cell 40 takes Hue(6)), and every cell is then tinted by its own number.
    const Rgb metal = Tint(i >= 38 && i < 90 ? Mix(kSteel, Hue(i / 6), 0.35) : kSteel, i);
    // The special cells are returned before the switch, so cells 29 to 37 never reach it, and
    // cells 90 and up never use the metal colour.
    if (i >= 90) return Arrows(c, Hue(i), 3);
    if (i == 34) return Sword(c, 34, 5, {230, 90, 50});
    if (i == 35) return Staff(c, {90, 120, 60}, {120, 220, 120});
    if (i == 36) return Bow(c, {200, 200, 210});
    if (i == 37) return Sword(c, 18, 4, {160, 200, 170});
    if (i >= 29 && i <= 33) return Flask(c, Hue(i), 0.7);
    // Cells under 38 use their own number as the case; later cells wrap with (i - 38) % 28, so 38
    // to 65 map to cases 0 to 27 and 66 to 89 map to 0 to 23. For example, cell 52 maps to 14, a
    // mace.
    switch (i < 38 ? i : (i - 38) % 28) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    // Size follows i % 6 and not the case number: cells 0 to 5 grow from length 22, width 4 to
    // length 37, width 6, and cell 40 (case 2) takes 40 % 6 = 4, length 34.
    case 5: return Sword(c, 22 + 3 * (i % 6), 4 + 0.4 * (i % 6), metal);
    case 6:
    case 7:
    case 27: return Sword(c, 14, 4, metal);
    case 8:
    case 10: return Spear(c, metal);
    case 9: return Sword(c, 32, 2.5, metal);
    case 11:
    // Cell 11 gets a head of radius 7 and cell 12 one of radius 6.
    case 12: return Club(c, 6 + i % 2, Tint(kIconWood, i));
    case 13: return Staff(c, kIconWood, {170, 140, 90});
    case 14: return Mace(c, metal, false);
    case 15: return Mace(c, metal, true);
    case 16: return Hammer(c, metal, 6);
    case 17: return Hammer(c, Scale(metal, 0.8), 8);
    case 18:
    case 19:
    case 20:
    case 21:
    // The size follows i % 4: cell 18 gives 12, 19 gives 14, 20 gives 8, 21 gives 10 and 28 gives
    // 8.
    case 28: return Axe(c, metal, 8 + (i % 4) * 2);
    case 22:
    case 23:
    case 24:
    case 25: return Bow(c, Tint(kIconWood, i));
    case 26: return Spear(c, metal);
    default: return Flask(c, Hue(i), 0.7);
    }
}

// ---- armour ---------------------------------------------------------------------------------

void Helm(const IconCell& c, Rgb metal, int kind) {
    const double x = c.cx, y = c.cy;
    if (kind == 0) {  // cap
        // For t from 0 to 1 the point runs from x - 16 to x + 16 and rises up to 16 above the brim
        // at y + 4, tracing a dome.
        c.Poly(Curve([&](double t) { return Point{x - 16 + 32 * t, y + 4 - 16 * std::sin(kPi * t)}; }, 16), kLeather);
        c.Band({x - 17, y + 4}, {x + 17, y + 4}, 4, Scale(kLeather, 0.8));
        return;
    }
    // A dome of radius 15, then its lower half boxed in from y to y + 16, 34 wide, in a darker
    // shade. Kind 1 stops there, kinds 2 and up add the eye slit, and only kind 2 also adds the
    // nasal.
    c.Orb(x, y, 15, 15, metal);
    c.Poly({{x - 17, y}, {x + 17, y}, {x + 17, y + 16}, {x - 17, y + 16}}, Scale(metal, 0.85));
    if (kind >= 2) c.Band({x - 9, y + 6}, {x + 9, y + 6}, 3, kIconDark);   // eye slit
    if (kind == 2) c.Band({x, y - 2}, {x, y + 16}, 3, Scale(metal, 1.2));  // nasal
}
void Circlet(const IconCell& c) {
    // The gold oval minus the 14 x 5 hole leaves a band 4 pixels wide at the sides and 3 at the
    // top and bottom; the crest point (cy - 12 to cy - 2) and its gem lie above the hole's top at
    // cy - 1, so the hole does not erase them.
    c.Oval(c.cx, c.cy + 4, 18, 8, kIconGold);
    c.Hole(c.cx, c.cy + 4, 14, 5);
    c.Poly({{c.cx - 6, c.cy - 2}, {c.cx, c.cy - 12}, {c.cx + 6, c.cy - 2}}, kIconGold);
    c.Orb(c.cx, c.cy - 4, 4, 4, {230, 80, 40});
}
void Cloak(const IconCell& c, Rgb cloth) {
    // A trapezoid 16 wide at the neck and 36 at the hem, with a darker fold 6 to 4 wide down its
    // middle and a clasp at the top.
    c.Poly({{c.cx - 8, c.cy - 18}, {c.cx + 8, c.cy - 18}, {c.cx + 18, c.cy + 20}, {c.cx - 18, c.cy + 20}}, cloth);
    c.Poly({{c.cx - 3, c.cy - 18}, {c.cx + 3, c.cy - 18}, {c.cx + 2, c.cy + 20}, {c.cx - 2, c.cy + 20}},
           Scale(cloth, 0.75));
    c.Orb(c.cx, c.cy - 17, 3, 3, kIconGold);
}
void Torso(const IconCell& c, Rgb body, bool robe) {
    const double x = c.cx, y = c.cy;
    // Robes reach 22 below the centre, the other body armour 15.
    const double bottom = robe ? 22 : 15;
    // Ten vertices trace the shoulders at 20 either side, the sleeve ends dipping to y - 2, and
    // the body 24 wide down to the bottom.
    c.Poly({{x - 10, y - 18},
            {x + 10, y - 18},
            {x + 20, y - 12},
            {x + 16, y - 2},
            {x + 12, y - 4},
            {x + 12, y + bottom},
            {x - 12, y + bottom},
            {x - 12, y - 4},
            {x - 16, y - 2},
            {x - 20, y - 12}},
           body);
    // The collar triangle is 10 wide at its top, half a pixel above the body's upper edge, and
    // comes to a point at y - 12.
    ClearPolygon(c.pm, {{x - 5, y - 18.5}, {x + 5, y - 18.5}, {x, y - 12}}, c.box);
    if (!robe)
        for (int k = 0; k < 4; ++k) c.Band({x - 11, y - 6 + 6 * k}, {x + 11, y - 6 + 6 * k}, 1, Scale(body, 0.7));
    else
        c.Band({x - 12, y + 2}, {x + 12, y + 2}, 3, kIconGold);
}
void Belt(const IconCell& c, Rgb leather) {
    // A strap 44 long and 9 wide; the gold square of 14 is refilled at 8 in the strap colour,
    // which leaves a buckle frame 3 pixels wide.
    c.Band({c.cx - 22, c.cy}, {c.cx + 22, c.cy}, 9, leather);
    c.Poly({{c.cx - 7, c.cy - 7}, {c.cx + 7, c.cy - 7}, {c.cx + 7, c.cy + 7}, {c.cx - 7, c.cy + 7}}, kIconGold);
    c.Poly({{c.cx - 4, c.cy - 4}, {c.cx + 4, c.cy - 4}, {c.cx + 4, c.cy + 4}, {c.cx - 4, c.cy + 4}}, leather);
}
void Glove(const IconCell& c, Rgb col) {
    const double x = c.cx, y = c.cy;
    // The palm is drawn first and darker; the four fingers stand at x - 8, -2.5, 3 and 8.5, the
    // two outer ones 4 shorter; the thumb slants off to the left.
    c.Poly({{x - 10, y + 20}, {x + 8, y + 20}, {x + 10, y + 2}, {x - 10, y + 2}}, Scale(col, 0.85));
    for (int k = 0; k < 4; ++k)
        c.Band({x - 8 + 5.5 * k, y + 4}, {x - 8 + 5.5 * k, y - 16 + (k == 0 || k == 3 ? 4 : 0)}, 5, col);
    c.Band({x - 10, y + 6}, {x - 18, y - 4}, 5, col);
}
void Legs(const IconCell& c, Rgb col) {
    const double x = c.cx, y = c.cy;
    // A darker waistband 28 wide, then two legs that leave a 2 pixel gap at the centre and taper
    // toward the feet.
    c.Poly({{x - 14, y - 20}, {x + 14, y - 20}, {x + 14, y - 12}, {x - 14, y - 12}}, Scale(col, 0.8));
    c.Poly({{x - 14, y - 12}, {x - 1, y - 12}, {x - 3, y + 22}, {x - 12, y + 22}}, col);
    c.Poly({{x + 1, y - 12}, {x + 14, y - 12}, {x + 12, y + 22}, {x + 3, y + 22}}, col);
}
void Shield(const IconCell& c, Rgb face, int kind) {
    const double x = c.cx, y = c.cy;
    if (kind <= 1) {
        // Kind 0 is a round shield of radius 12 and kind 1 one of radius 18, each with a steel
        // boss.
        c.Orb(x, y, 18 - 6 * (kind == 0), 18 - 6 * (kind == 0), face);
        c.Orb(x, y, 4, 4, kSteel);
        return;
    }
    // Kind 3 has straight sides down to y + 22 before the point; kind 2 turns inward at y + 2,
    // giving a pointed heater shape with a height of 20.
    const double h = kind == 3 ? 22 : 20;
    c.Poly({{x - 16, y - h},
            {x + 16, y - h},
            {x + 16, y + (kind == 3 ? h : 2)},
            {x, y + h + 2},
            {x - 16, y + (kind == 3 ? h : 2)}},
           face);
    c.Band({x, y - h + 2}, {x, y + h - 2}, 4, kIconGold);
    c.Band({x - 14, y - 6}, {x + 14, y - 6}, 4, kIconGold);
}
void Boot(const IconCell& c, Rgb col) {
    const double x = c.cx, y = c.cy;
    c.Poly({{x - 10, y - 20}, {x + 4, y - 20}, {x + 4, y + 8}, {x + 18, y + 12}, {x + 18, y + 20}, {x - 10, y + 20}},
           col);
    // A darker sole along the bottom and a lighter cuff band at the top of the shaft.
    c.Band({x - 10, y + 18}, {x + 18, y + 18}, 4, Scale(col, 0.6));
    c.Band({x - 10, y - 16}, {x + 4, y - 16}, 3, Scale(col, 1.2));
}

void DrawArmour(const IconCell& c, int i) {
    // Cells 65 and up mix steel 30 percent toward the cell's hue; earlier metal armour is plain
    // steel, differing only by Tint.
    const Rgb metal = Tint(i >= 65 ? Mix(kSteel, Hue(i), 0.3) : kSteel, i);
    // Cells 0 to 3 pass kind i % 5, which is i itself: 0 cap, 1 plain helm, 2 nasal, 3 eye slit.
    if (i < 5) return i == 4 ? Circlet(c) : Helm(c, metal, i % 5);
    if (i < 10) return Helm(c, metal, 3);
    // Each cloak takes the hue of the next cell number, except cell 13, which is a fixed dark
    // blue.
    if (i < 20) return Cloak(c, Tint(i == 13 ? Rgb{50, 60, 90} : Hue(i + 1), i));
    if (i < 30) {
        // Robes are 20, 27, 28 and 29 (29 % 10 == 9); of the rest, 21 and 22 are leather and 23 to
        // 26 are steel.
        const bool robe = i == 20 || i == 27 || i == 28 || i % 10 == 9;
        return Torso(c, robe ? Tint(Hue(i), i) : i % 10 <= 2 ? Tint(kLeather, i) : metal, robe);
    }
    // The body armour the hero's overlays know by cell: 30-32 leather, 33-34 mail, 35-36 scale,
    // 37-38 plate.
    if (i < 40) return Torso(c, i == 39 ? Tint(Hue(i), i) : i <= 32 ? Tint(kLeather, i) : metal, i == 39);
    // Shields: 40-42 round, 43-44 kite.
    if (i < 45) return Shield(c, i <= 41 ? Tint(kIconWood, i) : Tint(Hue(i), i), i <= 42 ? i % 2 : 2 + i % 2);
    if (i < 50) return Belt(c, Tint(kLeather, i));
    // Boots 50 to 54 are leather except 52; gloves 55 to 59 are leather except 56.
    if (i < 55) return Boot(c, i % 5 == 2 ? metal : Tint(kLeather, i));
    if (i < 60) return Glove(c, i % 5 == 1 ? metal : Tint(kLeather, i));
    // Leg armour: 60 cloth, 61 and up metal (62 the mail chausses).
    if (i < 65) return Legs(c, i == 60 ? Tint(kIconCloth, i) : metal);
    // Later cells: the kinds again, in other metals.
    const int group = (i - 65) / 5 % 7;
    switch (group) {
    case 0: return Helm(c, metal, i % 4);
    case 1: return Torso(c, metal, false);
    // Later shields pick kind i % 4, so all four shapes recur.
    case 2: return Shield(c, Tint(Hue(i), i), i % 4);
    case 3: return Belt(c, Tint(kLeather, i));
    case 4: return Boot(c, metal);
    case 5: return Glove(c, metal);
    default: return Legs(c, metal);
    }
}

// ---- magic ----------------------------------------------------------------------------------

void Amulet(const IconCell& c, Rgb gem) {
    std::vector<Point> chain;
    // Twenty-one points on a half ellipse, a from 0 to pi: the chain starts and ends at cy + 6, 16
    // to either side, and peaks at cy - 18.
    for (int k = 0; k <= 20; ++k) {
        const double a = kPi * k / 20;
        chain.push_back({c.cx - 16 * std::cos(a), c.cy + 6 - 24 * std::sin(a)});
    }
    for (size_t k = 0; k + 1 < chain.size(); ++k) c.Band(chain[k], chain[k + 1], 2, kIconGold);
    // The gold setting is drawn after the chain, so it covers the chain's two ends; the gem sits
    // in it 3.5 in from each side.
    c.Orb(c.cx, c.cy + 10, 9, 10, kIconGold);
    c.Orb(c.cx, c.cy + 10, 5.5, 6.5, gem);
}
void Ring(const IconCell& c, Rgb band, Rgb gem) {
    FillEllipse(c.pm, c.cx, c.cy + 4, 15, 13, Solid(band), c.box);
    // The hole sits 1 pixel lower than the band, so the band is 6 thick at the top (cy - 9 to cy -
    // 3) and 4 at the bottom (cy + 13 to cy + 17); the gem is drawn after the cut, on the top
    // edge, so it stays whole.
    c.Hole(c.cx, c.cy + 5, 10, 8);
    c.Orb(c.cx, c.cy - 9, 6, 6, gem);
}
void Wand(const IconCell& c, Rgb wood, Rgb tip) {
    c.Band(c.D(-20, 0), c.D(16, 0), 4, wood);
    const Point p = c.D(18, 0);
    Glow(c.pm, p.x, p.y, 9, 9, tip, 160, 1.0, c.box);
    c.Orb(p.x, p.y, 4, 4, Scale(tip, 1.2));
}
void ScrollIcon(const IconCell& c, Rgb seal) {
    // The sheet is 30 x 28, and the rollers, 34 long and 6 thick, lie across its top and bottom
    // edges.
    c.Poly({{c.cx - 15, c.cy - 14}, {c.cx + 15, c.cy - 14}, {c.cx + 15, c.cy + 14}, {c.cx - 15, c.cy + 14}},
           kIconParchment);
    c.Band({c.cx - 17, c.cy - 15}, {c.cx + 17, c.cy - 15}, 6, Scale(kIconParchment, 0.8));
    c.Band({c.cx - 17, c.cy + 15}, {c.cx + 17, c.cy + 15}, 6, Scale(kIconParchment, 0.8));
    for (int k = 0; k < 3; ++k)
        BlendLine(c.pm, {c.cx - 10, c.cy - 6 + 6 * k}, {c.cx + 10, c.cy - 6 + 6 * k}, kIconDark, 0.6);
    c.Orb(c.cx + 8, c.cy + 10, 4, 4, seal);
}
// The reagents whose look the player knows from their name; the others take their shape and hue
// from the cell number.
constexpr int kSulfurCell = 71, kWillowBarkCell = 78;
// These match the switch cases below: case 0 is a powder heap and case 1 a root.
constexpr int kPowderShape = 0, kRootShape = 1;

void Reagent(const IconCell& c, int i) {
    // Hue and shape both follow the cell: cell 73 takes Hue(220), entry 0, with shape 73 % 5 = 3,
    // a mushroom. Cells 71 and 78 are then forced to a yellow powder and a brown root.
    Rgb col = Hue(i * 3 + 1);
    int shape = i % 5;
    if (i == kSulfurCell) shape = kPowderShape, col = {226, 200, 60};
    if (i == kWillowBarkCell) shape = kRootShape, col = {150, 104, 60};
    switch (shape) {
    case 0:  // a heap of powder
        // A dome 32 wide rising 18 above a darker base line at cy + 12.
        c.Poly(Curve([&](double t) { return Point{c.cx - 16 + 32 * t, c.cy + 12 - 18 * std::sin(kPi * t)}; }, 16), col);
        c.Band({c.cx - 17, c.cy + 12}, {c.cx + 17, c.cy + 12}, 3, Scale(col, 0.7));
        break;
    case 1:  // a root
        // The root colours lean 30 percent toward the cell's hue from wood.
        c.Band({c.cx - 2, c.cy - 18}, {c.cx + 2, c.cy + 18}, 6, Mix(kIconWood, col, 0.3));
        c.Band({c.cx, c.cy}, {c.cx - 12, c.cy + 12}, 3, Mix(kIconWood, col, 0.3));
        c.Band({c.cx, c.cy - 6}, {c.cx + 12, c.cy + 6}, 3, Mix(kIconWood, col, 0.3));
        break;
    case 2:  // a leaf
        c.Poly(Curve(
                   [&](double t) {
                       const double a = 2 * kPi * t;
                       // An ellipse 36 x 18 whose height is scaled by 1 - 0.6 cos a: at a = 2 pi /
                       // 3 the factor is 1.3, at a = pi / 3 it is 0.7, so the leaf is broad on the
                       // left and tapers to the right.
                       return Point{c.cx + 18 * std::cos(a), c.cy + 9 * std::sin(a) * (1 - 0.6 * std::cos(a))};
                   },
                   24),
               Mix({70, 150, 60}, col, 0.35));
        c.Band({c.cx - 18, c.cy}, {c.cx + 18, c.cy}, 1.5, {50, 100, 40});
        break;
    case 3:  // a mushroom
        // The stem is drawn first so the cap, drawn next, covers its top.
        c.Band({c.cx, c.cy - 2}, {c.cx, c.cy + 18}, 8, {230, 220, 200});
        c.Poly(Curve([&](double t) { return Point{c.cx - 17 + 34 * t, c.cy + 2 - 16 * std::sin(kPi * t)}; }, 16), col);
        c.Oval(c.cx - 6, c.cy - 6, 2, 2, {240, 240, 230});
        c.Oval(c.cx + 5, c.cy - 8, 2, 2, {240, 240, 230});
        break;
    default:  // a little vial
        c.Band({c.cx, c.cy - 18}, {c.cx, c.cy + 16}, 12, {200, 215, 225});
        // The liquid band is narrower than the glass band and starts at cy - 4, leaving empty
        // glass above it; the stopper goes on last.
        c.Band({c.cx, c.cy - 4}, {c.cx, c.cy + 15}, 10, col);
        c.Band({c.cx, c.cy - 20}, {c.cx, c.cy - 16}, 12, kIconWood);
        break;
    }
}

void DrawMagic(const IconCell& c, int i) {
    if (i < 5) return Amulet(c, Hue(i));
    // Cells 5 to 11 are rings: odd cells have a gold band, even cells a steel one, and each gem is
    // Hue(i + 3).
    if (i < 12) return Ring(c, i % 2 ? kIconGold : kSteel, Hue(i + 3));
    if (i < 20)
        return Wand(c, Tint(kIconWood, i), i == 13 ? Rgb{150, 210, 255} : i == 14 ? Rgb{220, 120, 255} : Hue(i + 5));
    // Cell 29 is the flask a potion poured out leaves (the game sets that cell).
    if (i == 29) return Flask(c, {}, 0);
    if (i < 40) return ScrollIcon(c, Hue(i));
    if (i < 70) {
        if (i == 40) return Flask(c, {}, 0);
        // Healing red, mana blue, then the other brews in their own colours.
        const Rgb liquid = i <= 43 ? Rgb{210, 40, 40} : i <= 46 ? Rgb{50, 80, 220} : Hue(i);
        // Cells 41 to 46 cycle three fill levels: 41 and 44 at 0.45, 42 and 45 at 0.6, 43 and 46
        // at 0.75. Every other potion, up to cell 69, is filled to 0.7.
        return Flask(c, liquid, i <= 46 ? 0.45 + 0.15 * ((i - 41) % 3) : 0.7);
    }
    // Every cell from 70 to 99 is a reagent.
    return Reagent(c, i);
}

// ---- everything else ------------------------------------------------------------------------

void Book(const IconCell& c, Rgb cover) {
    // The cover is 28 x 36; the page edge sticks out on the right, a darker spine runs down the
    // left, and two ovals make a gold ring emblem.
    c.Poly({{c.cx - 14, c.cy - 18}, {c.cx + 14, c.cy - 18}, {c.cx + 14, c.cy + 18}, {c.cx - 14, c.cy + 18}}, cover);
    c.Poly({{c.cx + 10, c.cy - 16}, {c.cx + 16, c.cy - 14}, {c.cx + 16, c.cy + 20}, {c.cx + 10, c.cy + 18}},
           kIconParchment);
    c.Band({c.cx - 12, c.cy - 18}, {c.cx - 12, c.cy + 18}, 3, Scale(cover, 0.6));
    c.Oval(c.cx + 1, c.cy - 2, 6, 6, kIconGold);
    c.Oval(c.cx + 1, c.cy - 2, 3.5, 3.5, cover);
}
void Gem(const IconCell& c, Rgb col, int cut) {
    // The cut is the cell number, so r is 14, 15 or 16: cell 46 gives 46 % 3 = 1, r = 15.
    const double x = c.cx, y = c.cy, r = 14 + cut % 3;
    // A pentagon with its widest line at y - 4 and its point at y + r; the lighter table, darker
    // pavilion and middle facet are painted over it in that order.
    c.Poly({{x - r, y - 4}, {x - r / 2, y - r}, {x + r / 2, y - r}, {x + r, y - 4}, {x, y + r}}, col);
    c.Poly({{x - r / 2, y - r}, {x + r / 2, y - r}, {x + r / 3, y - 4}, {x - r / 3, y - 4}}, Scale(col, 1.35));
    c.Poly({{x - r, y - 4}, {x + r, y - 4}, {x, y + r}}, Scale(col, 0.8));
    c.Poly({{x - r / 3, y - 4}, {x + r / 3, y - 4}, {x, y + r}}, Scale(col, 1.05));
}
void Torch(const IconCell& c) {
    c.Band(c.D(-20, 0), c.D(10, 0), 5, kIconWood);
    // A darker wrapping band sits at the head of the handle, where s runs from 8 to 14.
    c.Band(c.D(8, 0), c.D(14, 0), 8, {90, 70, 50});
    const Point p = c.D(16, 0);
    Glow(c.pm, p.x, p.y - 3, 9, 10, {255, 160, 40}, 220, 1.0, c.box);
    c.Orb(p.x, p.y - 2, 4, 5, {255, 210, 90});
}
void Food(const IconCell& c, int i) {
    const double x = c.cx, y = c.cy;
    // Cells 56 to 63 each have their own shape; 64 to 69 share the default shape, and only 65 has
    // a different top colour.
    switch (i) {
    case 56:
        c.Orb(x, y + 2, 20, 13, {200, 150, 80});
        c.Band({x - 8, y - 6}, {x - 4, y + 6}, 2, {150, 100, 50});
        c.Band({x + 2, y - 7}, {x + 6, y + 5}, 2, {150, 100, 50});
        break;
    case 57:
        c.Poly({{x - 18, y + 12}, {x + 18, y + 12}, {x + 18, y - 2}, {x - 6, y - 12}, {x - 18, y - 2}}, {240, 200, 80});
        c.Oval(x - 6, y + 3, 3, 2.5, {200, 160, 50});
        c.Oval(x + 7, y + 6, 2, 2, {200, 160, 50});
        break;
    case 58:
        c.Orb(x, y + 3, 15, 14, {200, 40, 40});
        c.Band({x, y - 10}, {x + 3, y - 18}, 2.5, kIconWood);
        c.Poly({{x + 2, y - 14}, {x + 12, y - 18}, {x + 6, y - 10}}, {80, 160, 60});
        break;
    case 59:
        c.Poly(Curve(
                   [&](double t) {
                       const double a = 2 * kPi * t;
                       return Point{x - 3 + 16 * std::cos(a), y + 7 * std::sin(a)};
                   },
                   24),
               {140, 160, 170});
        c.Poly({{x + 10, y}, {x + 22, y - 9}, {x + 22, y + 9}}, {120, 140, 150});
        c.Oval(x - 12, y - 2, 2, 2, kIconDark);
        break;
    case 60:
        c.Orb(x, y, 18, 11, {150, 60, 50});
        c.Band({x + 10, y + 4}, {x + 21, y + 12}, 5, {230, 220, 200});
        break;
    case 61:
        c.Poly({{x - 18, y - 10}, {x + 18, y - 10}, {x + 18, y + 14}, {x - 18, y + 14}}, {160, 130, 90});
        c.Band({x, y - 10}, {x, y + 14}, 3, {110, 80, 50});
        break;
    case 62:
        c.Orb(x, y + 4, 18, 12, {210, 160, 90});
        c.Orb(x, y - 2, 14, 7, {240, 200, 90});
        break;
    case 63:
        c.Orb(x, y + 6, 14, 15, {170, 110, 60});
        c.Band({x, y - 18}, {x, y - 6}, 7, {170, 110, 60});
        c.Band({x + 10, y - 2}, {x + 17, y + 8}, 3, {170, 110, 60});
        break;
    default:
        c.Poly(Curve(
                   [&](double t) {
                       return Point{x - 19 + 38 * t, y + 2 + 14 * std::sin(kPi * t)};
                   },
                   16),
               {150, 110, 70});
        c.Oval(x, y + 2, 19, 5, i == 65 ? Rgb{230, 200, 120} : Rgb{200, 190, 160});
        break;
    }
}
void Key(const IconCell& c, Rgb metal) {
    const Point bow = c.D(-12, 0);
    // The bow is a ring of radius 8 with a hole of 3.5; the bit teeth at s = 16 and 11 reach n = 7
    // and 6 on the +n side.
    c.Oval(bow.x, bow.y, 8, 8, metal);
    c.Hole(bow.x, bow.y, 3.5, 3.5);
    c.Band(c.D(-5, 0), c.D(20, 0), 4, metal);
    c.Band(c.D(16, 0), c.D(16, 7), 3.5, metal);
    c.Band(c.D(11, 0), c.D(11, 6), 3.5, metal);
}
void Gold(const IconCell& c, int coins) {
    // Coins are painted from the top of the pile down, so the lower coins, painted last, overlap
    // the ones above. Each coin rises 3 pixels, so with 10 coins the highest sits at cy - 17, and
    // the sideways jitter spans 8 + 2 * coins, 28 pixels for 10.
    for (int k = coins - 1; k >= 0; --k) {
        const double x = c.cx + (Noise(k, 1, 77) - 0.5) * (8 + coins * 2.0);
        const double y = c.cy + 10 - k * 3 + (Noise(k, 2, 77) - 0.5) * 6;
        // A darker oval with a lighter one 1.5 pixels above it gives each coin a visible edge.
        c.Oval(x, y, 8, 4, Scale(kIconGold, 0.75));
        c.Oval(x, y - 1.5, 8, 4, kIconGold);
    }
}
void Keg(const IconCell& c, bool fused) {
    // A barrel 30 x 38 with iron hoops at cy - 8 and cy + 12 and a dark bung in the middle.
    c.Orb(c.cx, c.cy + 2, 15, 19, {130, 84, 44});
    c.Band({c.cx - 15, c.cy - 8}, {c.cx + 15, c.cy - 8}, 3, kIconIron);
    c.Band({c.cx - 15, c.cy + 12}, {c.cx + 15, c.cy + 12}, 3, kIconIron);
    c.Oval(c.cx, c.cy + 2, 5, 5, kIconDark);
    if (fused) {
        // The fuse runs from the barrel's top up to the right, with the spark at its end.
        c.Band({c.cx, c.cy - 16}, {c.cx + 8, c.cy - 23}, 2, {200, 190, 170});
        c.Orb(c.cx + 9, c.cy - 23, 2.5, 2.5, {255, 200, 60});
    }
}
void PaperNote(const IconCell& c, bool sealed) {
    // A slightly skewed quad; each of the four text lines is 1 pixel higher at its right end, to
    // follow the tilt.
    c.Poly({{c.cx - 14, c.cy - 17}, {c.cx + 12, c.cy - 19}, {c.cx + 15, c.cy + 17}, {c.cx - 12, c.cy + 18}},
           kIconParchment);
    for (int k = 0; k < 4; ++k)
        BlendLine(c.pm, {c.cx - 8, c.cy - 10 + 6 * k}, {c.cx + 9, c.cy - 11 + 6 * k}, kIconDark, 0.6);
    if (sealed) c.Orb(c.cx, c.cy + 10, 6, 6, {180, 30, 30});
}
void QuestItem(const IconCell& c, int i) {
    switch (i % 4) {
    case 0:
        // A plus shape 36 across with arms 8 wide, and a glow at its centre.
        c.Poly({{c.cx - 4, c.cy - 20},
                {c.cx + 4, c.cy - 20},
                {c.cx + 4, c.cy - 4},
                {c.cx + 18, c.cy - 4},
                {c.cx + 18, c.cy + 4},
                {c.cx + 4, c.cy + 4},
                {c.cx + 4, c.cy + 20},
                {c.cx - 4, c.cy + 20},
                {c.cx - 4, c.cy + 4},
                {c.cx - 18, c.cy + 4},
                {c.cx - 18, c.cy - 4},
                {c.cx - 4, c.cy - 4}},
               {230, 110, 40});
        Glow(c.pm, c.cx, c.cy, 8, 8, {255, 230, 120}, 255, 0.5, c.box);
        break;
    case 1:
        // Two stacked balls, a head of 8 over a body of 12, with two small dots as eyes.
        c.Orb(c.cx, c.cy - 10, 8, 8, {200, 90, 40});
        c.Orb(c.cx, c.cy + 8, 12, 12, {200, 90, 40});
        c.Oval(c.cx - 3, c.cy - 11, 1.5, 1.5, {255, 230, 90});
        c.Oval(c.cx + 3, c.cy - 11, 1.5, 1.5, {255, 230, 90});
        break;
    case 2: Book(c, {70, 90, 60}); break;
    default:
        c.Poly({{c.cx - 4, c.cy - 20}, {c.cx + 12, c.cy - 6}, {c.cx + 6, c.cy + 20}, {c.cx - 14, c.cy + 8}},
               {190, 170, 110});
        break;
    }
}
void Misc(const IconCell& c, int i) {
    switch (i) {
    case 20:  // lantern
        c.Band({c.cx, c.cy - 20}, {c.cx, c.cy - 14}, 8, kIconIron);
        c.Poly({{c.cx - 10, c.cy - 14}, {c.cx + 10, c.cy - 14}, {c.cx + 12, c.cy + 18}, {c.cx - 12, c.cy + 18}},
               kIconIron);
        c.Poly({{c.cx - 7, c.cy - 10}, {c.cx + 7, c.cy - 10}, {c.cx + 8, c.cy + 14}, {c.cx - 8, c.cy + 14}},
               {255, 210, 110});
        c.Orb(c.cx, c.cy + 4, 3, 5, {255, 150, 40});
        return;
    case 21:
        c.Poly({{c.cx - 20, c.cy}, {c.cx - 6, c.cy - 10}, {c.cx + 20, c.cy - 2}, {c.cx + 6, c.cy + 8}},
               {110, 116, 126});
        return;
    case 22:  // coil of rope
        for (int k = 0; k < 3; ++k)
            FillEllipse(c.pm, c.cx, c.cy + 8 - 7 * k, 18 - k, 8, Solid(Scale({190, 160, 100}, 1 - 0.08 * k)), c.box);
        c.Oval(c.cx, c.cy - 6, 8, 3, kIconDark);
        return;
    case 23:
        c.Poly({{c.cx - 16, c.cy - 8}, {c.cx + 16, c.cy - 8}, {c.cx + 16, c.cy + 10}, {c.cx - 16, c.cy + 10}},
               kIconWood);
        c.Band({c.cx - 16, c.cy - 4}, {c.cx + 16, c.cy - 4}, 2, Scale(kIconWood, 0.6));
        return;
    case 24:
        for (int k = 0; k < 2; ++k) {
            // Two dice, the second 16 to the right and 6 lower, so they overlap; each shows two
            // pips.
            const double x = c.cx - 9 + 16 * k, y = c.cy - 2 + 6 * k;
            c.Poly({{x - 8, y - 8}, {x + 8, y - 8}, {x + 8, y + 8}, {x - 8, y + 8}}, {236, 228, 206});
            c.Oval(x - 3, y - 3, 1.6, 1.6, kIconDark);
            c.Oval(x + 3, y + 3, 1.6, 1.6, kIconDark);
        }
        return;
    case 25:
        c.Band({c.cx, c.cy + 8}, {c.cx, c.cy + 22}, 5, kIconGold);
        c.Orb(c.cx, c.cy - 4, 14, 14, kIconGold);
        c.Oval(c.cx, c.cy - 4, 11, 11, {190, 220, 235});
        return;
    case 26:
        c.Orb(c.cx, c.cy, 20, 10, {80, 110, 70});
        c.Oval(c.cx + 10, c.cy, 6, 8, Scale({80, 110, 70}, 1.2));
        c.Band({c.cx - 4, c.cy - 10}, {c.cx - 4, c.cy + 10}, 2, kLeather);
        return;
    case 27:
        c.Poly({{c.cx - 20, c.cy - 12},
                {c.cx - 8, c.cy - 8},
                {c.cx + 8, c.cy - 12},
                {c.cx + 20, c.cy - 6},
                {c.cx + 14, c.cy + 6},
                {c.cx + 20, c.cy + 16},
                {c.cx, c.cy + 12},
                {c.cx - 20, c.cy + 16},
                {c.cx - 14, c.cy + 4}},
               {140, 130, 120});
        return;
    default:  // lock pick and other small tools
        // Reached by cells 40, 41 and 42: a steel rod with a hooked tip and a wooden grip, whose
        // tone follows the cell.
        c.Band(c.D(-18, 0), c.D(18, 0), 2.5, kSteel);
        c.Band(c.D(16, 0), c.D(16, 5), 2, kSteel);
        c.Band(c.D(-18, 0), c.D(-8, 0), 6, Tint(kIconWood, i));
        return;
    }
}

void DrawMiscItem(const IconCell& c, int i) {
    // Cells 0 to 9 are scrolls with a coloured dot painted over their text, in Hue(i + 4).
    if (i < 10) {  // recipes: a scroll with a flask sign
        ScrollIcon(c, Hue(i));
        c.Orb(c.cx - 2, c.cy + 1, 5, 5, Hue(i + 4));
        return;
    }
    if (i < 20) return Book(c, Tint(Hue(i * 3), i));
    // This must come before the Misc branch, whose range includes 43 and 44. Cells 43, 44 and 45
    // drop 2, 5 and 8 coins.
    if (i >= 43 && i <= 45) return Gold(c, 2 + (i - 43) * 3);  // gold dropped by scripts
    // Misc gets cells 20 to 27 and 40 to 42 here.
    if (i < 28 || (i >= 40 && i < 45)) return Misc(c, i);
    // Cells 28 to 39 are leather-bound books.
    if (i < 40) return Book(c, Tint(kLeather, i));
    // Cells 46 to 54; cell 46 takes Hue(323), entry 3.
    if (i < 55) return Gem(c, Hue(i * 7 + 1), i);
    if (i == 55) return Torch(c);
    if (i < 70) return Food(c, i);
    if (i < 72) {  // waterskin
        c.Orb(c.cx, c.cy + 4, 15, 17, kLeather);
        c.Band({c.cx, c.cy - 20}, {c.cx, c.cy - 10}, 6, Scale(kLeather, 0.8));
        return;
    }
    if (i < 75) return PaperNote(c, i == 73);
    // Quest cells 75 to 80 cycle four shapes: 75 and 79 cross, 76 and 80 figure, 77 book, 78
    // shard.
    if (i < 81) return QuestItem(c, i - 75);
    // Cells 81 to 84 hold 1, 4, 7 and 10 coins.
    if (i < 85) return Gold(c, 1 + (i - 81) * 3);
    // Keys 85 to 89: odd cells are iron and even cells gold.
    if (i < 90) return Key(c, i % 2 ? kIconIron : kIconGold);
    // Cells 90 to 99 are kegs, and the odd ones carry a lit fuse.
    return Keg(c, i % 2 == 1);
}

void MakeIconSheet(const std::string& path, void (*draw)(const IconCell&, int)) {
    // One pixmap holds all 100 cells, laid out 10 to a row.
    plat::Pixmap pm = NewStrip(kCells, kIconsPerRow, kSize, kSize);
    for (int i = 0; i < kCells; ++i) {
        const Box box = CellBox(i, kIconsPerRow, kSize, kSize);
        // Shapes stay two pixels inside the cell so that the outline has room.
        const Box inner{box.x + 2, box.y + 2, box.w - 4, box.h - 4};
        // The centre is taken from the full box, but the inset is 2 on every side, so it is also
        // the inner box's centre: box.x + 2 + 23 = box.x + 25.
        IconCell c{pm, inner, box.x + 25.0, box.y + 25.0};
        draw(c, i);
        // The outline uses the full cell box and runs right after that cell is drawn, before the
        // next cell starts.
        Outline(pm, box, {24, 18, 14}, 230);
    }
    SaveStrip(pm, path);
}

}  // namespace

void MakeIconSheets(const std::string& gfx_dir) {
    // gfx_dir is joined to each file name by plain concatenation, so it must end with a path
    // separator for the sheets to land inside that directory.
    MakeIconSheet(gfx_dir + "armor_sheet.png", DrawArmour);
    MakeIconSheet(gfx_dir + "weapons_sheet.png", DrawWeapon);
    MakeIconSheet(gfx_dir + "magic_sheet.png", DrawMagic);
    MakeIconSheet(gfx_dir + "misc_sheet.png", DrawMiscItem);
}

}  // namespace sample
