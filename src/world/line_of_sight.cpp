#include "world/line_of_sight.h"

#include <cstdlib>

#include "core/checks.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kStep = 4;  // pixels between two samples along the longer axis

bool Blocks(int32_t barrier, int32_t mode) {
    if (mode == LOS_SIGHT) return barrier == BARRIER_SOLID || barrier == BARRIER_WALL;
    return barrier != BARRIER_OPEN;
}

// One of the eight cells around `from`: a straight step (64) or a diagonal one away.
bool Neighbours(int32_t from, int32_t to) {
    return from != to && Distance(from, to) <= double(STRAIGHT_STEP);
}

}  // namespace

int32_t LineOfSight(int32_t from, int32_t to, int32_t mode) {
    // An index from far outside the zone would also make the walk absurdly long.
    if (!Valid_Tile(from) || !Valid_Tile(to)) return 1;
    // The line between two neighbours leaves the start cell straight into the target; between
    // straight neighbours it runs exactly through the corner they share with the two cells beside
    // them, and the sample there, which the mouse map must give to one of the four, would let a
    // wall beside the pair hide one from the other. Only the start cell can stand in the way.
    if (Neighbours(from, to)) return Blocks(Map_Tile[size_t(from)].Barrier, mode) ? 1 : 0;

    const int32_t x0 = GetXPixelFromTile(from) + 32, y0 = GetYPixelFromTile(from) + 16;
    const int32_t x1 = GetXPixelFromTile(to) + 32, y1 = GetYPixelFromTile(to) + 16;

    // A line at exactly 45 degrees is not steep.
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    const int32_t a0 = steep ? y0 : x0, a1 = steep ? y1 : x1;
    const int32_t b0 = steep ? x0 : y0, b1 = steep ? x1 : y1;
    const int32_t dA = std::abs(a1 - a0), dB = std::abs(b1 - b0);
    const int32_t sa = a0 < a1 ? kStep : -kStep, sb = b0 < b1 ? kStep : -kStep;

    int32_t e = 0, a = a0, b = b0;
    while (a != a1) {
        a += sa;
        e += dB;
        if (2 * e > dA) {
            b += sb;
            e -= dA;
        }
        const int32_t cell = steep ? GetTileFromPixel(b, a) : GetTileFromPixel(a, b);
        if (cell < 1) return 0;
        if (cell == to) return 0;
        if (Blocks(Map_Tile[size_t(cell)].Barrier, mode)) return 1;
    }
    return 0;
}
