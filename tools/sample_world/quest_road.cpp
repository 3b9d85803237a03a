// The main road's quest across four zones: the quest giver in Rockhammer, the key's bandit in the
// woods and the old mine's inner chamber with the strongbox. The mine's chamber is its own pocket
// of floor joined to the cave by a corridor running north-east, one cell wide, so that the closed
// portcullis on it is the only way in; the generator checks that by walking the map.
#include "quest_road.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/item.h"
#include "sample_world.h"
#include "script/portcullis.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {

namespace {

constexpr int32_t kOldTobin = 105;
constexpr int32_t kMineRock[] = {85, 86, 87, 88};
constexpr int32_t kStrongboxObj = 21;  // an iron-bound chest, closed
constexpr int32_t kKeyOnlyLock = 11;   // no pick opens it
constexpr int32_t kKegObj = 32;
constexpr int32_t kFloorDartTrap = 2;
// Glowing crystals (tile codes, as the cave's own): blue by the gate, fire-coloured in the chamber.
constexpr int32_t kFireCrystal = 25;
constexpr int32_t kBlueCrystal = 28;
constexpr int32_t kFireTrap = 1;
// The corridor's length in cells, and the cell of it that holds the gate.
constexpr int kCorridorCells = 9;
constexpr int kGateCell = 5;
// The chamber: a round pocket of floor (radius in the map's screen measure) just past the corridor.
constexpr double kChamberRadius = 230;
constexpr int32_t kChamberRows = 8;  // rows from the corridor's end to the chamber's middle

bool On(int32_t x, int32_t y) {
    return x >= 1 && y >= 1 && x < MAP_COLUMNS - 1 && y < MAP_ROWS - 1;
}

// The cell one step north-east on the staggered map (odd rows lie half a cell to the right).
void North_East(int32_t& x, int32_t& y) {
    if (y & 1) ++x;
    --y;
}

// The eight cells a step reaches from tile t.
std::array<int32_t, 8> Steps(int32_t t) {
    const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS, odd = y & 1;
    const std::array<std::pair<int32_t, int32_t>, 8> d = {
        {{1, 0}, {-1, 0}, {0, 2}, {0, -2}, {odd, -1}, {odd - 1, -1}, {odd, 1}, {odd - 1, 1}}};
    std::array<int32_t, 8> out{};
    for (size_t i = 0; i < d.size(); ++i) {
        const int32_t nx = x + d[i].first, ny = y + d[i].second;
        out[i] = On(nx, ny) ? Tile(nx, ny) : -1;
    }
    return out;
}

bool Taken(const SampleZone& z, int32_t t) {
    for (const auto& rec : z.Map.Ext_Tiles)
        if (rec && rec->Tile == t) return true;
    for (const TZone_Creature& c : z.Creatures)
        if (Tile(c.X, c.Y) == t) return true;
    return false;
}

bool Road_Cell_Free(const SampleZone& z, int32_t x, int32_t y) {
    if (!On(x, y)) return false;
    const TTile& c = Cell(z, Tile(x, y));
    if (c.Base == 0 || c.Base >= 109 || c.Barrier != BARRIER_OPEN || c.Obj != 0 || c.Tile_Code != 0 || c.Obj_Decal != 0)
        return false;
    return !Taken(z, Tile(x, y));
}

// The nearest free cell to (x, y), searching outwards; throws when there is none.
void Road_Cell_Near(const SampleZone& z, int32_t& x, int32_t& y) {
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx)
                if (Road_Cell_Free(z, x + dx, y + dy)) {
                    x += dx, y += dy;
                    return;
                }
    throw SampleError(z.Name + ": no free cell near " + std::to_string(x) + "," + std::to_string(y));
}

// A creature on the free cell nearest (x, y).
void Road_Creature(SampleZone& z, int32_t id, int32_t x, int32_t y, int32_t facing, const std::string& script = "") {
    Road_Cell_Near(z, x, y);
    Place_Creature(z, id, x, y, facing, script);
}

TTInfo& Road_Object(SampleZone& z, int32_t x, int32_t y, int32_t obj, int32_t barrier, int32_t code,
                    const std::string& description) {
    Road_Cell_Near(z, x, y);
    TTile& c = Cell(z, x, y);
    c.Obj = obj;
    c.Barrier = barrier;
    return Coded_Record(z, Tile(x, y), code, description);
}

void Rock_Floor(SampleZone& z, int32_t x, int32_t y) {
    TTile& c = Cell(z, x, y);
    c = TTile{};
    c.Base = kMineRock[(x * 7 + y * 3) % 4];
}

// Every tile a walk from `from` reaches over open floor.
std::vector<bool> Reached(const SampleZone& z, int32_t from) {
    std::vector<bool> seen(size_t(MAP_TILES), false);
    std::vector<int32_t> todo = {from};
    seen[size_t(from)] = true;
    while (!todo.empty()) {
        const int32_t t = todo.back();
        todo.pop_back();
        for (const int32_t n : Steps(t)) {
            if (n < 0 || seen[size_t(n)]) continue;
            const TTile& c = Cell(z, n);
            if (c.Base == 0 || c.Barrier != BARRIER_OPEN) continue;
            seen[size_t(n)] = true;
            todo.push_back(n);
        }
    }
    return seen;
}

// True when a cell beside tile t is reached.
bool Beside_Reached(const std::vector<bool>& seen, int32_t t) {
    for (const int32_t n : Steps(t))
        if (n >= 0 && seen[size_t(n)]) return true;
    return false;
}

// The top cell of the cave's floor in column x.
int32_t Cave_Top(const SampleZone& z, int32_t x) {
    for (int32_t y = 1; y < MAP_ROWS - 1; ++y)
        if (Cell(z, Tile(x, y)).Base != 0) return y;
    throw SampleError(z.Name + ": no cave floor in column " + std::to_string(x));
}

