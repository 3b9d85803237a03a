// The main road's fights and finds: where the woods' key bandit stands, the poacher's
// cache, the path to the mine's crack and the miner's chest. The camp in the woods keeps its two
// bandits and its archer for a hero who seeks them out; the quest's key no longer hangs on them.
#include "road_fights.h"

#include <memory>
#include <string>

#include "model/item.h"
#include "quest_road.h"
#include "sample_world.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {

namespace {

constexpr int32_t kContainerCode = 2;  // tile code of a container
constexpr int32_t kWoodenChest = 17;   // closed pictures
constexpr int32_t kIronBoundChest = 21;
constexpr int32_t kChestHp = 20;
constexpr int32_t kPickableLock = 1;  // the easiest lock a pick opens
constexpr int32_t kPathFloor = 25;
// The poacher's cache, beside the road's end where a hero from Rockhammer arrives (50, 188).
constexpr int32_t kCacheX = 51, kCacheY = 188;
// The key bandit's watch, up the road from its end.
constexpr int32_t kLookoutX = 50, kLookoutY = 166;
// The one tree between the road and the crack: the path runs west from the road over its cell.
constexpr int32_t kPathX = 48, kPathY = 187;
// The miner's chest, three cells east of the mine's way in.
constexpr int32_t kMinersChestX = 53, kMinersChestY = 110;

// A cell made bare floor of the given kind.
void Clear_Cell(SampleZone& z, int32_t x, int32_t y, int32_t floor) {
    TTile& c = Cell(z, x, y);
    c = TTile{};
    c.Base = floor;
}

TTInfo& Road_Chest(SampleZone& z, int32_t x, int32_t y, int32_t obj, const std::string& description,
                   std::initializer_list<const char*> items) {
    TTile& c = Cell(z, x, y);
    c.Obj = obj;
    c.Barrier = BARRIER_SOLID;
    c.Tile_Code = kContainerCode;
    TTInfo& rec = Add_Record(z, Tile(x, y), description);
    rec.State = 1;
    rec.HP = rec.MAX_HP = kChestHp;
    size_t slot = 0;
    for (const char* name : items) rec.Item[slot++]->Description = name;
    return rec;
}

TZone_Creature& Key_Bandit(SampleZone& z) {
    for (TZone_Creature& c : z.Creatures)
        if (c.Script.find(kForemansKey) != std::string::npos) return c;
    throw SampleError(z.Name + ": no bandit carries the foreman's key");
}

}  // namespace

SampleZone With_Woods_Lookout(SampleZone z) {
    TZone_Creature& bandit = Key_Bandit(z);
    Clear_Cell(z, kLookoutX, kLookoutY, kPathFloor);
    bandit.X = kLookoutX;
    bandit.Y = kLookoutY;

    Clear_Cell(z, kCacheX, kCacheY, kPathFloor);
    Road_Chest(z, kCacheX, kCacheY, kWoodenChest, "a poacher's cache.",
               {"Short Bow", "Ring of Nimble Fingers", "Lock Pick"});
    Clear_Cell(z, kPathX, kPathY, kPathFloor);
    return z;
}

SampleZone With_Miners_Chest(SampleZone z) {
    TTInfo& chest = Road_Chest(z, kMinersChestX, kMinersChestY, kIronBoundChest, "a miner's chest.",
                               {"Empty Flask", "Willow Bark", "Sulfur"});
    chest.Lock = kPickableLock;
    return z;
}

}  // namespace sample
