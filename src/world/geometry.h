// The zone's geometry: a staggered isometric grid of 100 columns and 200 rows of 64 x 32 diamonds
// on a 64-pixel column pitch and a 16-pixel row pitch, odd rows drawn 32 pixels right of even
// rows. A cell is named by its tile index t = 100 * Y + X. This file turns tile indices into view
// positions and back (the latter through the mouse-map picture) and measures distances; the
// neighbours in the eight directions are Direction_Offset and Adjacent_Tile of core/checks.h.
//
// The conversions read the view handle at each call. The mouse map's codes are read once per
// picture (a new `MouseMap` is read again); the picture is never changed in place once loaded.
#pragma once

#include <cstdint>
#include <memory>

#include "core/checks.h"
#include "platform/pixmap.h"

// ---- The view handle ----------------------------------------------------------------------

// Column Global_Map_HandleX + 3 is drawn at view x 0 and row Global_Map_HandleY at view y 0. At
// rest the view is centred on the player (HandleX = Player.X - 8, HandleY = Player.Y - 18, the
// player's cell then has its top-left corner at (320, 288)). Either may be negative near the
// zone's top and left edges.
extern int32_t Global_Map_HandleX;
extern int32_t Global_Map_HandleY;
// The view cell on which the player's figure is drawn: column HandleX + 8, row HandleY + 18.
inline constexpr int32_t VIEW_PLAYER_COLUMN = 8;
inline constexpr int32_t VIEW_PLAYER_ROW = 18;

// ---- The walking slide --------------------------------------------------------------------

// Pixel offsets of the world view while a step of the player slides it (positive x moves the
// picture right, positive y down); 0 at rest. The step end and a zone load set them back to 0.
// The conversions of this file ignore them: during a slide they answer for the view at rest.
extern int32_t MapSlideX;
extern int32_t MapSlideY;
// Offset of the fog layer, which moves with the world while it slides; only the slide and the
// fog's drawing write them, and no zone load resets them.
extern float GFX_Offset_X;
extern float GFX_Offset_Y;

// ---- The mouse map ------------------------------------------------------------------------

// "iso_mousemap.png", which the tile conversions read (the start-up's second stage loads it): one
// 64 x 32 cell rectangle whose red channel tells which part of the rectangle a point lies in: 50
// the top-left corner triangle, 100 top-right, 150 bottom-right, 200 bottom-left, anything else
// the inscribed diamond. Read, never drawn. While it is absent (or smaller than 64 x 32) the
// missing pixels read as inside the diamond. Reset_Geometry empties it.
extern std::shared_ptr<plat::Pixmap> MouseMap;

// The red values of the mouse map's four corner triangles.
inline constexpr int32_t MOUSEMAP_TOP_LEFT = 50;
inline constexpr int32_t MOUSEMAP_TOP_RIGHT = 100;
inline constexpr int32_t MOUSEMAP_BOTTOM_RIGHT = 150;
inline constexpr int32_t MOUSEMAP_BOTTOM_LEFT = 200;

// The red value of the mouse map at (mx, my) of its 64 x 32 cell rectangle (0 while the picture
// is absent); a point outside the rectangle is read at its place in the repeating grid.
int32_t Mouse_Map_Code(int32_t mx, int32_t my);

// ---- Cell sizes ---------------------------------------------------------------------------

inline constexpr int32_t TILE_WIDTH = 64;   // a cell's drawing rectangle and column pitch
inline constexpr int32_t TILE_HEIGHT = 32;  // a cell's drawing rectangle
inline constexpr int32_t ROW_PITCH = 16;    // rows overlap by half a cell

// ---- Conversions --------------------------------------------------------------------------

// Top-left corner of cell t's 64 x 32 drawing rectangle in view pixels; its centre is 32 right
// and 16 below. Rows of the handle's parity are unshifted; the others are 32 pixels right (an odd
// row under an even handle) or left (an even row under an odd handle).
int32_t GetXPixelFromTile(int32_t t);
int32_t GetYPixelFromTile(int32_t t);

// The cell under view point (x, y), any point (negative ones too), limited to 0 .. 19999. The
// column is not limited on its own: a point beyond the left or right edge of the zone gives a
// cell of the adjacent row, a point above the zone 0 and one below it 19999. For every cell t,
// GetTileFromPixel(GetXPixelFromTile(t) + 32, GetYPixelFromTile(t) + 16) == t.
int32_t GetTileFromPixel(int32_t x, int32_t y);

// ---- Distances ----------------------------------------------------------------------------

// Distance between the centres of two cells placed at x = 64 X + 32 [Y odd], y = 16 Y with the
// vertical difference counted twice: a straight step (north, east, south, west) measures 64, a
// diagonal one sqrt(2048), about 45.25. Symmetric; independent of the view. Callers keeping it as
// an integer truncate toward zero.
double Distance(int32_t a, int32_t b);
// The distance of a straight step, the farthest of the eight neighbours.
inline constexpr int32_t STRAIGHT_STEP = 64;

// A coarser distance in whole cells: sqrt(dX'^2 + 4 dY^2) truncated, where X' = X + 1 on an odd
// row. Kept for completeness; the game measures with Distance.
int32_t Distance_Tile(int32_t a, int32_t b);

// ---- Resets -------------------------------------------------------------------------------

// Sets the view handle, the slide and the fog layer's offset to 0.
void Reset_Map_Handle();
// Resets the view handle as Reset_Map_Handle does and drops the mouse map.
void Reset_Geometry();
