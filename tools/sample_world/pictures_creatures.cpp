// The creatures' figure sheets, one per kind: "ent_<kind>.png".
//
// A sheet holds one row per facing (1 north first, then clockwise to 8 north-west) of
// FrameCount cells each. The cells are 64 x 64 (the bear's 96 x 80); a creature's feet stand on
// the middle of the floor diamond that fills the bottom 32 rows of its cell. What the frames of a
// row show:
//   0, 1     standing (1 breathes: a little lift, the head or hands move)
//   2 to 10  a walking cycle of nine steps (the casters raise their hands in 9 and 10, which
//            also open the casting: 9, 10, 11)
//   11       winding up an attack (weapon back, bow half drawn, animal rearing)
//   12       the strike (lunge, bow fully drawn, bite)
//   13       the follow-through (weapon low, arrow loosed)
//   14       struck: recoiling backwards
//   15       falling over, 16 lying dead (sheets of 17 frames only)
// The wisp's sheet has 15 frames: the same up to 14, where it shrinks and dims.
//
// Humanoids share one drawing with their clothes, colours and held item as parameters; the
// four-legged animals share another; the spider and the wisp have their own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "iso.h"
#include "pictures_core.h"
#include "sample_world.h"

namespace sample {

namespace {

const Rgb kCreatureDark{30, 26, 24};

// A figure's own frame: f forward, r to its right, h up (pixels on the ground grid, as for the
// hero). The body can be pitched (forward or back, about a pivot) and rolled (onto its side) to
// make it lean, rear, fall and lie; then it is shifted and lifted and projected onto the cell.
struct Rig {
    Box b;
    double cx = 0, cy = 0;
    double fx = 0, fy = 0, sx = 0, sy = 0;
    double pitch = 0, pivot_f = 0, pivot_h = 0, roll = 0, shift_f = 0, lift = 0;

