#include "zone_ways.h"

#include <cmath>
#include <string>

#include "core/checks.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

// Floors of paths, squares and houses.
constexpr int32_t kFirstWayFloor = 25, kLastWayFloor = 41;
// A tree's picture rises 128 pixels above its cell's floor box and reaches 16 to either side of
// it; a figure drawn before it is hidden when it stands within these of the tree's cell.
constexpr double kTreeReach = 56, kTreeRise = 144;
// A full-height wall rises 64 pixels above its floor box, as wide as the box; a figure half a
// cell aside is half behind it.
constexpr double kWallReach = 40, kWallRise = 64;
// A yard's clutter: crates, a woodpile, a barrel.
constexpr int32_t kClutter[] = {15, 16, 123, kCornerBarrel};

bool Way_Floor(const TTile& c) {
    return c.Base >= kFirstWayFloor && c.Base <= kLastWayFloor;
}

// A cell a walker stands on, by the game's own rule (no floor, deep water or an obstacle is none).
bool Footing(const TTile& c) {
    return c.ClearToMove(0) < MOVE_BLOCKED;
}

bool Building(const TTile& c) {
    return (c.Obj >= kFirstWall && c.Obj <= kLastWall) || c.Tile_Code == TC_DOOR;
}

// Whether one of the cell's eight neighbours is such a cell.
template <typename F>
bool Any_Neighbour(const SampleZone& zone, int32_t t, F is) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(t, dir);
        if (n >= 0 && is(Cell(zone, n))) return true;
    }
    return false;
}

// A walkable cell on or beside a path, or beside a building.
bool Kept_In_Sight(const SampleZone& zone, int32_t t) {
    const TTile& c = Cell(zone, t);
    if (!Footing(c)) return false;
    return Way_Floor(c) || Any_Neighbour(zone, t, [](const TTile& n) { return Way_Floor(n) || Building(n); });
}

bool Beside_Door(const SampleZone& zone, int32_t t) {
    return Any_Neighbour(zone, t, [](const TTile& n) { return n.Tile_Code == TC_DOOR; });
}

double Box_X(int32_t t) {
    return Cell_X(t % MAP_COLUMNS, t / MAP_COLUMNS);
}
double Box_Y(int32_t t) {
    return Cell_Y(t / MAP_COLUMNS);
}

// Whether something drawn on `front` within `reach` to either side and `rise` above it hides a
// figure on `t`: `front` is drawn after `t`.
bool Hides(int32_t front, int32_t t, double reach, double rise) {
    if (front <= t) return false;
    const double dy = Box_Y(front) - Box_Y(t);
    return std::fabs(Box_X(front) - Box_X(t)) < reach && dy >= 0 && dy <= rise;
}

// The cells a picture on `front` rising `rise` may hide: the rows up to its top, a few columns
// either side.
template <typename F>
void Cells_Behind(int32_t front, double rise, F f) {
    const int32_t fx = front % MAP_COLUMNS, fy = front / MAP_COLUMNS;
    for (int32_t y = std::max(0, fy - int32_t(rise / 16) - 1); y <= fy; ++y)
        for (int32_t x = std::max(0, fx - 2); x <= std::min(MAP_COLUMNS - 1, fx + 2); ++x) f(Tile(x, y));
}

bool Full_Wall(int32_t obj) {
    if (obj < kFirstWall || obj > kLastWall) return false;
    const int32_t k = (obj - kFirstWall) % kWallFamily;
    return k != kLowUpperLeft && k != kLowUpperRight;
}

}  // namespace

void Close_Edges_Without_Footing(std::vector<SampleZone>& zones) {
    const auto find = [&](const std::string& name) -> SampleZone* {
        for (SampleZone& z : zones)
            if (z.Name == name) return &z;
        return nullptr;
    };
    struct TEdge {
        int dc, dr;
        bool (*on)(int32_t x, int32_t y);
        int32_t ax, ay;  // where a step over the edge arrives, from the cell left
    };
    static const TEdge kEdges[] = {
        {0, -1, [](int32_t, int32_t y) { return y < 2; }, 0, 196},
        {1, 0, [](int32_t x, int32_t) { return x == MAP_COLUMNS - 1; }, -98, 0},
        {0, 1, [](int32_t, int32_t y) { return y > MAP_ROWS - 3; }, 0, -196},
        {-1, 0, [](int32_t x, int32_t) { return x == 0; }, 98, 0},
    };
    for (SampleZone& zone : zones) {
        if (zone.Name.size() != 4 || zone.Name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int column = std::stoi(zone.Name.substr(0, 2)), row = std::stoi(zone.Name.substr(2));
        for (const TEdge& e : kEdges) {
            const SampleZone* next = find(std::to_string(column + e.dc) + std::to_string(row + e.dr));
            for (int32_t t = 0; t < MAP_TILES; ++t) {
                const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
                if (!e.on(x, y) || !Footing(Cell(zone, t))) continue;
                if (!next || !Footing(Cell(*next, Tile(x + e.ax, y + e.ay)))) Cell(zone, t).Barrier = BARRIER_SOLID;
            }
        }
    }
}

SampleZone With_Paths_In_Sight(SampleZone zone) {
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& c = Cell(zone, t);
        if (c.Obj < kFirstTree || c.Obj > kLastTree) continue;
        bool hides = false;
        Cells_Behind(t, kTreeRise, [&](int32_t behind) {
            hides = hides || (Hides(t, behind, kTreeReach, kTreeRise) && Kept_In_Sight(zone, behind));
        });
        if (hides) {
            TTile& tree = Cell(zone, t);
            tree.Obj = 0;
            tree.Barrier = BARRIER_OPEN;
        }
    }
    // A door is passed open, its opening showing whoever stands in it; the cells beside it stay
    // free to walk through it.
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        if (!Full_Wall(Cell(zone, t).Obj) || Cell(zone, t).Tile_Code == TC_DOOR) continue;
        Cells_Behind(t, kWallRise, [&](int32_t behind) {
            TTile& c = Cell(zone, behind);
            if (!Hides(t, behind, kWallReach, kWallRise) || !Kept_In_Sight(zone, behind)) return;
            if (c.Tile_Code != 0 || Beside_Door(zone, behind)) return;  // a bush or a flower makes way
            for (const TZone_Creature& k : zone.Creatures)
                if (Tile(k.X, k.Y) == behind) return;
            c.Obj = kClutter[size_t(behind) % std::size(kClutter)];
            c.Barrier = BARRIER_SOLID;
        });
    }
    return zone;
}

}  // namespace sample
