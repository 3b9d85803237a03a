// The sample world's zones. Shapes are laid out in screen space (a tile's centre lies at
// x = 64 X + 32 (Y odd) + 32, y = 16 Y + 16), so ponds look round and roads straight on the
// staggered map; buildings are laid out along the two diagonal directions of the map, the way
// walls are drawn. Everything comes from fixed numbers and a hash, never from the clock.
#include "zones.h"
#include "camp_lock_assets.h"
#include "options_assets.h"

#include "hazard_assets.h"

#include "quest_road.h"
#include "road_fights.h"
#include "talk_assets.h"
#include "walk_assets.h"
#include "zone_calm_start.h"
#include "zone_path_hunters.h"
#include "zone_placing.h"
#include "zone_start_sights.h"
#include "zone_ways.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/item.h"
#include "platform/stream.h"
#include "sample_world.h"
#include "start_containers.h"
#include "world/map_cells.h"

namespace sample {
namespace {

// Wall families: the first Obj value of each; a family's k-th picture is family + k.
constexpr int kStoneWalls = kFirstWall;
constexpr int kPlankWalls = 272;
constexpr int kTimberWalls = 320;
// Wall pictures within a family.
constexpr int kUpperLeft = 0, kUpperRight = 1, kBackCorner = 2;
constexpr int kDoorUpperRight = 12;  // closed; + 1 open

// Floors by look (see the floor strip's ranges).
constexpr int kGrass[] = {1, 2, 3, 4};
constexpr int kMeadow[] = {5, 6, 7, 8};
constexpr int kForest[] = {9, 10, 11, 12};
constexpr int kDirtPath[] = {25, 26, 27};
constexpr int kCobble[] = {29, 30, 31, 32};
constexpr int kWoodFloors[] = {33, 34, 35, 36};
constexpr int kSnow[] = {81, 82, 83, 84};
constexpr int kRock[] = {85, 86, 87, 88};
constexpr int kBeach[] = {98, 99, 100, 101};
constexpr int kDeepWater = 112;
constexpr int kWater = 115;

uint32_t Hash(int32_t x, int32_t y, uint32_t salt) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A whole number from 0 to n - 1 for a cell.
int Pick(int32_t x, int32_t y, uint32_t salt, int n) {
    return int(Hash(x, y, salt) % uint32_t(n));
}

template <size_t N>
int OneOf(const int (&values)[N], int32_t x, int32_t y, uint32_t salt = 1) {
    return values[size_t(Pick(x, y, salt, int(N)))];
}

// A zone being laid out.
class Builder {
public:
    explicit Builder(const std::string& name) {
        zone_.Name = name;
        zone_.Map.Tiles.resize(MAP_TILES);
    }

    static int32_t T(int32_t x, int32_t y) { return y * MAP_COLUMNS + x; }
    static bool On(int32_t x, int32_t y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }
    // Screen centre of a cell.
    static double PX(int32_t x, int32_t y) { return 64.0 * x + 32.0 * (y & 1) + 32.0; }
    static double PY(int32_t y) { return 16.0 * y + 16.0; }
    // Screen distance in the map's own measure (a straight step is 64).
    static double Dist(int32_t x, int32_t y, double cx, double cy) {
        const double dx = PX(x, y) - cx, dy = PY(y) - cy;
        return std::sqrt(dx * dx + 4 * dy * dy);
    }
    // The cell `a` steps south-east and `b` steps south-west of (x0, y0) (y0 even).
    static void Iso(int32_t x0, int32_t y0, int a, int b, int32_t& x, int32_t& y) {
        y = y0 + a + b;
        x = x0 + (a - b - ((a + b) & 1)) / 2;
    }

    TTile& At(int32_t x, int32_t y) { return zone_.Map.Tiles[size_t(T(x, y))]; }
    TZone_Header& Header() { return zone_.Map.Header; }

    void ForEach(const std::function<void(int32_t, int32_t, TTile&)>& f) {
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x) f(x, y, At(x, y));
    }

    // Clears whatever stands on a cell.
    void Clear(int32_t x, int32_t y) {
        TTile& c = At(x, y);
        c.Barrier = 0;
        c.Obj = 0;
        c.Obj_Decal = 0;
        c.Tile_Code = 0;
    }
    void Obj(int32_t x, int32_t y, int obj, int barrier = BARRIER_SOLID) {
        TTile& c = At(x, y);
        c.Obj = obj;
        c.Barrier = barrier;
    }
    void Tree(int32_t x, int32_t y) { Obj(x, y, kFirstTree + Pick(x, y, 77, kLastTree - kFirstTree + 1)); }

    // The extended record of an object cell, with its tile code.
    TTInfo& Ext(int32_t x, int32_t y, int code, const std::string& description) {
        At(x, y).Tile_Code = code;
        return Add_Record(zone_, T(x, y), description);
    }
    static void Fill(TTInfo& rec, std::initializer_list<const char*> items) {
        size_t slot = 0;
        for (const char* name : items) rec.Item[slot++]->Description = name;
    }

    // A closed container: `obj` is its closed picture.
    TTInfo& Container(int32_t x, int32_t y, int obj, const std::string& description) {
        Obj(x, y, obj);
        TTInfo& rec = Ext(x, y, 2, description);
        rec.State = 1;
        rec.HP = rec.MAX_HP = 20;
        return rec;
    }
    void Keg(int32_t x, int32_t y) {
        Obj(x, y, 32, BARRIER_LOW);
        TTInfo& rec = Ext(x, y, 15, "a keg of black powder.");
        rec.HP = rec.MAX_HP = 5;
    }
    void Well(int32_t x, int32_t y) {
        Obj(x, y, 70);
        Ext(x, y, 16, "a well.");
    }
    void Sign(int32_t x, int32_t y, const std::string& text) {
        Obj(x, y, 81);
        Ext(x, y, 10, "a signpost.").Description2 = text;
    }
    // A floor trigger whose script runs when the player steps on it.
    void Trigger(int32_t x, int32_t y, const std::string& script) {
        Clear(x, y);
        Ext(x, y, 14, "").Script = script;
    }
    // A creature on (x, y), whatever stood there cleared away.
    void Creature(int id, int32_t x, int32_t y, int facing, const std::string& script = "") {
        Clear(x, y);
        Place_Creature(zone_, id, x, y, facing, script);
    }

