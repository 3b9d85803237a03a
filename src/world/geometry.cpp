#include "world/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int32_t Global_Map_HandleX = 0;
int32_t Global_Map_HandleY = 0;
std::shared_ptr<plat::Pixmap> MouseMap;

namespace {

// Floor division, also for negative numerators (the view extends left of and above its origin).
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t MouseMapCode(int32_t mx, int32_t my) {
    if (!MouseMap) return 0;
    return int32_t(MouseMap->ReadPixel(mx, my) >> 16 & 0xFF);
}

// Centre of a cell in distance units (vertical not yet doubled).
void DistancePoint(int32_t t, int64_t& x, int64_t& y) {
    const int64_t row = t / MAP_COLUMNS;
    x = int64_t(t % MAP_COLUMNS) * 64 + ((row & 1) ? 32 : 0);
    y = row * 16;
}

}  // namespace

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
    // The grid rectangle holding the point and the offset inside it.
    const int64_t i = FloorDiv(x, TILE_WIDTH), j = FloorDiv(y, TILE_HEIGHT);
    const int32_t mx = int32_t(x - i * TILE_WIDTH), my = int32_t(y - j * TILE_HEIGHT);
    int64_t r = 2 * j, c = i;
    switch (MouseMapCode(mx, my)) {
        case MOUSEMAP_TOP_LEFT: r -= 1; c -= 1; break;
        case MOUSEMAP_TOP_RIGHT: r -= 1; break;
        case MOUSEMAP_BOTTOM_RIGHT: r += 1; break;
        case MOUSEMAP_BOTTOM_LEFT: r += 1; c -= 1; break;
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

void Reset_Geometry() {
    Global_Map_HandleX = 0;
    Global_Map_HandleY = 0;
    MouseMap.reset();
}
