// "smugglers_cellars": the old smugglers' cellars under the Weeping Mountain, reached by the
// trapdoor in the hero's yard. Its halls hold the story's scenes on the cells they act on: a row
// of hearth-stones that a lever sets alight, a thicket of roots that a word carved on a standing
// stone parts, a viewing glass, a giant clam holding the Crux of Terra, a gem with guardians, a
// channel of lava and its valve, a blasting plunger wired to a fan of charges, a floor whose stones
// sink into the digits of the strongbox's combination, Karamiklan the fence with his greeting,
// Lucky and his dice table, bloated spiders on a fuse line, the withered Grandfather Tree, in the
// north-east hall the Akadai Kingspawn, whose head Karamiklan pays for, with the bounty notice,
// and the rift stone to the battlefield of the two kings.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/item.h"
#include "world/map_cells.h"
#include "zone_placing.h"
#include "zones.h"

namespace sample {

namespace {

constexpr int32_t kFirstRow = 40, kLastRow = 156, kFirstColumn = 2, kLastColumn = 97;
constexpr int kCellarFloor[] = {85, 86, 87, 88};
constexpr int32_t kLavaFloor = 109;
constexpr int32_t kCellarLight = 0x5A5650;  // a dim lamplight

constexpr int32_t kLever = 176, kSteps = 174, kStandingStone = 173, kViewingGlass = 144, kClosedClam = 139,
                  kCrystal = 99, kMachine = 143, kStrongbox = 21, kRoundTable = 154, kStump = 95, kFirstRoot = 251;
constexpr int32_t kRuneTablet = 61, kNoticePost = 168, kChest = 23;

// Creatures: Lucky (136) and Karamiklan (138) talk; the bloated spiders burst when they die; the
// Akadai Kingspawn is a giant spider that leaves its head behind.
constexpr int32_t kLucky = 136, kKaramiklan = 138, kBloatedSpider = 13, kGiantSpider = 9;

// An object that runs its script when used.
TTInfo& Scripted(SampleZone& z, int32_t x, int32_t y, int32_t obj, const std::string& description,
                 const std::string& script) {
    TTile& c = Cell(z, Tile(x, y));
    c.Obj = obj;
    c.Barrier = BARRIER_SOLID;
    TTInfo& rec = Coded_Record(z, Tile(x, y), TC_SCRIPTED_OBSTACLE, description);
    rec.Script = script;
    return rec;
}

// A floor cell that runs its script when stepped on.
void Trigger(SampleZone& z, int32_t x, int32_t y, const std::string& script) {
    Coded_Record(z, Tile(x, y), TC_FLOOR_TRIGGER, "").Script = script;
}

void Lay_Floor(SampleZone& z) {
    for (int32_t y = 0; y < MAP_ROWS; ++y)
        for (int32_t x = 0; x < MAP_COLUMNS; ++x) {
            TTile& c = Cell(z, Tile(x, y));
            const bool inside = y >= kFirstRow && y <= kLastRow && x >= kFirstColumn && x <= kLastColumn;
            const bool rim =
                inside && (y <= kFirstRow + 1 || y >= kLastRow - 1 || x == kFirstColumn || x == kLastColumn);
            if (!inside) {
                c.Barrier = BARRIER_SOLID;
                continue;
            }
            c.Base = kCellarFloor[(x * 7 + y * 13) % 4];
            if (rim) {
                c.Obj = 54 + (x + y) % 7;  // the rock walls of the cellars
                c.Barrier = BARRIER_SOLID;
            }
        }
}

void Stage_Map_Scenes(SampleZone& z) {
    // The hearth-stones (cells 6651 to 6952) catch fire at the lever.
    Scripted(z, 55, 70, kLever, "an iron lever beside the old hearth-stones.", "special_event 1");
    // The thicket of roots on the band from 5112 to 6117, and the stone whose word parts it.
    const int32_t roots[] = {5112, 5213, 5512, 5413, 5313, 5613, 5513, 5414, 5713, 5614, 5514, 5814, 5714, 5615,
                             5914, 5815, 5715, 6015, 5915, 5816, 6115, 6016, 5916, 6216, 6116, 6017, 6117};
    for (int32_t t : roots) {
        Cell(z, t).Obj = kFirstRoot + t % 5;
        Cell(z, t).Barrier = BARRIER_SOLID;
    }
    Scripted(z, 11, 47, kStandingStone, "a standing stone carved with a word of passage.",
             "msg (You trace the carved word with your finger, and speak it.) ; special_event 2");
    Scripted(z, 60, 80, kViewingGlass, "a viewing glass on a brass stand.", "special_event 3");
    // The giant clam on 7585 with the Crux of Terra inside: lifting it out crumbles the shell.
    Cell(z, 7585).Obj = kClosedClam;
    Cell(z, 7585).Barrier = BARRIER_SOLID;
    Coded_Record(z, 7585, TC_REMAINS, "a giant clam.").Item[0]->Description = "Crux of Terra";
    // The gem on 13247; touched, its guardians come.
    Scripted(z, 47, 132, kCrystal, "a great gem glinting in the rock.",
             "cond_quest 163 0 ; quest 163 1 ; special_event 8");
    // The lava channel (14211 to 14914) and the valve that cools it.
    for (int32_t t : {14211, 14311, 14412, 14512, 14613, 14713, 14814, 14914}) Cell(z, t).Base = kLavaFloor;
    Scripted(z, 17, 146, kLever, "a rusted valve.", "special_event 9");
    // The fan of charges round 13847 and its plunger; the rune tablet on 14448 falls with them.
    Cell(z, 14448).Obj_Decal = kRuneTablet;
    Scripted(z, 55, 139, kMachine, "a blasting plunger.", "special_event 11");
    // The floor of the combination: the lever sinks the digits' stones; the strongbox on 13610
    // opens at them.
    Scripted(z, 15, 124, kLever, "a worn lever set in the floor.",
             "cond_quest 161 0 ; quest 161 1 ; special_event 12 ; msg (Stones grind and sink into the floor "
             "beside you.)");
    TTile& box_cell = Cell(z, 13610);
    box_cell.Obj = kStrongbox;
    box_cell.Barrier = BARRIER_SOLID;
    TTInfo& box = Coded_Record(z, 13610, TC_CONTAINER, "the smugglers' strongbox.");
    box.State = 1;
    box.HP = box.MAX_HP = 60;
    box.Lock = 13;
    box.Item[0]->Description = "Nectar Elixir";
    box.Item[1]->Description = "Medium Gold (9-29)";
    // Two smuggled chests by the steps, the wares of a hedge mage who never came back for them:
    // enough for a new hero to learn a spell of each kind of magick, to brew a first potion from
    // its recipe and to poison a blade.
    const auto chest = [&z](int32_t x, int32_t y, const std::string& description,
                            std::initializer_list<const char*> names) {
        Cell(z, Tile(x, y)).Obj = kChest;
        Cell(z, Tile(x, y)).Barrier = BARRIER_SOLID;
        TTInfo& rec = Coded_Record(z, Tile(x, y), TC_REMAINS, description);
        rec.State = 1;
        rec.HP = rec.MAX_HP = 20;
        size_t slot = 0;
        for (const char* name : names) rec.Item[slot++]->Description = name;
    };
    chest(45, 74, "a smuggled chest of scrolls.", {"Spark", "Entangle", "Trapkill", "Divine Heal", "Dagger"});
    chest(
        45, 73, "a smuggled chest of reagents.",
        {"Recipe: Healing Elixir", "Empty Flask", "Willow Bark", "Sulfur", "Noximander Venom", "Black-spotted Shroom"});
    // The fuse line from 8741 to 9646: bloated spiders squat on it and burst when the charges go.
    Scripted(z, 52, 92, kLever, "a lever with a fuse running off into the dark.", "special_event 16");
    for (int32_t t : {8842, 9143, 9445}) Place_Creature(z, kBloatedSpider, t % 100, t / 100, 5, "special_event 15");
}

void Stage_People(SampleZone& z) {
    // Karamiklan the fence greets whoever comes near his counter.
    Place_Creature(z, kKaramiklan, 70, 100, 5);
    for (int32_t x = 69; x <= 71; ++x) Trigger(z, x, 104, "cond_quest 162 0 ; quest 162 1 ; special_event 13");
    // Lucky at his dice table.
    Place_Creature(z, kLucky, 36, 100, 5);
    Scripted(z, 37, 102, kRoundTable, "Lucky's dice table.", "special_event 14");
    // The Grandfather Tree, withered for want of water.
    Scripted(z, 30, 60, kStump, "the withered Grandfather Tree.",
             "cond_item (Waterskin) ; cond_quest 164 0 ; quest 164 1 ; msg (You pour water over the withered "
             "roots.) ; special_event 7");
    // The Akadai Kingspawn in the north-east hall and the smugglers' bounty on it; Karamiklan takes
    // its head (his dialogue's hand-in).
    Place_Creature(z, kGiantSpider, 86, 50, 5, "drop_item (Akadai Kingspawn Head)");
    Scripted(z, 80, 56, kNoticePost, "a bounty notice nailed to a post.",
             "cond_quest 21 0 ; quest 21 1 ; msg (BOUNTY: a purse of gold for the head of the Akadai Kingspawn. "
             "Bring it to Karamiklan.)");
}

}  // namespace

SampleZone SmugglersCellars(int32_t way_up) {
    SampleZone z;
    z.Name = "smugglers_cellars";
    z.Map.Tiles.resize(MAP_TILES);
    TZone_Header& h = z.Map.Header;
    h.Map_Version.assign(1, '1');
    h.Map_Name = "The Smugglers' Cellars";
    h.Parallax_Map_Name = "EMPTY";
    h.Map_Color = kCellarLight;
    h.Map_Flags = 0;
    h.Start_Tile = Tile(50, 74);
    h.Map_Treegroup = 1;
    h.Entrance_Script = "msg (Damp stone and the smell of old tar.)";
    Lay_Floor(z);
    Scripted(z, 48, 76, kSteps, "the steps up to the mountain.", "map_port weeping_mountain " + std::to_string(way_up));
    Stage_Map_Scenes(z);
    Stage_People(z);
    // The rift stone: the way to the battle of the two kings, where the hero chooses a side once.
    Scripted(z, 52, 76, kStandingStone, "a rift stone humming with the clash of distant armies.",
             "map_port battlefield 8050 ; cond_quest 140 0 ; special_event 17");
    return z;
}

}  // namespace sample