    // A building laid out along the diagonals: the cell (x0, y0) is its back (top) corner, it
    // reaches `na` cells south-east and `nb` south-west, walls on its rim, a wooden floor inside and
    // a closed door in the front wall that faces south-west, `door` cells from the corner. Returns
    // the door's cell. The two front walls are waist-high: a full wall drawn after the room would
    // hide whoever stands inside, so the room stays open to the eye, as the stage of a play.
    void House(int32_t x0, int32_t y0, int na, int nb, int family, int door, int32_t& dx, int32_t& dy) {
        for (int a = 0; a < na; ++a)
            for (int b = 0; b < nb; ++b) {
                int32_t x, y;
                Iso(x0, y0, a, b, x, y);
                Clear(x, y);
                TTile& c = At(x, y);
                c.Base_Decal = 0;
                // The back walls stand on the building's own cells, the front walls on the cells
                // just outside (each wall is drawn on its cell's upper edge), so the front cells
                // keep the ground outside.
                const bool nw = a == 0, ne = b == 0, se = a == na - 1, sw = b == nb - 1;
                if (!se && !sw) c.Base = OneOf(kWoodFloors, x, y);
                // The front corner's cell lies outside both front walls; it carries no picture
                // but stays closed, so nobody slips between their ends.
                int k = -1;
                if (nw && ne)
                    k = kBackCorner;
                else if (se && sw)
                    k = -1;
                else if (se)
                    k = kLowUpperLeft;
                else if (sw)
                    k = kLowUpperRight;
                else if (nw)
                    k = kUpperLeft;
                else if (ne)
                    k = kUpperRight;
                if (k >= 0)
                    Obj(x, y, family + k, BARRIER_WALL);
                else if (se && sw)
                    c.Barrier = BARRIER_WALL;
            }
        Iso(x0, y0, door, nb - 1, dx, dy);
        // The wall pieces either side of the door are solid but no wall corners, so that the
        // doorway is walked into straight as well as slantwise (a corner beside a straight step
        // closes it), from the room and from the path.
        for (const int side : {door - 1, door + 1}) {
            int32_t wx, wy;
            Iso(x0, y0, side, nb - 1, wx, wy);
            if (side > 0 && side < na - 1) At(wx, wy).Barrier = BARRIER_SOLID;
        }
        // A barrel stands in the room's corner straight behind the door, where the door's frame
        // would hide whoever stood there.
        if (door > 0 && nb > 2) {
            int32_t cx, cy;
            Iso(x0, y0, door - 1, nb - 2, cx, cy);
            Obj(cx, cy, kCornerBarrel, BARRIER_SOLID);
        }
        Obj(dx, dy, family + kDoorUpperRight, BARRIER_SOLID);
        TTInfo& rec = Ext(dx, dy, 5, "a wooden door.");
        rec.State = 1;
        rec.HP = rec.MAX_HP = 40;
        // A step of path in front of the door.
        int32_t px, py;
        Iso(x0, y0, door, nb, px, py);
        if (On(px, py)) Clear(px, py);
    }
    // A lit sconce on the back wall that faces south-east (an upper-right wall), `a` cells from the
    // corner; relit at dusk.
    void Sconce(int32_t x0, int32_t y0, int a) {
        int32_t x, y;
        Iso(x0, y0, a, 0, x, y);
        At(x, y).Obj_Decal = 2;
        Ext(x, y, 12, "a wall sconce.").Value = 1;
    }
    // A cell `a`, `b` inside a building.
    static void In(int32_t x0, int32_t y0, int a, int b, int32_t& x, int32_t& y) { Iso(x0, y0, a, b, x, y); }

    // A road: cells within `half` screen pixels of the segment from (ax, ay) to (bx, by).
    void Road(double ax, double ay, double bx, double by, double half, const int* floors, int n) {
        ForEach([&](int32_t x, int32_t y, TTile& c) {
            const double px = PX(x, y), py = PY(y);
            const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
            double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
            if (std::sqrt(dx * dx + dy * dy) > half) return;
            if (c.Barrier == BARRIER_WALL || c.Tile_Code == 5) return;
            Clear(x, y);
            c.Base = floors[Pick(x, y, 5, n)];
            c.Base_Decal = Pick(x, y, 6, 9) == 0 ? 8 + Pick(x, y, 7, 9) : 0;  // a few pebbles
        });
    }
    // A pond: deep in the middle, shallow round it, a sandy rim with reeds.
    void Pond(double cx, double cy, double r) {
        ForEach([&](int32_t x, int32_t y, TTile& c) {
            const double d = Dist(x, y, cx, cy);
            if (d > r + 70) return;
            if (c.Barrier == BARRIER_WALL || c.Tile_Code != 0) return;
            Clear(x, y);
            c.Base_Decal = 0;
            if (d < r * 0.55) {
                c.Base = kDeepWater;
            } else if (d < r) {
                c.Base = kWater + Pick(x, y, 8, 3);
                if (Pick(x, y, 9, 9) == 0) c.Base_Decal = 145 + Pick(x, y, 10, 8);  // lilies
            } else {
                c.Base = OneOf(kBeach, x, y);
                if (Pick(x, y, 11, 5) == 0) Obj(x, y, 108, BARRIER_OPEN);  // reeds
            }
        });
    }
    static bool Path_Floor(const TTile& c) { return c.Base >= kDirtPath[0] && c.Base <= kDirtPath[2]; }
    // Whether a tree on (x, y) would stand in front of someone on a path: the hero is not drawn
    // through what is drawn after him (the rows below his, and in his own row the cells to his
    // right), and a tree's crown rises kCrownRows rows above its cell and reaches kCrownReach pixels
    // to either side of a figure's middle.
    bool Before_Path(int32_t x, int32_t y) {
        for (int32_t dy = 0; dy <= kCrownRows; ++dy)
            for (int32_t dx = -2; dx <= (dy == 0 ? -1 : 2); ++dx) {
                const int32_t hx = x + dx, hy = y - dy;
                if (!On(hx, hy) || !Path_Floor(At(hx, hy))) continue;
                if (std::fabs(PX(x, y) - PX(hx, hy)) < kCrownReach) return true;
            }
        return false;
    }
    // Scatters trees, bushes and rocks over open floor cells where `where` holds. With
    // `paths_in_sight` no tree stands in front of a path cell (bushes and rocks, low, still may).
    void Scatter(const std::function<bool(int32_t, int32_t)>& where, int tree_in, int bush_in,
                 bool paths_in_sight = false) {
        ForEach([&](int32_t x, int32_t y, TTile& c) {
            if (c.Obj != 0 || c.Tile_Code != 0 || c.Base == 0 || c.Base >= 110 || !where(x, y)) return;
            if (c.Base >= 25 && c.Base <= 41) return;  // no trees on paths and floors
            if (Pick(x, y, 12, tree_in) == 0 && !(paths_in_sight && Before_Path(x, y))) {
                Tree(x, y);
            } else if (bush_in > 0 && Pick(x, y, 13, bush_in) == 0) {
                static constexpr int kSmall[] = {98, 129, 130, 131, 82, 97, 107, 114, 54, 55};
                const int obj = OneOf(kSmall, x, y, 14);
                Obj(x, y, obj, obj == 54 || obj == 55 ? BARRIER_SOLID : BARRIER_OPEN);
            } else if (Pick(x, y, 15, 6) == 0) {
                c.Base_Decal = 33 + Pick(x, y, 16, 16);  // grass tufts and flowers
            }
        });
    }

