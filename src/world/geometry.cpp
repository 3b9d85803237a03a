#include "world/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

int32_t Global_Map_HandleX = 0;
int32_t Global_Map_HandleY = 0;
int32_t MapSlideX = 0;
int32_t MapSlideY = 0;
float GFX_Offset_X = 0.0f;
float GFX_Offset_Y = 0.0f;
std::shared_ptr<plat::Pixmap> MouseMap;

namespace {

// The mouse map's codes for the one tile rectangle GetTileFromPixel asks about, read once per
// picture: lines of sight look them up for every few pixels of every line, and reading the picture
// each time was most of the creatures' stage.
struct TMouseMapCodes {
    // The picture read: its address, and a weak reference that tells when it has gone (a new
    // picture may be made at the same address).
    const plat::Pixmap* source = nullptr;
    std::weak_ptr<plat::Pixmap> alive;
    std::array<uint8_t, size_t(TILE_WIDTH) * size_t(TILE_HEIGHT)> code{};
};

int32_t MouseMapCode(int32_t mx, int32_t my) {
    static TMouseMapCodes codes;
    const plat::Pixmap* map = MouseMap.get();
    if (!map) return 0;
    if (codes.source != map || codes.alive.expired()) {
        codes.source = map;
        codes.alive = MouseMap;
        for (int32_t y = 0; y < TILE_HEIGHT; ++y)
            for (int32_t x = 0; x < TILE_WIDTH; ++x)
                codes.code[size_t(y * TILE_WIDTH + x)] = uint8_t(map->ReadPixel(x, y) >> 16 & 0xFF);
    }
    // GetTileFromPixel passes offsets inside the cell rectangle; the masks keep any other
    // caller inside the table.
    return codes.code[size_t((my & (TILE_HEIGHT - 1)) * TILE_WIDTH + (mx & (TILE_WIDTH - 1)))];
}

// Centre of a cell in distance units (vertical not yet doubled).
void DistancePoint(int32_t t, int64_t& x, int64_t& y) {
    const int64_t row = t / MAP_COLUMNS;
    x = int64_t(t % MAP_COLUMNS) * 64 + ((row & 1) ? 32 : 0);
    y = row * 16;
}

}  // namespace

int32_t Mouse_Map_Code(int32_t mx, int32_t my) {
    return MouseMapCode(mx, my);
}

int32_t GetXPixelFromTile(int32_t t) {
    const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
    const bool odd_row = (y & 1) != 0, odd_handle = (Global_Map_HandleY & 1) != 0;
    int32_t shift = 0;
    if (odd_row && !odd_handle) shift = 32;
    if (!odd_row && odd_handle) shift = -32;
    return (x - Global_Map_HandleX - 3) * TILE_WIDTH + shift;
}

int32_t GetYPixelFromTile(int32_t t) {
    return (t / MAP_COLUMNS - Global_Map_HandleY) * ROW_PITCH;
}

int32_t GetTileFromPixel(int32_t x, int32_t y) {
    // The grid rectangle holding the point and the offset inside it: the cell is 64 x 32, so
    // floor division is an arithmetic shift and the offset the low bits, for negative points too.
    static_assert(TILE_WIDTH == 64 && TILE_HEIGHT == 32);
    const int64_t i = int64_t(x) >> 6, j = int64_t(y) >> 5;
    const int32_t mx = x & 63, my = y & 31;
    int64_t r = 2 * j, c = i;
    switch (MouseMapCode(mx, my)) {
    case MOUSEMAP_TOP_LEFT:
        r -= 1;
        c -= 1;
        break;
    case MOUSEMAP_TOP_RIGHT: r -= 1; break;
    case MOUSEMAP_BOTTOM_RIGHT: r += 1; break;
    case MOUSEMAP_BOTTOM_LEFT:
        r += 1;
        c -= 1;
        break;
    default: break;
    }
    // Wide arithmetic: a far-off point must clamp, not wrap.
    const int64_t row = int64_t(Global_Map_HandleY) + r;
    int64_t col = int64_t(Global_Map_HandleX) + 3 + c;
    if ((Global_Map_HandleY & 1) != 0 && (row & 1) == 0) col += 1;
    return int32_t(std::clamp<int64_t>(col + row * MAP_COLUMNS, 0, MAP_TILES - 1));
}

double Distance(int32_t a, int32_t b) {
    int64_t xa, ya, xb, yb;
    DistancePoint(a, xa, ya);
    DistancePoint(b, xb, yb);
    const int64_t dx = std::llabs(xb - xa), dy = std::llabs(yb - ya);
    return std::sqrt(double(dx * dx + 4 * dy * dy));
}

int32_t Distance_Tile(int32_t a, int32_t b) {
    auto column = [](int32_t t) { return int64_t(t % MAP_COLUMNS) + (((t / MAP_COLUMNS) & 1) ? 1 : 0); };
    const int64_t dx = column(b) - column(a);
    const int64_t dy = int64_t(b / MAP_COLUMNS) - a / MAP_COLUMNS;
    return int32_t(std::sqrt(double(dx * dx + 4 * dy * dy)));
}

void Reset_Map_Handle() {
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    MapSlideX = 0;
    MapSlideY = 0;
    GFX_Offset_X = 0.0f;
    GFX_Offset_Y = 0.0f;
}

void Reset_Geometry() {
    Reset_Map_Handle();
    MouseMap.reset();
}