    Rig(const Box& box, int facing) : b(box) {
        const double a = kTau * (facing - 1) / 8;
        fx = std::sin(a), fy = -std::cos(a), sx = -fy, sy = fx;
        cx = b.x + b.w / 2.0, cy = b.y + b.h - 7;
    }
    struct World {
        double f, r, h;
    };
    World Place(double f, double r, double h) const {
        const double df = f - pivot_f, dh = h - pivot_h;
        const double f2 = pivot_f + df * std::cos(pitch) + dh * std::sin(pitch);
        const double h2 = -df * std::sin(pitch) + dh * std::cos(pitch);
        const double r3 = r * std::cos(roll) + h2 * std::sin(roll);
        const double h3 = pivot_h - r * std::sin(roll) + h2 * std::cos(roll);
        return {f2 + shift_f, r3, h3 + lift};
    }
    Point At(double f, double r, double h) const {
        const World w = Place(f, r, h);
        return {cx + w.f * fx + w.r * sx, cy + (w.f * fy + w.r * sy) * 0.5 - w.h};
    }
    // Larger is nearer the viewer (lower on the screen).
    double Depth(double f, double r, double h) const {
        const World w = Place(f, r, h);
        return w.f * fy + w.r * sy;
    }
    // Light from the upper left: a part on the figure's side turned that way is a little lighter.
    Rgb Lit(Rgb c, double f, double r) const {
        const double gx = f * fx + r * sx, gy = f * fy + r * sy;
        return Scale(c, 1.0 + 0.06 * (-gx - gy) / std::max(1.0, std::hypot(gx, gy)));
    }
};

// Parts of a figure drawn far to near.
struct Parts {
    struct Part {
        double depth;
        std::function<void()> draw;
    };
    std::vector<Part> list;
    void Add(double depth, std::function<void()> draw) { list.push_back({depth, std::move(draw)}); }
    void Draw() {
        std::stable_sort(list.begin(), list.end(), [](const Part& l, const Part& r) { return l.depth < r.depth; });
        for (const Part& p : list) p.draw();
    }
};

// A band that widens from wa at a to wb at b.
void Taper(plat::Pixmap& pm, Point a, Point b, double wa, double wb, Rgb c, const Box& clip) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(std::hypot(dx, dy), 0.001);
    const double nx = -dy / len / 2, ny = dx / len / 2;
    FillFlat(pm,
             {{a.x + nx * wa, a.y + ny * wa},
              {b.x + nx * wb, b.y + ny * wb},
              {b.x - nx * wb, b.y - ny * wb},
              {a.x - nx * wa, a.y - ny * wa}},
             c, clip);
}

void Dot(plat::Pixmap& pm, Point p, double r, Rgb c, const Box& clip) {
    FillFlat(pm, Disc(p.x, p.y, r, r), c, clip);
}

// The soft shadow on the floor under a figure (drawn first, so it stays under it).
void Shadow(plat::Pixmap& pm, const Rig& rig, double rx, double ry) {
    SoftEllipse(pm, rig.cx, rig.cy, rx, ry, {0, 0, 0}, 80, rig.b);
}

// ---- Humanoids ---------------------------------------------------------------------------------

struct Person {
    Rgb skin, hair, top, legs, boots, trim;
    enum Head { kBare, kLongHair, kHood, kCap, kPointedHat, kSkull } head = kBare;
    bool robe = false;  // a long skirt to the ankles
    enum Held { kNone, kSword, kClub, kBow, kStaff } held = kNone;
    bool caster = false;
    Rgb magic{150, 210, 255};
    bool bones = false;  // a skeleton: thin limbs, ribs
};

struct Stance {
    double foot_l = 0, foot_r = 0, lift_l = 0, lift_r = 0;
    double hand_l = 1, hand_r = 1, hand_l_h = 21, hand_r_h = 21;
    double lean = 0, bob = 0;
    double weapon_f = 3, weapon_h = -10;  // where the weapon points from the hand
    double draw = 0;                      // how far the bow string is pulled back
    double glow = 0;                      // radius of the casting light
    double pitch = 0, pivot_h = 0, shift_f = 0, lift = 0;
    bool arrow = false;
};

Stance StanceOf(const Person& who, int frame) {
    Stance s;
    const bool bow = who.held == Person::kBow;
    if (frame == 1) {
        s.bob = 0.6, s.hand_l_h = s.hand_r_h = 22;
    } else if (frame >= 2 && frame <= 10) {
        const double ph = kTau * (frame - 2 + 1.5) / 9;
        const double st = std::sin(ph);
        s.foot_l = 5 * st, s.foot_r = -5 * st;
        s.lift_l = std::max(0.0, std::cos(ph)) * 2, s.lift_r = std::max(0.0, -std::cos(ph)) * 2;
        s.hand_l = 1 - 4 * st, s.hand_r = 1 + 4 * st;
        s.bob = std::abs(std::cos(ph)) * 1.2;
        if (who.caster && frame >= 9) {
            s.hand_l = s.hand_r = frame == 9 ? 4 : 6;
            s.hand_l_h = s.hand_r_h = frame == 9 ? 30 : 36;
            s.glow = frame == 9 ? 2 : 3;
        }
    } else if (frame == 11) {
        s.foot_l = 4, s.foot_r = -3, s.lean = -2;
        if (bow) {
            s.hand_l = 9, s.hand_l_h = 32, s.hand_r = 4, s.hand_r_h = 32, s.draw = 3, s.arrow = true;
        } else if (who.caster) {
            s.hand_l = s.hand_r = 7, s.hand_l_h = s.hand_r_h = 40, s.glow = 5;
        } else {
            s.hand_r = -4, s.hand_r_h = 44, s.hand_l = 3, s.hand_l_h = 28, s.weapon_f = -6, s.weapon_h = 9;
        }
    } else if (frame == 12) {
        s.foot_l = 7, s.foot_r = -5, s.lean = 4;
        if (bow) {
            s.lean = 0, s.hand_l = 10, s.hand_l_h = 32, s.hand_r = -1, s.hand_r_h = 32, s.draw = 8, s.arrow = true;
        } else {
            s.hand_r = 11, s.hand_r_h = 32, s.hand_l = 2, s.hand_l_h = 24, s.weapon_f = 12, s.weapon_h = 1;
            if (who.caster) s.glow = 3;
        }
    } else if (frame == 13) {
        s.foot_l = 6, s.foot_r = -4, s.lean = 3;
        if (bow) {
            s.lean = 0, s.hand_l = 10, s.hand_l_h = 32, s.hand_r = -3, s.hand_r_h = 35;
        } else {
            s.hand_r = 9, s.hand_r_h = 17, s.hand_l = 0, s.hand_l_h = 22, s.weapon_f = 8, s.weapon_h = -9;
        }
    } else if (frame == 14) {
        s.lean = -6, s.foot_l = -2, s.foot_r = 2;
        s.hand_l = s.hand_r = 5, s.hand_l_h = s.hand_r_h = 34, s.weapon_f = 4, s.weapon_h = 8;
    } else if (frame == 15) {
        s.pitch = -0.6, s.shift_f = 7, s.foot_l = 3, s.foot_r = 5;
        s.hand_l = s.hand_r = 6, s.hand_l_h = s.hand_r_h = 40, s.weapon_f = 4, s.weapon_h = 10;
    } else if (frame == 16) {
        s.pitch = -kTau / 4, s.pivot_h = 24, s.lift = -20, s.foot_l = 2, s.foot_r = -2;
        s.hand_l = -3, s.hand_r = 3, s.hand_l_h = s.hand_r_h = 28, s.weapon_f = 9, s.weapon_h = 3;
    }
    return s;
}

void DrawPerson(plat::Pixmap& pm, const Box& box, int facing, int frame, const Person& who) {
    const Stance st = StanceOf(who, frame);
    Rig rig(box, facing);
    rig.pitch = st.pitch, rig.pivot_h = st.pivot_h, rig.shift_f = st.shift_f, rig.lift = st.lift + st.bob;
    if (st.pitch != 0 && std::abs(rig.fx) < 0.5) {
        // Seen from the front or the back a fall backwards would be foreshortened to a blob: these
        // facings fall to the side instead.
        rig.roll = st.pitch, rig.pitch = 0, rig.shift_f = 0;
    }
    Shadow(pm, rig, frame == 16 ? 20 : 11, frame == 16 ? 8 : 4.5);
    Parts parts;
    const double top = st.lean;
    const double limb = who.bones ? 2.5 : 5, arm = who.bones ? 2.2 : 4;
    for (int side : {-1, 1}) {
        const double foot = side < 0 ? st.foot_l : st.foot_r, lift = side < 0 ? st.lift_l : st.lift_r;
        const double hand = side < 0 ? st.hand_l : st.hand_r, hand_h = side < 0 ? st.hand_l_h : st.hand_r_h;
        if (!who.robe || who.bones)
            parts.Add(rig.Depth(foot, 3.5 * side, 0), [=, &pm, &rig] {
                Limb(pm, rig.At(0, 3 * side, 22), rig.At(foot, 3.5 * side, 3 + lift), limb,
                     rig.Lit(who.legs, foot, 3.5 * side), box);
                Limb(pm, rig.At(foot, 3.5 * side, 2 + lift), rig.At(foot + 2, 3.5 * side, 1.5 + lift),
                     who.bones ? 3 : 5, who.boots, box);
            });
        parts.Add(rig.Depth(hand + top, 8 * side, hand_h) + 0.1, [=, &pm, &rig] {
            const Point shoulder = rig.At(top, 7 * side, 38);
            const Point hand_pt = rig.At(hand + top, 6 * side, hand_h);
            Limb(pm, shoulder, hand_pt, arm, rig.Lit(who.bones ? who.legs : Scale(who.top, 0.85), 0, 7 * side), box);
            Dot(pm, hand_pt, 2.2, who.skin, box);
            const bool weapon = who.held == Person::kSword || who.held == Person::kClub;
            if (side > 0 && weapon) {
                const Point tip = rig.At(hand + top + st.weapon_f, 6, hand_h + st.weapon_h);
                const Point guard = rig.At(hand + top + st.weapon_f * 0.18, 6, hand_h + st.weapon_h * 0.18);
                if (who.held == Person::kSword) {
                    Limb(pm, hand_pt, tip, 2.2, who.bones ? Rgb{150, 96, 60} : Rgb{200, 205, 215}, box);
                    Limb(pm, {guard.x - 2, guard.y}, {guard.x + 2, guard.y}, 1.6, {90, 70, 40}, box);
                } else {
                    Taper(pm, hand_pt, tip, 2, 5, {112, 76, 44}, box);
                    Dot(pm, tip, 2.5, {100, 68, 40}, box);
                }
            }
            if (side > 0 && who.held == Person::kStaff) {
                const Point foot_pt = rig.At(hand + top + 1, 6, 0), head_pt = rig.At(hand + top + 1, 6, hand_h + 14);
                Limb(pm, foot_pt, head_pt, 2.2, {96, 66, 40}, box);
                Dot(pm, head_pt, 2.4, Scale(who.magic, 0.7), box);
            }
            if (side < 0 && who.held == Person::kBow) {
                const Point up = rig.At(hand + top + 1, -2, hand_h + 12),
                            down = rig.At(hand + top + 1, -2, hand_h - 12);
                const Point mid = rig.At(hand + top + 3, -2, hand_h);
                Limb(pm, up, mid, 2, {120, 78, 40}, box);
                Limb(pm, mid, down, 2, {120, 78, 40}, box);
                const Point pull = rig.At(hand + top - 1 - st.draw, -2, hand_h);
                BlendLine(pm, up, pull, {230, 225, 210}, 1);
                BlendLine(pm, pull, down, {230, 225, 210}, 1);
                if (st.arrow) Limb(pm, pull, rig.At(hand + top + 6, -2, hand_h), 1.4, {160, 120, 70}, box);
            }
        });
    }
    // Torso, skirt, head and headgear in the middle.
    parts.Add(0, [=, &pm, &rig] {
        const double wide = 9 + 5 * std::abs(rig.sx);
        const Point chest = rig.At(top, 0, 36), waist = rig.At(top * 0.4, 0, 22);
        if (who.robe && !who.bones) {
            const double sway = (st.foot_l - st.foot_r) * 0.3;
            Taper(pm, rig.At(top * 0.4, 0, 23), rig.At(sway, 0, 1.5), wide - 3, wide + 3, rig.Lit(who.top, 0, 0), box);
            Taper(pm, rig.At(sway, 0, 4), rig.At(sway, 0, 1.5), wide + 3, wide + 3, who.trim, box);
        }
        if (who.bones) {
            Limb(pm, waist, rig.At(top, 0, 39), 2.5, who.legs, box);  // spine
            Taper(pm, rig.At(top * 0.7, 0, 28), rig.At(top, 0, 37), wide - 4, wide - 2, who.top, box);
            for (double h : {29.5, 32.5, 35.5})
                Limb(pm, rig.At(top, -3.5, h), rig.At(top, 3.5, h), 1, Scale(who.top, 0.55), box);
            Limb(pm, rig.At(0, -3.5, 22), rig.At(0, 3.5, 22), 3, who.legs, box);  // pelvis
        } else {
            Taper(pm, waist, chest, wide - 2, wide, rig.Lit(who.top, 0, 0), box);
            Limb(pm, rig.At(top * 0.4, -4, 22), rig.At(top * 0.4, 4, 22), 3, who.trim, box);    // belt
            Limb(pm, rig.At(top, -5, 38), rig.At(top, 5, 38), 4, rig.Lit(who.top, 0, 0), box);  // shoulders
        }
        const Point head = rig.At(top, 0, 45);
        const Point back = rig.At(top - 2.5, 0, 46);
        const Rig::World look = rig.Place(1, 0, 45), centre = rig.Place(0, 0, 45);
        const bool away = (look.f - centre.f) * rig.fy + (look.r - centre.r) * rig.sy < -0.3;
        if (who.head == Person::kLongHair) Limb(pm, rig.At(top - 2, 0, 46), rig.At(top - 3.5, 0, 33), 9, who.hair, box);
        if (who.head == Person::kHood)
            Limb(pm, rig.At(top - 2, 0, 45), rig.At(top - 2.5, 0, 39), 11, Scale(who.hair, 0.8), box);
        Dot(pm, head, who.bones ? 5.5 : 6, who.skin, box);
        switch (who.head) {
        case Person::kBare:
        case Person::kLongHair: FillFlat(pm, Disc(back.x, back.y - 1.5, 6.2, away ? 6.2 : 4.5), who.hair, box); break;
        case Person::kHood: {
            const Point hood = rig.At(top - 1, 0, 46.5);
            FillFlat(pm, Disc(hood.x, hood.y - 0.5, 7.2, 7.5), who.hair, box);
            if (!away) {
                const Point face = rig.At(top + 3, 0, 45);
                Dot(pm, face, 4.2, who.skin, box);
            }
            break;
        }
        case Person::kCap: {
            const Point crown = rig.At(top - 0.5, 0, 50);
            FillFlat(pm, Disc(crown.x, crown.y, 7.5, 3.5), who.trim, box);
            FillFlat(pm, Disc(crown.x, crown.y - 2.5, 5.5, 3.5), who.hair, box);
            break;
        }
        case Person::kPointedHat: {
            const Point brim = rig.At(top - 0.5, 0, 49), tip = rig.At(top - 4, 0, 60);
            FillFlat(pm, Disc(brim.x, brim.y, 10, 3.5), who.hair, box);
            FillFlat(pm, {{brim.x - 5.5, brim.y}, {brim.x + 5.5, brim.y}, tip}, Scale(who.hair, 1.15), box);
            break;
        }
        case Person::kSkull:
            Limb(pm, rig.At(top + 2, 0, 42), rig.At(top + 2.5, 0, 41), 5, who.skin, box);  // jaw
            break;
        }
        if (!away) {
            const Point face = rig.At(top + 2, 0, 45);
            const double ex = face.x + rig.sx * 2, ey = face.y - 1;
            const double eye = who.bones ? 1.5 : 0.9;
            Dot(pm, {ex, ey}, eye, kCreatureDark, box);
            Dot(pm, {face.x - rig.sx * 2, ey}, eye, kCreatureDark, box);
        }
        if (st.glow > 0) {
            const Point g = rig.At(top + std::max(st.hand_l, st.hand_r) + 2, 0, st.hand_r_h + 3);
            Glow(pm, g.x, g.y, st.glow * 2.4, st.glow * 2.4, who.magic, 200, 1.2, box);
            Dot(pm, g, st.glow, who.magic, box);
            Dot(pm, g, st.glow / 2, {250, 250, 240}, box);
        }
    });
    parts.Draw();
}

// ---- Four-legged animals -----------------------------------------------------------------------

struct Beast {
    Rgb coat, belly, legs, nose;
    double half = 10;    // half the body's length
    double height = 12;  // of the body's middle above the floor
    double thick = 10;   // of the body
    double leg = 4;      // leg width
    double head = 4.5;   // head radius
    double neck = 6;     // how far the head stands up and forward from the shoulders
    double snout = 5;    // length of the snout
    double tail = 6;     // length of the tail
    double stride = 5;
    bool antlers = false, round_ears = false, rears = false;
};

struct Gait {
    double swing[4] = {0, 0, 0, 0}, raise[4] = {0, 0, 0, 0};  // front left, front right, hind left, hind right
    double head_up = 0, head_fwd = 0, mouth = 0, tail_up = 0;
    double pitch = 0, roll = 0, shift = 0, lift = 0;
    bool dead = false;
};

Gait GaitOf(const Beast& who, int frame) {
    Gait g;
    if (frame == 1) g.head_up = -1, g.tail_up = 2, g.lift = 0.4;
    if (frame >= 2 && frame <= 10) {
        const double ph = kTau * (frame - 2) / 9;
        const double a = std::sin(ph) * who.stride, up = std::max(0.0, std::cos(ph)) * 2,
                     down = std::max(0.0, -std::cos(ph)) * 2;
        g.swing[0] = a, g.swing[3] = a, g.swing[1] = -a, g.swing[2] = -a;
        g.raise[0] = g.raise[3] = up, g.raise[1] = g.raise[2] = down;
        g.lift = std::abs(std::sin(ph)) * 0.8, g.head_up = std::sin(2 * ph) * 0.8;
    } else if (frame == 11) {
        g.pitch = who.rears ? -0.75 : -0.22, g.head_up = 3, g.mouth = 1;
        g.swing[0] = g.swing[1] = who.rears ? 6 : 2, g.raise[0] = g.raise[1] = who.rears ? 4 : 1;
        g.swing[2] = g.swing[3] = -2;
    } else if (frame == 12) {
        g.shift = 5, g.pitch = who.rears ? -0.2 : 0.12, g.head_fwd = 3, g.head_up = -1, g.mouth = 2;
        g.swing[0] = g.swing[1] = 7, g.swing[2] = g.swing[3] = -6;
        g.raise[0] = g.raise[1] = who.rears ? 5 : 2;
    } else if (frame == 13) {
        g.shift = 3, g.pitch = 0.12, g.head_fwd = 2, g.head_up = -4, g.mouth = 1;
        g.swing[0] = g.swing[1] = 3, g.swing[2] = g.swing[3] = -3;
    } else if (frame == 14) {
        g.shift = -3, g.pitch = -0.18, g.head_up = 4, g.head_fwd = -2, g.mouth = 1, g.tail_up = -3;
        g.swing[0] = g.swing[1] = 4, g.swing[2] = g.swing[3] = -4;
    } else if (frame == 15) {
        g.roll = 0.75, g.head_up = 2, g.mouth = 1;
        g.swing[0] = 3, g.swing[1] = -2, g.swing[2] = 2, g.swing[3] = -3;
    } else if (frame == 16) {
        g.roll = kTau / 4, g.head_up = -2, g.dead = true, g.tail_up = -2;
        g.swing[0] = g.swing[1] = 4, g.swing[2] = g.swing[3] = -4;
    }
    return g;
}

void DrawBeast(plat::Pixmap& pm, const Box& box, int facing, int frame, const Beast& who) {
    const Gait g = GaitOf(who, frame);
    Rig rig(box, facing);
    rig.pitch = g.pitch, rig.pivot_f = -who.half * 0.7, rig.roll = g.roll, rig.shift_f = g.shift;
    rig.pivot_h = g.roll != 0 ? who.height : 0;
    rig.lift = g.lift + (g.roll != 0 ? (who.thick * 0.45 - who.height) * std::sin(g.roll) : 0);
    Shadow(pm, rig, who.half + 5, (who.half + 5) * 0.55);
    Parts parts;
    const double body_h = who.height, hip_f = -who.half, sh_f = who.half;
    // Legs: hip or shoulder to hoof or paw, the nearer drawn over the body.
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2;
        const double side = (i % 2 == 0) ? -1 : 1;
        const double f0 = (front ? sh_f : hip_f) * 0.75, r = side * who.thick * 0.4;
        const double foot_f = f0 + g.swing[i], foot_h = g.raise[i];
        parts.Add(rig.Depth(foot_f, r, 0) + (front ? 0.05 : 0), [=, &pm, &rig] {
            const Rgb c = rig.Lit(who.legs, 0, side);
            const Point top = rig.At(f0, r, body_h),
                        knee = rig.At((f0 + foot_f) / 2 + (front ? 0.5 : -1), r, body_h * 0.45 + foot_h);
            const Point foot = rig.At(foot_f, r, foot_h + who.leg * 0.3);
            Limb(pm, top, knee, who.leg, c, box);
            Limb(pm, knee, foot, who.leg * 0.8, c, box);
            Limb(pm, foot, rig.At(foot_f + 1.2, r, foot_h + who.leg * 0.3), who.leg * 0.9, Scale(who.legs, 0.55), box);
        });
    }
    // The tail.
    parts.Add(rig.Depth(hip_f - who.tail, 0, 0), [=, &pm, &rig] {
        if (who.tail <= 0) return;
        const Point root = rig.At(hip_f - 1, 0, body_h + who.thick * 0.25);
        const Point end = rig.At(hip_f - who.tail, 0, body_h + who.thick * 0.1 + g.tail_up - (who.tail > 5 ? 3 : -2));
        Limb(pm, root, end, std::max(2.5, who.tail * 0.45), who.antlers ? Rgb{235, 230, 220} : Scale(who.coat, 0.9),
             box);
    });
    // The body and the belly.
    parts.Add(0, [=, &pm, &rig] {
        const Point hip = rig.At(hip_f * 0.7, 0, body_h), shoulder = rig.At(sh_f * 0.7, 0, body_h + 0.5);
        // Seen end-on the body is a disc: a little wider than the side view's depth looks right.
        Limb(pm, hip, shoulder, who.thick * (1 + 0.3 * std::abs(rig.sx)), rig.Lit(who.coat, 0, 0), box);
        Limb(pm, rig.At(hip_f * 0.5, 0, body_h - who.thick * 0.3), rig.At(sh_f * 0.5, 0, body_h - who.thick * 0.3),
             who.thick * 0.4, who.belly, box);
        const double o = who.thick * 0.18;
        Limb(pm, {hip.x - o * 0.5, hip.y - o * 1.3}, {shoulder.x - o * 0.5, shoulder.y - o * 1.3}, who.thick * 0.4,
             Scale(who.coat, 1.15), box);
    });
    // Neck and head.
    const double head_f = sh_f + who.neck * 0.6 + g.head_fwd, head_h = body_h + who.neck + g.head_up;
    parts.Add(rig.Depth(head_f, 0, head_h) + 0.2, [=, &pm, &rig] {
        const Rgb coat = rig.Lit(who.coat, 1, 0);
        Limb(pm, rig.At(sh_f * 0.6, 0, body_h + 1), rig.At(head_f, 0, head_h), who.head * 1.5, coat, box);
        const Point head = rig.At(head_f, 0, head_h);
        const Point tip = rig.At(head_f + who.snout, 0, head_h - 1.5 - g.mouth);
        const Rig::World look = rig.Place(head_f + 1, 0, head_h), centre = rig.Place(head_f, 0, head_h);
        const bool away = (look.f - centre.f) * rig.fy + (look.r - centre.r) * rig.sy < -0.3;
        auto ears = [&] {
            for (int side : {-1, 1}) {
                const Point e = rig.At(head_f - 1, side * who.head * 0.55, head_h + who.head * 0.7);
                if (who.round_ears) {
                    Dot(pm, e, 1.8, Scale(who.coat, 0.8), box);
                } else {
                    const Point et = rig.At(head_f - 1.5, side * who.head * 0.7, head_h + who.head + 4);
                    FillFlat(pm, {{e.x - 1.8, e.y + 1}, {e.x + 1.8, e.y + 1}, et}, Scale(who.coat, 0.85), box);
                }
            }
            if (who.antlers) {
                const Rgb horn{200, 180, 140};
                for (int side : {-1, 1}) {
                    const Point base = rig.At(head_f - 0.5, side * 1.5, head_h + who.head * 0.8);
                    const Point fork = rig.At(head_f - 1, side * 4, head_h + who.head + 6);
                    Limb(pm, base, fork, 1.5, horn, box);
                    Limb(pm, fork, rig.At(head_f - 3, side * 6, head_h + who.head + 11), 1.3, horn, box);
                    Limb(pm, fork, rig.At(head_f + 1.5, side * 4.5, head_h + who.head + 10), 1.3, horn, box);
                }
            }
        };
        if (away) ears();
        Dot(pm, head, who.head, coat, box);
        if (g.mouth >= 2) {  // open jaws
            const Point jaw = rig.At(head_f + who.snout * 0.8, 0, head_h - 4.5);
            Limb(pm, head, jaw, who.head * 0.7, {120, 40, 40}, box);
        }
        Taper(pm, head, tip, who.head * 1.5, who.head * 0.8, coat, box);
        Dot(pm, tip, 1.3, who.nose, box);
        if (!away) {
            ears();
            for (int side : {-1, 1}) {
                const Point eye = rig.At(head_f + 1, side * who.head * 0.55, head_h + 1);
                if (rig.Depth(head_f + 1, side * who.head * 0.55, head_h) + 0.5 < rig.Depth(head_f, 0, head_h))
                    continue;
                if (g.dead) {
                    Limb(pm, {eye.x - 1, eye.y}, {eye.x + 1, eye.y}, 0.8, kCreatureDark, box);
                } else {
                    Dot(pm, eye, 0.9, kCreatureDark, box);
                }
            }
        }
    });
    parts.Draw();
}

