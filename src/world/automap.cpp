#include "world/automap.h"

#include <algorithm>

#include "model/entity.h"
#include "resources/qx_consts.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

std::shared_ptr<plat::Image> AutoMap_Image;
std::shared_ptr<plat::Pixmap> AutoMap_Pixmap;

namespace {

// The window an update walks, in view rows and columns relative to the view handle.
struct TAutomapWindow {
    int32_t row_first, row_last;
    int32_t col_first, col_last;
};
// Sight: 16 rows above the player to 19 below, 10 columns left to 11 right.
constexpr TAutomapWindow SIGHT_WINDOW{2, 37, -5, 16};
// Reveal Map: 36 rows above to 39 below, 20 columns left to 21 right.
constexpr TAutomapWindow REVEAL_WINDOW{-18, 57, -15, 26};

constexpr uint32_t Opaque(uint32_t r, uint32_t g, uint32_t b) {
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

constexpr bool In(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

// Wall objects drawn as building walls on the map.
bool Is_Building_Wall(int32_t obj) {
    return In(obj, 256, 265) || In(obj, 272, 281) || In(obj, 288, 301) || In(obj, 304, 313) || In(obj, 320, 329) ||
           In(obj, 336, 345) || In(obj, 352, 361) || In(obj, 368, 377) || In(obj, 384, 393);
}

void Ensure_Pixmap() {
    if (!AutoMap_Pixmap) {
        AutoMap_Pixmap = std::make_shared<plat::Pixmap>(AUTOMAP_PIXMAP_SIZE, AUTOMAP_PIXMAP_SIZE);
    }
}

}  // namespace

uint32_t Automap_Colour(const TTile& cell, int32_t level) {
    const int32_t L = level;
    const int32_t base = cell.Base;
    const int32_t obj = cell.Obj;
    const int32_t code = cell.Tile_Code;
    const int32_t barrier = cell.Barrier;
    // Later rules override earlier ones: floors first, then barriers, objects and tile codes, so
    // what stands on a floor shows over it once the level is high enough.
    uint32_t colour = 0;
    if (L > 1 && base > 0) colour = Opaque(84, 158, 113);
    if (L > 1 && base > BASE_SWAMP) colour = Opaque(47, 106, 185);
    if (L > 2 && base == BASE_SWAMP) colour = Opaque(70, 110, 63);
    if (L > 2 && In(base, 41, 80)) colour = Opaque(160, 160, 160);
    if (L > 3 && In(base, 17, 24)) colour = Opaque(145, 127, 102);
    if (L > 4 && In(base, 5, 8)) colour = Opaque(148, 192, 137);
    if (L > 4 && In(base, 33, 40)) colour = Opaque(204, 185, 156);
    if (L > 5 && In(base, 9, 15)) colour = Opaque(70, 110, 63);
    if (L > 6 && (base == 20 || base == 28)) colour = Opaque(204, 185, 156);
    if (L > 6 && (base == 24 || base == 74 || base == 62 || base == 41)) colour = Opaque(100, 100, 100);
    if (L > 8 && In(base, 81, 84)) colour = Opaque(245, 245, 245);
    if (L > 8 && base == BASE_LAVA) colour = Opaque(255, 128, 0);
    if (L > 10 && base > 113) colour = Opaque(146, 179, 220);
    if (barrier == BARRIER_SOLID || barrier == BARRIER_WALL) colour = Opaque(145, 127, 102);
    if (L > 1 && In(obj, 251, 255)) colour = Opaque(70, 110, 63);
    if (L > 2 && barrier == BARRIER_LOW) colour = Opaque(204, 185, 156);
    if (L > 3 && Is_Building_Wall(obj)) colour = Opaque(91, 64, 26);
    if (L > 4 && (code == TC_REMAINS || code == TC_BARREL)) colour = Opaque(180, 0, 210);
    if (L > 5 && code == TC_DOOR) colour = Opaque(0, 255, 0);
    if (L > 6 && code == TC_CONTAINER) colour = Opaque(255, 240, 0);
    if (L > 7 && code == TC_WELL) colour = Opaque(146, 179, 220);
    if (L > 7 && (In(obj, 378, 380) || In(obj, 394, 396))) colour = Opaque(100, 100, 100);
    if (L > 9 && code == TC_SCONCE) colour = Opaque(255, 128, 0);
    if (L > 9 && In(obj, 347, 351)) colour = Opaque(255, 128, 0);
    if (L > 9 && code == TC_HIT_TRIGGER) colour = Opaque(0, 255, 0);
    if (L > 10 && code == TC_READABLE) colour = Opaque(241, 128, 204);
    if (L > 11 && code == TC_KEG) colour = Opaque(255, 0, 0);
    return colour;
}

int32_t AutoMapUpdate(int32_t mode) {
    if (!Player || mode < AUTOMAP_SIGHT || mode > AUTOMAP_REVEAL_MAX) return 0;
    Ensure_Pixmap();

    const int32_t cartography = Player->NET_SKILL[SKILL_CARTOGRAPHY];
    const TAutomapWindow& window = mode == AUTOMAP_SIGHT ? SIGHT_WINDOW : REVEAL_WINDOW;
    // Sight reaches 600; Reveal Map 600 at level 1 and 100 more per level, at Cartography + 1,
    // + 3, ... + 11.
    const double radius = mode == AUTOMAP_SIGHT ? 600.0 : 500.0 + 100.0 * mode;
    const int32_t level = mode == AUTOMAP_SIGHT ? cartography : cartography + 2 * mode - 1;
    const int32_t from = Player->Tile;

    plat::Pixmap& picture = *AutoMap_Pixmap;
    for (int32_t r = window.row_first; r <= window.row_last; ++r) {
        // Positions beyond the zone fall on its edge cells (never column 0 or 99 or row 0), which
        // are then simply processed again.
        const int32_t y = std::clamp(Global_Map_HandleY + r, 1, MAP_ROWS - 1);
        for (int32_t c = window.col_first; c <= window.col_last; ++c) {
            const int32_t x = std::clamp(Global_Map_HandleX + 3 + c, 1, MAP_COLUMNS - 2);
            const int32_t t = x + MAP_COLUMNS * y;
            if (!(Distance(from, t) < radius)) continue;
            if (mode == AUTOMAP_SIGHT && LineOfSight(from, t, LOS_SIGHT) == 1) continue;
            TTile& cell = Map_Tile[t];
            if (cell.Cart < level) cell.Cart = level;
            const uint32_t colour = Automap_Colour(cell, cell.Cart);
            if (colour == 0) continue;
            const int32_t px = 2 * x + (y & 1);
            picture.WritePixel(px, y, colour);
            picture.WritePixel(px + 1, y, colour);
        }
    }

    AutoMap_Image = plat::LoadImage(picture, 0);

    // The backdrop follows the view at half the speed of the map.
    PALX_X = float(PALX_OFFX - 32 * Global_Map_HandleX - ((Global_Map_HandleY & 1) != 0 ? 16 : 0));
    PALX_Y = float(PALX_OFFY - 8 * Global_Map_HandleY);
    return 0;
}

int32_t FlushAutomap() {
    Ensure_Pixmap();
    plat::Pixmap& picture = *AutoMap_Pixmap;
    if (picture.Width() == AUTOMAP_PIXMAP_SIZE && picture.Height() == AUTOMAP_PIXMAP_SIZE) {
        picture.Fill(0);
        return 0;
    }
    // A picture of another size: only the pixels the map can own are cleared.
    for (int32_t y = 0; y < AUTOMAP_PIXMAP_SIZE; ++y) {
        for (int32_t x = 0; x < AUTOMAP_PIXMAP_SIZE; ++x) picture.WritePixel(x, y, 0);
    }
    return 0;
}

void Reset_Automap() {
    AutoMap_Image.reset();
}

void Reset_Automap_Pixmap() {
    AutoMap_Pixmap.reset();
}
