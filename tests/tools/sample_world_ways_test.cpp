// The sample world walked and looked at by the game's own rules: every door and every way out of a
// zone can be walked through both ways from the zone's paths, and no tall object hides the hero on
// a walkable cell beside a path or a building.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/entity.h"
#include "platform/pixmap.h"
#include "render/game_images.h"
#include "render/player_figure.h"
#include "save/player_file.h"
#include "support/layer_reset.h"
#include "support/sample_files.h"
#include "turn/walk_function.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Zone_Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kFiles / "maps"))
        if (entry.path().extension() == ".map") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Cell_Name(int32_t t) {
    return "(" + std::to_string(t % MAP_COLUMNS) + "," + std::to_string(t / MAP_COLUMNS) + ")";
}

// The neighbours of a cell as the walk numbers them (1 to 8, clockwise from north).
std::array<int32_t, 9> Neighbours(int32_t t) {
    TEntity e;
    e.Set_Tile(t);
    e.UpdateZones();
    return e.AreaTile;
}

// The script's zone and cell of each "map_port <zone> <cell>" in a text.
std::vector<std::pair<std::string, int32_t>> Ports(const std::string& script) {
    std::vector<std::pair<std::string, int32_t>> ports;
    for (size_t at = script.find("map_port "); at != std::string::npos; at = script.find("map_port ", at + 1)) {
        std::istringstream words(script.substr(at + 9));
        std::string zone;
        int32_t tile = -1;
        words >> zone >> tile;
        ports.emplace_back(zone, tile);
    }
    return ports;
}

// The whole world as the hero walks it: a place is a zone and a cell; from each place the steps of
// the walk (the zone's doors opened the way the hero opens them), and the ways out of a zone to
// where they lead (a trigger walked onto, an object walked into, a step over the edge of the map
// into the neighbouring zone of the grid).
class TWalkedWorld {
public:
    TWalkedWorld() {
        names_ = Zone_Names();
        for (const std::string& name : names_) zones_.push_back(Load_Sample_Zone(name));
        steps_.assign(names_.size() * MAP_TILES, {});
        for (size_t z = 0; z < names_.size(); ++z) Walk_Zone(z);
        for (size_t z = 0; z < names_.size(); ++z) Ways_Out(z);
        const int32_t start = Place("weeping_mountain", zones_[Zone("weeping_mountain")].map.Header.Start_Tile);
        there_ = Reach(start, steps_);
        std::vector<std::vector<int32_t>> back(steps_.size());
        for (size_t p = 0; p < steps_.size(); ++p)
            for (int32_t n : steps_[p]) back[size_t(n)].push_back(int32_t(p));
        back_ = Reach(start, back);
    }

    const std::vector<std::string>& Names() const { return names_; }
    const ReadZone& Zone_Of(size_t z) const { return zones_[z]; }
    // The zone's cells as the hero walks them: its doors open.
    const std::vector<TTile>& Walked_Cells(size_t z) const { return walked_[z]; }
    size_t Zone(const std::string& name) const {
        return size_t(std::find(names_.begin(), names_.end(), name) - names_.begin());
    }
    int32_t Place(const std::string& name, int32_t t) const { return int32_t(Zone(name) * MAP_TILES) + t; }
    // Reached from the hero's home, walking.
    bool There(int32_t p) const { return there_[size_t(p)]; }
    // From here the hero walks home again.
    bool Back(int32_t p) const { return back_[size_t(p)]; }
    bool Steps(int32_t from, int32_t to) const {
        const auto& s = steps_[size_t(from)];
        return std::find(s.begin(), s.end(), to) != s.end();
    }
    struct TWayOut {
        std::string what;
        int32_t from;     // a place the way is taken from
        int32_t arrival;  // where it leads
    };
    const std::vector<TWayOut>& Ways_Out() const { return ways_out_; }