// ---- The spider ---------------------------------------------------------------------------------

void DrawSpider(plat::Pixmap& pm, const Box& box, int facing, int frame) {
    Rig rig(box, facing);
    const Rgb black{36, 34, 40}, sheen{70, 66, 84};
    double shift = 0, front_up = 0, body_h = 7, curl = 0, squash = 1;
    double walk = 0;
    if (frame == 1) body_h = 7.6;
    if (frame >= 2 && frame <= 10) walk = kTau * (frame - 2) / 9, body_h = 7 + 0.5 * std::abs(std::sin(walk));
    if (frame == 11) front_up = 9, shift = -2, body_h = 9;
    if (frame == 12) front_up = 4, shift = 5, body_h = 6;
    if (frame == 13) front_up = 1, shift = 3, body_h = 5;
    if (frame == 14) shift = -4, body_h = 9, squash = 0.85;
    if (frame == 15) curl = 0.5, body_h = 5;
    if (frame == 16) curl = 1, body_h = 3, squash = 0.9;
    Shadow(pm, rig, 17, 8);
    Parts parts;
    rig.shift_f = shift;
    static const double angles[] = {0.45, 0.95, 1.6, 2.25};  // from straight ahead, each side
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            const double swing = walk != 0 ? 0.22 * std::sin(walk + i * kTau / 4 + (side > 0 ? kTau / 2 : 0)) : 0;
            const double a = angles[i] + swing, span = 18 - i * 0.5;
            const double ff = std::cos(a) * span, rr = side * std::sin(a) * span;
            const double up = i == 0 ? front_up : 0;
            parts.Add(rig.Depth(ff, rr, 0) + (curl >= 1 ? 100 : 0), [=, &pm, &rig] {
                const Point hip = rig.At(std::cos(a) * 3, side * std::sin(a) * 3, body_h);
                // Curled legs fold in and up over the body; standing legs bend high over the floor.
                const double reach = 1 - 0.45 * curl;
                const Point knee = rig.At(ff * 0.55 * reach, rr * 0.55 * reach, body_h + 7 + up * 0.8 + curl * 5);
                const Point foot = rig.At(ff * reach, rr * reach, (1 - curl) * (0.5 + up) + curl * (body_h + 9));
                const Rgb leg = curl >= 1 ? sheen : black;  // dead legs stand out against the body
                Limb(pm, hip, knee, 2.2, leg, box);
                Limb(pm, knee, foot, 1.8, leg, box);
            });
        }
    parts.Add(0.1, [=, &pm, &rig] {
        const Point abdomen = rig.At(-7, 0, body_h + 3), thorax = rig.At(2, 0, body_h + 1);
        const double ra = 8.5 * squash;
        FillFlat(pm, Disc(abdomen.x, abdomen.y, ra, ra * 0.85), black, box);
        FillFlat(pm, Disc(abdomen.x - 2.5, abdomen.y - 3, ra * 0.45, ra * 0.3), sheen, box);
        // A red mark on the back.
        FillFlat(pm, Disc(abdomen.x + 0.5, abdomen.y - 1, 1.8, 2.5), {170, 30, 30}, box);
        FillFlat(pm, Disc(thorax.x, thorax.y, 5.2, 4.2), black, box);
        FillFlat(pm, Disc(thorax.x - 1.2, thorax.y - 1.6, 2.2, 1.4), sheen, box);
        const Rig::World look = rig.Place(1, 0, 0), centre = rig.Place(0, 0, 0);
        if ((look.f - centre.f) * rig.fy + (look.r - centre.r) * rig.sy >= -0.3 && curl < 1) {
            for (int side : {-1, 1}) {
                const Point eye = rig.At(5, side * 1.6, body_h + 2.5);
                Dot(pm, eye, 0.9, {230, 60, 40}, box);
                const Point fang = rig.At(6.5, side * 1.2, body_h - 1);
                Limb(pm, fang, rig.At(7.5 + (frame == 12 ? 1.5 : 0), side * 0.8, body_h - 3.5), 1.3, {200, 190, 170},
                     box);
            }
        }
    });
    parts.Draw();
}