    void Script(const std::string& entrance, const std::string& exit) {
        Header().Entrance_Script = entrance;
        Header().Exit_Script = exit;
    }

    SampleZone Done() { return std::move(zone_); }

private:
    // A tree picture is 96 x 160, standing on its cell: its crown covers the nine rows above the
    // cell, and a figure 64 wide beside it within 80 pixels of its middle.
    static constexpr int32_t kCrownRows = 9;
    static constexpr double kCrownReach = 80;
    SampleZone zone_;
};

// The common header of an outdoor zone.
void Outdoors(Builder& z, const std::string& title, int32_t start, int enc1, int enc2) {
    TZone_Header& h = z.Header();
    h.Map_Version.assign(1, '1');
    h.Map_Name = title;
    h.Parallax_Map_Name = "EMPTY";
    h.Rand_Enc_1 = enc1;
    h.Rand_Enc_2 = enc2;
    h.Map_Color = 0xFFFFFF;
    // Quick travel, the Portal spell, outdoors, fireflies at night.
    h.Map_Flags = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4);
    h.Start_Tile = start;
    h.Map_Treegroup = 1;
}

// The rows of the road between "weeping_mountain" and "5050", and where each side's edge trigger
// sends the player.
constexpr int32_t kPassRow = 114;

// The trapdoor down to the cellars beside the yard, and the cellars' arrival cell.
constexpr int32_t kTrapdoorX = 68, kTrapdoorY = 124;
constexpr int32_t kCellarArrival = 7450;
// The cellars' cell beside their rift stone, where the battlefield's rift stone sends the hero back.
constexpr int32_t kCellarRiftBack = 7452;

