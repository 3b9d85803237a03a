#include "world/cell_queries.h"

#include <cstdlib>

#include "core/checks.h"
#include "resources/tw_framework.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace {

// The search spiral, for cells on even and on odd rows: the same 25 cells in the same order.
constexpr int32_t kSpiralEven[25] = {0, -200, -100, 1,   100, 200, 99,  -1, -101, -400, -300, -199, -99,
                                     2, 101,  201,  300, 400, 299, 199, 98, -2,   -102, -201, -301};
constexpr int32_t kSpiralOdd[25] = {0, -200, -99, 1,   101, 200, 100, -1, -100, -400, -299, -199, -98,
                                    2, 102,  201, 301, 400, 300, 199, 99, -2,   -101, -201, -300};

// The diagonal neighbours north-east, south-east, south-west, north-west.
constexpr int32_t kDiagonalEven[4] = {-100, 100, 99, -101};
constexpr int32_t kDiagonalOdd[4] = {-99, 101, 100, -100};

bool Odd_Row(int32_t t) {
    return (t / MAP_COLUMNS) % 2 != 0;
}

// The cell t + offset when it lies on the map near t; -1 when the offset leaves the map or wraps
// around a row's end (the offsets move at most two columns, a wrap many more).
int32_t Near_Cell(int32_t t, int32_t offset) {
    const int32_t c = t + offset;
    if (!Valid_Tile(c)) return -1;
    if (std::abs(c % MAP_COLUMNS - t % MAP_COLUMNS) > 2) return -1;
    return c;
}

bool Drop_Suitable(const TTile& cell) {
    if (cell.Base == 0 || cell.Obj != 0 || cell.Barrier != 0 || cell.Tile_Code != 0) return false;
    switch (cell.Base) {
    case 97:
    case 109:
    case 111:
    case 112:
    case 113:
    case 119:
    case 120: return false;
    default: break;
    }
    for (int32_t bit : {1, 2, 5, 7, 8, 10})
        if (CheckBit(cell.Flag, bit)) return false;
    return true;
}

}  // namespace

int32_t Get_Drop_Space(int32_t t) {
    if (!Valid_Tile(t)) return t;
    const int32_t* spiral = Odd_Row(t) ? kSpiralOdd : kSpiralEven;
    for (int32_t i = 0; i < 25; ++i) {
        const int32_t c = Near_Cell(t, spiral[i]);
        if (c >= 0 && Drop_Suitable(Map_Tile[size_t(c)])) return c;
    }
    return t;
}

int32_t LateralTilesClear(int32_t t) {
    if (!Valid_Tile(t)) return 0;
    const int32_t* diagonal = Odd_Row(t) ? kDiagonalOdd : kDiagonalEven;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t c = Near_Cell(t, diagonal[i]);
        if (c < 0 || Map_Tile[size_t(c)].Barrier > 0) return 0;
    }
    return 1;
}

int32_t EffectedByWeather(int32_t t) {
    if (!CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS)) return 0;
    if (Weather.IsElementsActive == 0) return 0;
    if (Weather.EventType == WEATHER_SNOW) return 0;
    if (!Valid_Tile(t)) return 0;
    const int32_t base = Map_Tile[size_t(t)].Base;
    if (base >= 33 && base <= 80) return 0;
    return 1;
}