// ---- The wisp -----------------------------------------------------------------------------------

// The colours of a fire creature: its flames, its body's rings from outside in, its glow and eyes.
struct Flame {
    Rgb outer, mid, core, glow, eyes;
};
const Flame kWispFlame{{240, 110, 30}, {255, 180, 50}, {255, 245, 200}, {255, 150, 50}, {120, 40, 10}};

void DrawFlameCreature(plat::Pixmap& pm, const Box& box, int facing, int frame, const Flame& colours) {
    Rig rig(box, facing);
    double size = 1, fwd = 0, h = 22 + 1.5 * std::sin(kTau * frame / 5), bright = 1;
    if (frame == 11) size = 1.2, fwd = -2;
    if (frame == 12) size = 1.35, fwd = 6;
    if (frame == 13) size = 1.15, fwd = 3;
    if (frame == 14) size = 0.75, fwd = -3, bright = 0.7;
    if (frame >= 2 && frame <= 10) fwd = 1.5, h += 1;
    SoftEllipse(pm, rig.cx, rig.cy, 7 * size, 3 * size, {0, 0, 0}, 50, box);
    const Point c = rig.At(fwd, 0, h);
    const Rgb outer = Scale(colours.outer, bright), mid = Scale(colours.mid, bright), core = colours.core;
    Glow(pm, c.x, c.y, 18 * size, 16 * size, colours.glow, int(150 * bright), 1.4, box);
    // Flames licking up, trailing behind the way it moves.
    for (int i = 0; i < 5; ++i) {
        const double flick = std::sin(frame * 1.7 + i * 2.1);
        const double dx = (i - 2) * 2.8 * size - (rig.fx * fwd) * 0.4,
                     len = (9 + 3 * flick - std::abs(i - 2) * 2) * size;
        const Point base{c.x + dx, c.y - 2 * size};
        const Point tip{c.x + dx * 1.3 - rig.fx * 3, c.y - len - 4 * size};
        FillFlat(pm, {{base.x - 2.6 * size, base.y}, {base.x + 2.6 * size, base.y}, tip}, outer, box);
    }
    FillFlat(pm, Disc(c.x, c.y, 7 * size, 7 * size), outer, box);
    FillFlat(pm, Disc(c.x - 0.8, c.y - 1.5, 5 * size, 5 * size), mid, box);
    FillFlat(pm, Disc(c.x - 1.2, c.y - 2.2, 2.6 * size, 2.6 * size), core, box);
    const Rig::World look = rig.Place(1, 0, 0), centre = rig.Place(0, 0, 0);
    if ((look.f - centre.f) * rig.fy + (look.r - centre.r) * rig.sy >= -0.3) {
        const Point face = rig.At(fwd + 4, 0, h);
        for (int side : {-1, 1})
            Dot(pm, {face.x + side * 2.2 * std::abs(rig.sx) + rig.sx * 0.5 * side, face.y}, 1, colours.eyes, box);
    }
}

