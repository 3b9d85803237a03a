// Isometric solids and plain shapes for the sample world's pictures: boxes, cylinders and balls
// standing on a map cell's floor diamond, lit from the upper left with flat faces, and the opaque
// ellipses, bands, cut-outs, shadows and outlines the object, wall and icon pictures are made of.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "draw.h"

namespace sample {

// Brightness of the three visible faces of a solid lit from the upper left: its top, the face
// turned towards the lower left (towards +gy) and the one turned towards the lower right (+gx).
inline constexpr double kTopLight = 1.12;
inline constexpr double kLeftLight = 0.93;
inline constexpr double kRightLight = 0.70;

// The ground of one map cell in a picture. gx runs along the diamond's upper-right edge, from its
// top corner (0) to its right corner (32); gy along the upper-left edge, from the top corner to
// the left corner. h is the height above the floor in pixels. One ground unit is one pixel across
// and half a pixel down, so the 32 x 32 square is the 64 x 32 diamond.
struct Iso {
    double ox = 0, oy = 0;  // the diamond's top corner
    Box clip;               // the picture's cell: nothing is drawn outside it

    Point P(double gx, double gy, double h = 0) const { return {ox + gx - gy, oy + (gx + gy) / 2 - h}; }
    // The ground point under a picture point at height h.
    double Gx(double x, double y, double h = 0) const { return ((x - ox) + 2 * (y + h - oy)) / 2; }
    double Gy(double x, double y, double h = 0) const { return (2 * (y + h - oy) - (x - ox)) / 2; }
};

// The ground of a cell of a strip whose floor box (64 x 32) has its top edge `floor_y` pixels
// below the cell's top and is centred across the cell.
Iso IsoOf(const Box& cell, int floor_y);

// Paints in a face's own coordinates: u along the face (its gx or gy), v the height.
using FacePaint = std::function<Rgb(double u, double v)>;
// Paints on a horizontal surface in ground coordinates.
using GroundPaint = std::function<Rgb(double gx, double gy)>;

// The top of a block at height h over the ground rectangle.
void IsoTop(plat::Pixmap& pm, const Iso& iso, double gx0, double gy0, double gx1, double gy1, double h,
            const GroundPaint& paint);
// The upright face at gx = `gx` (facing the lower right), from gy0 to gy1, h0 to h1.
void IsoFaceX(plat::Pixmap& pm, const Iso& iso, double gx, double gy0, double gy1, double h0, double h1,
              const FacePaint& paint);
// The upright face at gy = `gy` (facing the lower left), from gx0 to gx1, h0 to h1.
void IsoFaceY(plat::Pixmap& pm, const Iso& iso, double gy, double gx0, double gx1, double h0, double h1,
              const FacePaint& paint);

struct Block {
    double gx0, gy0, gx1, gy1, h0, h1;
};
// A block of one colour: its top and its two front faces, each in its own light.
void IsoBox(plat::Pixmap& pm, const Iso& iso, const Block& b, Rgb c);
// A block whose faces are painted (the paints get the face's own coordinates; the light of each
// face is applied on top).
void IsoBoxPainted(plat::Pixmap& pm, const Iso& iso, const Block& b, const GroundPaint& top, const FacePaint& left,
                   const FacePaint& right);
// An upright cylinder of radius r (ground units) standing on (gx, gy): its side lit from the
// left, its top a lighter ellipse.
void IsoCylinder(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double r, double h0, double h1, Rgb c);
// A flat disc (ellipse of the ground) at height h.
void IsoDisc(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double r, double h, Rgb c);
// A translucent shadow of the ground ellipse under a solid (only where the picture is still
// transparent).
void IsoShadow(plat::Pixmap& pm, const Iso& iso, double gx, double gy, double rx, double ry, int alpha);

// ---- Plain shapes (picture coordinates, opaque pixels) --------------------------------------

// A filled ellipse.
void FillEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, const Paint& paint, const Box& clip);
// A ball lit from the upper left in a few flat bands of light.
void Ball(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, const Box& clip, int bands = 4);
// A straight band of the given width from a to b.
void FillBand(plat::Pixmap& pm, Point a, Point b, double width, const Paint& paint, const Box& clip);
// A polygon of one flat colour.
void FillFlat(plat::Pixmap& pm, const std::vector<Point>& pts, Rgb c, const Box& clip);
// Makes the pixels of a polygon transparent again (doorways, arches, holes).
void ClearPolygon(plat::Pixmap& pm, const std::vector<Point>& pts, const Box& clip);
// Writes a colour with an alpha into the ellipse's pixels that are still transparent.
void SoftEllipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, int alpha, const Box& clip);
// A glow: colour c whose alpha falls from `peak` at the centre to 0 at the ellipse's edge (raised
// to `power` for a softer or harder edge); where it overlaps earlier pixels the larger alpha wins.
void Glow(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, int peak, double power, const Box& clip);
// A dark line around the opaque pixels of the box: every transparent pixel beside an opaque one
// (alpha 128 or more) gets the colour at the alpha.
void Outline(plat::Pixmap& pm, const Box& box, Rgb c, int alpha);
// A disc as a 16-sided polygon, to fill opaque pixels onto a transparent picture.
std::vector<Point> Disc(double cx, double cy, double rx, double ry);
// A limb of a figure: a band of width w from a to b with round ends.
void Limb(plat::Pixmap& pm, Point a, Point b, double w, Rgb c, const Box& clip);
// A polygon through the points of a closed curve sampled from f(0) to f(1).
std::vector<Point> Curve(const std::function<Point(double)>& f, int steps);

}  // namespace sample