// ---- weeping_mountain ------------------------------------------------------------------------
// A high meadow ringed by rock and pines. The hero's home stands in the middle (its chest with the
// starting kit on tile 11460), a pond lies to the east, a shed with a powder keg and a trapped
// chest to the north, and a path runs west off the edge of the zone towards Rockhammer.
SampleZone WeepingMountain() {
    Builder z("weeping_mountain");
    Outdoors(z, "Weeping Mountain", 11960, 3, 7);
    // Leaving by the path says so on the path's own triggers: the trapdoor leaves the zone too, down
    // into the cellars, so the zone has no leaving line of its own.
    z.Script("msg (Cold wind sighs down the slopes of the Weeping Mountain.)", "");

    const double cx = 3840, cy = 1840;  // the home
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        const double d = Builder::Dist(x, y, cx, cy);
        const double wobble = 90 * std::sin(Builder::PX(x, y) / 170.0) + 60 * std::cos(Builder::PY(y) / 45.0);
        if (d < 1500 + wobble) {
            c.Base = OneOf(kGrass, x, y);
        } else if (d < 1700 + wobble) {
            c.Base = OneOf(kRock, x, y);
            if (Pick(x, y, 20, 3) == 0)
                z.Tree(x, y);
            else
                z.Obj(x, y, 54 + Pick(x, y, 21, 7));  // a ring of boulders
        } else {
            c.Base = OneOf(kSnow, x, y);
            c.Barrier = BARRIER_SOLID;  // the mountain: nothing walks here
            if (Pick(x, y, 22, 4) == 0)
                z.Obj(x, y, 54 + Pick(x, y, 23, 7));
            else if (Pick(x, y, 24, 9) == 0)
                z.Tree(x, y);
        }
    });
    z.Scatter([&](int32_t x, int32_t y) { return Builder::Dist(x, y, cx, cy) > 700; }, 16, 14);

    // The path west, off the edge, and a branch to the pond.
    z.Road(3744, 1968, 3500, 2060, 30, kDirtPath, 3);
    z.Road(3500, 2060, 2600, 1880, 40, kDirtPath, 3);
    z.Road(2600, 1880, 0, Builder::PY(kPassRow), 40, kDirtPath, 3);
    z.Road(3744, 1968, 3950, 2080, 30, kDirtPath, 3);
    z.Road(3950, 2080, cx + 700, cy + 60, 30, kDirtPath, 3);
    z.Road(3500, 2060, 3300, 1500, 30, kDirtPath, 3);
    z.Road(3300, 1500, 3550, 1150, 30, kDirtPath, 3);
    // The way off the map: a trigger on the last cells of the path, the edge itself closed.
    for (int32_t y = kPassRow - 3; y <= kPassRow + 3; ++y) {
        z.At(0, y).Barrier = BARRIER_SOLID;
        if (z.At(1, y).Base >= 25 && z.At(1, y).Base <= 27)
            z.Trigger(
                1, y,
                "msg (You follow the path down from the mountain.) map_port 5050 " + std::to_string(Builder::T(96, y)));
    }
    z.Sign(8, kPassRow - 4, "West: the road down to Rockhammer.");

    // The pond east of the home.
    z.Pond(cx + 1000, cy - 20, 300);

    // The home: the starting chest must be on tile 11460 (row 114, column 60).
    const int32_t hx = 60, hy = 110;
    int32_t dx, dy, x, y;
    z.House(hx, hy, 8, 8, kTimberWalls, 4, dx, dy);
    // The sconce where it is reached from the room (the cell before the next piece of wall is
    // free): behind the wall stands the yard's clutter.
    z.Sconce(hx, hy, 2);
    z.In(hx, hy, 4, 1, x, y);
    z.Obj(x, y, 2);  // the bed's head against the back wall
    z.In(hx, hy, 4, 2, x, y);
    z.Obj(x, y, 1);
    z.In(hx, hy, 2, 2, x, y);
    TTInfo& kit = z.Container(x, y, 17, "a wooden chest.");
    Builder::Fill(kit, {"Torch", "Travel Rations", "Waterskin", "Healing Elixir I", "Tinderbox"});
    z.In(hx, hy, 1, 5, x, y);
    TTInfo& locked = z.Container(x, y, 21, "an iron-bound chest.");
    locked.Lock = 3;
    locked.Description2 = "Chest Key";
    Builder::Fill(locked, {"Medium Gold (9-29)", "Potion of Haste I", "Ring of Warding"});
    z.In(hx, hy, 1, 3, x, y);
    z.Obj(x, y, 35);  // bookshelf, with the first lesson of map-making on it
    Builder::Fill(z.Ext(x, y, TC_REMAINS, "your bookshelf."), {"Mapmaker's Primer"});
    z.In(hx, hy, 3, 4, x, y);
    z.Obj(x, y, 28);  // table and chair
    z.In(hx, hy, 3, 5, x, y);
    z.Obj(x, y, 29, BARRIER_OPEN);
    z.In(hx, hy, 5, 3, x, y);
    z.At(x, y).Base_Decal = 66;  // a rug by the bed
    z.In(hx, hy, 5, 4, x, y);
    z.At(x, y).Base_Decal = 66;

    // The yard: a well, and the barrel beside it that hides the key of the iron-bound chest and
    // what a first healing elixir is mixed from (a flask, willow bark and sulfur).
    z.Well(64, 122);
    z.Obj(65, 123, 13);
    Builder::Fill(z.Ext(65, 123, 1, "a barrel."),
                  {"Chest Key", "Apple", "Empty Flask", "Willow Bark", "Sulfur", "Recipe: Healing Elixir"});
    z.Sign(55, 125, "Home. Mind the old chest by the shed: it bites.");
    // The hero's own bed, and the trapdoor down to the smugglers' cellars beside the yard.
    z.In(hx, hy, 4, 2, x, y);
    z.Ext(x, y, 6, "your own bed.").Script = "special_event 4";
    z.Clear(kTrapdoorX, kTrapdoorY);
    z.Obj(kTrapdoorX, kTrapdoorY, 175);
    z.Ext(kTrapdoorX, kTrapdoorY, 6, "a trapdoor in the ground.").Script =
        "msg (You climb down through the trapdoor into the cellars.) map_port smugglers_cellars " +
        std::to_string(kCellarArrival);

    // The shed to the north with the powder keg and the trapped chest behind it.
    const int32_t sx = 54, sy = 84;
    z.House(sx, sy, 5, 5, kPlankWalls, 2, dx, dy);
    z.In(sx, sy, 2, 2, x, y);
    z.Keg(x, y);
    z.In(sx, sy, 1, 2, x, y);
    z.Obj(x, y, 123);  // woodpile
    TTInfo& trapped = z.Container(60, 86, 91, "an old chest.");
    trapped.Trap = 2;
    trapped.Value = 1;
    Builder::Fill(trapped, {"RANDOM"});
    z.Obj(58, 88, 15);  // crates by the shed
    z.Obj(59, 89, 16);

    z.Creature(7, 72, 112, 4);  // a deer by the pond
    // A wolf, a deer and a cave bear further out, each out of sight of the start and of the others.
    return With_Calm_Start(With_Path_Hunters(
        With_Notice_Post(WithHazards(WithStartAreaSights(With_Script_Objects(Add_Start_Containers(z.Done())))))));
}

// ---- 5050: Rockhammer ------------------------------------------------------------------------
// A village on a crossroads: an inn, a shop and a healer's house round a square with a well; the
// road north leads to the woods ("5049"), the road west to the coast ("4950"), the road east back
// up to the Weeping Mountain; a river closes the south.
// Rockhammer's own folk beside those of talk_assets.cpp, each with a word of their own (the
// creature table's ids; the dialogue file is the name's).
constexpr int kWoodcutter = 107, kGoatherd = 108, kInnGuest = 109;