void DrawWisp(plat::Pixmap& pm, const Box& box, int facing, int frame) {
    DrawFlameCreature(pm, box, facing, frame, kWispFlame);
}

// A Dimensional Eye: a great floating orb in a halo of its realm's light, one eye looking the way
// it faces (seen from behind, only the orb); 15 frames like the wisp's.
void DrawEye(plat::Pixmap& pm, const Box& box, int facing, int frame, const Flame& look) {
    Rig rig(box, facing);
    double size = 1, fwd = 0, h = 26 + 2 * std::sin(kTau * frame / 5), bright = 1;
    if (frame == 11) size = 1.1, fwd = -2;
    if (frame == 12) size = 1.25, fwd = 5;
    if (frame == 13) size = 1.1, fwd = 2;
    if (frame == 14) size = 0.8, fwd = -3, bright = 0.6;
    SoftEllipse(pm, rig.cx, rig.cy, 10 * size, 4 * size, {0, 0, 0}, 60, box);
    const Point c = rig.At(fwd, 0, h);
    Glow(pm, c.x, c.y, 26 * size, 24 * size, look.glow, int(170 * bright), 1.3, box);
    FillFlat(pm, Disc(c.x, c.y, 11 * size, 11 * size), Scale(look.outer, bright), box);
    FillFlat(pm, Disc(c.x - 1, c.y - 1.5, 9 * size, 9 * size), Scale(look.mid, bright), box);
    const Rig::World look_at = rig.Place(1, 0, 0), centre = rig.Place(0, 0, 0);
    if ((look_at.f - centre.f) * rig.fy + (look_at.r - centre.r) * rig.sy >= -0.3) {
        const Point iris = rig.At(fwd + 6 * size, 0, h);
        FillFlat(pm, Disc(iris.x, iris.y, 5 * size, 5 * size), look.core, box);
        FillFlat(pm, Disc(iris.x, iris.y, 2.4 * size, 3.2 * size), look.eyes, box);
    }
}