    static std::string Name(const TWalkedWorld& w, int32_t p) {
        return w.names_[size_t(p / MAP_TILES)] + " " + Cell_Name(p % MAP_TILES);
    }

private:
    void Walk_Zone(size_t z) {
        const ReadZone& zone = zones_[z];
        Reset_Game_State();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Tile[size_t(t)] = zone.map.Tiles[size_t(t)];
        for (const auto& rec : zone.map.Ext_Tiles) {
            auto copy = std::make_shared<TTInfo>(*rec);
            Ext_Tile_List.AddLast(copy);
            if (Map_Tile[size_t(rec->Tile)].Tile_Code == TC_DOOR) Alter_Map(MAP_DOOR_OPEN, rec->Tile, copy);
        }
        walked_.emplace_back(Map_Tile.begin(), Map_Tile.end());
        TEntity hero;
        const int32_t base = int32_t(z * MAP_TILES);
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            hero.Set_Tile(t);
            hero.UpdateZones();
            const TStepCodes codes = Step_Codes(hero);
            for (size_t d = 1; d <= 8; ++d)
                if (codes[d] < MOVE_BLOCKED) steps_[size_t(base + t)].push_back(base + hero.AreaTile[d]);
        }
        Reset_Game_State();
    }

    void Way(const std::string& what, int32_t from, const std::string& zone, int32_t tile) {
        const size_t z = Zone(zone);
        if (z >= names_.size()) {
            ADD_FAILURE() << what << " leads to a zone not made: " << zone;
            return;
        }
        if (!Valid_Tile(tile)) {
            ADD_FAILURE() << what << " leads off the map: " << tile;
            return;
        }
        const int32_t arrival = int32_t(z * MAP_TILES) + tile;
        steps_[size_t(from)].push_back(arrival);
        ways_out_.push_back({what, from, arrival});
    }

    void Ways_Out(size_t z) {
        const ReadZone& zone = zones_[z];
        const int32_t base = int32_t(z * MAP_TILES);
        for (const auto& rec : zone.map.Ext_Tiles)
            for (const auto& [to, tile] : Ports(rec->Script)) {
                const std::string what = names_[z] + " " + Cell_Name(rec->Tile) + " " + rec->Description;
                if (zone.map.Tiles[size_t(rec->Tile)].Tile_Code == TC_FLOOR_TRIGGER) {
                    Way(what, base + rec->Tile, to, tile);
                } else {  // walked into, or used, from beside it
                    const std::array<int32_t, 9> n = Neighbours(rec->Tile);
                    for (size_t d = 1; d <= 8; ++d)
                        if (n[d] != 0) Way(what, base + n[d], to, tile);
                }
            }
        // Over the edges of the grid's zones ("CCRR": column and row), into the neighbour made.
        const std::string& name = names_[z];
        if (name.size() != 4 || name.find_first_not_of("0123456789") != std::string::npos) return;
        const int column = std::stoi(name.substr(0, 2)), row = std::stoi(name.substr(2));
        struct TEdge {
            int dc, dr;
            bool (*on)(int32_t x, int32_t y);
            int32_t ax, ay;
        };
        const TEdge edges[] = {
            {0, -1, [](int32_t, int32_t y) { return y < 2; }, 0, 196},
            {1, 0, [](int32_t x, int32_t) { return x == MAP_COLUMNS - 1; }, -98, 0},
            {0, 1, [](int32_t, int32_t y) { return y > MAP_ROWS - 3; }, 0, -196},
            {-1, 0, [](int32_t x, int32_t) { return x == 0; }, 98, 0},
        };
        for (const TEdge& e : edges) {
            const std::string next = std::to_string(column + e.dc) + std::to_string(row + e.dr);
            if (Zone(next) >= names_.size()) continue;
            for (int32_t t = 0; t < MAP_TILES; ++t) {
                const int32_t x = t % MAP_COLUMNS, y = t / MAP_COLUMNS;
                if (e.on(x, y))
                    Way(name + " edge " + Cell_Name(t), base + t, next, (y + e.ay) * MAP_COLUMNS + x + e.ax);
            }
        }
    }

    static std::vector<char> Reach(int32_t from, const std::vector<std::vector<int32_t>>& steps) {
        std::vector<char> seen(steps.size(), 0);
        std::deque<int32_t> queue{from};
        seen[size_t(from)] = 1;
        while (!queue.empty()) {
            const int32_t p = queue.front();
            queue.pop_front();
            for (int32_t n : steps[size_t(p)])
                if (!seen[size_t(n)]) {
                    seen[size_t(n)] = 1;
                    queue.push_back(n);
                }
        }
        return seen;
    }

    std::vector<std::string> names_;
    std::vector<ReadZone> zones_;
    std::vector<std::vector<TTile>> walked_;
    std::vector<std::vector<int32_t>> steps_;
    std::vector<TWayOut> ways_out_;
    std::vector<char> there_, back_;
};

