// The start area of "weeping_mountain": in the home, sconces on both back walls (lit and empty,
// decals 2 to 5) and a note on the wall that can be read (a usable decal); in the yard a glowing
// mushroom and a live zapper; a villager exactly 256 from the start tile (too far to speak to) and
// a bandit north of the home, far enough from her that he does not hunt her.
#include "zone_start_sights.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

// A cell of open floor that nothing stands on; anything else means the zone changed under us.
TTile& Free_Cell(SampleZone& zone, int32_t x, int32_t y, const char* what) {
    TTile& c = Cell(zone, x, y);
    bool creature = false;
    for (const TZone_Creature& k : zone.Creatures) creature = creature || (k.X == x && k.Y == y);
    if (c.Base == 0 || c.Barrier != BARRIER_OPEN || c.Obj != 0 || c.Tile_Code != 0 || creature)
        throw std::runtime_error(std::string("weeping_mountain: the cell for ") + what + " is taken");
    return c;
}

// A sconce on a back wall of the home: decals 2 (lit) and 3 (empty) on the upper-right wall,
// 4 (lit) and 5 (empty) on the upper-left one.
void Home_Sconce(SampleZone& zone, int a, int b, int32_t decal) {
    const auto [x, y] = Home_Cell(a, b);
    Cell(zone, x, y).Obj_Decal = decal;
    // A lit one is relit at dusk once its torch is taken; an empty one waits for the player's.
    Coded_Record(zone, x, y, TC_SCONCE, "a wall sconce.").Value = decal == 2 || decal == 4 ? 1 : 0;
}

void Sight_Creature(SampleZone& zone, int32_t id, int32_t x, int32_t y, int32_t facing, const char* what) {
    Free_Cell(zone, x, y, what);
    Place_Creature(zone, id, x, y, facing);
}

}  // namespace

SampleZone WithStartAreaSights(SampleZone zone) {
    // The home's own lit sconce stands at (3, 0); three more beside it and across the room.
    Home_Sconce(zone, 5, 0, 3);
    Home_Sconce(zone, 0, 4, 4);
    Home_Sconce(zone, 0, 6, 5);
    // A note pinned to the upper-left back wall: read from across the room.
    const auto [x, y] = Home_Cell(0, 2);
    Cell(zone, x, y).Obj_Decal = 15;
    TTInfo& note = Coded_Record(zone, x, y, 9, "a note pinned to the wall.");
    note.Description2 = "Gone down to Rockhammer for salt. Feed the fire. -- M.";
    note.Script = "msg (The note is weathered; it has hung here a while.)";

    // The yard: a mushroom that glows at night, and a live zapper on the path below it.
    Free_Cell(zone, 62, 126, "the mushroom").Obj = 165;
    Free_Cell(zone, 62, 128, "the zapper");
    Coded_Record(zone, 62, 128, TC_ZAPPER_ON, "a crackling rune in the grass.");

    // A villager 4 columns east of the start tile on its row: 256 away, the home between her and
    // the path west (a crime there goes unseen by her).
    static_assert(kStartZoneStartTile == 119 * MAP_COLUMNS + 60);
    Sight_Creature(zone, 50, 64, 119, 7, "the villager");
    // (The zone's bandit is placed last of all, with the calm start's animals, far from her.)
    return zone;
}

}  // namespace sample