struct TChamber {
    int32_t gate = 0;
    int32_t cx = 0, cy = 0;  // the chamber's middle cell
};

// The corridor north-east from the cave's top and the chamber at its end.
TChamber Dig_Chamber(SampleZone& z) {
    int32_t x = 50, y = Cave_Top(z, 50);
    TChamber ch;
    for (int k = 1; k <= kCorridorCells; ++k) {
        North_East(x, y);
        Rock_Floor(z, x, y);
        if (k == kGateCell) ch.gate = Tile(x, y);
        if (k == kGateCell - 2) Cell(z, x, y).Tile_Code = kBlueCrystal;  // lights the gate
    }
    // The chamber's middle lies straight north of the corridor's end, so that only the end touches
    // its rim.
    const int32_t mx = x, my = y - kChamberRows;
    const double px = Cell_X(mx, my), py = Cell_Y(my);
    for (int32_t cy = 1; cy < MAP_ROWS - 1; ++cy)
        for (int32_t cx = 1; cx < MAP_COLUMNS - 1; ++cx) {
            const double dx = Cell_X(cx, cy) - px, dy = Cell_Y(cy) - py;
            if (std::sqrt(dx * dx + 4 * dy * dy) < kChamberRadius) Rock_Floor(z, cx, cy);
        }
    ch.cx = mx;
    ch.cy = my;
    return ch;
}

// The strongbox must be out of reach with the gate down and in reach with it raised.
void Check_Gate_Closes(const SampleZone& z, int32_t gate, int32_t box) {
    SampleZone open = z;
    const std::vector<bool> shut = Reached(z, z.Map.Header.Start_Tile);
    open.Map.Tiles[size_t(gate)].Barrier = BARRIER_OPEN;
    const std::vector<bool> lifted = Reached(open, z.Map.Header.Start_Tile);
    if (Beside_Reached(shut, box)) throw SampleError(z.Name + ": the strongbox is in reach with the gate down");
    if (!Beside_Reached(lifted, box)) throw SampleError(z.Name + ": the strongbox is out of reach with the gate up");
    if (!Beside_Reached(shut, gate)) throw SampleError(z.Name + ": the gate is out of reach from the start");
}

}  // namespace

SampleZone With_Old_Tobin(SampleZone z) {
    Road_Creature(z, kOldTobin, 50, 110, 5);
    return z;
}

SampleZone With_Key_Bandit(SampleZone z) {
    Road_Creature(z, kBandit, 64, 88, 6, "drop_item (" + std::string(kForemansKey) + ") 100");
    return z;
}

SampleZone With_Mine_Depths(SampleZone z) {
    const TChamber ch = Dig_Chamber(z);

    // The gate, down; the lever on the cave's side lifts it.
    TTile& gate = z.Map.Tiles[size_t(ch.gate)];
    gate.Obj_Decal = PORTCULLIS_A_DOWN;
    gate.Barrier = BARRIER_SOLID;
    const int32_t top = Cave_Top(z, 50);
    TTInfo& lever =
        Road_Object(z, 48, top + 2, kLeverObj, BARRIER_SOLID, TC_SCRIPTED_OBSTACLE, "a rusted winch lever.");
    lever.Script = "toggle_switch ; toggle_port " + std::to_string(ch.gate);
    lever.State = kLeverUp;

    // The strongbox at the chamber's back, locked for its key alone.
    TTInfo& box =
        Road_Object(z, ch.cx, ch.cy - 2, kStrongboxObj, BARRIER_SOLID, TC_CONTAINER, "the foreman's strongbox.");
    box.State = 1;
    box.HP = box.MAX_HP = 40;
    box.Lock = kKeyOnlyLock;
    box.Description2 = kForemansKey;
    size_t slot = 0;
    for (const char* name : {kTobinsLocket, "Medium Gold (9-29)", "Healing Elixir I"})
        box.Item[slot++]->Description = name;
    Check_Gate_Closes(z, ch.gate, box.Tile);

    // A hidden trap before the strongbox, and a spotted one at the cave's top.
    int32_t tx = ch.cx, ty = ch.cy + 1;
    Road_Cell_Near(z, tx, ty);
    Coded_Record(z, Tile(tx, ty), TC_FLOOR_TRIGGER, "").Trap = kFireTrap;
    int32_t sx = 52, sy = top + 4;
    Road_Cell_Near(z, sx, sy);
    Coded_Record(z, Tile(sx, sy), TC_FLOOR_TRIGGER, "").Trap = kFloorDartTrap;
    Cell(z, sx, sy).Flag |= 1 << TFLAG_TRAP_KNOWN;
    Cell(z, sx, sy).Base_Decal = DECAL_TRAP_MARKER;

    // Powder kegs in reach of each other by the cave's east wall.
    for (const auto& [x, y] : {std::pair{56, 100}, std::pair{57, 101}}) {
        TTInfo& keg = Road_Object(z, x, y, kKegObj, BARRIER_LOW, TC_KEG, "a keg of black powder.");
        keg.HP = keg.MAX_HP = 5;
    }

    int32_t gx = ch.cx - 2, gy = ch.cy + 2;
    Road_Cell_Near(z, gx, gy);
    Cell(z, gx, gy).Tile_Code = kFireCrystal;

    // The dead: two in the cave, one guarding the strongbox.
    Road_Creature(z, kSkeleton, 46, 98, 3);
    Road_Creature(z, kSkeleton, 53, 94, 6);
    Road_Creature(z, kSkeleton, ch.cx + 1, ch.cy, 5);
    return z;
}

}  // namespace sample