const TWalkedWorld& Walked_World() {
    static const TWalkedWorld world;
    return world;
}

// Nowhere the hero can walk to from his home traps him: from every such place he walks home again.
TEST(SampleWorldWays, NoPlaceTrapsTheHero) {
    const TWalkedWorld& w = Walked_World();
    for (size_t z = 0; z < w.Names().size(); ++z) {
        int trapped = 0;
        std::string first;
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            const int32_t p = int32_t(z * MAP_TILES) + t;
            if (!w.There(p) || w.Back(p)) continue;
            if (trapped++ == 0) first = Cell_Name(t);
        }
        EXPECT_EQ(trapped, 0) << w.Names()[z] << ": " << trapped << " places without a way back, the first " << first;
    }
}

// A door stands in the hero's way until he opens it; opened, the hero walks into the doorway from
// wherever he stands beside it, and out of it back there, on the path's side and the house's.
TEST(SampleWorldWays, EveryDoorIsWalkedThroughBothWays) {
    const TWalkedWorld& w = Walked_World();
    int doors = 0;
    for (size_t z = 0; z < w.Names().size(); ++z) {
        const ReadZone& zone = w.Zone_Of(z);
        for (const auto& rec : zone.map.Ext_Tiles) {
            if (zone.map.Tiles[size_t(rec->Tile)].Tile_Code != TC_DOOR) continue;
            ++doors;
            const int32_t base = int32_t(z * MAP_TILES), door = base + rec->Tile;
            SCOPED_TRACE(TWalkedWorld::Name(w, door) + " " + rec->Description);
            EXPECT_TRUE(w.There(door) && w.Back(door)) << "the doorway is not walked to from the paths and back";
            const std::array<int32_t, 9> n = Neighbours(rec->Tile);
            int sides = 0;
            for (size_t d = 1; d <= 8; ++d) {
                if (n[d] == 0) continue;
                const int32_t beside = base + n[d];
                if (!w.There(beside)) continue;
                ++sides;
                EXPECT_TRUE(w.Steps(beside, door) && w.Steps(door, beside))
                    << "no step between the doorway and " << TWalkedWorld::Name(w, beside);
            }
            EXPECT_GE(sides, 2) << "the doorway leads nowhere";
        }
    }
    EXPECT_GT(doors, 5);
}

// Every way out of a zone is reached from the paths, and leads where the hero walks on.
TEST(SampleWorldWays, EveryWayOutIsWalkedBothWays) {
    const TWalkedWorld& w = Walked_World();
    std::map<std::string, bool> reached;
    for (const auto& way : w.Ways_Out()) {
        const bool taken = w.There(way.from);
        reached[way.what.substr(0, way.what.find(" edge "))] |= taken;
        if (!taken) continue;
        EXPECT_TRUE(w.Back(way.arrival)) << way.what << " from " << TWalkedWorld::Name(w, way.from) << " leads to "
                                         << TWalkedWorld::Name(w, way.arrival) << ", with no way on";
    }
    for (const auto& [what, taken] : reached) EXPECT_TRUE(taken) << what << " is not reached from the paths";
}