SampleZone Rockhammer() {
    Builder z("5050");
    Outdoors(z, "Rockhammer", 10745, 3, 52);
    z.Script("msg (The smoke of Rockhammer's chimneys hangs over the road.)", "msg (You leave Rockhammer behind.)");

    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        c.Base = Builder::PY(y) > 2000 ? OneOf(kMeadow, x, y) : OneOf(kGrass, x, y);
    });
    // The river along the south.
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        const double river = 2900 + 60 * std::sin(Builder::PX(x, y) / 300.0);
        const double d = std::fabs(Builder::PY(y) - river);
        if (d < 50)
            c.Base = kDeepWater;
        else if (d < 110)
            c.Base = kWater + Pick(x, y, 30, 3);
        else if (d < 140)
            c.Base = OneOf(kBeach, x, y);
    });

    const double sqx = 3232, sqy = 1720;                              // the square
    z.Road(sqx, 0, sqx, sqy, 48, kDirtPath, 3);                       // north
    z.Road(0, 1600, sqx, sqy, 40, kDirtPath, 3);                      // west
    z.Road(sqx, sqy, 6400, Builder::PY(kPassRow), 40, kDirtPath, 3);  // east
    // Trees after the roads, so that none stands in front of them.
    z.Scatter(
        [&](int32_t x, int32_t y) {
            const double d = Builder::Dist(x, y, 3000, 1700);
            return d > 900;
        },
        7, 12, true);
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        if (Builder::Dist(x, y, sqx, sqy) < 300) {
            z.Clear(x, y);
            c.Base = OneOf(kCobble, x, y);
            c.Base_Decal = 0;
        }
    });
    // The east edge: back up the mountain path.
    for (int32_t y = 0; y < MAP_ROWS; ++y) z.At(99, y).Barrier = BARRIER_SOLID;
    for (int32_t y = kPassRow - 3; y <= kPassRow + 3; ++y)
        if (z.At(98, y).Base >= 25 && z.At(98, y).Base <= 27)
            z.Trigger(98, y, "map_port weeping_mountain " + std::to_string(Builder::T(4, y)));
    z.Sign(90, kPassRow - 5, "East: the path up the Weeping Mountain.");

    z.Well(54, 104);
    z.Sign(49, 104, "Rockhammer. North: the woods. West: the Seawardens.");

    int32_t dx, dy, x, y;
    // The inn, north-west of the square.
    z.House(36, 80, 9, 7, kTimberWalls, 4, dx, dy);
    z.Sconce(36, 80, 4);
    z.In(36, 80, 3, 3, x, y);
    z.Obj(x, y, 154);
    z.In(36, 80, 6, 2, x, y);
    z.Obj(x, y, 150);
    z.In(36, 80, 2, 5, x, y);
    z.Obj(x, y, 178);
    z.In(36, 80, 5, 4, x, y);
    z.Creature(kInnGuest, x, y, 4, "");
    // The shop, north-east of the square.
    z.House(58, 82, 7, 7, kStoneWalls, 3, dx, dy);
    z.Sconce(58, 82, 2);
    z.In(58, 82, 2, 2, x, y);
    z.Obj(x, y, 150);
    z.In(58, 82, 4, 1, x, y);
    // The lantern comes with what refills it in the alchemy mixer, and the recipe. Hilde keeps them
    // for travellers: her cupboard gives them freely ("no_crime" before every take), in front of her.
    TTInfo& cupboard = z.Container(x, y, 5, "Hilde's cupboard, kept for travellers: take what you need.");
    cupboard.Script = "no_crime";
    Builder::Fill(cupboard, {"Bread", "Hard Cheese", "Lantern", "Recipe: Refill Lantern", "Cotton Wick", "Lamp Oil"});
    // Hilde, the village merchant, behind her counter: a word with her opens her shop.
    z.In(58, 82, 3, 3, x, y);
    z.Creature(102, x, y, 4);
    // The healer's house, south-west of the square.
    z.House(36, 120, 6, 6, kTimberWalls, 2, dx, dy);
    z.In(36, 120, 2, 2, x, y);
    z.Obj(x, y, 42);
    z.In(36, 120, 3, 3, x, y);
    z.Creature(101, x, y, 4);  // the village healer at home
    z.Keg(58, 118);            // outside the shop's store
    z.Obj(59, 119, 178);

    // Brann's storehouse, south-east of the square: the village's owned goods, "RANDOM" containers
    // of the kinds the loot tables know at loot levels 0, -1 and 7, behind walls no villager sees
    // through, their owner in their names and a sign at the door. Taking from them is theft; a
    // villager who sees it turns on the thief, so they do not stand in the open square.
    constexpr int32_t kStoreX = 66, kStoreY = 116;
    // No tree on the house or the two rows before its front walls, where it would hide the door.
    for (int a = -1; a <= 7; ++a)
        for (int b = -1; b <= 7; ++b) {
            Builder::Iso(kStoreX, kStoreY, a, b, x, y);
            if (Builder::On(x, y) && z.At(x, y).Obj >= kFirstTree && z.At(x, y).Obj <= kLastTree) z.Clear(x, y);
        }
    z.House(kStoreX, kStoreY, 6, 6, kPlankWalls, 2, dx, dy);
    struct Owned {
        int a, b, obj, level;
        const char* description;
    };
    for (const Owned& o : {Owned{1, 1, 17, 0, "Brann's old chest."}, Owned{1, 2, 9, -1, "Brann's chest of drawers."},
                           Owned{1, 3, 5, 7, "Brann's cabinet."}, Owned{1, 4, 75, 0, "Brann's vase."},
                           Owned{3, 1, 124, -1, "Brann's coffin, made to order."}}) {
        z.In(kStoreX, kStoreY, o.a, o.b, x, y);
        TTInfo& rec = z.Container(x, y, o.obj, o.description);
        rec.Value = o.level;
        Builder::Fill(rec, {"RANDOM"});
    }
    z.In(kStoreX, kStoreY, 1, 6, x, y);
    z.Sign(x, y,
           "Brann's storehouse. What lies inside is Brann's: taking it is theft, and a villager who sees a thief "
           "turns on him.");

    z.Creature(kWoodcutter, 44, 110, 3);
    z.Creature(kGoatherd, 52, 112, 7);
    z.Creature(3, 20, 40, 5);  // a wolf in the northern trees
    return With_Old_Tobin(With_Inn_And_Teacher(With_Merchants(WithTownsfolk(z.Done()))));
}

// The crack down into the old mine, west of the standing stone at the end of the path, and its
// picture; the smouldering fissure of lava lies well away from it, so that it is not taken for it.
constexpr int32_t kCrackX = 45, kCrackY = 187;
constexpr int kCrackObj = 169;
constexpr double kFissureX = 2450, kFissureY = 3050;