// ---- The sheets ---------------------------------------------------------------------------------

void MakeCreatureSheet(const std::string& path, int frames, int w, int h,
                       const std::function<void(plat::Pixmap&, const Box&, int, int)>& draw) {
    plat::Pixmap pm = NewStrip(8 * frames, frames, w, h);
    for (int facing = 1; facing <= 8; ++facing)
        for (int f = 0; f < frames; ++f) draw(pm, CellBox((facing - 1) * frames + f, frames, w, h), facing, f);
    SaveStrip(pm, path);
}

void PersonSheet(const std::string& path, const Person& who) {
    MakeCreatureSheet(path, 17, 64, 64,
                      [&](plat::Pixmap& pm, const Box& b, int facing, int f) { DrawPerson(pm, b, facing, f, who); });
}

std::vector<std::pair<std::string, Person>> Rockhammer_Folk() {
    Person pedlar{{206, 160, 126}, {90, 70, 50},  {150, 110, 60}, {90, 70, 50},
                  {60, 44, 30},    {200, 60, 40}, Person::kCap};
    pedlar.held = Person::kStaff;
    Person herbalist{{226, 186, 150}, {140, 60, 30}, {200, 184, 140},  {100, 120, 60},
                     {80, 60, 40},    {90, 150, 60}, Person::kLongHair};
    herbalist.robe = true;
    Person woodcutter{{210, 160, 120}, {70, 50, 30},  {140, 90, 50}, {80, 70, 60},
                      {50, 36, 26},    {170, 50, 40}, Person::kCap};
    woodcutter.held = Person::kClub;
    const Person goatherd{{200, 150, 110}, {50, 40, 30},   {150, 150, 140}, {100, 90, 70},
                          {60, 44, 30},    {120, 110, 90}, Person::kHood};
    const Person traveller{{230, 190, 156}, {180, 150, 90}, {60, 80, 150}, {70, 60, 50}, {40, 30, 24}, {200, 170, 60}};
    return {{"ent_pedlar.png", pedlar},
            {"ent_herbalist.png", herbalist},
            {"ent_woodcutter.png", woodcutter},
            {"ent_goatherd.png", goatherd},
            {"ent_traveller.png", traveller}};
}

