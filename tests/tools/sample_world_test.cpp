// Checks the sample world that the build made in the files folder, and the generator itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "core/travel_points.h"
#include "model/item.h"
#include "platform/pixmap.h"
#include "platform/sound_decode.h"
#include "resources/tw_framework.h"
#include "support/sample_files.h"
#include "support/table_cells.h"
#include "support/temp_folder.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSampleData = fs::path(QUENDRITH_SOURCE_DIR) / "sample" / "data";

uint32_t LE(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(b.at(at + size_t(i)));
    return v;
}

// Every regular file under a folder, as paths relative to it (hidden files skipped).
std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string().starts_with(".")) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(SampleWorld, HasTheFiveFolders) {
    for (const char* folder : {"gfx", "sound", "music", "data", "maps"})
        EXPECT_TRUE(fs::is_directory(kFiles / folder)) << folder;
}

TEST(SampleWorld, MouseMapMarksTheFourCornersAndTheDiamond) {
    std::string error;
    auto map = plat::LoadPixmapPNG((kFiles / "gfx" / "iso_mousemap.png").string(), &error);
    ASSERT_NE(map, nullptr) << error;
    ASSERT_EQ(map->Width(), 64);
    ASSERT_EQ(map->Height(), 32);
    auto red = [&](int x, int y) { return int(map->ReadPixel(x, y) >> 16 & 0xFF); };
    EXPECT_EQ(red(0, 0), 50);
    EXPECT_EQ(red(63, 0), 100);
    EXPECT_EQ(red(63, 31), 150);
    EXPECT_EQ(red(0, 31), 200);
    EXPECT_EQ(red(32, 16), 0);
    EXPECT_EQ(red(31, 15), 0);
    // Neighbouring diamonds tile the plane, so the diamond covers exactly half the box, and the
    // four triangles the other half in equal parts.
    int counts[256] = {};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) ++counts[red(x, y)];
    EXPECT_EQ(counts[0], 64 * 32 / 2);
    for (int code : {50, 100, 150, 200}) EXPECT_EQ(counts[code], 64 * 32 / 8) << code;
}

TEST(SampleWorld, FloorStripHoldsEveryFloorAsADiamond) {
    std::string error;
    auto strip = plat::LoadPixmapPNG((kFiles / "gfx" / "iso_base.png").string(), &error);
    ASSERT_NE(strip, nullptr) << error;
    EXPECT_EQ(strip->Width(), 1024);
    EXPECT_EQ(strip->Height(), 256);
    const int per_row = strip->Width() / 64;
    ASSERT_GE(per_row * (strip->Height() / 32), 128);
    for (int cell = 0; cell < 128; ++cell) {
        const int x = cell % per_row * 64, y = cell / per_row * 32;
        EXPECT_EQ(strip->ReadPixel(x + 32, y + 16) >> 24, 255u) << "cell " << cell;
        EXPECT_EQ(strip->ReadPixel(x, y) >> 24, 0u) << "cell " << cell;
        EXPECT_EQ(strip->ReadPixel(x + 63, y + 31) >> 24, 0u) << "cell " << cell;
    }
}