// ---- 5049: the woods north of Rockhammer ------------------------------------------------------
// Dense woods with paths a traveller can keep to, clear of the trees' crowns: the road up from
// Rockhammer to the bandits' camp, on to the ruin, a spur to the standing stone over the old mine,
// and a road west past the pond to the edge Elderoak Forest joins (its road comes in on row 80).
SampleZone Woods() {
    Builder z("5049");
    Outdoors(z, "Rockhammer Woods", 19750, 3, 52);
    z.Script("msg (The trees close in overhead. Keep to the paths: among the trees you lose sight of yourself.)", "");

    z.ForEach([&](int32_t x, int32_t y, TTile& c) { c.Base = OneOf(kForest, x, y); });
    const double camp_x = 3800, camp_y = 1300;
    const double fork_x = 3232, fork_y = 1800;
    z.Road(3232, 3200, fork_x, fork_y, 60, kDirtPath, 3);
    z.Road(fork_x, fork_y, camp_x, camp_y, 48, kDirtPath, 3);
    z.Road(camp_x, camp_y, Builder::PX(70, 70), Builder::PY(70), 40, kDirtPath, 3);            // to the ruin
    z.Road(3232, Builder::PY(186), Builder::PX(47, 186), Builder::PY(186), 30, kDirtPath, 3);  // the stone
    z.Road(fork_x, fork_y, 2300, 1560, 48, kDirtPath, 3);                                      // west
    z.Road(2300, 1560, 0, Builder::PY(80), 48, kDirtPath, 3);
    z.Pond(1800, 1200, 360);
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        if (Builder::Dist(x, y, camp_x, camp_y) < 320 && c.Base < 110) {
            z.Clear(x, y);
            c.Base = OneOf(kDirtPath, x, y);
        }
    });
    z.Scatter([&](int32_t x, int32_t y) { return Builder::Dist(x, y, camp_x, camp_y) > 400; }, 3, 8, true);
    // The bandits' camp.
    z.Obj(59, 81, 83, BARRIER_SOLID);
    z.At(59, 81).Base_Decal = 101;  // fire pit
    z.Obj(56, 76, 86);
    z.Obj(62, 76, 86);
    Builder::Fill(z.Container(60, 86, 23, "an iron-bound chest."), {"Large Gold (30-99)", "Arrow", "Short Bow"});
    z.Keg(63, 84);
    z.Creature(52, 57, 80, 4);
    z.Creature(52, 61, 83, 6);
    z.Creature(53, 58, 85, 3);
    z.Creature(3, 28, 60, 5);
    z.Creature(3, 30, 62, 5);
    z.Creature(7, 70, 140, 7);
    z.Creature(9, 14, 118, 3);  // a giant spider in the thickets west of the road
    z.Creature(10, 78, 36, 6);  // a cave bear in the deep woods to the north-east
    // West of the road: a swamp, a smouldering fissure of lava and a standing stone (the zone's
    // special image).
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        if (c.Base >= 110 || c.Obj != 0) return;
        if (Builder::Dist(x, y, 2300, 2700) < 260) {
            z.Clear(x, y);
            c.Base = 110;
        } else if (Builder::Dist(x, y, kFissureX, kFissureY) < 70) {
            z.Clear(x, y);
            c.Base = 109;
        }
    });
    z.Obj(46, 186, 1000);
    z.Ext(46, 186, 21, "a standing stone carved with a spiral.").Description2 = "standing_stone.png";
    // A boulder on the cell behind the stone, which the stone would hide.
    z.Obj(46, 184, 55);
    // Past the stone, at the end of the path, a crack in the ground leads down into the old mine:
    // drawn on the ground, walked onto from the path.
    z.Clear(46, 187);
    z.At(46, 187).Base = kDirtPath[0];
    z.Clear(kCrackX, kCrackY);
    z.Obj(kCrackX, kCrackY, kCrackObj, BARRIER_OPEN);
    z.Ext(kCrackX, kCrackY, TC_FLOOR_TRIGGER, "a crack in the ground, leading down into the dark.").Script =
        "map_port old_mine " + std::to_string(Builder::T(50, 112));
    return With_Ruin_Trials(With_Woods_Lookout(With_Key_Bandit(With_Ruin(z.Done()))));
}

// ---- old_mine: the cave under the woods -------------------------------------------------------
// A cave no daylight reaches, in the dim light of the miners' lamps left burning (the zone's
// colour, dark enough for the crystals of every colour, tile codes 25 to 29, and the lit sconce to
// stand out, light enough to find the way); the way out climbs back to the standing stone in the
// woods.
// The mine's colour: a warm, dim lamplight.
constexpr int32_t kMineLampLight = 0x6A6258;

SampleZone OldMine() {
    Builder z("old_mine");
    TZone_Header& h = z.Header();
    h.Map_Version.assign(1, '1');
    h.Map_Name = "The Old Mine";
    h.Parallax_Map_Name = "EMPTY";
    h.Map_Color = kMineLampLight;
    h.Map_Flags = 0;
    h.Start_Tile = Builder::T(50, 110);
    h.Map_Treegroup = 1;
    z.Script("msg (Cold air and the drip of water in the dark.)", "");
    const double cx = Builder::PX(50, 100), cy = Builder::PY(100);
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        const double d = Builder::Dist(x, y, cx, cy);
        if (d < 620 + 60 * std::sin(Builder::PY(y) / 50.0)) {
            c.Base = OneOf(kRock, x, y);
            if (d > 420 && Pick(x, y, 30, 5) == 0) z.Obj(x, y, 54 + Pick(x, y, 31, 7));
        }
    });
    // The crystals: fire, red, green, blue and yellow light (tile codes 25 to 29).
    const int32_t crystals[][2] = {{46, 96}, {54, 98}, {44, 104}, {56, 106}, {50, 90}};
    for (int i = 0; i < 5; ++i) {
        z.Clear(crystals[i][0], crystals[i][1]);
        z.At(crystals[i][0], crystals[i][1]).Tile_Code = 25 + i;
    }
    z.Trigger(50, 113, "map_port 5049 " + std::to_string(Builder::T(47, 188)));
    return With_Miners_Chest(With_Mine_Depths(z.Done()));
}