// ---- What hides the hero --------------------------------------------------------------------

// A picture strip of the sample world cut into cells of w x h, as the game cuts it.
struct TStrip {
    std::shared_ptr<plat::Pixmap> pixels;
    int w = 0, h = 0;
    bool Opaque(int cell, int x, int y) const {
        if (!pixels || x < 0 || y < 0 || x >= w || y >= h) return false;
        const int across = pixels->Width() / w;
        if (across == 0) return false;
        return (pixels->ReadPixel((cell % across) * w + x, (cell / across) * h + y) >> 24) >= 128;
    }
};

TStrip Load_Strip(const std::string& file, int w, int h) {
    std::string error;
    TStrip s{plat::LoadPixmapPNG((kFiles / "gfx" / file).string(), &error), w, h};
    EXPECT_NE(s.pixels, nullptr) << error;
    if (s.pixels && w == 0) {
        s.w = s.pixels->Width();
        s.h = s.pixels->Height();
    }
    return s;
}

// One picture drawn for a cell: its strip, cell and top-left corner on the zone's own screen, where
// a cell's 64 x 32 floor box has its top-left corner at (64 X + 32 (Y odd), 16 Y).
struct TPicture {
    const TStrip* strip;
    int cell;
    int x, y;
    int32_t tile;
};

int32_t Box_X(int32_t t) {
    return 64 * (t % MAP_COLUMNS) + 32 * ((t / MAP_COLUMNS) & 1);
}
int32_t Box_Y(int32_t t) {
    return 16 * (t / MAP_COLUMNS);
}

// How much of the hero's figure the zone's objects drawn after him cover, on each cell, its doors open
// as he passes them.
class TSight {
public:
    TSight(const ReadZone& z, const std::vector<TTile>& cells) : cells_(cells) {
        objects_ = Load_Strip("iso_obj.png", 64, 64);
        walls_ = Load_Strip("iso_walls.png", 64, 96);
        decals_ = Load_Strip("iso_objdecals.png", 64, 96);
        trees_ =
            Load_Strip("iso_trees" + std::to_string(z.map.Header.Map_Treegroup) + ".png", TREE_CELL_W, TREE_CELL_H);
        // The hero standing, facing south, where the game draws him: 64 x 64 from one pixel right
        // of his floor box and 33 above it.
        const TStrip hero = Load_Strip(PLAYER_SHEET_MALE, PLAYER_SHEET_CELL, PLAYER_SHEET_CELL);
        const int frame = PLAYER_FRAME_STAND + (FACING_S - 1) * PLAYER_FACING_CELLS;
        for (int y = 0; y < PLAYER_SHEET_CELL; ++y)
            for (int x = 0; x < PLAYER_SHEET_CELL; ++x)
                if (hero.Opaque(frame, x, y)) figure_.push_back({x + 1, y - 33});
        // A zone's own special pictures stand on the bottom of their cell's floor box, centred on
        // it (the handle the zone load gives them).
        for (const auto& rec : z.map.Ext_Tiles)
            if (z.map.Tiles[size_t(rec->Tile)].Tile_Code == TC_SPECIAL_IMAGE)
                special_[rec->Tile] = Load_Strip(rec->Description2, 0, 0);
    }

