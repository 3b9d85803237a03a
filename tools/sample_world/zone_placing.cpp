/*
 * Carries out the placement helpers that the sample zones share. Distances are measured between
 * cell centres in world pixels, and the cell tests built on them can be combined as filters for
 * Place_Nearest. Place_Nearest checks every tile of the map and keeps the accepted one closest to
 * the wanted spot. Place_Object and Coded_Record set the cell's fields first, then call
 * Add_Record, which appends a shared record to Ext_Tiles.
 */
#include "zone_placing.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/checks.h"
#include "world/map_cells.h"

namespace sample {
namespace {

// The path's floors (the dirt path and its two variants).
constexpr int32_t kPathFirst = 25, kPathLast = 27;
// Floors above this one are water; an object's cell on water (or on no floor) becomes grass.
constexpr int32_t kLastLandFloor = 108;
constexpr int32_t kGrassFloor = 1;

// The row is passed on so that odd rows get their half-cell shift: column 3 on an odd row gives
// 64*3+32 = 224.
double Tile_X(int32_t t) {
    return Cell_X(t % MAP_COLUMNS, t / MAP_COLUMNS);
}
double Tile_Y(int32_t t) {
    return Cell_Y(t / MAP_COLUMNS);
}

}  // namespace

double Cell_Apart(int32_t a, int32_t b) {
    return std::hypot(Tile_X(a) - Tile_X(b), Tile_Y(a) - Tile_Y(b));
}

bool Path_Floor(const TTile& c) {
    return c.Base >= kPathFirst && c.Base <= kPathLast;
}

bool Beside_Path(const SampleZone& zone, int32_t t) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        const int32_t n = Adjacent_Tile(t, dir);
        if (n >= 0 && Path_Floor(zone.Map.Tiles[size_t(n)])) return true;
    }
    return false;
}

bool Free_Ground(const SampleZone& zone, int32_t t) {
    const TTile& c = zone.Map.Tiles[size_t(t)];
    return c.Base != 0 && !Path_Floor(c) && c.Barrier == BARRIER_OPEN && c.Obj == 0 && c.Tile_Code == 0;
}

// Each creature already in the zone pushes new ones away, so the order in which creatures are
// placed changes where later ones land.
bool Free_Out_Of_Sight(const SampleZone& zone, int32_t t) {
    if (!Free_Ground(zone, t)) return false;
    if (Cell_Apart(t, kStartZoneStartTile) < kBeyondSight) return false;
    for (const TZone_Creature& k : zone.Creatures)
        if (Cell_Apart(t, k.Y * MAP_COLUMNS + k.X) < kBeyondSight) return false;
    return true;
}

void Place_Creature(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const std::string& script) {
    TZone_Creature c;
    c.ID = id;
    c.X = x;
    c.Y = y;
    c.Facing = facing;
    c.Script = script;
    zone.Creatures.push_back(c);
}

void Place_Nearest(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing,
                   const std::function<bool(const SampleZone&, int32_t)>& usable, const std::string& none) {
    // Because the comparison is strict, the lowest tile index wins among cells at equal distance.
    const int32_t spot = y * MAP_COLUMNS + x;
    int32_t best = -1;
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (usable(zone, t) && (best < 0 || Cell_Apart(t, spot) < Cell_Apart(best, spot))) best = t;
    // This happens only when `usable` rejects every tile of the map.
    if (best < 0) throw std::runtime_error(none);
    Place_Creature(zone, id, best % MAP_COLUMNS, best / MAP_COLUMNS, facing);
}

// The shared pointer held in Ext_Tiles owns the record, so the returned reference lasts as long as
// the map keeps it.
TTInfo& Add_Record(SampleZone& zone, int32_t tile, const std::string& description, const std::string& script) {
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = tile;
    rec->Description = description;
    rec->Script = script;
    zone.Map.Ext_Tiles.push_back(rec);
    return *rec;
}

TTInfo& Coded_Record(SampleZone& zone, int32_t x, int32_t y, int32_t code, const std::string& description) {
    return Coded_Record(zone, Tile(x, y), code, description);
}

TTInfo& Coded_Record(SampleZone& zone, int32_t t, int32_t code, const std::string& description) {
    Cell(zone, t).Tile_Code = code;
    return Add_Record(zone, t, description);
}

TTInfo& Place_Object(SampleZone& zone, int32_t x, int32_t y, int32_t obj, int32_t barrier, int32_t code,
                     const std::string& description, const std::string& script) {
    const int32_t t = y * MAP_COLUMNS + x;
    TTile& c = zone.Map.Tiles[size_t(t)];
    // A floor above 108 (water) or 0 (none) turns to grass, so Base 110 becomes 1.
    if (c.Base == 0 || c.Base > kLastLandFloor) c.Base = kGrassFloor;
    c.Obj = obj;
    c.Obj_Decal = 0;
    c.Barrier = barrier;
    c.Tile_Code = code;
    return Add_Record(zone, t, description, script);
}

}  // namespace sample
