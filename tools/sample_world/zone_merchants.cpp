// Rockhammer's ("5050") traders and its loot: the shop counter where Hilde, the village merchant,
// trades ("init_trade (Hilde)"), an anvil by the shop where Brann the smith trades
// ("init_trade (Brann)"), and a row of "RANDOM" containers free to take south of the square, one
// of each such kind the loot tables know, at loot levels 7, 0 and -1 in turn (the pile of dropped
// loot also at 11, the rich table); the owned kinds stand in Brann's storehouse. The ids are the first column of
// "merchants.csv". Also the coast's ("4950") quartermaster: Corwen's counter in the Seawardens' hall, where thrown
// weapons and flasks of incinerator fuel are sold ("init_trade (Corwen)").
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "model/item.h"
#include "sample_world.h"
#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int kCounterObj = 150;
constexpr int kAnvilObj = 40;
// Corwen's counter in the guild hall, by the door and clear of the strongbox's cell.
constexpr int32_t kQuartermasterX = 40, kQuartermasterY = 57;

// The shop's counter: the counter cell east of x 55 (the inn's lies west of it).
int32_t Shop_Counter(const SampleZone& z) {
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (z.Map.Tiles[size_t(t)].Obj == kCounterObj && t % MAP_COLUMNS > 55) return t;
    return -1;
}

// The first free cell scanning rows y0 to y1 from x0 to x1.
int32_t First_Free_In(const SampleZone& z, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
            if (Cell_Free(z, Tile(x, y))) return Tile(x, y);
    return -1;
}

struct TLootPlan {
    int obj, code, level;
    const char* description;
};

}  // namespace

bool Cell_Free(const SampleZone& z, int32_t tile) {
    const TTile& c = z.Map.Tiles[size_t(tile)];
    if (c.Obj != 0 || c.Tile_Code != 0 || c.Barrier != 0 || c.Base == 0 || c.Base > 108) return false;
    for (const auto& rec : z.Map.Ext_Tiles)
        if (rec && rec->Tile == tile) return false;
    for (const auto& c : z.Creatures)
        if (Tile(c.X, c.Y) == tile) return false;
    return true;
}

SampleZone With_Merchants(SampleZone z) {
    const int32_t counter = Shop_Counter(z);
    if (counter >= 0) {
        z.Map.Tiles[size_t(counter)].Tile_Code = TC_SCRIPTED_OBSTACLE;
        Add_Record(z, counter, "Hilde's counter.").Script = "init_trade (Hilde)";
    } else {
        std::cerr << "sample world: Rockhammer has no shop counter for Hilde\n";
    }
    const int32_t anvil = First_Free_In(z, 66, 72, 90, 96);
    if (anvil >= 0) {
        TTile& c = z.Map.Tiles[size_t(anvil)];
        c.Obj = kAnvilObj;
        c.Tile_Code = TC_SCRIPTED_OBSTACLE;
        c.Barrier = BARRIER_SOLID;
        Add_Record(z, anvil, "Brann's anvil.").Script = "init_trade (Brann)";
    }
    // The owned kinds (chests, drawers, a cabinet, a vase, a coffin) stand in Brann's storehouse
    // (zones.cpp), out of the villagers' sight; here only what is free to take.
    const std::vector<TLootPlan> loot = {
        {13, TC_REMAINS, 7, "a barrel."},
        {53, TC_REMAINS, 0, "a broken barrel."},
        {167, TC_REMAINS, -1, "a heap of junk."},
        {87, TC_REMAINS, 7, "a fallen adventurer."},
        {25, 4, 0, "a pile of loot."},
        {25, 4, 11, "a rich pile of loot."},
        {116, TC_PILE, -1, "some bones."},
    };
    int32_t x = 46;
    for (const TLootPlan& p : loot) {
        const int32_t tile = First_Free_In(z, x, x + 3, 114, 118);
        x += 2;
        if (tile < 0) continue;
        TTile& c = z.Map.Tiles[size_t(tile)];
        c.Obj = p.obj;
        c.Tile_Code = p.code;
        TTInfo& rec = Add_Record(z, tile, p.description);
        rec.State = 1;
        rec.HP = rec.MAX_HP = 20;
        rec.Value = p.level;
        rec.Item[0]->Description = NAME_RANDOM;
    }
    return z;
}

SampleZone With_Quartermaster(SampleZone z) {
    const int32_t counter = Tile(kQuartermasterX, kQuartermasterY);
    if (!Cell_Free(z, counter)) throw SampleError(z.Name + ": the cell of Corwen's counter is taken");
    TTile& c = z.Map.Tiles[size_t(counter)];
    c.Obj = kCounterObj;
    c.Tile_Code = TC_SCRIPTED_OBSTACLE;
    c.Barrier = BARRIER_SOLID;
    Add_Record(z, counter, "Corwen's counter, the guild's quartermaster.").Script = "init_trade (Corwen)";
    return z;
}

}  // namespace sample
