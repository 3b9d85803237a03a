// The containers the item windows are tried on, laid out in the hero's home round the start tile.
#include "start_containers.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/checks.h"
#include "model/item.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

// Object pictures and tile codes of the containers.
constexpr int kChestObj = 23;       // closed; + 1 open
constexpr int kCupboardObj = 5;     // closed; + 1 open
constexpr int kClamObj = 139;       // closed; + 1 open
constexpr int kDroppedObj = 25;     // a pile of dropped things
constexpr int kOwnedCode = 2;       // an openable container whose contents belong to someone
constexpr int kSearchableCode = 1;  // searchable things on the floor
constexpr int kPileFlag = 1;
constexpr int kClamFlag = 2;

int32_t Tile_Of(std::pair<int32_t, int32_t> c) {
    return c.second * MAP_COLUMNS + c.first;
}

// The start tile and its eight neighbours, by the staggered rows' parity.
bool Beside_Start(int32_t tile) {
    const int32_t sx = kStartZoneStartTile % MAP_COLUMNS, sy = kStartZoneStartTile / MAP_COLUMNS;
    const int32_t x = tile % MAP_COLUMNS, y = tile / MAP_COLUMNS;
    if (std::abs(y - sy) > 2) return false;
    if (y == sy || std::abs(y - sy) == 2) return (y == sy ? std::abs(x - sx) <= 1 : x == sx);
    // The rows between: odd rows lie half a cell right of even ones.
    const int32_t left = (sy & 1) ? sx : sx - 1;
    return x == left || x == left + 1;
}

bool Free_For_Container(const SampleZone& zone, int32_t tile) {
    const TTile& c = zone.Map.Tiles[size_t(tile)];
    if (c.Obj != 0 || c.Tile_Code != 0 || c.Barrier != 0) return false;
    for (const auto& rec : zone.Map.Ext_Tiles)
        if (rec && rec->Tile == tile) return false;
    return !Beside_Start(tile);
}

// The first free cell of the home cells given, -1 when none is.
int32_t First_Free_Home_Cell(const SampleZone& zone, std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& [a, b] : cells) {
        const int32_t tile = Tile_Of(Home_Cell(a, b));
        if (Free_For_Container(zone, tile)) return tile;
    }
    return -1;
}

// A container record on `tile` with the names of its contents, as a fresh zone holds them.
TTInfo& Place_Container(SampleZone& zone, int32_t tile, int obj, int code, const std::string& description,
                        std::initializer_list<const char*> names) {
    TTile& c = zone.Map.Tiles[size_t(tile)];
    c.Obj = obj;
    c.Tile_Code = code;
    TTInfo& rec = Add_Record(zone, tile, description);
    rec.State = 1;
    rec.HP = rec.MAX_HP = 20;
    size_t slot = 0;
    for (const char* name : names) rec.Item[slot++]->Description = name;
    return rec;
}

struct TContainerPlan {
    std::initializer_list<std::pair<int, int>> cells;
    int obj, code, flag;
    bool blocks;
    const char* description;
    std::initializer_list<const char*> names;
};

}  // namespace

SampleZone Add_Start_Containers(SampleZone zone) {
    const TContainerPlan plans[] = {
        {{{1, 1}, {2, 1}, {1, 2}}, kChestObj, kOwnedCode, 0, true, "an empty chest.", {"EMPTY"}},
        {{{3, 1}, {5, 1}, {2, 1}},
         kChestObj,
         kOwnedCode,
         0,
         true,
         "a travelling chest.",
         {"Large Gold (30-99)", "Cellar Key", "Torch", "Arrow", "Gravewarden's Knife", "Fireproof Cloak"}},
        {{{1, 4}, {1, 2}, {2, 1}},
         kCupboardObj,
         kOwnedCode,
         0,
         true,
         "a neighbour's cupboard.",
         {"Polished Mirror", "Whetstone", "Medium Gold (9-29)"}},
        {{{2, 4}, {3, 3}, {5, 2}},
         kClamObj,
         kOwnedCode,
         kClamFlag,
         true,
         "a giant clam.",
         {"Garnet", "Small Gold (1-9)"}},
        {{{3, 2}, {2, 3}, {5, 2}},
         kDroppedObj,
         kSearchableCode,
         kPileFlag,
         false,
         "a dropped item.",
         {"Wolf Pelt", "Coil of Rope", "Apple"}},
    };
    for (const TContainerPlan& p : plans) {
        const int32_t tile = First_Free_Home_Cell(zone, p.cells);
        if (tile < 0) {
            std::cerr << "sample world: no free cell in the home for " << p.description << "\n";
            continue;
        }
        TTInfo& rec = Place_Container(zone, tile, p.obj, p.code, p.description, p.names);
        rec.XT_FLAG = p.flag;
        if (p.blocks) zone.Map.Tiles[size_t(tile)].Barrier = BARRIER_SOLID;
    }
    return zone;
}

}  // namespace sample