// ---- 4950: Seawarden's Guild -----------------------------------------------------------------
SampleZone Coast() {
    Builder z("4950");
    Outdoors(z, "Seawarden's Guild", 6339, 6, 52);
    z.Script("msg (Salt wind and the cry of gulls.)", "");
    // Beyond the deep water the cliffs drop to the open sea, the zone's backdrop.
    z.Header().Parallax_Map_Name = "backdrop_sea.png";

    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        const double shore = 1500 + 200 * std::sin(Builder::PY(y) / 260.0);
        const double px = Builder::PX(x, y);
        if (px < shore - 900)
            c.Base = 0;  // the drop to the sea: nothing stands there
        else if (px < shore - 400)
            c.Base = kDeepWater;
        else if (px < shore - 150)
            c.Base = kWater + Pick(x, y, 40, 3);
        else if (px < shore + 100)
            c.Base = OneOf(kBeach, x, y);
        else
            c.Base = OneOf(kGrass, x, y);
    });
    z.Scatter([&](int32_t x, int32_t y) { return Builder::PX(x, y) > 3300 || Builder::PY(y) > 2300; }, 6, 10);
    // The road in from the east (joined to Rockhammer's west road) up to the guild hall.
    z.Road(6400, 1600, 2600, 1040, 40, kDirtPath, 3);
    int32_t dx, dy, x, y;
    z.House(40, 46, 9, 8, kStoneWalls, 4, dx, dy);
    z.Sconce(40, 46, 3);
    z.In(40, 46, 2, 2, x, y);
    z.Obj(x, y, 39);  // lectern
    z.In(40, 46, 6, 2, x, y);
    // The guild's alchemy: a primer that teaches a weapon's imbuing, a recipe for another, and
    // the reagents of both; a crate with what a fused powder keg is made of.
    // Both are the guild's, open to its guests ("no_crime" before every take), in sight of its
    // doorkeeper.
    TTInfo& drawers = z.Container(x, y, 9, "the guild's chest of drawers, open to its guests.");
    drawers.Script = "no_crime";
    Builder::Fill(drawers, {"Tattered Note", "The Alchemist's Primer", "Recipe: Imbue ToHit", "Auricflax", "Mercury",
                            "Auricflax", "Ambergris"});
    z.In(40, 46, 5, 2, x, y);
    TTInfo& crate = z.Container(x, y, 17, "the guild's powder crate, open to its guests.");
    crate.Script = "no_crime";
    Builder::Fill(crate, {"Recipe: Create Fused Keg", "Powder Keg", "Cotton Wick", "Sulfur"});
    z.In(40, 46, 4, 4, x, y);
    z.Creature(50, x, y, 4);
    z.Road(2600, 1040, 2600 + 200, 1040, 30, kDirtPath, 3);
    // An old graveyard on the grass to the south, haunted.
    for (int i = 0; i < 6; ++i) z.Obj(44 + 2 * i, 150 + (i % 2) * 4, 68);
    z.Creature(6, 47, 152, 1);
    z.Creature(6, 51, 156, 1);
    z.Creature(11, 49, 162, 1);  // a fire wisp drifting over the graves
    z.Creature(19, 44, 150, 1);  // a barrow wight risen from the oldest grave
    z.Creature(20, 54, 160, 1);  // a keening shade whose cry stuns
    z.Creature(55, 72, 178, 7);  // a hedge witch in the far south-east
    // A peddler's chest by the road east of the camp clearing: enchanted goods a new hero can
    // neither name nor wield, a dragon-scale shield whose many virtues anyone can read, and the
    // peddler's purse, enough to have one of the goods named at Corwen's counter.
    Builder::Fill(
        z.Container(82, 79, 21, "a peddler's chest."),
        {"Dragon Scale Shield", "Emberfang", "Robe of the Third Lamp", "Gravewarden's Knife", "Huge Gold (100-400)"});
    return With_Quartermaster(With_Camp_And_Vault(z.Done()));
}

// ---- 4949: Elderoak Forest ---------------------------------------------------------------------
// An old oak wood north of the coast and west of Rockhammer's woods: a glade round a waystone (the
// wood's quick-travel point), a road south to the coast and one east to the woods, and the edges
// open so that the grid's neighbours join it.
SampleZone Elderoak() {
    Builder z("4949");
    Outdoors(z, "Elderoak Forest", 9641, 3, 52);
    z.Script("msg (Old oaks creak in the wind of Elderoak Forest.)", "");
    const double gx = Builder::PX(41, 96), gy = Builder::PY(96);  // the glade
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        c.Base = Builder::Dist(x, y, gx, gy) < 420 ? OneOf(kMeadow, x, y) : OneOf(kForest, x, y);
    });
    z.Road(gx, gy, gx, Builder::PY(MAP_ROWS - 1), 44, kDirtPath, 3);  // south to the coast
    z.Road(gx, gy, 6400, Builder::PY(80), 40, kDirtPath, 3);          // east to the woods
    // Oaks everywhere but in the glade, along the roads and by the edges the neighbours join.
    z.Scatter(
        [&](int32_t x, int32_t y) { return Builder::Dist(x, y, gx, gy) > 520 && x > 4 && x < 90 && y > 8 && y < 180; },
        4, 9, true);
    z.Pond(gx - 900, gy - 500, 260);
    // Deer among the oaks, well away from the glade: a hostile creature near the stone would stop
    // a quick journey from it.
    z.Creature(7, 75, 40, 5);
    z.Creature(7, 18, 160, 2);
    return z.Done();
}

// ---- battlefield: the battle of the two kings ------------------------------------------------
// A wide plain cut by a shallow river, reached through the rift stone in the smugglers' cellars.
// Erubor's lines form on the north bank (rows 91 to 97), Malkur's on the south (rows 152 to 163);
// later waves come abreast on both sides of the ford (columns 40 to 68, rows 118 to 143). The whole
// field is open grass so that every place of the battle is free; woods close it in. A fuse line of
// powder trenches runs down the north-west flank (cells 8741 to 9646) to its plunger.
constexpr int32_t kBattleFirstColumn = 22, kBattleLastColumn = 82, kBattleFirstRow = 66, kBattleLastRow = 178;
constexpr int32_t kBattleRiverFirstRow = 124, kBattleRiverLastRow = 126;

