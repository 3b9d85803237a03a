// The hero's pictures: the two figure sheets and the twelve stock portraits.
//
// "player_male.png" and "player_female.png": 27 frames for each of the 8 facings (one row per
// facing, 1 north and then clockwise), 64 x 64 each, feet at the bottom centre so that the cloak
// overlay lines up. Frames 0 to 9 walk, 10 to 12 stand, 13 to 17 swing a sword, 18 and 19
// recoil, 20 to 23 cast and 24 to 26 draw and loose a bow.
// "port1.png" to "port12.png": 64 x 64 busts, 1 to 6 men and 7 to 12 women.
// "ol_ponytail.png" to "ol_shield2.png": the equipment overlays (below).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "iso.h"
#include "pictures_core.h"
#include "sample_world.h"

namespace sample {

namespace {

// Colours for one hero, plus long_hair, which also adds the skirt in DrawFigure and the hair panel
// behind the shoulders in MakePortrait; it is set for the heroine and for portraits 7 to 12.
struct HeroLook {
    Rgb skin, hair, tunic, legs, boots;
    bool long_hair;
};

// The pose of one frame: how far each foot and hand moves forward (ground units), how high the
// hands are, the lean of the body, and what is held.
struct Pose {
    double foot_l = 0, foot_r = 0;        // forward offset of each foot
    double hand_l = 0, hand_r = 0;        // forward offset of each hand
    double hand_l_h = 22, hand_r_h = 22;  // height of each hand
    double lean = 0, bob = 0;             // forward lean of the top, lift of the whole body
    enum Held { kNone, kSword, kBow, kMagic } held = kNone;
};

Pose PoseOf(int frame) {
    Pose p;
    if (frame <= 9) {
        // The ten walk frames make one full sine period. Each hand swings opposite to the foot on
        // its side, so the left foot and the right hand lead together.
        const double s = std::sin(kTau * frame / 10);
        p.foot_l = 5 * s, p.foot_r = -5 * s;
        p.hand_l = -4 * s, p.hand_r = 4 * s;
        // Bob is 1.5 at frames 0 and 5, where the feet pass each other. It sinks lowest near
        // frames 2 to 3 and 7 to 8: frame 3 gives |cos(0.6 pi)| * 1.5 = 0.46.
        p.bob = std::abs(std::cos(kTau * frame / 10)) * 1.5;
    } else if (frame <= 12) {
        // Frame 12 raises the hands by one and the body by 0.5, as a breath.
        p.hand_l_h = p.hand_r_h = frame == 12 ? 23 : 22;
        p.bob = frame == 12 ? 0.5 : 0;
    } else if (frame <= 17) {
        // Wind up high and behind, then strike down in front.
        static const double fwd[] = {-3, -5, 2, 8, 6}, high[] = {36, 44, 40, 30, 20};
        p.held = Pose::kSword;
        // frame - 13 maps frames 13..17 onto the table entries 0..4. For example, frame 15 puts
        // the right hand 2 forward at height 40.
        p.hand_r = fwd[frame - 13], p.hand_r_h = high[frame - 13];
        p.hand_l = 2, p.hand_l_h = 26;
        p.foot_l = 4, p.foot_r = -3;
        // Leans back by 1 during the wind-up and forward by 3 on the two striking frames, 16 and
        // 17.
        p.lean = frame >= 16 ? 3 : -1;
    } else if (frame <= 19) {
        // The recoil leans back 3 and then 5, with both hands thrown up to 32 and then 36.
        p.lean = frame == 18 ? -3 : -5;
        p.hand_l = p.hand_r = 4, p.hand_l_h = p.hand_r_h = frame == 18 ? 32 : 36;
        p.foot_l = -2, p.foot_r = 2;
    } else if (frame <= 23) {
        static const double high[] = {28, 36, 42, 34};
        p.held = Pose::kMagic;
        // The hands move forward 4, 5 and 6 on frames 20 to 22 and jump to 8 on frame 23. Their
        // heights come from high[frame - 20].
        p.hand_l = p.hand_r = frame == 23 ? 8 : 4 + frame - 20;
        p.hand_l_h = p.hand_r_h = high[frame - 20];
    } else {
        p.held = Pose::kBow;
        p.hand_l = 9, p.hand_l_h = 32;                      // bow hand held out
        // Frame 24 gives 1, frame 25 gives -4 (fully drawn), and frame 26 springs back to 4 on
        // release.
        p.hand_r = frame == 26 ? 4 : 6 - 5 * (frame - 23);  // draws back, then lets go
        p.hand_r_h = 32;
        p.foot_l = 4, p.foot_r = -3;
    }
    return p;
}

// Paints one frame into the 64 x 64 box b. The ground point under the feet sits at (32, 58) from
// the box's corner, and every other point is placed relative to it.
void DrawFigure(plat::Pixmap& pm, const Box& b, int facing, int frame, const HeroLook& look) {
    const Pose pose = PoseOf(frame);
    // Each facing turns 45 degrees. Facing 1 gives a = 0, so forward is (0, -1), up the screen.
    // Facing 3 gives a = pi/2, so forward is (1, 0), to the right.
    const double a = kTau * (facing - 1) / 8;          // facing 1 looks up the screen
    const double fx = std::sin(a), fy = -std::cos(a);  // forward on the ground
    // The right vector is forward turned a quarter turn clockwise on screen: for facing 1 it is
    // (1, 0).
    const double sx = -fy, sy = fx;                    // to the figure's right
    // Ground point (forward f, right r) at height h, on the screen.
    auto at = [&](double f, double r, double h) {
        // Isometric projection: the ground x is kept, the ground y is halved, and then height and
        // bob are subtracted so that both lift the point up the screen.
        return Point{b.x + 32 + f * fx + r * sx, b.y + 58 + (f * fy + r * sy) * 0.5 - h - pose.bob};
    };
    // Depth is the ground point's screen-down component. A larger depth means nearer the viewer,
    // so that part is painted later.
    auto depth = [&](double f, double r) { return f * fy + r * sy; };
    // Light from the upper left: a side turned that way is lighter.
    auto lit = [&](Rgb c, double f, double r) {
        const double gx = f * fx + r * sx, gy = f * fy + r * sy;
        // The dot of the direction with (-1, -1) is divided by its length, with a floor of 1, so a
        // zero offset gives 1.0 instead of dividing by zero. The scale stays within about 1 +/-
        // 0.07. For facing 1, lit(c, 0, -7) gives gx = -7, so the left arm is scaled by 1.05.
        return Scale(c, 1.0 + 0.05 * (-gx - gy) / std::max(1.0, std::hypot(gx, gy)));
    };
    const Rgb dark{30, 26, 24};

    // Ground shadow, drawn under everything.
    FillPolygon(pm, Disc(b.x + 32, b.y + 58, 11, 4.5), Solid({0, 0, 0}), b);
    // Rewrites every pixel with nonzero alpha in this 24 x 12 area as black at alpha 80, which
    // makes the shadow disc see-through. It has to run before any body part is drawn, or those
    // parts would be darkened too.
    for (int y = b.y + 52; y < b.y + 64; ++y)
        for (int x = b.x + 20; x < b.x + 44; ++x)
            if (pm.ReadPixel(x, y) >> 24) pm.WritePixel(x, y, Argb({0, 0, 0}, 80));

    // A deferred draw call with its depth, so that the limbs, torso and head can be painted back
    // to front once all are known.
    struct Part {
        double depth;
        std::function<void()> draw;
    };
    std::vector<Part> parts;
    // The lean moves the shoulders, hands and head forward, while the hips and feet stay in place.
    const double top = pose.lean;
    for (int side : {-1, 1}) {
        const double foot = side < 0 ? pose.foot_l : pose.foot_r;
        const double hand = side < 0 ? pose.hand_l : pose.hand_r;
        const double hand_h = side < 0 ? pose.hand_l_h : pose.hand_r_h;
        // The leg runs from the hip (3 to the side, height 22) to the foot (3.5 to the side,
        // height 3), and a boot stub points 2 further forward. The values are captured by copy so
        // the lambda outlives the loop, and pm is captured by reference.
        parts.push_back({depth(foot, 3.5 * side), [=, &pm] {
                             Limb(pm, at(0, 3 * side, 22), at(foot, 3.5 * side, 3), 5, lit(look.legs, foot, 3.5 * side),
                                  b);
                             Limb(pm, at(foot, 3.5 * side, 2), at(foot + 2, 3.5 * side, 1.5), 5, look.boots, b);
                         }});
        // reach is 1 whenever anything is held, which pulls both hands in from 8 to 5 units beside
        // the body.
        const double reach = (side > 0 && pose.held == Pose::kSword) || pose.held != Pose::kNone ? 1.0 : 0.0;
        // The extra 0.1 puts an arm just in front of a leg of equal depth. Ties that remain keep
        // their push order because the sort below is stable.
        parts.push_back({depth(hand + top, 8 * side) + 0.1, [=, &pm] {
                             const Point shoulder = at(top, 7 * side, 38);
                             const Point hand_pt = at(hand + top, (8 - 3 * reach) * side, hand_h);
                             Limb(pm, shoulder, hand_pt, 4, lit(look.tunic, 0, 7 * side), b);
                             FillPolygon(pm, Disc(hand_pt.x, hand_pt.y, 2.2, 2.2), Solid(look.skin), b);
                             if (side > 0 && pose.held == Pose::kSword) {
                                 // The blade continues the arm's line beyond the hand.
                                 const Point tip = at(hand + top + 12, 5 * side, hand_h + 8 - (hand > 4 ? 14 : 0));
                                 Limb(pm, hand_pt, tip, 2, {205, 210, 220}, b);
                             }
                             if (side < 0 && pose.held == Pose::kBow) {
                                 // The bow limbs reach 12 above and 12 below the left hand, one
                                 // unit further forward and 2 units to the left.
                                 const Point up = at(hand + top + 1, -2, hand_h + 12),
                                             down = at(hand + top + 1, -2, hand_h - 12);
                                 Limb(pm, up, hand_pt, 2, {120, 78, 40}, b);
                                 Limb(pm, hand_pt, down, 2, {120, 78, 40}, b);
                             }
                         }});
    }
    // Torso, head and hair in the middle.
    parts.push_back(
        {0, [=, &pm] {
             // Drawn flat on the screen, so the body keeps some width when seen from the side.
             const double w = std::max(7.5 * std::abs(sx), 4.5), chest = at(top, 0, 40).x, waist = at(0, 0, 21).x;
             const double y_top = at(top, 0, 40).y, y_belt = at(0, 0, 21).y;
             // A trapezoid from the shoulders (height 40) down to the belt (21), narrowing by 1.5
             // on each side at the waist.
             FillPolygon(pm,
                         {{chest - w, y_top}, {chest + w, y_top}, {waist + w - 1.5, y_belt}, {waist - w + 1.5, y_belt}},
                         Solid(look.tunic), b);
             Limb(pm, {waist - w + 1.5, y_belt - 1}, {waist + w - 1.5, y_belt - 1}, 3, dark, b);  // belt
             // The skirt widens from 11 at height 22 to 14 at height 12, and is darker than the
             // tunic at 0.8.
             if (look.long_hair) {  // a skirt below the belt
                 FillPolygon(pm, {at(0, -5.5, 22), at(0, 5.5, 22), at(0, 7, 12), at(0, -7, 12)},
                             Solid(Scale(look.tunic, 0.8)), b);
             }
             const Point head = at(top, 0, 46);
             const Point back = at(top - 2.5, 0, 47);
             const Point face = at(top + 2, 0, 45);
             // Forward points up the screen for facings 8, 1 and 2 (fy is -0.71, -1 and -0.71).
             // Facing 3 has fy close to 0 and so shows the face.
             const bool facing_away = fy < -0.1;
             // Hair behind the head, long for the heroine.
             if (look.long_hair) Limb(pm, at(top - 2, 0, 46), at(top - 3.5, 0, 34), 9, look.hair, b);
             FillPolygon(pm, Disc(head.x, head.y, 6, 6.5), Solid(look.skin), b);
             // The hair disc sits 2.5 behind the head. Seen from behind it is a full circle that
             // covers the face; otherwise it is a flatter cap.
             FillPolygon(pm, Disc(back.x, back.y - 1.5, 6.2, facing_away ? 6.2 : 4.5), Solid(look.hair), b);
             if (!facing_away) {
                 // The eyes sit 2 units each way along the right vector's screen x, so in a side
                 // view (sx near 0) they merge into one dot.
                 const double ex = face.x + sx * 2, ey = face.y - 1;
                 FillPolygon(pm, Disc(ex, ey, 0.9, 0.9), Solid(dark), b);
                 FillPolygon(pm, Disc(face.x - sx * 2, ey, 0.9, 0.9), Solid(dark), b);
             }
             // The glow starts at frame 21 with radius 3, grows to 5 on frame 22 and shrinks back
             // on frame 23. It is placed 3 ahead of the right hand and 2 above it.
             if (pose.held == Pose::kMagic && frame >= 21) {
                 const Point glow = at(pose.hand_r + top + 3, 0, pose.hand_r_h + 2);
                 const double r = frame == 22 ? 5 : 3;
                 FillPolygon(pm, Disc(glow.x, glow.y, r, r), Solid({150, 210, 255}), b);
                 FillPolygon(pm, Disc(glow.x, glow.y, r / 2, r / 2), Solid({240, 250, 255}), b);
             }
         }});
    // Far parts first; the front (greater depth) last.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& l, const Part& r) { return l.depth < r.depth; });
    // Each part runs with its own copies of pose, look and b; only pm is shared.
    for (const Part& part : parts) part.draw();
}

// The cell index (facing - 1) * 27 + f places facing 3, frame 5 at cell 59. Passing 27 as the row
// length to CellBox keeps one facing per row.
void MakeHeroSheet(const std::string& path, const HeroLook& look) {
    constexpr int kFrames = 27, kFacings = 8;
    plat::Pixmap pm = NewStrip(kFrames * kFacings, kFrames, 64, 64);
    for (int facing = 1; facing <= kFacings; ++facing)
        for (int f = 0; f < kFrames; ++f)
            DrawFigure(pm, CellBox((facing - 1) * kFrames + f, kFrames, 64, 64), facing, f, look);
    SaveStrip(pm, path);
}

// A bust on a coloured ground with a frame.
void MakePortrait(const std::string& path, const HeroLook& look, Rgb ground, int n) {
    plat::Pixmap pm(64, 64);
    const Box b{0, 0, 64, 64};
    // The background shades from 1.2 times the ground colour at the top to 0.6 at the bottom.
    FillPolygon(pm, {{0, 0}, {64, 0}, {64, 64}, {0, 64}},
                LinearGradient({0, 0}, Scale(ground, 1.2), {0, 64}, Scale(ground, 0.6)), b);
    // The long-hair panel is drawn before the shoulders, neck and head so that they cover its
    // middle.
    if (look.long_hair) FillPolygon(pm, {{15, 24}, {49, 24}, {53, 60}, {11, 60}}, Solid(Scale(look.hair, 0.85)), b);
    FillPolygon(pm, {{8, 64}, {14, 50}, {50, 50}, {56, 64}}, Solid(look.tunic), b);               // shoulders
    FillPolygon(pm, {{27, 42}, {37, 42}, {37, 52}, {27, 52}}, Solid(Scale(look.skin, 0.85)), b);  // neck
    FillPolygon(pm, Disc(32, 30, 13, 16), Solid(look.skin), b);
    // Portraits 3, 6, 9 and 12 get a taller hair cap (9 instead of 7).
    FillPolygon(pm, Disc(32, 19, 14, n % 3 == 0 ? 9 : 7), Solid(look.hair), b);
    // Among the men, only the even numbers (2, 4 and 6) have a beard.
    if (!look.long_hair && n % 2 == 0)
        FillPolygon(pm, {{22, 38}, {42, 38}, {38, 47}, {26, 47}}, Solid(look.hair), b);  // beard
    const Rgb dark{30, 26, 24};
    FillPolygon(pm, Disc(26, 30, 1.6, 1.3), Solid(dark), b);
    FillPolygon(pm, Disc(38, 30, 1.6, 1.3), Solid(dark), b);
    FillPolygon(pm, {{28, 40}, {36, 40}, {36, 41.5}, {28, 41.5}}, Solid(Scale(look.skin, 0.6)), b);
    // A 2-pixel border on all four edges, written last so that it lies over everything drawn
    // before.
    for (int i = 0; i < 64; ++i)
        for (int t = 0; t < 2; ++t) {
            pm.WritePixel(i, t, Argb({60, 48, 30}));
            pm.WritePixel(i, 63 - t, Argb({60, 48, 30}));
            pm.WritePixel(t, i, Argb({60, 48, 30}));
            pm.WritePixel(63 - t, i, Argb({60, 48, 30}));
        }
    SaveStrip(pm, path);
}

// ---- The equipment overlays -----------------------------------------------------------------
//
// "ol_*.png": what the hero wears and holds, drawn cell for cell over the figure sheets with the
// same poses. A sheet of 27 cells per facing follows every frame of the body; one of 20 the
// frames up to the recoil. A cell of w x h with handle (hx, hy) lies over the body cell so that
// the handle meets the body's (0, 32): the 64 x 32 cells cover its upper half, the 96 x 96 cells
// reach 16 pixels beyond it on each side and 32 above, the wizard's hat 32 above.

// Where the figure's parts stand in one frame, for a body cell whose top-left is (ox, oy).
struct HeroRig {
    // Repeats DrawFigure's geometry so that the overlays land on the same pixels. The projection
    // and the hand formulas here must stay in step with DrawFigure.
    Pose pose;
    double fx, fy, sx, sy, ox, oy;
    // ox and oy are the body cell's top-left in overlay-sheet pixels, and they may lie outside the
    // overlay's own cell.
    HeroRig(int facing, int frame, double body_x, double body_y) : pose(PoseOf(frame)), ox(body_x), oy(body_y) {
        const double a = kTau * (facing - 1) / 8;
        fx = std::sin(a), fy = -std::cos(a), sx = -fy, sy = fx;
    }
    Point at(double f, double r, double h) const {
        return Point{ox + 32 + f * fx + r * sx, oy + 58 + (f * fy + r * sy) * 0.5 - h - pose.bob};
    }
    // Gives the same hand point as DrawFigure's arm: once anything is held, the hand moves in from
    // 8 to 5 units.
    Point hand(int side) const {
        const double reach = pose.held != Pose::kNone ? 1.0 : 0.0;
        const double f = (side < 0 ? pose.hand_l : pose.hand_r) + pose.lean;
        return at(f, (8 - 3 * reach) * side, side < 0 ? pose.hand_l_h : pose.hand_r_h);
    }
    // Where a weapon in the right hand points: up the arm's line in a swing, raised forward else.
    Point weapon_tip(double length) const {
        const Point h = hand(1);
        Point t = at(pose.hand_r + pose.lean + 6, 6, pose.hand_r_h + 16);
        if (pose.held == Pose::kSword)
            t = at(pose.hand_r + pose.lean + 12, 5, pose.hand_r_h + 8 - (pose.hand_r > 4 ? 14 : 0));
        const double dx = t.x - h.x, dy = t.y - h.y, d = std::max(1.0, std::hypot(dx, dy));
        return {h.x + dx / d * length, h.y + dy / d * length};
    }
};

enum class Worn {
    Ponytail,
    Helm,
    WizHat,
    Boots,
    ChainLegs,
    PlateLegs,
    LeatherJerkin,
    LeatherHauberk,
    ChainJerkin,
    Scale,
    Plate,
    Bow,
    Dagger,
    ShortSword,
    Sword,
    Bludgeon,
    Mace,
    Staff,
    Spear,
    Cleaver,
    Torch,
    Lantern,
    LanternOff,
    Shield,
    Shield2
};

const Rgb kSteelOl{180, 186, 198}, kMail{130, 136, 146}, kLeatherOl{120, 78, 44}, kWoodOl{128, 86, 46};

// The grip runs 3 pixels behind the hand, the blade runs out to `length`, and a 6-pixel horizontal
// guard sits 2 pixels ahead of the hand.
void Blade(plat::Pixmap& pm, const HeroRig& r, double length, double w, const Box& clip) {
    const Point h = r.hand(1), tip = r.weapon_tip(length);
    Limb(pm, r.weapon_tip(-3), h, 2.5, {70, 50, 30}, clip);  // the grip below the hand
    Limb(pm, h, tip, w, kSteelOl, clip);
    const Point g = r.weapon_tip(2);
    Limb(pm, {g.x - 3, g.y}, {g.x + 3, g.y}, 2, {200, 170, 80}, clip);  // the guard
}

// A shaft from below the hand to `length` beyond it, with a head of `head` drawn at its end.
template <typename Head>
void Hafted(plat::Pixmap& pm, const HeroRig& r, double below, double length, Rgb shaft, const Box& clip, Head head) {
    // The shaft runs from `below` pixels behind the hand out to the tip, and the head is drawn
    // last so it lies on top of the shaft.
    const Point tip = r.weapon_tip(length);
    Limb(pm, r.weapon_tip(-below), tip, 2, shaft, clip);
    head(tip);
}

void DrawWorn(plat::Pixmap& pm, const HeroRig& r, Worn what, const Box& clip) {
    const double top = r.pose.lean;
    const bool away = r.fy < -0.1;
    // The armour is 1 wider than the body, flares a further 1.5 at the shoulders and starts at
    // height 41 to cover the body's 40. low_h sets the hem. shade_lines is the spacing of the
    // darker bands, starting 3 below the top, and 0 means no bands (chain mail uses 2, so a band
    // every 2 pixels).
    auto torso = [&](Rgb c, double shade_lines, double low_h) {
        const double w = std::max(7.5 * std::abs(r.sx), 4.5) + 1, chest = r.at(top, 0, 41).x,
                     waist = r.at(0, 0, low_h).x;
        const double y_top = r.at(top, 0, 41).y, y_low = r.at(0, 0, low_h).y;
        FillPolygon(pm, {{chest - w - 1.5, y_top}, {chest + w + 1.5, y_top}, {waist + w, y_low}, {waist - w, y_low}},
                    Solid(c), clip);
        for (double y = y_top + 3; y < y_low && shade_lines > 0; y += shade_lines)
            Limb(pm, {chest - w, y}, {chest + w, y}, 1, Scale(c, 0.7), clip);
    };
    // The armoured legs are 5.5 thick, over the body's 5, and run from the hip at 21 down to 4.
    auto legs = [&](Rgb c) {
        for (int side : {-1, 1}) {
            const double foot = side < 0 ? r.pose.foot_l : r.pose.foot_r;
            Limb(pm, r.at(0, 3 * side, 21), r.at(foot, 3.5 * side, 4), 5.5, c, clip);
        }
    };
    switch (what) {
    case Worn::Ponytail: Limb(pm, r.at(top - 3, 0, 47), r.at(top - 5, 0, 36), 3.5, {150, 90, 40}, clip); break;
    case Worn::Helm: {
        // The helm dome sits just above the head's centre (47.5 against 46) and has a rim below
        // it. The nose guard is drawn only when the face is visible.
        const Point head = r.at(top, 0, 47.5);
        FillPolygon(pm, Disc(head.x, head.y - 1, 6.8, 5.5), Solid(kSteelOl), clip);
        Limb(pm, {head.x - 6.5, head.y + 2}, {head.x + 6.5, head.y + 2}, 1.5, Scale(kSteelOl, 0.7), clip);
        if (!away) Limb(pm, r.at(top + 5.5, 0, 48), r.at(top + 5.5, 0, 43), 1.5, Scale(kSteelOl, 0.8), clip);
        break;
    }
    case Worn::WizHat: {
        // The peak is 18 above the brim and 3 behind it. The cell's handle at y 64 leaves it 32
        // pixels above the body cell.
        const Point brim = r.at(top, 0, 50), peak = r.at(top - 3, 0, 68);
        FillPolygon(pm, Disc(brim.x, brim.y, 10, 3), Solid({60, 50, 130}), clip);
        FillPolygon(pm, {{brim.x - 6, brim.y}, {brim.x + 6, brim.y}, peak}, Solid({80, 70, 160}), clip);
        FillPolygon(pm, Disc(peak.x, peak.y + 5, 1.5, 1.5), Solid({240, 220, 120}), clip);
        break;
    }
    case Worn::Boots:
        for (int side : {-1, 1}) {
            const double foot = side < 0 ? r.pose.foot_l : r.pose.foot_r;
            // Greaves run from height 9 down to 2, and a steel toe reaches 2.5 further forward
            // than the leg.
            Limb(pm, r.at(foot, 3.5 * side, 9), r.at(foot, 3.5 * side, 2), 6, kMail, clip);
            Limb(pm, r.at(foot, 3.5 * side, 2), r.at(foot + 2.5, 3.5 * side, 1.5), 6, kSteelOl, clip);
        }
        break;
    case Worn::ChainLegs: legs(kMail); break;
    case Worn::PlateLegs: legs(kSteelOl); break;
    case Worn::LeatherJerkin: torso(kLeatherOl, 0, 19); break;
    case Worn::LeatherHauberk: torso(Scale(kLeatherOl, 0.8), 4, 21); break;
    case Worn::ChainJerkin: torso(kMail, 2, 21); break;
    case Worn::Scale: torso({120, 140, 120}, 3, 21); break;
    case Worn::Plate: {
        torso(kSteelOl, 0, 21);
        for (int side : {-1, 1}) {
            // Plate adds a lighter pauldron at each shoulder, at height 39.
            const Point sh = r.at(top, 7 * side, 39);
            FillPolygon(pm, Disc(sh.x, sh.y, 3.5, 2.5), Solid(Scale(kSteelOl, 1.15)), clip);
        }
        break;
    }
    case Worn::Bow: {
        const Point h = r.hand(-1);
        // The limbs reach 13 above and below the hand, one more than the body's own bow, and the
        // string is drawn straight between the two ends.
        const Point up = r.at(r.pose.hand_l + top + 1, -2, r.pose.hand_l_h + 13),
                    down = r.at(r.pose.hand_l + top + 1, -2, r.pose.hand_l_h - 13);
        Limb(pm, up, h, 2.5, {140, 90, 44}, clip);
        Limb(pm, h, down, 2.5, {140, 90, 44}, clip);
        Limb(pm, up, down, 0.8, {230, 230, 220}, clip);
        break;
    }
    // The three blade sheets differ only in length and width; 8, 15 and 22 pixels give the dagger,
    // short sword and sword.
    case Worn::Dagger: Blade(pm, r, 8, 2, clip); break;
    case Worn::ShortSword: Blade(pm, r, 15, 2.5, clip); break;
    case Worn::Sword: Blade(pm, r, 22, 2.5, clip); break;
    case Worn::Bludgeon:
        Hafted(pm, r, 3, 18, kWoodOl, clip,
               [&](Point t) { FillPolygon(pm, Disc(t.x, t.y, 4.5, 3.5), Solid(kMail), clip); });
        break;
    case Worn::Mace:
        Hafted(pm, r, 3, 16, kWoodOl, clip,
               [&](Point t) { FillPolygon(pm, Disc(t.x, t.y, 3.5, 3.5), Solid(kSteelOl), clip); });
        break;
    case Worn::Staff:
        Hafted(pm, r, 14, 22, kWoodOl, clip, [&](Point t) {
            FillPolygon(pm, Disc(t.x, t.y, 2, 2), Solid({120, 200, 240}), clip);
        });
        break;
    case Worn::Spear:
        Hafted(pm, r, 10, 28, kWoodOl, clip, [&](Point t) {
            // The spearhead is the steel segment from 23 to 28 pixels along the shaft's line.
            const Point b = r.weapon_tip(23);
            Limb(pm, b, t, 3, kSteelOl, clip);
        });
        break;
    case Worn::Cleaver:
        Hafted(pm, r, 3, 18, kWoodOl, clip, [&](Point t) {
            // The cleaver blade is a quad from 12 to 18 pixels along the shaft, pushed 6 to the
            // right and 3 to 5 downward.
            const Point b = r.weapon_tip(12);
            FillPolygon(pm, {{b.x, b.y}, {t.x, t.y}, {t.x + 6, t.y + 3}, {b.x + 6, b.y + 5}}, Solid(kSteelOl), clip);
        });
        break;
    case Worn::Torch: {
        const Point h = r.hand(-1);
        // The torch is held upright in the left hand: the stick runs from 4 below the hand to 9
        // above it, with the flame centred 12 above.
        Limb(pm, {h.x, h.y + 4}, {h.x, h.y - 9}, 2.5, kWoodOl, clip);
        FillPolygon(pm, Disc(h.x, h.y - 12, 3, 4.5), Solid({255, 170, 50}), clip);
        FillPolygon(pm, Disc(h.x, h.y - 11, 1.5, 2.5), Solid({255, 240, 160}), clip);
        break;
    }
    case Worn::Lantern:
    // Both lantern sheets draw the same shape; only the glass colour tells lit from dark.
    case Worn::LanternOff: {
        const Point h = r.hand(-1);
        Limb(pm, {h.x, h.y}, {h.x, h.y + 3}, 1, {60, 50, 40}, clip);
        FillPolygon(pm, {{h.x - 3, h.y + 3}, {h.x + 3, h.y + 3}, {h.x + 3, h.y + 11}, {h.x - 3, h.y + 11}},
                    Solid({70, 60, 40}), clip);
        const Rgb glass = what == Worn::Lantern ? Rgb{255, 220, 120} : Rgb{70, 70, 80};
        FillPolygon(pm, {{h.x - 2, h.y + 4.5}, {h.x + 2, h.y + 4.5}, {h.x + 2, h.y + 9.5}, {h.x - 2, h.y + 9.5}},
                    Solid(glass), clip);
        break;
    }
    case Worn::Shield: {
        const Point h = r.hand(-1);
        // A round shield centred 2 above the left hand, with a steel boss.
        FillPolygon(pm, Disc(h.x, h.y - 2, 7.5, 8), Solid({150, 100, 50}), clip);
        FillPolygon(pm, Disc(h.x, h.y - 2, 2, 2), Solid(kSteelOl), clip);
        break;
    }
    case Worn::Shield2: {
        const Point h = r.hand(-1);
        // A pointed shield on the left hand, with a gold cross over it.
        FillPolygon(pm,
                    {{h.x - 7, h.y - 10}, {h.x + 7, h.y - 10}, {h.x + 6, h.y + 2}, {h.x, h.y + 9}, {h.x - 6, h.y + 2}},
                    Solid({50, 80, 160}), clip);
        Limb(pm, {h.x, h.y - 8}, {h.x, h.y + 5}, 2, {220, 200, 90}, clip);
        Limb(pm, {h.x - 5, h.y - 4}, {h.x + 5, h.y - 4}, 2, {220, 200, 90}, clip);
        break;
    }
    }
}

// One sheet of 8 facings: cells of w x h, `per_facing` of them each, handle (hx, hy).
void MakeOverlay(const std::string& path, Worn what, int w, int h, int per_facing, int hx, int hy) {
    // Each sheet holds 8 facings of `per_facing` cells, one row per facing. With 20 per facing,
    // only frames 0 to 19 get a cell: the walk, stand, swing and recoil frames.
    plat::Pixmap pm = NewStrip(8 * per_facing, per_facing, w, h);
    for (int facing = 1; facing <= 8; ++facing)
        for (int f = 0; f < per_facing; ++f) {
            const Box cell = CellBox((facing - 1) * per_facing + f, per_facing, w, h);
            // The body cell's top-left is cell + (hx, hy - 32), so the handle meets the body at
            // (0, 32). A 96 x 96 cell with handle (16, 64) puts the body at (16, 32), giving 16
            // pixels spare on each side and 32 above. Clipping to the cell keeps strokes out of
            // neighbouring cells.
            DrawWorn(pm, HeroRig(facing, f, cell.x + hx, cell.y + hy - 32), what, cell);
        }
    SaveStrip(pm, path);
}

void MakeOverlays(const std::string& gfx_dir) {
    struct Sheet {
        const char* file;
        Worn what;
        int w, h, per_facing, hx, hy;
    };
    static const Sheet kSheets[] = {{"ol_ponytail.png", Worn::Ponytail, 64, 32, 27, 0, 32},
                                    {"ol_helm.png", Worn::Helm, 64, 32, 27, 0, 32},
                                    {"ol_wizhat.png", Worn::WizHat, 64, 48, 27, 0, 64},
                                    {"ol_boots.png", Worn::Boots, 64, 64, 27, 0, 32},
                                    {"ol_clegs.png", Worn::ChainLegs, 64, 64, 27, 0, 32},
                                    {"ol_plegs.png", Worn::PlateLegs, 64, 64, 27, 0, 32},
                                    {"ol_ljerk.png", Worn::LeatherJerkin, 64, 64, 27, 0, 32},
                                    {"ol_lhauberk.png", Worn::LeatherHauberk, 64, 32, 27, 0, 32},
                                    {"ol_cjerk.png", Worn::ChainJerkin, 64, 32, 27, 0, 32},
                                    {"ol_scale_torso.png", Worn::Scale, 64, 32, 27, 0, 32},
                                    {"ol_plate_torso.png", Worn::Plate, 64, 32, 27, 0, 32},
                                    {"ol_bow.png", Worn::Bow, 64, 64, 27, 0, 32},
                                    {"ol_dagger.png", Worn::Dagger, 64, 64, 20, 0, 32},
                                    {"ol_shortsword.png", Worn::ShortSword, 96, 96, 20, 16, 64},
                                    {"ol_sword.png", Worn::Sword, 96, 96, 20, 16, 64},
                                    {"ol_bludge.png", Worn::Bludgeon, 96, 96, 20, 16, 64},
                                    {"ol_mace.png", Worn::Mace, 96, 96, 20, 16, 64},
                                    {"ol_staff.png", Worn::Staff, 96, 96, 20, 16, 64},
                                    {"ol_spear.png", Worn::Spear, 96, 96, 20, 16, 64},
                                    {"ol_cleave.png", Worn::Cleaver, 96, 96, 20, 16, 64},
                                    {"ol_torch.png", Worn::Torch, 64, 64, 20, 0, 32},
                                    {"ol_lantern.png", Worn::Lantern, 64, 64, 20, 0, 32},
                                    {"ol_lantern_off.png", Worn::LanternOff, 64, 64, 20, 0, 32},
                                    {"ol_shield.png", Worn::Shield, 64, 64, 20, 0, 32},
                                    {"ol_shield2.png", Worn::Shield2, 64, 64, 20, 0, 32}};
    // Each file name is appended straight onto gfx_dir, so gfx_dir has to end with a path
    // separator already.
    for (const Sheet& s : kSheets) MakeOverlay(gfx_dir + s.file, s.what, s.w, s.h, s.per_facing, s.hx, s.hy);
}

}  // namespace

// Writes the overlays first, then the two figure sheets, then the twelve portraits, all into
// gfx_dir.
void MakePlayerPictures(const std::string& gfx_dir) {
    MakeOverlays(gfx_dir);
    // The fields run in HeroLook's order: skin, hair, tunic, legs, boots, long_hair.
    const HeroLook male{{222, 176, 140}, {92, 58, 30}, {60, 92, 150}, {88, 70, 52}, {50, 36, 26}, false};
    const HeroLook female{{236, 192, 160}, {190, 120, 50}, {140, 60, 110}, {70, 64, 90}, {60, 40, 30}, true};
    MakeHeroSheet(gfx_dir + "player_male.png", male);
    MakeHeroSheet(gfx_dir + "player_female.png", female);
    static const Rgb skins[] = {{222, 176, 140}, {190, 140, 100}, {140, 96, 64},
                                {236, 200, 170}, {170, 120, 84},  {110, 74, 50}};
    static const Rgb hairs[] = {{92, 58, 30},  {30, 24, 20},    {200, 160, 80},
                                {150, 60, 30}, {120, 120, 120}, {60, 40, 24}};
    static const Rgb grounds[] = {{70, 90, 120}, {90, 110, 70},  {120, 80, 60},
                                  {90, 70, 110}, {110, 100, 60}, {60, 100, 100}};
    static const Rgb tunics[] = {{60, 92, 150},  {120, 40, 40},  {70, 110, 60},
                                 {140, 60, 110}, {150, 120, 50}, {80, 80, 90}};
    for (int n = 1; n <= 12; ++n) {
        // k runs 0 to 5 for the men and again for the women. The women shift skin and tunic by 3
        // and hair by 2, while the ground uses k alone. For example, n = 8 gives k = 1, so skin 4,
        // hair 3, tunic 4 and ground 1.
        const int k = (n - 1) % 6;
        const HeroLook look{skins[(k + (n > 6 ? 3 : 0)) % 6],
                            hairs[(k + (n > 6 ? 2 : 0)) % 6],
                            tunics[(k + (n > 6 ? 3 : 0)) % 6],
                            {},
                            {},
                            n > 6};
        MakePortrait(gfx_dir + "port" + std::to_string(n) + ".png", look, grounds[k], n);
    }
}

}  // namespace sample