TEST(SampleWorld, ClickIsA16BitMonoPcmWav) {
    const std::string b = ReadFileBytes(kFiles / "sound" / "mouseclick.wav");
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(LE(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    EXPECT_EQ(b.substr(12, 4), "fmt ");
    EXPECT_EQ(LE(b, 16, 4), 16u);
    EXPECT_EQ(LE(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(LE(b, 22, 2), 1u);  // mono
    const uint32_t rate = LE(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(LE(b, 28, 4), rate * 2);
    EXPECT_EQ(LE(b, 32, 2), 2u);
    EXPECT_EQ(LE(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(LE(b, 40, 4), b.size() - 44);
    EXPECT_GT(b.size() - 44, rate / 100 * 2) << "shorter than 10 ms";

    // And the game's own reader takes it.
    plat::Pcm pcm;
    std::string error;
    ASSERT_TRUE(plat::DecodeWav(b, pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.bits, 16);
}

TEST(SampleWorld, EffectSoundsOfABlowDecode) {
    for (const char* name : {"2_featsmash.wav", "2_arrow_deflect.wav", "2_weapon_glance.wav"}) {
        plat::Pcm pcm;
        std::string error;
        EXPECT_TRUE(plat::DecodeWav(ReadFileBytes(kFiles / "sound" / name), pcm, error)) << name << ": " << error;
        EXPECT_GT(pcm.Frames(), 0u) << name;
    }
}

TEST(SampleWorld, TitleMusicIsOggVorbis) {
    const std::string b = ReadFileBytes(kFiles / "music" / "quendrith_title_bs.ogg");
    ASSERT_GE(b.size(), 64u);
    EXPECT_EQ(b.substr(0, 4), "OggS");
    EXPECT_EQ(b.substr(29, 6), "vorbis");  // the first packet of the first page

    // The game's own decoder plays it to the end: a loop of a few seconds.
    plat::Pcm pcm;
    std::string error;
    ASSERT_TRUE(plat::DecodeOgg(std::make_shared<const std::string>(b), pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_GT(pcm.Seconds(), 2.0);
    EXPECT_LT(pcm.Seconds(), 10.0);
}

TEST(SampleWorld, DataIsACopyOfTheSampleData) {
    const auto sources = FilesUnder(kSampleData);
    EXPECT_NE(std::find(sources.begin(), sources.end(), fs::path("general_items.csv")), sources.end());
    for (const fs::path& rel : sources) {
        ASSERT_TRUE(fs::is_regular_file(kFiles / "data" / rel)) << rel;
        EXPECT_EQ(ReadFileBytes(kFiles / "data" / rel), ReadFileBytes(kSampleData / rel)) << rel;
    }
}

// The master item table's lines: 20 or 21 cells split at commas outside parentheses, a category,
// a name and a weight.
TEST(SampleWorld, ItemTableLinesHaveTheTableShape) {
    std::istringstream lines(ReadFileBytes(kSampleData / "general_items.csv"));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        const std::vector<std::string> cells = Table_Cells(line);
        SCOPED_TRACE(line);
        ASSERT_TRUE(cells.size() == 20 || cells.size() == 21) << cells.size();
        EXPECT_TRUE(cells[0].starts_with("IC_") || std::atoi(cells[0].c_str()) > 0);
        EXPECT_FALSE(cells[2].empty());
        EXPECT_GT(std::atof(cells[3].c_str()), 0.0);
    }
    EXPECT_GE(count, 5);
}

// ---- zones ----

// A cell the player can stand on: a floor that is neither deep water nor blocked.
bool Walkable(const ReadZone& z, int32_t t) {
    if (z.map.Tiles.size() != size_t(MAP_TILES) || !Valid_Tile(t)) return false;
    const TTile& c = z.map.Tiles[size_t(t)];
    return c.Base > 0 && !(c.Base >= 111 && c.Base <= 113) && c.Base != 97 && c.Barrier == 0;
}

std::shared_ptr<TTInfo> RecordOf(const ReadZone& z, int32_t t) {
    for (const auto& rec : z.map.Ext_Tiles)
        if (rec->Tile == t) return rec;
    return nullptr;
}

TEST(SampleWorld, EveryZoneReadsBackWithTheGamesReaders) {
    std::vector<std::string> names;
    for (const fs::path& rel : FilesUnder(kFiles / "maps"))
        if (rel.extension() == ".map") names.push_back(rel.stem().string());
    for (const char* expected : {"weeping_mountain", "5050", "5049", "4950"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(kFiles / "maps" / (name + ".ent")));
        const ReadZone z = Load_Sample_Zone(name);
        ASSERT_EQ(z.map.Tiles.size(), size_t(MAP_TILES));
        EXPECT_FALSE(z.map.Header.Map_Name.empty());
        EXPECT_TRUE(Walkable(z, z.map.Header.Start_Tile)) << z.map.Header.Start_Tile;
        // Light enough to see by without a torch, indoors too (the old mine was pitch dark).
        const int32_t colour = z.map.Header.Map_Color;
        for (const int shift : {16, 8, 0}) EXPECT_GE((colour >> shift) & 0xff, 0x50) << std::hex << colour;
        // One record a cell: the game reads only a cell's first record, so a second one there
        // would hide the first (a counter on the strongbox's cell made its lock read 0).
        std::set<int32_t> recorded;
        for (const auto& rec : z.map.Ext_Tiles) {
            ASSERT_TRUE(Valid_Tile(rec->Tile));
            EXPECT_NE(z.map.Tiles[size_t(rec->Tile)].Tile_Code, 0) << "record without an object " << rec->Tile;
            EXPECT_TRUE(recorded.insert(rec->Tile).second) << "two records on cell " << rec->Tile;
        }
        // Creatures stand inside the border the loader accepts, on free cells, with ids of the
        // creature table.
        for (const TZone_Creature& c : z.creatures) {
            EXPECT_TRUE((c.ID >= 3 && c.ID <= 13 && c.ID != 4 && c.ID != 5 && c.ID != 8) ||
                        (c.ID >= 19 && c.ID <= 26) || c.ID == 29 || c.ID == 30 || c.ID == 136 || c.ID == 138 ||
                        (c.ID >= 50 && c.ID <= 55) || (c.ID >= 100 && c.ID <= 109))
                << c.ID;
            EXPECT_TRUE(c.X >= 1 && c.X <= 98 && c.Y >= 1 && c.Y <= 198) << c.X << "," << c.Y;
            EXPECT_TRUE(c.Facing >= 1 && c.Facing <= 8);
            EXPECT_TRUE(Walkable(z, c.Y * 100 + c.X)) << c.X << "," << c.Y;
        }
    }
}

TEST(SampleWorld, StartZoneHoldsTheHomeAndItsObjects) {
    const ReadZone z = Load_Sample_Zone("weeping_mountain");
    ASSERT_EQ(z.map.Tiles.size(), size_t(MAP_TILES));
    // The starting chest on the tile the new-game set-up fills.
    const auto kit = RecordOf(z, 11460);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(z.map.Tiles[11460].Tile_Code, 2);
    EXPECT_EQ(kit->State, 1);
    EXPECT_EQ(kit->Item[0]->Description, "Torch");
    EXPECT_TRUE(kit->Item[5]->Description.empty() && kit->Item[6]->Description.empty());

    std::map<int32_t, int> codes, sconce_decals;
    bool water = false, locked = false, trapped = false, key = false;
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const TTile& c = z.map.Tiles[size_t(t)];
        water = water || c.Base >= 111;
        if (c.Tile_Code == 0) continue;
        ++codes[c.Tile_Code];
        const auto rec = RecordOf(z, t);
        ASSERT_NE(rec, nullptr) << "object without a record on " << t;
        switch (c.Tile_Code) {
        case 5:  // door: closed, blocking, with its picture
            EXPECT_EQ(rec->State, 1);
            EXPECT_EQ(c.Barrier, 1);
            EXPECT_GE(c.Obj, 256);
            break;
        case 12:  // a sconce on a wall, lit (2, 4) or empty (3, 5)
            EXPECT_TRUE(c.Obj_Decal >= 2 && c.Obj_Decal <= 5);
            ++sconce_decals[c.Obj_Decal];
            EXPECT_GE(c.Obj, 256);
            break;
        case 9:  // a usable decal on a wall
            EXPECT_GT(c.Obj_Decal, 0);
            EXPECT_GE(c.Obj, 256);
            break;
        case 15:  // powder keg
            EXPECT_EQ(c.Obj, 32);
            EXPECT_EQ(c.Barrier, 5);
            break;
        case 2:
            locked = locked || (rec->Lock > 0 && rec->Description2 == "Chest Key");
            trapped = trapped || rec->Trap > 0;
            break;
        default: break;
        }
        for (const auto& item : rec->Item) key = key || item->Description == "Chest Key";
    }
    for (int code : {5, 12, 15, 16, 10, 14, 9, 19}) EXPECT_GT(codes[code], 0) << "tile code " << code;
    for (int decal : {2, 3, 4, 5}) EXPECT_GT(sconce_decals[decal], 0) << "sconce decal " << decal;
    EXPECT_TRUE(water);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(key);
    EXPECT_TRUE(trapped);

    // Near the start tile (11960): a glowing mushroom, a neutral villager exactly 256 away and a
    // hostile creature further out, more than 500 from her (nearer, he would hunt her).
    bool mushroom = false;
    for (int32_t t = 11960 - 1000; t < 11960 + 1000; ++t) mushroom = mushroom || z.map.Tiles[size_t(t)].Obj == 165;
    EXPECT_TRUE(mushroom);
    int32_t villager = -1, hostile = -1;
    for (const auto& c : z.creatures) {
        const int32_t tile = c.Y * 100 + c.X;
        if (c.ID == 50 && Distance(11960, tile) == 256.0) villager = tile;
        if (c.ID == 52 && Distance(11960, tile) > 256.0) hostile = tile;
    }
    ASSERT_GE(villager, 0);
    ASSERT_GE(hostile, 0);
    EXPECT_GT(Distance(villager, hostile), 500.0);
}

// Near the start, though not beside it, the containers the item windows are tried on: a clam, a
// pile of dropped things, an empty chest, a chest of named things and an owned cupboard; and the
// item table holds a fireproof item.
TEST(SampleWorld, StartZoneHoldsTheItemContainers) {
    const ReadZone z = Load_Sample_Zone("weeping_mountain");
    ASSERT_EQ(z.map.Tiles.size(), size_t(MAP_TILES));
    const int32_t start = z.map.Header.Start_Tile;
    std::map<std::string, std::shared_ptr<TTInfo>> by_name;
    for (const auto& rec : z.map.Ext_Tiles) {
        const double d = Distance(rec->Tile, start);
        if (d > 64 * 4) continue;
        by_name[rec->Description] = rec;
        const TTile& c = z.map.Tiles[size_t(rec->Tile)];
        if (c.Tile_Code == 1 || c.Tile_Code == 2) {
            EXPECT_GT(d, 64.0) << rec->Description << " beside the start";
        }
    }
    const auto clam = by_name["a giant clam."];
    ASSERT_NE(clam, nullptr);
    EXPECT_EQ(clam->XT_FLAG, 2);
    EXPECT_EQ(z.map.Tiles[size_t(clam->Tile)].Obj, 139);
    const auto pile = by_name["a dropped item."];
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->XT_FLAG, 1);
    EXPECT_EQ(z.map.Tiles[size_t(pile->Tile)].Tile_Code, 1);
    EXPECT_EQ(z.map.Tiles[size_t(pile->Tile)].Barrier, 0);
    const auto empty = by_name["an empty chest."];
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Item[0]->Description, "EMPTY");
    const auto owned = by_name["a neighbour's cupboard."];
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(z.map.Tiles[size_t(owned->Tile)].Tile_Code, 2);
    const auto named = by_name["a travelling chest."];
    ASSERT_NE(named, nullptr);
    std::vector<std::string> names;
    for (const auto& item : named->Item) names.push_back(item->Description);
    for (const char* name : {"Large Gold (30-99)", "Cellar Key", "Torch", "Arrow", "Gravewarden's Knife"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    // Every name in them is an item of the table.
    std::set<std::string> table;
    std::istringstream lines(ReadFileBytes(kSampleData / "general_items.csv"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::string cell;
        for (int i = 0; i < 3 && std::getline(cells, cell, ','); ++i) {
        }
        table.insert(cell);
    }
    for (const auto& [description, rec] : by_name)
        for (const auto& item : rec->Item)
            if (!item->Description.empty() && item->Description != "EMPTY") {
                EXPECT_TRUE(table.count(item->Description)) << item->Description;
            }
    EXPECT_TRUE(table.count("Fireproof Cloak"));
}

// The mountain path ends in triggers that send the player to Rockhammer's east road, and that road
// ends in triggers back up; the grid zones join edge to edge.
TEST(SampleWorld, ZonesLeadIntoEachOther) {
    const ReadZone mountain = Load_Sample_Zone("weeping_mountain");
    const ReadZone village = Load_Sample_Zone("5050");
    int paths = 0;
    for (const auto* pair : {&mountain, &village}) {
        for (const auto& rec : pair->map.Ext_Tiles) {
            if (!rec->Script.starts_with("map_port ")) continue;
            ++paths;
            // Walked onto (a floor trigger) or walked into (the mountain's trapdoor to the cellars).
            const int32_t code = pair->map.Tiles[size_t(rec->Tile)].Tile_Code;
            EXPECT_TRUE(code == TC_FLOOR_TRIGGER || code == TC_SCRIPTED_OBSTACLE) << code;
            std::istringstream words(rec->Script.substr(9));
            std::string zone;
            int32_t tile = -1;
            words >> zone >> tile;
            ASSERT_TRUE(fs::is_regular_file(kFiles / "maps" / (zone + ".map"))) << zone;
            EXPECT_TRUE(Walkable(Load_Sample_Zone(zone), tile)) << rec->Script;
        }
    }
    EXPECT_GE(paths, 2);

    // North from tile 150 of "5050" arrives on tile 19750 of "5049"; west from tile 10000 arrives
    // on tile 10098 of "4950".
    EXPECT_TRUE(Walkable(village, 150));
    EXPECT_TRUE(Walkable(Load_Sample_Zone("5049"), 150 + 19600));
    int32_t west = -1;
    for (int32_t y = 1; y < 199 && west < 0; ++y)
        if (Walkable(village, y * 100)) west = y * 100;
    ASSERT_GE(west, 0);
    EXPECT_TRUE(Walkable(Load_Sample_Zone("4950"), west + 98)) << west;
}

// The quick-travel points 1 to 3 lie in sample zones: each arrival cell is walkable and a waystone
// near it activates its point; Elderoak Forest ("4949") joins the coast to its south and the
// woods to its east.
TEST(SampleWorld, WaystonesStandByTheirPoints) {
    Init_QuickTravel_Points();
    for (int32_t point = 1; point <= 3; ++point) {
        const std::string zone = QT_Map[size_t(point - 1)];
        const int32_t arrival = QT_Tile[size_t(point - 1)];
        SCOPED_TRACE(zone);
        const ReadZone z = Load_Sample_Zone(zone);
        EXPECT_TRUE(Walkable(z, arrival));
        int stones = 0;
        for (const auto& rec : z.map.Ext_Tiles) {
            if (!rec->Script.starts_with("activate_qt " + std::to_string(point))) continue;
            ++stones;
            EXPECT_LE(std::abs(rec->Tile % 100 - arrival % 100) + std::abs(rec->Tile / 100 - arrival / 100), 8);
        }
        EXPECT_EQ(stones, 1);
    }
    Reset_QuickTravel_Points();
    const ReadZone forest = Load_Sample_Zone("4949");
    EXPECT_TRUE(Walkable(forest, 199 * 100 + 41));
    EXPECT_TRUE(Walkable(Load_Sample_Zone("4950"), 41 + 100));
    const ReadZone woods = Load_Sample_Zone("5049");
    int joins = 0;
    for (int32_t y = 1; y < 199; ++y)
        if (Walkable(forest, y * 100 + 98) && Walkable(woods, y * 100)) ++joins;
    EXPECT_GT(joins, 0);
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const fs::path& p) {
    std::string quoted = "'";
    quoted += p.string();
    quoted += '\'';
    return quoted;
}

// Running the generator again gives the same bytes; a folder it cannot make fails with a message.
TEST(SampleWorld, GeneratorIsRepeatableAndReportsFailure) {
    const fs::path tool = fs::path(QUENDRITH_BINARY_DIR) / "tools" / "make_sample_world";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const fs::path dir = fs::path(::testing::TempDir()) / ("sample_world_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path source = fs::path(QUENDRITH_SOURCE_DIR) / "sample";

    ASSERT_EQ(RunCommand(Quote(tool) + " " + Quote(dir / "Files") + " " + Quote(source)), 0);
    for (const char* folder : {"gfx", "sound", "music", "data", "maps"}) {
        const auto made = FilesUnder(dir / "Files" / folder);
        EXPECT_EQ(made, FilesUnder(kFiles / folder)) << folder;
        for (const fs::path& rel : made)
            EXPECT_EQ(ReadFileBytes(dir / "Files" / folder / rel), ReadFileBytes(kFiles / folder / rel)) << rel;
    }

    // A plain file where the files folder should be.
    std::ofstream(dir / "blocker") << "x";
    const fs::path err = dir / "stderr.txt";
    EXPECT_EQ(RunCommand(Quote(tool) + " " + Quote(dir / "blocker") + " " + Quote(source) + " 2>" + Quote(err)), 1);
    EXPECT_NE(ReadFileBytes(err).find("blocker"), std::string::npos) << ReadFileBytes(err);
    fs::remove_all(dir);
}

}  // namespace

// The hero's figure sheets hold 8 facings of 27 cells of 64 x 64, one facing to a row, so the
// cloak overlay and every frame number line up; the stock portraits are 64 x 64.
TEST(SampleWorld, HeroSheetsAndPortraitsHaveTheirSizes) {
    for (const char* name : {"player_male.png", "player_female.png"}) {
        std::string error;
        auto sheet = plat::LoadPixmapPNG((kFiles / "gfx" / name).string(), &error);
        ASSERT_NE(sheet, nullptr) << name << ": " << error;
        EXPECT_EQ(sheet->Width() % 64, 0) << name;
        EXPECT_EQ(sheet->Height() % 64, 0) << name;
        EXPECT_EQ((sheet->Width() / 64) * (sheet->Height() / 64), 216) << name;
        EXPECT_EQ(sheet->Width(), 27 * 64) << name;
        // Every cell shows the figure: its centre column is not empty.
        for (int cell = 0; cell < 216; ++cell) {
            const int x0 = cell % 27 * 64, y0 = cell / 27 * 64;
            bool drawn = false;
            for (int y = 8; y < 60 && !drawn; ++y) drawn = (sheet->ReadPixel(x0 + 32, y0 + y) >> 24) != 0;
            EXPECT_TRUE(drawn) << name << " cell " << cell;
        }
    }
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "port" + std::to_string(n) + ".png";
        std::string error;
        auto portrait = plat::LoadPixmapPNG((kFiles / "gfx" / name).string(), &error);
        ASSERT_NE(portrait, nullptr) << name << ": " << error;
        EXPECT_EQ(portrait->Width(), 64) << name;
        EXPECT_EQ(portrait->Height(), 64) << name;
    }
}

namespace {

TEST(SampleWorld, CursorsPointFromTheirHotSpotsAndTheBoxHasItsPictures) {
    const struct {
        const char* name;
        int hot_x, hot_y;  // -1: the centre
    } cursors[] = {
        {"arr0.png", -1, -1}, {"arr1.png", -1, -1}, {"arr2.png", -1, -1},     {"arr3.png", -1, -1},
        {"arr4.png", -1, -1}, {"arr5.png", -1, -1}, {"arr6.png", -1, -1},     {"arr7.png", -1, -1},
        {"arr9.png", 10, 5},  {"arr10.png", 0, 19}, {"arr11.png", 6, 5},      {"arr12.png", 0, 0},
        {"arr13.png", 0, 0},  {"arr14.png", 9, 8},  {"sf_arrow12.png", 3, 3}, {"sf_arrow13.png", 3, 3},
    };
    for (const auto& c : cursors) {
        std::string error;
        auto pm = plat::LoadPixmapPNG((kFiles / "gfx" / c.name).string(), &error);
        ASSERT_NE(pm, nullptr) << c.name << ": " << error;
        if (c.hot_x < 0) {
            EXPECT_EQ(pm->Width(), 32) << c.name;
            EXPECT_EQ(pm->Height(), 32) << c.name;
            continue;
        }
        // The arrow's tip: drawn pixels just below and right of the hot spot.
        bool drawn = false;
        for (int d = 0; d < 4 && !drawn; ++d) drawn = (pm->ReadPixel(c.hot_x + d, c.hot_y + d) >> 24) != 0;
        EXPECT_TRUE(drawn) << c.name;
    }
    std::string error;
    auto buttons = plat::LoadPixmapPNG((kFiles / "gfx" / "buttons.png").string(), &error);
    ASSERT_NE(buttons, nullptr) << error;
    EXPECT_EQ(buttons->Width(), 256);
    EXPECT_EQ(buttons->Height(), 30);
    auto window = plat::LoadPixmapPNG((kFiles / "gfx" / "msg_window.png").string(), &error);
    ASSERT_NE(window, nullptr) << error;
    // Room for two buttons side by side and a few lines of text above them.
    EXPECT_GE(window->Width(), 300);
    EXPECT_GE(window->Height(), 120);
    EXPECT_TRUE(fs::is_regular_file(kFiles / "sound" / "sfx_key_punch.wav"));
    for (const char* plaque : {"warning_paralyzed.png", "warning_stunned.png"}) {
        auto image = plat::LoadPixmapPNG((kFiles / "gfx" / plaque).string(), &error);
        ASSERT_NE(image, nullptr) << plaque << ": " << error;
        EXPECT_GT(image->Width(), 0);
    }
}

// The rules screen's labels stand between their tick boxes and the gauge's window (its frame at
// x 310): none runs on under the gauge.
TEST(SampleWorld, RuleLabelsEndBeforeTheGaugeWindow) {
    std::string error;
    auto rules = plat::LoadPixmapPNG((kFiles / "gfx" / "game_rules_top.png").string(), &error);
    ASSERT_NE(rules, nullptr) << error;
    const auto bright = [&](int x, int y) {
        const uint32_t p = rules->ReadPixel(x, y);
        return ((p >> 16) & 0xff) > 180 && ((p >> 8) & 0xff) > 180 && (p & 0xff) > 180;
    };
    for (const int row : {185, 235, 285, 360}) {
        bool label = false, under_gauge = false;
        for (int y = row - 4; y < row + 44; ++y) {
            for (int x = 150; x < 200; ++x) label = label || bright(x, y);
            for (int x = 302; x < 330; ++x) under_gauge = under_gauge || bright(x, y);
        }
        EXPECT_TRUE(label) << "row " << row;
        EXPECT_FALSE(under_gauge) << "row " << row;
    }
}

}  // namespace

namespace {

// A new hero can live at the start: no creature but the start's villager and bandit is within
// sight of the start tile (so no animal attacks on the first steps and none fights another over
// the welcome text), and no hidden floor trap lies near the paths a hero walks.
TEST(SampleWorld, StartZoneLetsANewHeroLive) {
    const ReadZone z = Load_Sample_Zone("weeping_mountain");
    const int32_t start = z.map.Header.Start_Tile;
    for (const auto& c : z.creatures) {
        if (c.ID == 50 || c.ID == 52) continue;
        EXPECT_GE(Distance(start, c.Y * MAP_COLUMNS + c.X), 720.0)
            << "creature " << c.ID << " at " << c.X << "," << c.Y;
    }
    std::vector<int32_t> path;
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (z.map.Tiles[size_t(t)].Base >= 25 && z.map.Tiles[size_t(t)].Base <= 27) path.push_back(t);
    for (const auto& r : z.map.Ext_Tiles) {
        const TTile& c = z.map.Tiles[size_t(r->Tile)];
        if (c.Tile_Code != TC_FLOOR_TRIGGER || r->Trap == 0 || c.Base_Decal == DECAL_TRAP_MARKER) continue;
        for (const int32_t t : path) EXPECT_GT(Distance(r->Tile, t), 256.0) << "hidden trap at tile " << r->Tile;
        // Nor does an animal graze beside one: a wolf springing a trap killed itself over the welcome text.
        for (const auto& c : z.creatures)
            EXPECT_GE(Distance(r->Tile, c.Y * MAP_COLUMNS + c.X), 480.0)
                << "creature " << c.ID << " by the trap at " << r->Tile;
    }
}

TEST(SampleWorld, StartZoneHoldsTheHazards) {
    const ReadZone z = Load_Sample_Zone("weeping_mountain");
    std::set<int32_t> floor_traps;
    int spotted = 0, kegs = 0, lock11 = 0, pickable = 0;
    std::vector<int32_t> keg_tiles;
    for (const auto& r : z.map.Ext_Tiles) {
        const TTile& c = z.map.Tiles[size_t(r->Tile)];
        if (c.Tile_Code == TC_FLOOR_TRIGGER && r->Trap > 0) {
            floor_traps.insert(r->Trap);
            if (c.Base_Decal == DECAL_TRAP_MARKER) ++spotted;
        }
        if (c.Tile_Code == TC_KEG) keg_tiles.push_back(r->Tile);
        if (r->Lock == 11) ++lock11;
        if (r->Lock >= 1 && r->Lock <= 10) ++pickable;
    }
    EXPECT_EQ(floor_traps.size(), 10u);
    EXPECT_GE(spotted, 1);
    EXPECT_GE(lock11, 1);
    EXPECT_GE(pickable, 1);
    // Three kegs within a blast's reach of one another.
    for (const int32_t a : keg_tiles)
        for (const int32_t b : keg_tiles)
            if (a != b && Distance(a, b) <= 143) ++kegs;
    EXPECT_GE(kegs, 6);
    for (const char* f : {"gfx/trap.png", "gfx/tumbler_a.png", "gfx/tumbler_f.png", "sound/trap_click.wav",
                          "sound/sfx_tumbler_jiggle.wav", "sound/fire_burst.wav"})
        EXPECT_TRUE(std::filesystem::exists(std::string(QUENDRITH_FILES_DIR "/") + f)) << f;
}

// Everyone standing in Rockhammer answers a click with a conversation, never "This person just
// ignores you": each person (creature table id 50 and up) has a dialogue file under the name the
// conversation looks it up by, its table name in small letters with blanks as "_". And Hilde
// stands behind the counter that opens her shop.
TEST(SampleWorld, RockhammersPeopleSpeakAndHildeKeepsHerCounter) {
    const ReadZone z = Load_Sample_Zone("5050");
    std::map<int32_t, std::string> names;
    std::ifstream table(kFiles / "data" / "entities.csv");
    for (std::string line; std::getline(table, line);) {
        const auto cells = Table_Cells(line);
        if (cells.size() > 2) names[std::atoi(cells[1].c_str())] = cells[0];
    }
    int32_t hilde = -1;
    for (const auto& c : z.creatures) {
        if (c.ID == 102) hilde = c.Y * MAP_COLUMNS + c.X;
        if (c.ID < 50) continue;
        ASSERT_TRUE(names.count(c.ID)) << c.ID;
        std::string file = names[c.ID];
        for (char& ch : file) ch = ch == ' ' ? '_' : char(std::tolower(uint8_t(ch)));
        EXPECT_TRUE(fs::exists(kFiles / "data" / (file + ".txt"))) << c.ID << " " << file << ".txt";
    }
    int32_t counter = -1;
    for (const auto& r : z.map.Ext_Tiles)
        if (r->Script == "init_trade (Hilde)") counter = r->Tile;
    ASSERT_GE(hilde, 0);
    ASSERT_GE(counter, 0);
    EXPECT_LE(Distance(hilde, counter), 100.0);
}

// The Frostmoor ("4951"), south of the coast, is outdoors with snow weather and fog, and its folk
// are the creature table's kinds that show what no other zone shows: a fireball caster, a bone
// caller (casts and summons), spear throwers, a freezing bolt, a screech, a regenerating troll, a
// battle-cry (with its sound) and a petrifying gaze; all of one kin, so that they never fight each
// other.
TEST(SampleWorld, TheFrostmoorShowsTheCreatureRulesNoOtherZoneShows) {
    const ReadZone z = Load_Sample_Zone("4951");
    const int32_t flags = z.map.Header.Map_Flags;
    for (const int bit : {1, 2, 3, 5, 7}) EXPECT_EQ(CheckBit(flags, bit), 1) << bit;
    // id: the attack, the projectile and the ability its row must give.
    const std::map<int32_t, std::vector<std::string>> rules = {
        {21, {"ACTION_CAST", "0", "8"}},    {22, {"ACTION_CAST", "0", "29"}},  {23, {"ACTION_RANGED", "8", "0"}},
        {24, {"ACTION_MELEE", "15", "23"}}, {25, {"ACTION_MELEE", "0", "26"}}, {26, {"ACTION_MELEE", "0", "9"}},
        {29, {"ACTION_MELEE", "0", "28"}},  {30, {"ACTION_MELEE", "0", "27"}}};
    std::istringstream table(ReadFileBytes(kFiles / "data" / "entities.csv"));
    std::set<std::string> species;
    std::map<int32_t, std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        const std::vector<std::string> f = Table_Cells(line);
        if (f.size() < 39 || !rules.count(std::atoi(f[1].c_str()))) continue;
        rows[std::atoi(f[1].c_str())] = {f[24], f[23], f[26]};
        species.insert(f[2]);
        EXPECT_TRUE(fs::exists(kFiles / "gfx" / (f[8] + ".png"))) << f[8];
    }
    EXPECT_EQ(rows, rules);
    EXPECT_EQ(species.size(), 1u);
    std::set<int32_t> placed;
    for (const TZone_Creature& c : z.creatures) placed.insert(c.ID);
    for (const auto& [id, rule] : rules) EXPECT_EQ(placed.count(id), 1u) << id;
    EXPECT_TRUE(fs::exists(kFiles / "sound" / "bullfrog_battlecry.wav"));
}

// The cinder adept, the table's one creature that shoots a magick missile of its own kind, stands
// on the Frostmoor far east of the road: not of the moor's kin, so out of sight of every other
// creature there and of the road a traveller walks (column 50).
TEST(SampleWorld, TheCinderAdeptShootsFromAfarOffTheFrostmoorsRoad) {
    constexpr int32_t kAdept = 12;
    std::istringstream table(ReadFileBytes(kFiles / "data" / "entities.csv"));
    std::vector<std::string> row;
    for (std::string line; std::getline(table, line);) {
        const std::vector<std::string> f = Table_Cells(line);
        if (f.size() >= 39 && std::atoi(f[1].c_str()) == kAdept) row = f;
    }
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row[24], "ACTION_RANGED");
    EXPECT_GT(std::atoi(row[23].c_str()), 0) << "its missile";
    EXPECT_TRUE(fs::exists(kFiles / "gfx" / (row[8] + ".png"))) << row[8];
    const ReadZone z = Load_Sample_Zone("4951");
    int32_t adept = -1;
    for (const TZone_Creature& c : z.creatures)
        if (c.ID == kAdept) adept = c.Y * MAP_COLUMNS + c.X;
    ASSERT_GE(adept, 0);
    EXPECT_EQ(z.map.Tiles[size_t(adept)].Barrier, BARRIER_OPEN);
    constexpr double kFarOff = 1500.0;
    for (const TZone_Creature& c : z.creatures) {
        if (c.ID == kAdept) continue;
        EXPECT_GT(Distance(adept, c.Y * MAP_COLUMNS + c.X), kFarOff) << c.ID;
    }
    for (int32_t y = 0; y < MAP_ROWS; y += 10) EXPECT_GT(Distance(adept, y * MAP_COLUMNS + 50), kFarOff) << y;
}

}  // namespace