SampleZone Battlefield(int32_t rift_back) {
    Builder z("battlefield");
    Outdoors(z, "The Field of the Two Kings", Builder::T(50, 80), 0, 0);
    z.Script("msg (Banners snap in the wind over the Field of the Two Kings.)", "");
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        const bool field =
            x >= kBattleFirstColumn && x <= kBattleLastColumn && y >= kBattleFirstRow && y <= kBattleLastRow;
        if (!field)
            c.Base = OneOf(kForest, x, y);
        else if (y >= kBattleRiverFirstRow && y <= kBattleRiverLastRow)
            c.Base = kWater + Pick(x, y, 41, 3);
        else
            c.Base = OneOf(kMeadow, x, y);
    });
    z.Scatter(
        [&](int32_t x, int32_t y) {
            return (x < kBattleFirstColumn - 2 || x > kBattleLastColumn + 2 || y < kBattleFirstRow - 2 ||
                    y > kBattleLastRow + 2) &&
                   x > 1 && x < 98 && y > 2 && y < 197;
        },
        3, 8);
    z.Sign(52, 76,
           "The Field of the Two Kings. Erubor's host gathers to the north of the river, Malkur's to the south.");
    z.Obj(56, 76, 173);
    z.Ext(56, 76, TC_SCRIPTED_OBSTACLE, "a rift stone humming with a way back.").Script =
        "map_port smugglers_cellars " + std::to_string(rift_back);
    z.Obj(39, 85, 143);
    z.Ext(39, 85, TC_SCRIPTED_OBSTACLE, "a plunger wired to the powder trenches.").Script = "special_event 16";
    return z.Done();
}

// ---- 4951: the Frostmoor ----------------------------------------------------------------------
// A snowbound moor south of the coast, reached over the coast's south edge: snow weather and fog,
// and its folk, hostile all and of one kin (they never turn on each other), each showing a rule of
// the creatures that no other zone shows: a fireball caster, a bone caller who casts and raises
// skeletons, spear throwers, a rime hag's freezing bolt, a shrieker's screech, a troll that
// regenerates, a warchief behind the raiders whose battle-cry hurts whoever hears it, and, past a
// warning sign at the moor's far end, a basilisk whose gaze petrifies. Far off the road to the
// east a cinder adept, not of the moor's kin and out of its sight, hurls bolts of fire from afar.
constexpr int32_t kEmberMagus = 21, kBoneCaller = 22, kMoorRaider = 23, kRimeHag = 24, kShrieker = 25, kFrostTroll = 26,
                  kBasilisk = 29, kWarchief = 30, kCinderAdept = 12;

SampleZone Frostmoor() {
    Builder z("4951");
    Outdoors(z, "The Frostmoor", Builder::T(50, 8), kMoorRaider, kFrostTroll);
    // Snow weather and a fog over the moor, no fireflies in the cold.
    z.Header().Map_Flags = (z.Header().Map_Flags & ~(1 << 4)) | (1 << 5) | (1 << 7);
    z.Script("msg (A bitter wind sweeps the snow across the Frostmoor.)", "");
    z.ForEach([&](int32_t x, int32_t y, TTile& c) {
        if (Builder::PX(x, y) < 700)
            c.Base = 0;  // the cliffs above the sea, as on the coast
        else
            c.Base = OneOf(kSnow, x, y);
    });
    z.Road(Builder::PX(50, 0), 0, Builder::PX(50, 0), Builder::PY(170), 40, kDirtPath, 3);
    z.Pond(Builder::PX(30, 90), Builder::PY(90), 240);
    // A few wind-bent trees: the moor is open ground.
    z.Scatter([&](int32_t x, int32_t y) { return x > 12 && x < 98 && y > 14 && y < 196; }, 45, 30);
    // No flowers in the snow.
    z.ForEach([](int32_t, int32_t, TTile& c) {
        if (c.Base >= kSnow[0] && c.Base <= kSnow[3]) c.Base_Decal = 0;
    });
    z.Sign(53, 12, "The Frostmoor. Its folk want no travellers here.");
    z.Sign(53, 168, "Turn back! The basilisk's eyes turn flesh to stone.");
    // In pairs down the road, each pair out of sight of the next.
    z.Creature(kEmberMagus, 47, 40, 3);
    z.Creature(kBoneCaller, 53, 44, 5);
    z.Creature(kMoorRaider, 47, 84, 3);
    z.Creature(kMoorRaider, 53, 86, 7);
    z.Creature(kWarchief, 50, 92, 1);
    z.Creature(kRimeHag, 47, 122, 3);
    z.Creature(kShrieker, 53, 126, 6);
    z.Creature(kFrostTroll, 52, 150, 1);
    z.Creature(kBasilisk, 50, 188, 3);
    z.Creature(kCinderAdept, 84, 100, 6);
    return z.Done();
}

void WriteZone(const SampleZone& zone, const std::string& maps_dir) {
    const std::string map_path = maps_dir + zone.Name + ".map";
    const std::string ent_path = maps_dir + zone.Name + ".ent";
    {
        auto s = plat::WriteFile(map_path);
        if (!s) throw SampleError(map_path + ": cannot create the file");
        const bool ok = Write_Zone_Map(*s, zone.Map, ZONE_FRESH);
        if (!s->Close() || !ok) throw SampleError(map_path + ": cannot write the zone");
    }
    {
        auto s = plat::WriteFile(ent_path);
        if (!s) throw SampleError(ent_path + ": cannot create the file");
        const bool ok = Write_Zone_Creatures(*s, zone.Creatures, ZONE_FRESH);
        if (!s->Close() || !ok) throw SampleError(ent_path + ": cannot write the creatures");
    }
}

}  // namespace

std::vector<SampleZone> BuildZones() {
    std::vector<SampleZone> zones;
    zones.push_back(WithWalkGrounds(WeepingMountain()));
    zones.push_back(Rockhammer());
    zones.push_back(Woods());
    zones.push_back(Coast());
    zones.push_back(OldMine());
    zones.push_back(With_Keyword_Glade(Elderoak()));
    zones.push_back(SmugglersCellars(Builder::T(kTrapdoorX, kTrapdoorY + 2)));
    zones.push_back(Battlefield(kCellarRiftBack));
    zones.push_back(Frostmoor());
    zones = With_Waystones(zones);
    for (SampleZone& zone : zones) zone = With_Paths_In_Sight(std::move(zone));
    Close_Edges_Without_Footing(zones);
    return zones;
}

void MakeZones(const std::string& maps_dir) {
    for (const SampleZone& zone : BuildZones()) WriteZone(With_Land_Sounds(With_Zone_Music(zone)), maps_dir);
}

}  // namespace sample
