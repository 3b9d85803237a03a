// The objects of "weeping_mountain" whose scripts show the interpreter's first keywords, on the
// meadow north of the home, in sight of the start tile: a quest board that asks and starts "The Shard of the Bell", an
// old grave that raises a skeleton and gives up the shard, a weathered chest that takes the shard and pays, a healer's
// shrine, two powder kegs within reach of each other and a fuse box that lights a third.
#include <memory>
#include <string>

#include "model/item.h"
#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int32_t kShardQuest = 6;

}  // namespace

SampleZone With_Script_Objects(SampleZone z) {
    const std::string quest = std::to_string(kShardQuest);
    Place_Object(z, 62, 106, 168, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, "a quest board.").Script =
        "cond_quest " + quest +
        " 0 condition (*Wanted: the Shard of the Bell. |A grave robber hid it in the old grave by the "
        "meadow. Will you take up the search?) (Yes) (No) quest " +
        quest + " 1";
    Place_Object(z, 64, 104, 72, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, "an old grave.").Script =
        "cond_quest " + quest + " 1 drop_ent 6 0 drop_item (Shard of the Bell) 100 destroy_script";
    TTInfo& chest = Place_Object(z, 63, 110, 19, BARRIER_SOLID, TC_CONTAINER, "a weathered chest.");
    chest.State = 1;
    chest.HP = chest.MAX_HP = 20;
    chest.Script =
        "cond_quest " + quest + " 1 cond_item (Shard of the Bell) quest " + quest + " 9 drop_gold 120 destroy_script";
    Place_Object(z, 65, 108, 65, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, "a healer's shrine.").Script =
        "cleric_heal (Spirit of the Shrine)";
    for (const int32_t x : {60, 61}) {
        TTInfo& keg = Place_Object(z, x, 104, 32, BARRIER_LOW, TC_KEG, "a keg of black powder.");
        keg.HP = keg.MAX_HP = 5;
    }
    Place_Object(z, 58, 106, 40, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, "a fuse box.").Script =
        "drop_fusedkeg " + std::to_string(Tile(60, 106)) + " destroy_script";
    return z;
}

}  // namespace sample