void BeastSheet(const std::string& path, const Beast& who, int w, int h) {
    MakeCreatureSheet(path, 17, w, h,
                      [&](plat::Pixmap& pm, const Box& b, int facing, int f) { DrawBeast(pm, b, facing, f, who); });
}

// The two armies of the final battle and their Dimensional Eyes.
void MakeBattleSheets(const std::string& gfx_dir) {
    // Erubor's host: dwarves of the north in steel caps, rangers of Elderoak in green, mercenaries
    // in dark steel.
    Person dwarf{{214, 160, 120}, {170, 90, 40},  {120, 130, 150}, {90, 80, 70},
                 {60, 44, 30},    {200, 170, 60}, Person::kCap};
    dwarf.held = Person::kClub;
    PersonSheet(gfx_dir + "ent_dwarf.png", dwarf);
    Person ranger{{216, 170, 132}, {90, 60, 30},   {50, 110, 50}, {70, 80, 50},
                  {60, 44, 30},    {150, 200, 90}, Person::kHood};
    ranger.held = Person::kBow;
    PersonSheet(gfx_dir + "ent_ranger.png", ranger);
    Person mercenary{{200, 150, 116}, {40, 40, 44},  {60, 64, 72}, {50, 52, 58},
                     {30, 30, 34},    {160, 40, 40}, Person::kCap};
    mercenary.held = Person::kSword;
    PersonSheet(gfx_dir + "ent_mercenary.png", mercenary);
    // Malkur's: green-skinned goblins, the bull-headed Taurax and their spearmasters, the phoenix.
    Person goblin{{120, 160, 70}, {50, 40, 30}, {110, 70, 50}, {80, 60, 40}, {50, 36, 26}, {70, 50, 30}};
    goblin.held = Person::kSword;
    PersonSheet(gfx_dir + "ent_goblin.png", goblin);
    Person goblin_archer{{120, 160, 70}, {50, 40, 30}, {90, 80, 40}, {80, 60, 40},
                         {50, 36, 26},   {70, 50, 30}, Person::kHood};
    goblin_archer.held = Person::kBow;
    PersonSheet(gfx_dir + "ent_goblin_archer.png", goblin_archer);
    Beast taurax{{96, 60, 40}, {150, 110, 80}, {80, 50, 32}, {30, 22, 18}};
    taurax.half = 18, taurax.height = 19, taurax.thick = 16, taurax.leg = 6, taurax.head = 7, taurax.neck = 6;
    taurax.snout = 6, taurax.tail = 6, taurax.stride = 5, taurax.antlers = true;
    BeastSheet(gfx_dir + "ent_taurax.png", taurax, 96, 80);
    Person spearmaster{{120, 80, 56}, {60, 40, 30},   {140, 40, 30}, {80, 50, 36},
                       {40, 28, 20},  {220, 170, 60}, Person::kSkull};
    spearmaster.held = Person::kStaff;
    PersonSheet(gfx_dir + "ent_spearmaster.png", spearmaster);
    MakeCreatureSheet(gfx_dir + "ent_phoenix.png", 15, 64, 64, [](plat::Pixmap& pm, const Box& b, int facing, int f) {
        DrawFlameCreature(pm, b, facing, f,
                          {{220, 40, 40}, {255, 140, 40}, {255, 235, 150}, {255, 90, 40}, {60, 10, 10}});
    });
    // The eyes: one of the Etherplane's pale blue light, one of the Realm of Flame.
    MakeCreatureSheet(gfx_dir + "ent_eye_ether.png", 15, 64, 64, [](plat::Pixmap& pm, const Box& b, int facing, int f) {
        DrawEye(pm, b, facing, f, {{90, 140, 220}, {150, 200, 255}, {240, 250, 255}, {120, 180, 255}, {20, 30, 80}});
    });
    MakeCreatureSheet(gfx_dir + "ent_eye_flame.png", 15, 64, 64, [](plat::Pixmap& pm, const Box& b, int facing, int f) {
        DrawEye(pm, b, facing, f, {{200, 60, 20}, {250, 140, 40}, {255, 230, 160}, {255, 110, 30}, {60, 10, 0}});
    });
}

}  // namespace

