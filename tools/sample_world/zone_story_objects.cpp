// The sample objects whose scripts show the story texts, the village's services and the ruin's
// mechanisms: a notice post on the mountain that shows a note; in Rockhammer the inn's counter
// (a room for the night) and the teacher's board (what he teaches); in the woods north of it a small ruin
// with a lever over a portcullis and the skeleton beneath it, a barrier object and its lever, a
// zapper and its switch, and a portal stone.
#include <memory>
#include <string>

#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int32_t kRuinFloor = 30;

// A scripted object on (x, y) with its extended record.
TTInfo& Story_Object(SampleZone& z, int32_t x, int32_t y, int32_t obj, int32_t barrier, const std::string& description,
                     const std::string& script) {
    return Place_Object(z, x, y, obj, barrier, TC_SCRIPTED_OBSTACLE, description, script);
}

// A bare floor cell: nothing standing on it.
void Floor(SampleZone& z, int32_t x, int32_t y) {
    TTile& c = Cell(z, x, y);
    c.Base = kRuinFloor;
    c.Obj = 0;
    c.Obj_Decal = 0;
    c.Barrier = 0;
    c.Tile_Code = 0;
}

}  // namespace

SampleZone With_Notice_Post(SampleZone z) {
    Story_Object(z, 66, 106, 168, BARRIER_SOLID, "a notice post.", "note 1");
    return z;
}

SampleZone With_Inn_And_Teacher(SampleZone z) {
    // The inn's house stands from (36, 80); its bed cell and counter on its wooden floor inside.
    const int32_t bed = Tile(37, 90);
    Story_Object(z, 37, 86, 150, BARRIER_SOLID, "the inn's counter.", "rent_room 20 " + std::to_string(bed));
    // The board only tells what the teacher teaches: walking into it runs its script, so a lesson
    // offered here would come to anyone who brushes past.
    Story_Object(z, 55, 116, 168, BARRIER_SOLID, "the teacher's board.",
                 "msg (The board reads: Lessons in Alchemy and Cartography, for gold. Ask the Village Teacher by "
                 "the square.)");
    return z;
}

SampleZone With_Ruin(SampleZone z) {
    for (int32_t y = 56; y <= 68; ++y)
        for (int32_t x = 66; x <= 74; ++x) Floor(z, x, y);
    // The portcullis, raised, with a skeleton standing beneath it; the lever beside it.
    const int32_t gate = Tile(70, 60);
    Cell(z, 70, 60).Obj_Decal = 82;
    Place_Creature(z, kSkeleton, 70, 60, 5);
    Story_Object(z, 68, 62, 60, BARRIER_SOLID, "an old lever.", "toggle_switch ; toggle_port " + std::to_string(gate))
        .State = kLeverUp;
    // A barrier object and the lever that hides it.
    const int32_t wall = Tile(72, 64);
    TTile& block = Cell(z, 72, 64);
    block.Obj = 54;
    block.Barrier = BARRIER_SOLID;
    Story_Object(z, 70, 64, 60, BARRIER_SOLID, "a rusty lever.", "toggle_switch ; toggle_obj " + std::to_string(wall))
        .State = kLeverUp;
    // A zapper and its switch.
    const int32_t zap = Tile(72, 66);
    Cell(z, 72, 66).Tile_Code = TC_ZAPPER_ON;
    Story_Object(z, 74, 66, 60, BARRIER_SOLID, "a humming switch.",
                 "toggle_switch ; toggle_zapper " + std::to_string(zap))
        .State = kLeverUp;
    // The portal stone sends the player to the ruin's gate side.
    Story_Object(z, 67, 58, 65, BARRIER_SOLID, "a portal stone.", "port_to " + std::to_string(Tile(73, 57)));
    return z;
}

}  // namespace sample
