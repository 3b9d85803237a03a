// The automap: the player's growing map of the current zone, a 200 x 200 picture
// (`AutoMap_Pixmap`) with two pixels per cell. Cell (X, Y) owns pixels
// (2X + p, Y) and (2X + p + 1, Y), p = 1 on an odd row, so odd rows sit one pixel right as the
// isometric view shifts them half a cell. Blank pixels are 0; painted ones are opaque.
//
// A cell's detail depends on its automap level (`TTile.Cart`), which only rises: the player's net
// Cartography raises it for the cells in sight after each step, the spell Reveal Map for every
// cell within a radius, walls or not. Columns 0 and 99 and row 0 are never painted, so an odd-row
// cell never needs pixel 200.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "platform/pixmap.h"

class TTile;

// The automap picture: 200 x 200, made (not loaded, its pixels not cleared) by the start-up's
// second stage; zone loading prepares it.
inline constexpr int32_t AUTOMAP_PIXMAP_SIZE = 200;
extern std::shared_ptr<plat::Pixmap> AutoMap_Pixmap;

// The drawable image of the automap picture (image flags 0), made anew after every update and on
// entering a zone; the game screen draws this, never the picture itself. nullptr until then.
extern std::shared_ptr<plat::Image> AutoMap_Image;

// Update modes: 0 maps what the player sees at their Cartography level; 1 to 6 reveal the map at
// that spell level, through walls, further and finer with each level.
inline constexpr int32_t AUTOMAP_SIGHT = 0;
inline constexpr int32_t AUTOMAP_REVEAL_MAX = 6;

// Raises the automap level of the cells of the mode's window within its radius of the player
// (in sight, for mode 0), paints them by terrain and object class, rebuilds AutoMap_Image and
// moves the backdrop (PALX_X, PALX_Y) to the view handle. Does nothing without a player or for a
// mode outside 0 to 6. Returns 0.
int32_t AutoMapUpdate(int32_t mode);

// Writes 0 to the 200 x 200 pixels of AutoMap_Pixmap (making the picture when there is none).
// AutoMap_Image is left as it is. Returns 0.
int32_t FlushAutomap();

// The opaque ARGB colour the automap gives a cell at automap level `level`; 0 when the cell shows
// nothing at that level.
uint32_t Automap_Colour(const TTile& cell, int32_t level);

// No drawable image.
void Reset_Automap();
// No automap picture: the start-up makes it again.
void Reset_Automap_Pixmap();