void MakeCreaturePictures(const std::string& gfx_dir) {
    Beast wolf{{128, 128, 134}, {190, 188, 182}, {110, 110, 116}, {30, 30, 30}};
    wolf.half = 10, wolf.height = 11, wolf.thick = 9, wolf.leg = 3.5, wolf.head = 4.5, wolf.snout = 6, wolf.tail = 9;
    BeastSheet(gfx_dir + "ent_wolf.png", wolf, 64, 64);

    Beast deer{{150, 100, 60}, {225, 205, 175}, {130, 86, 52}, {40, 30, 26}};
    deer.half = 10, deer.height = 15, deer.thick = 8, deer.leg = 2.8, deer.head = 4, deer.neck = 9, deer.snout = 5;
    deer.tail = 3, deer.stride = 4, deer.antlers = true;
    BeastSheet(gfx_dir + "ent_deer.png", deer, 64, 64);

    Beast bear{{112, 74, 44}, {140, 100, 66}, {92, 60, 36}, {26, 20, 18}};
    bear.half = 19, bear.height = 20, bear.thick = 22, bear.leg = 9, bear.head = 8.5, bear.neck = 6, bear.snout = 7;
    bear.tail = 3, bear.stride = 5, bear.round_ears = true, bear.rears = true;
    BeastSheet(gfx_dir + "ent_bear.png", bear, 96, 80);

    MakeCreatureSheet(gfx_dir + "ent_spider.png", 17, 64, 64, DrawSpider);
    MakeCreatureSheet(gfx_dir + "ent_wisp.png", 15, 64, 64, DrawWisp);

    Person skeleton{{226, 220, 200}, {}, {220, 214, 196}, {214, 208, 190}, {200, 194, 176}, {}, Person::kSkull};
    skeleton.held = Person::kSword, skeleton.bones = true;
    PersonSheet(gfx_dir + "ent_skeleton.png", skeleton);

    const Rgb skin{222, 176, 140};
    Person villager{skin, {110, 76, 40}, {120, 130, 70}, {110, 90, 64}, {70, 50, 34}, {80, 56, 36}};
    PersonSheet(gfx_dir + "ent_villager.png", villager);

    Person merchant{{214, 168, 130}, {60, 40, 90},   {110, 40, 110}, {70, 50, 60},
                    {50, 36, 30},    {220, 180, 60}, Person::kCap};
    merchant.robe = true;
    PersonSheet(gfx_dir + "ent_merchant.png", merchant);

    // The folk of Rockhammer who are neither traders nor the village's healer, each in a figure of
    // their own: a pedlar in a travelling coat with his stick, a herb gatherer in undyed linen with
    // a green skirt and auburn hair, a woodcutter in a brown cap with his club of a branch, a
    // goatherd under a grey hood, a guest of the inn in a blue coat.
    for (const auto& [file, who] : Rockhammer_Folk()) PersonSheet(gfx_dir + file, who);

    Person bandit{{200, 150, 112}, {70, 58, 50}, {96, 70, 48}, {60, 54, 50}, {40, 30, 24}, {40, 30, 24}, Person::kHood};
    bandit.held = Person::kSword;
    PersonSheet(gfx_dir + "ent_bandit.png", bandit);

    Person archer{{210, 160, 120}, {60, 90, 50}, {80, 100, 60}, {80, 70, 56},
                  {50, 38, 28},    {50, 40, 30}, Person::kHood};
    archer.held = Person::kBow;
    PersonSheet(gfx_dir + "ent_archer.png", archer);

    Person healer{{236, 196, 164}, {220, 190, 110}, {236, 234, 226},  {200, 200, 196},
                  {150, 130, 100}, {200, 60, 60},   Person::kLongHair};
    healer.robe = true, healer.caster = true, healer.magic = {170, 255, 170};
    PersonSheet(gfx_dir + "ent_healer.png", healer);

    Person witch{{214, 196, 170}, {44, 36, 56},   {60, 44, 74},       {40, 34, 44},
                 {30, 24, 30},    {110, 150, 60}, Person::kPointedHat};
    witch.robe = true, witch.caster = true, witch.held = Person::kStaff, witch.magic = {200, 120, 255};
    PersonSheet(gfx_dir + "ent_witch.png", witch);

    Person adept{{206, 160, 126}, {150, 60, 30},  {170, 70, 30}, {90, 50, 40},
                 {50, 34, 28},    {240, 180, 60}, Person::kHood};
    adept.robe = true, adept.caster = true, adept.magic = {255, 150, 40};
    PersonSheet(gfx_dir + "ent_adept.png", adept);

    // The undead a priest can turn: a barrow wight in grave-cloth, a skull under its hood of rot.
    Person wight{{190, 200, 196}, {}, {84, 96, 92}, {70, 80, 78}, {50, 56, 54}, {120, 140, 130}, Person::kSkull};
    wight.robe = true, wight.held = Person::kSword, wight.bones = true;
    PersonSheet(gfx_dir + "ent_wight.png", wight);

    // A keening shade: a pale drifting figure whose cry stuns.
    Person shade{{200, 210, 236}, {170, 180, 220}, {150, 160, 210},  {130, 140, 190},
                 {110, 120, 170}, {220, 230, 255}, Person::kLongHair};
    shade.robe = true, shade.caster = true, shade.magic = {190, 210, 255};
    PersonSheet(gfx_dir + "ent_shade.png", shade);

    // The graven idol a spell raises: a squat figure of carved grey stone with a gilded trim.
    Person idol{{150, 146, 136}, {120, 116, 108}, {136, 132, 122}, {120, 116, 108},
                {100, 96, 90},   {210, 170, 60},  Person::kCap};
    idol.robe = true;
    PersonSheet(gfx_dir + "ent_idol.png", idol);

    MakeBattleSheets(gfx_dir);

    // The Frostmoor's folk. The ember magus in scarlet with a flame in his hands.
    Person magus{{206, 160, 126}, {40, 30, 26},   {170, 30, 30},      {110, 24, 24},
                 {50, 30, 26},    {250, 200, 60}, Person::kPointedHat};
    magus.robe = true, magus.caster = true, magus.held = Person::kStaff, magus.magic = {255, 120, 30};
    PersonSheet(gfx_dir + "ent_magus.png", magus);
    // The bone caller: a skull under a black hood, a sickly green light.
    Person caller{{200, 196, 176}, {}, {36, 34, 40}, {30, 28, 34}, {24, 22, 26}, {140, 200, 90}, Person::kHood};
    caller.robe = true, caller.caster = true, caller.bones = true, caller.magic = {150, 255, 120};
    PersonSheet(gfx_dir + "ent_bonecaller.png", caller);
    // The moor raider in furs, a spear to throw.
    Person raider{{196, 150, 116}, {150, 110, 60},  {140, 120, 96}, {96, 84, 70},
                  {60, 46, 34},    {220, 220, 220}, Person::kCap};
    raider.held = Person::kStaff;
    PersonSheet(gfx_dir + "ent_raider.png", raider);
    // The raiders' warchief: wild-haired, in dark furs with a red trim, a broad sword.
    Person warchief{{190, 140, 106}, {120, 60, 30}, {80, 66, 54},     {70, 60, 50},
                    {44, 34, 26},    {180, 40, 30}, Person::kLongHair};
    warchief.held = Person::kSword;
    PersonSheet(gfx_dir + "ent_warchief.png", warchief);
    // The rime hag: frost-white hair and an icy robe.
    Person hag{{170, 200, 220}, {240, 248, 255}, {90, 150, 200},   {70, 120, 170},
               {50, 80, 120},   {220, 240, 255}, Person::kLongHair};
    hag.robe = true, hag.caster = true, hag.held = Person::kStaff, hag.magic = {200, 240, 255};
    PersonSheet(gfx_dir + "ent_rimehag.png", hag);
    // The moor shrieker: a grey, wild-haired crone in rags.
    Person shrieker{{160, 150, 140}, {90, 86, 84},  {80, 76, 70},     {66, 62, 58},
                    {40, 36, 34},    {120, 30, 30}, Person::kLongHair};
    shrieker.robe = true;
    PersonSheet(gfx_dir + "ent_shrieker.png", shrieker);
    // The frost troll: a hulk of blue-grey hide with a club.
    Person troll{{120, 150, 160}, {70, 90, 100}, {96, 110, 100}, {80, 96, 90},
                 {60, 70, 66},    {60, 70, 66},  Person::kBare};
    troll.held = Person::kClub;
    PersonSheet(gfx_dir + "ent_troll.png", troll);
    // The basilisk: a long, low lizard of mottled green with a pale belly.
    Beast basilisk{{70, 120, 60}, {200, 200, 140}, {56, 96, 48}, {220, 60, 40}};
    basilisk.half = 14, basilisk.height = 7, basilisk.thick = 9, basilisk.leg = 3, basilisk.head = 4.5,
    basilisk.neck = 3, basilisk.snout = 7, basilisk.tail = 16, basilisk.stride = 4;
    BeastSheet(gfx_dir + "ent_basilisk.png", basilisk, 64, 64);
}

}  // namespace sample