    // The share of the hero's figure on `t` that pictures of the cells drawn after his (the rows
    // below, and his own row to his right) cover.
    double Covered(int32_t t, std::string* by = nullptr) {
        std::vector<TPicture> in_front;
        const int32_t tx = t % MAP_COLUMNS, ty = t / MAP_COLUMNS;
        for (int32_t y = ty; y < std::min(ty + 24, MAP_ROWS); ++y)
            for (int32_t x = std::max(tx - 4, 0); x <= std::min(tx + 4, MAP_COLUMNS - 1); ++x)
                if (y > ty || x > tx) Pictures(y * MAP_COLUMNS + x, in_front);
        if (figure_.empty()) return 0;
        const int32_t hx = Box_X(t), hy = Box_Y(t);
        int covered = 0;
        std::map<int32_t, int> hiders;
        for (const auto& [fx, fy] : figure_) {
            const int px = hx + fx, py = hy + fy;
            for (const TPicture& p : in_front)
                if (p.strip->Opaque(p.cell, px - p.x, py - p.y)) {
                    ++covered;
                    ++hiders[p.tile];
                    break;
                }
        }
        // The object that hides the most of him.
        if (by && !hiders.empty()) {
            const auto most = std::max_element(hiders.begin(), hiders.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            *by = "object " + std::to_string(cells_[size_t(most->first)].Obj) + " on " + Cell_Name(most->first);
        }
        return double(covered) / double(figure_.size());
    }

private:
    // What the object pass draws for cell `t` that can hide a figure: its object or wall, its
    // special picture, its tree and its object decal, placed as the game places them.
    void Pictures(int32_t t, std::vector<TPicture>& out) {
        const TTile& c = cells_[size_t(t)];
        if (c.Obj == 0 && c.Obj_Decal == 0) return;
        const int32_t x = Box_X(t), y = Box_Y(t);
        const auto add = [&](const TLayerCell& layer, const TStrip& strip) {
            if (layer) out.push_back({&strip, layer.cell, x + layer.dx, y + layer.dy, t});
        };
        add(Object_Cell(c.Obj), c.Obj >= 256 ? walls_ : objects_);
        add(Tree_Cell(c.Obj), trees_);
        add(Object_Decal_Cell(c.Obj_Decal), decals_);
        const auto special = special_.find(t);
        if (special != special_.end() && c.Obj >= 1000 && c.Obj <= 1003) {
            const TStrip& s = special->second;
            out.push_back({&s, 0, x + 32 - s.w / 2, y + 32 - s.h, t});
        }
    }

    const std::vector<TTile>& cells_;
    TStrip objects_, walls_, decals_, trees_;
    std::map<int32_t, TStrip> special_;
    std::vector<std::pair<int, int>> figure_;
};

// A floor of a path, a square or a house.
bool Path_Floor(const TTile& c) {
    return c.Base >= 25 && c.Base <= 41;
}

// Whether a cell lies on or beside a path or a building: its own floor or a neighbour's is a path
// or a house floor, or a neighbour is a wall or a door.
bool By_Path_Or_Building(const ReadZone& z, int32_t t) {
    if (Path_Floor(z.map.Tiles[size_t(t)])) return true;
    const std::array<int32_t, 9> n = Neighbours(t);
    return std::any_of(n.begin() + 1, n.end(), [&](int32_t c) {
        const TTile& cell = z.map.Tiles[size_t(c)];
        return c != 0 && (Path_Floor(cell) || (cell.Obj >= 256 && cell.Obj <= 415) || cell.Tile_Code == TC_DOOR);
    });
}

// The hero is not drawn through what is drawn after him; so on every walkable cell on or beside a
// path or a building at least half of him stays in sight, and a creature there is seen too.
TEST(SampleWorldWays, NoTallObjectHidesTheHeroByAPathOrABuilding) {
    const TWalkedWorld& w = Walked_World();
    for (size_t z = 0; z < w.Names().size(); ++z) {
        const ReadZone& zone = w.Zone_Of(z);
        TSight sight(zone, w.Walked_Cells(z));
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            const int32_t p = int32_t(z * MAP_TILES) + t;
            if (!w.There(p) || !By_Path_Or_Building(zone, t)) continue;
            std::string by;
            const double covered = sight.Covered(t, &by);
            if (covered <= 0.5) continue;
            ADD_FAILURE() << w.Names()[z] << " " << Cell_Name(t) << ": " << int(covered * 100) << "% hidden by " << by;
        }
    }
}

}  // namespace
