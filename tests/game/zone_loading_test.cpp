#include "game/zone_loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/window.h"
#include "render/game_images.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "sound/sound_engine.h"
#include "support/damaged_files.h"
#include "support/game_state.h"
#include "ui/wait_bar.h"
#include "world/automap.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/weather.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

// A shipped (fresh) zone as the maps folder holds it.
struct Fixture_Zone {
    TZone_Map Map;
    std::vector<TZone_Creature> Creatures;

    explicit Fixture_Zone(const std::string& title, int32_t start_tile = 5050) {
        Map.Header.Map_Version = "v1";
        Map.Header.Map_Name = title;
        Map.Header.Parallax_Map_Name = "EMPTY";
        Map.Header.Music_Track[0] = "forest.ogg";
        Map.Header.Music_Track[1] = "ab";  // too short to be a track
        Map.Header.Map_Atmosphere_Day = "day.wav";
        Map.Header.Map_Color = 0x808080;
        Map.Header.Cloud_X = 7;
        Map.Header.Cloud_Y = 9;
        Map.Header.Start_Tile = start_tile;
        Map.Tiles.assign(MAP_TILES, TTile());
        for (auto& c : Map.Tiles) c.Base = 1;
    }

    void Write(const std::string& folder, const std::string& name) const {
        auto m = plat::WriteFile(folder + name + ".map");
        ASSERT_TRUE(m);
        ASSERT_TRUE(Write_Zone_Map(*m, Map, ZONE_FRESH));
        ASSERT_TRUE(m->Close());
        auto e = plat::WriteFile(folder + name + ".ent");
        ASSERT_TRUE(e);
        ASSERT_TRUE(Write_Zone_Creatures(*e, Creatures, ZONE_FRESH));
        ASSERT_TRUE(e->Close());
        plat::ForgetPathIndex();
    }
};

TZone_Creature Creature_At(int32_t id, int32_t x, int32_t y) {
    TZone_Creature c;
    c.ID = id;
    c.X = x;
    c.Y = y;
    c.Facing = 3;
    return c;
}

class ZoneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { New_Game(); }
    // No zone, no player state, the folders of this test.
    void New_Game() {
        Reset_All();
        fs::remove_all(dir_ / "tmp");
        Sys.SavePath = dir_.string() + "/";
        fs::create_directories(dir_ / "tmp");
        fs::create_directories(dir_ / "maps");
        fs::create_directories(dir_ / "mods");
        MAPpath = dir_.string() + "/maps/";
        MODpath = dir_.string() + "/mods/";
        GFXpath = dir_.string() + "/gfx/";
        SNDpath = dir_.string() + "/sound/";
        DATpath = QUENDRITH_FIXTURES "/creatures/";  // plain creatures without sheets
        plat::ForgetPathIndex();
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override {
        Reset_All();
        MAPpath = saved_map_;
        MODpath = saved_mod_;
        GFXpath = saved_gfx_;
        DATpath = saved_dat_;
        SNDpath = saved_snd_;
        AutoMap_Pixmap = saved_automap_;
        plat::ForgetPathIndex();
    }
    static void Reset_All() {
        Reset_Game_State();
        MapSlideX = MapSlideY = 0;
    }

    std::string Maps() const { return MAPpath; }
    std::string Work() const { return Sys.SavePath + "tmp/"; }
    static std::string Last_Message() {
        auto line = Message_List.First();
        return line ? line->TextLine : std::string();
    }
    static bool Occupied(int32_t t) { return CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED) != 0; }

    // Puts the player on tile t of the zone in memory, as walking would.
    static void Stand_On(int32_t t) {
        ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
        Player->Set_Tile(t);
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
    }

    TempFolder dir_{"zone_loading"};
    std::string saved_map_ = MAPpath;
    std::string saved_mod_ = MODpath;
    std::string saved_gfx_ = GFXpath;
    std::string saved_dat_ = DATpath;
    std::string saved_snd_ = SNDpath;
    std::shared_ptr<plat::Pixmap> saved_automap_ = AutoMap_Pixmap;
};

// ---- A fresh zone ----------------------------------------------------------------------------

TEST_F(ZoneLoadingTest, FreshZoneBecomesTheZoneInMemory) {
    Fixture_Zone z("The Old Ford", 5050);
    z.Map.Header.Entrance_Script = "quest 150 5";
    z.Map.Tiles[300].Tile_Code = 25;    // coloured light: light bit 1
    z.Map.Tiles[301].Base_Decal = 101;  // fire pit: light bit 1 and flag bit 10
    z.Map.Tiles[0].Barrier = 0;
    for (int32_t n = 0; n < 2; ++n) {
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = 400 + n;
        rec->Description = "chest " + std::to_string(n);
        rec->Item[0]->Description = n == 0 ? "RANDOM" : "Dagger";
        z.Map.Ext_Tiles.push_back(rec);
    }
    z.Creatures = {Creature_At(40, 10, 20), Creature_At(41, 0, 30), Creature_At(42, 99, 40), Creature_At(43, 12, 0),
                   Creature_At(44, 13, 199)};
    z.Write(Maps(), "5050");
    // A fire file in the working folder counts for a fresh zone too.
    {
        auto f = plat::WriteFile(Work() + "5050.fir");
        ASSERT_TRUE(Write_Zone_Fires(*f, {TFire_Tile{777, 12}}));
        ASSERT_TRUE(f->Close());
    }
    Sys.Map_Coloration = 0x112233;
    Sys.ConstWalk = 1;
    Player->Effect[14] = 0;
    Player->RoundsPerTurn = 2;

    EXPECT_EQ(Load_Zone("5050", 0, ZONE_IN_PLACE), 0);

    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_EQ(Map_Name, "The Old Ford");
    EXPECT_EQ(Entrance_Script, "quest 150 5");
    EXPECT_EQ(Sys.Quest[150], 5);  // the entrance script ran
    EXPECT_EQ(Last_Message(), "Entering 'The Old Ford'");
    EXPECT_EQ(Message_List.First()->mG, 250);
    EXPECT_EQ(Sound.Music_Track_Name[0], "forest.ogg");
    EXPECT_EQ(Sound.Music_Track_Name[1], "");
    EXPECT_EQ(Sys.ConstWalk, 0);
    EXPECT_EQ(Sys.FogFade, 1.0f);
    EXPECT_EQ(Player->RoundsPerTurn, 1);
    EXPECT_EQ(Player->Frame, 11);

    // New game (turn 0): the start tile, the view centred on it, the backdrop moved with it.
    EXPECT_EQ(Player->Tile, 5050);
    EXPECT_EQ(Player->X, 50);
    EXPECT_EQ(Player->Y, 50);
    EXPECT_EQ(Global_Map_HandleX, 42);
    EXPECT_EQ(Global_Map_HandleY, 32);
    EXPECT_EQ(PALX_X, float(-32 * 42));
    EXPECT_EQ(PALX_Y, float(-8 * 32));
    EXPECT_TRUE(Occupied(5050));

    // Cells: new, lit, tinted; cell 0 a barrier; light sources rebuilt.
    EXPECT_EQ(Map_Tile[0].Barrier, 1);
    EXPECT_EQ(Map_Tile[123].LUM, 255);
    EXPECT_EQ(Map_Tile[123].Shader, 0x112233);
    EXPECT_EQ(Map_Tile[300].Light, 2);
    EXPECT_EQ(Map_Tile[301].Light, 2);
    EXPECT_TRUE(CheckBit(Map_Tile[301].Flag, TFLAG_FLAME));

    // Records in file order with their slot lines; the fire.
    ASSERT_EQ(Ext_Tile_List.Count(), 2);
    EXPECT_EQ(Ext_Tile_List.First()->Tile, 400);
    EXPECT_EQ(Ext_Tile_List.First()->Item[0]->Description, "RANDOM");
    EXPECT_EQ(Ext_Tile_List.Last()->Item[0]->Description, "Dagger");
    ASSERT_EQ(Fire_List.Count(), 1);
    EXPECT_EQ(Fire_List.First()->Tile, 777);

    // Only the creature inside the outer columns and rows is put into the zone, and the cells of
    // the others are not left marked occupied.
    ASSERT_EQ(Entity_List.Count(), 1);
    EXPECT_EQ(Entity_List.First()->ID, 40);
    EXPECT_EQ(Entity_List.First()->Facing, 3);
    EXPECT_TRUE(Occupied(2010));
    for (int32_t t : {3000, 4099, 12, 19913}) EXPECT_FALSE(Occupied(t)) << t;

    // A fresh zone keeps the cleared automap picture.
    ASSERT_TRUE(AutoMap_Pixmap);
    EXPECT_EQ(AutoMap_Pixmap->ReadPixel(50, 50), 0u);
    EXPECT_TRUE(AutoMap_Image);
}

TEST_F(ZoneLoadingTest, RunningWeatherWindsDownOnlyInAnOutdoorZoneWithoutWeather) {
    struct Case {
        int32_t flags;
        int32_t age;
        bool winds_down;
    } cases[] = {
        {1 << 3, 200, true},
        {1 << 3, 514, true},
        {1 << 3, 515, false},
        {1 << 3, 0, false},
        {(1 << 3) | (1 << 6), 200, false},
        {(1 << 3) | (1 << 7), 200, false},
        {0, 200, false},
    };
    for (const Case& c : cases) {
        Fixture_Zone z("Field");
        z.Map.Header.Map_Flags = c.flags;
        z.Write(Maps(), "field");
        Sys.TGTurns = 1000;
        Weather.EventStart = 1000 - c.age;
        Weather.EventDuration = c.age;
        Load_Zone("field", 0, ZONE_IN_PLACE);
        EXPECT_EQ(Weather.EventStart, c.winds_down ? 1000 - 515 : 1000 - c.age) << c.flags << " " << c.age;
    }
}

// ---- Leaving and coming back -----------------------------------------------------------------

TEST_F(ZoneLoadingTest, VisitedZoneComesBackAsItWasLeft) {
    for (int32_t turns_away : {30, 31}) {
        SCOPED_TRACE(turns_away);
        New_Game();

        Fixture_Zone home("Home", 5050);
        home.Map.Header.Return_Script = "say back";
        home.Creatures = {Creature_At(40, 10, 20)};
        home.Write(Maps(), "home");
        Fixture_Zone other("Elsewhere", 100);
        other.Write(Maps(), "other");

        Load_Zone("home", 0, ZONE_IN_PLACE);
        Sys.TGTurns = 500;
        // Things happen: the player walks, the creature moves and is hurt, an object changes, a
        // fire starts, part of the map is drawn.
        Stand_On(6061);
        auto guard = Entity_List.First();
        ASSERT_TRUE(guard);
        ClearBit(Map_Tile[2010].Flag, TFLAG_OCCUPIED);
        guard->Set_Tile(3033);
        SetBit(Map_Tile[3033].Flag, TFLAG_OCCUPIED);
        guard->Current_HP = 7;
        guard->Alignment = 2;
        Map_Tile[4444].Obj = 77;
        auto fire = std::make_shared<TFire_Tile>();
        fire->Tile = 888;
        fire->Duration = 5;
        Fire_List.AddLast(fire);
        AutoMap_Pixmap->WritePixel(10, 10, 0xFF112233u);

        Load_Zone("other", 0, ZONE_TRAVEL);
        EXPECT_EQ(Map_Filename, "other");
        EXPECT_EQ(Player->Tile, 100);
        EXPECT_TRUE(Entity_List.IsEmpty());
        EXPECT_TRUE(Fire_List.IsEmpty());
        EXPECT_EQ(Map_Tile[4444].Obj, 0);
        EXPECT_EQ(plat::FileType(Work() + "home.map"), plat::FILETYPE_FILE);

        Sys.TGTurns = 500 + turns_away;
        Load_Zone("home", 0, ZONE_TRAVEL);  // quick travel back
        EXPECT_EQ(Map_Filename, "home");
        EXPECT_EQ(Return_Script, "say back");
        EXPECT_EQ(Player->Tile, 6061);  // where the player stood on leaving
        EXPECT_EQ(Map_Tile[4444].Obj, 77);
        ASSERT_EQ(Fire_List.Count(), 1);
        EXPECT_EQ(Fire_List.First()->Tile, 888);
        EXPECT_EQ(AutoMap_Pixmap->ReadPixel(10, 10), 0xFF112233u);
        ASSERT_EQ(Entity_List.Count(), 1);
        auto back = Entity_List.First();
        EXPECT_EQ(back->Alignment, 2);
        EXPECT_EQ(back->Current_HP, 7);  // at its maximum as the creature table gives it here
        if (turns_away > 30) {
            EXPECT_EQ(back->Tile, 2010);  // gone home
            EXPECT_TRUE(Occupied(2010));
            EXPECT_FALSE(Occupied(3033));
            EXPECT_EQ(back->Dist_To_Player, int32_t(Distance(2010, 6061)));
        } else {
            EXPECT_EQ(back->Tile, 3033);
            EXPECT_TRUE(Occupied(3033));
            EXPECT_FALSE(Occupied(2010));
        }
        EXPECT_EQ(back->AreaTile[0], back->Tile);
        EXPECT_TRUE(Occupied(6061));
    }
}

TEST_F(ZoneLoadingTest, WoundedCreaturesRegainHalfOfWhatTheyMiss) {
    EXPECT_EQ(Returning_HP(10, 15), 12);
    EXPECT_EQ(Returning_HP(14, 15), 14);
    EXPECT_EQ(Returning_HP(0, 15), 7);
    EXPECT_EQ(Returning_HP(15, 15), 15);
    EXPECT_EQ(Returning_HP(20, 15), 20);
}

TEST_F(ZoneLoadingTest, ReloadInPlaceKeepsThePlayerAndBringsBackTheZoneAsWritten) {
    Fixture_Zone z("Home");
    z.Creatures = {Creature_At(40, 10, 20)};
    z.Write(Maps(), "home");
    Load_Zone("home", 0, ZONE_IN_PLACE);
    Sys.TGTurns = 100;
    Stand_On(7070);
    Map_Tile[4444].Obj = 77;
    Entity_List.Clear();

    Load_Zone("home", Player->Tile, ZONE_IN_PLACE);  // "reload": never written, so as shipped
    EXPECT_EQ(Player->Tile, 7070);
    EXPECT_EQ(Map_Tile[4444].Obj, 0);
    EXPECT_EQ(Entity_List.Count(), 1);
    EXPECT_FALSE(fs::exists(dir_ / "tmp" / "home.map"));
}

// ---- Edge travel ------------------------------------------------------------------------------

TEST_F(ZoneLoadingTest, NeighbourNamesOfGridZones) {
    struct Case {
        std::string from;
        int32_t direction;
        std::string to;
        int32_t entry;
    } cases[] = {
        {"5050", 1, "5049", -1},
        {"5050", 2, "5150", -2},
        {"5050", 3, "5051", -3},
        {"5050", 4, "4950", -4},
        {"1050", 4, "950", -4},
        {"5010", 1, "509", -1},
        {"weeping_mountain", 1, "0-1", -1},
        {"5050", 7, "5050", 0},
        {"5", 3, "51", -3},
    };
    for (const Case& c : cases) {
        int32_t entry = 99;
        EXPECT_EQ(Neighbour_Zone_Name(c.from, c.direction, entry), c.to) << c.from;
        EXPECT_EQ(entry, c.entry) << c.from;
    }
}

TEST_F(ZoneLoadingTest, WalkingOverEachEdgeArrivesAcrossTheOppositeEdge) {
    struct Case {
        int32_t from_tile;
        int32_t direction;
        std::string zone;
        int32_t arrival;
    } cases[] = {
        {150, 1, "5049", 19750}, {50, 1, "5049", 19650},  {5099, 2, "5150", 5001},
        {19850, 3, "5051", 250}, {19951, 3, "5051", 351}, {5000, 4, "4950", 5098},
    };
    for (const char* name : {"5050", "5049", "5150", "5051", "4950"}) Fixture_Zone(name).Write(Maps(), name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        Load_Zone("5050", 0, ZONE_IN_PLACE);
        Stand_On(c.from_tile);
        EXPECT_EQ(AutoLoad_Map(c.direction), 0);
        EXPECT_EQ(Map_Filename, c.zone);
        EXPECT_EQ(Player->Tile, c.arrival);
        EXPECT_EQ(Player->X, c.arrival % 100);
        EXPECT_EQ(Player->Y, c.arrival / 100);
        EXPECT_EQ(Player->IsYOdd, (c.arrival / 100) & 1);
        EXPECT_TRUE(Occupied(c.arrival));
        // The zone left was written for the next visit.
        EXPECT_EQ(plat::FileType(Work() + "5050.map"), plat::FILETYPE_FILE);
        fs::remove_all(dir_ / "tmp");
        fs::create_directories(dir_ / "tmp");
        plat::ForgetPathIndex();
    }
}

// ---- No such zone, damaged zones, arrivals kept on the map -------------------------------------

TEST_F(ZoneLoadingTest, MissingOrRefusedZoneChangesNothing) {
    Fixture_Zone z("Home");
    z.Creatures = {Creature_At(40, 10, 20)};
    z.Write(Maps(), "home");
    // A file outside the zone folders that a refused name would reach.
    Fixture_Zone("Outside").Write(dir_.string() + "/", "outside");
    Load_Zone("home", 0, ZONE_IN_PLACE);
    Sys.TGTurns = 10;
    Stand_On(7070);
    Map_Tile[4444].Obj = 77;
    Exit_Script = "say bye";

    for (const std::string name : {"nowhere", "../outside", "", "0-1"}) {
        SCOPED_TRACE(name);
        Message_List.Clear();
        EXPECT_EQ(Load_Zone(name, 0, ZONE_TRAVEL), 0);
        EXPECT_EQ(Last_Message(),
                  "There is nothing more in this direction. Turn back- your fate awaits "
                  "elsewhere.");
        EXPECT_EQ(Message_List.First()->mR, 250);
        EXPECT_EQ(Message_List.First()->mG, 100);
        EXPECT_EQ(Map_Filename, "home");
        EXPECT_EQ(Exit_Script, "say bye");
        EXPECT_EQ(Player->Tile, 7070);
        EXPECT_EQ(Map_Tile[4444].Obj, 77);
        EXPECT_EQ(Entity_List.Count(), 1);
        // The zone was neither left nor written.
        EXPECT_FALSE(fs::exists(dir_ / "tmp" / "home.map"));
    }

    // North of a zone with a plain name there is no grid zone either.
    Map_Filename = "home";
    AutoLoad_Map(1);
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Last_Message().rfind("There is nothing more", 0), 0u);
}

// A zone map name taken by a folder is told with its path and the reason before the zone is not
// found; the folder in the working folder is passed over for the zone of the maps folder.
TEST_F(ZoneLoadingTest, AZoneMapThatIsAFolderIsToldWithItsReason) {
    Fixture_Zone("Home").Write(Maps(), "home");
    Load_Zone("home", 0, ZONE_IN_PLACE);
    fs::create_directories(dir_ / "maps" / "hollow.map");
    plat::ForgetPathIndex();
    Expect_Told(Maps() + "hollow.map: a folder, not a file", "a folder in the maps folder",
                [] { EXPECT_EQ(Load_Zone("hollow", 0, ZONE_TRAVEL), 0); });
    EXPECT_EQ(Last_Message(), "There is nothing more in this direction. Turn back- your fate awaits elsewhere.");
    EXPECT_EQ(Map_Filename, "home");
}

// A load presents the loading bar's eight frames and leaves its step at 0; a load given up after
// the bar began leaves it at 0 too, so the next load's bar starts empty.
TEST_F(ZoneLoadingTest, LoadShowsTheWholeLoadingBar) {
    Fixture_Zone("Home").Write(Maps(), "home");
    Fixture_Zone("Broken").Write(Maps(), "broken");
    fs::resize_file(dir_ / "maps" / "broken.map", 5000);
    plat::ForgetPathIndex();
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    int32_t frames = 0;
    plat::SetPresentWatch([&frames] { ++frames; }, {});

    Load_Zone("home", 0, ZONE_IN_PLACE);
    EXPECT_EQ(frames, WAIT_BAR_STEPS);
    EXPECT_EQ(Sys.barpos, 0);
    Load_Zone("broken", 0, ZONE_IN_PLACE);
    EXPECT_EQ(Sys.barpos, 0);
    EXPECT_EQ(Map_Filename, "home");

    plat::SetPresentWatch({}, {});
    plat::CloseGraphics();
}

TEST_F(ZoneLoadingTest, ZoneThatCannotBeWrittenIsNotLeft) {
    Fixture_Zone("Home").Write(Maps(), "home");
    Fixture_Zone("Away").Write(Maps(), "away");
    Load_Zone("home", 0, ZONE_IN_PLACE);
    Map_Tile[4444].Obj = 77;
    fs::remove_all(dir_ / "tmp");  // the working folder is gone: nothing can be written
    plat::ForgetPathIndex();

    Load_Zone("away", 0, ZONE_TRAVEL);
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Map_Tile[4444].Obj, 77);
    EXPECT_NE(Last_Message().find("home"), std::string::npos) << Last_Message();
}

TEST_F(ZoneLoadingTest, DamagedZoneIsReportedAndChangesNothing) {
    Fixture_Zone z("Home");
    z.Write(Maps(), "home");
    Fixture_Zone("Broken").Write(Maps(), "broken");
    Load_Zone("home", 0, ZONE_IN_PLACE);
    Map_Tile[4444].Obj = 77;
    // Cut the zone map file short, inside the tile records.
    fs::resize_file(dir_ / "maps" / "broken.map", 5000);
    plat::ForgetPathIndex();

    Load_Zone("broken", 0, ZONE_IN_PLACE);
    EXPECT_EQ(Map_Filename, "home");
    EXPECT_EQ(Map_Tile[4444].Obj, 77);
    EXPECT_NE(Last_Message().find("broken.map"), std::string::npos) << Last_Message();
}

// What the game's own files may hold is read, not refused: a creature file whose end record
// lost the two bytes after its id, records naming a tile off the map.
TEST_F(ZoneLoadingTest, ZoneWithAShortEndRecordOrOffMapRecordsCanBeEntered) {
    Fixture_Zone z("Home");
    z.Creatures = {Creature_At(40, 10, 20)};
    for (int32_t tile : {MAP_TILES, 4321}) {
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->Description = "a barrel";
        z.Map.Ext_Tiles.push_back(rec);
    }
    z.Write(Maps(), "home");
    fs::resize_file(dir_ / "maps" / "home.ent", fs::file_size(dir_ / "maps" / "home.ent") - 2);
    plat::ForgetPathIndex();

    Load_Zone("home", 0, ZONE_IN_PLACE);
    EXPECT_EQ(Map_Filename, "home") << Last_Message();
    EXPECT_EQ(Entity_List.Count(), 1);
    ASSERT_EQ(Ext_Tile_List.Count(), 1);
    EXPECT_EQ(Ext_Tile_List.First()->Tile, 4321);
}

TEST_F(ZoneLoadingTest, ArrivalTilesStayOnTheMap) {
    Fixture_Zone("Home", 5050).Write(Maps(), "home");
    Fixture_Zone("Away", 5050).Write(Maps(), "away");
    Fixture_Zone bad("Bad start", 25000);
    bad.Write(Maps(), "bad");

    struct Case {
        std::string zone;
        int32_t stand_on;
        int32_t entry;
        int32_t arrival;
    } cases[] = {
        {"away", 150, 1234, 1234},                                   // an arrival tile
        {"away", 150, 25000, 5050},                                  // off the map: the start tile
        {"home", 150, -7, 150},                                      // no rule: the tile stays
        {"home", 1050, -1, 19950},                                   // not on the edge row: brought to the last row
        {"home", 1050, -3, 50},                                      // brought to the first row
        {"home", 1050, -2, 1000},                                    // never wraps into another row
        {"home", 1050, -4, 1099},   {"bad", 150, 0, MAP_TILES - 1},  // a start tile off the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Load_Zone("home", 0, ZONE_IN_PLACE);
        Stand_On(c.stand_on);
        fs::remove_all(dir_ / "tmp");
        fs::create_directories(dir_ / "tmp");
        plat::ForgetPathIndex();
        Load_Zone(c.zone, c.entry, ZONE_TRAVEL);
        EXPECT_EQ(Map_Filename, c.zone);
        EXPECT_EQ(Player->Tile, c.arrival);
        EXPECT_EQ(Player->Y * 100 + Player->X, c.arrival);
        EXPECT_TRUE(Occupied(c.arrival));
    }

    // In place, a player file's position off the map.
    Sys.TGTurns = 5;
    Player->X = 150;
    Player->Y = -3;
    Load_Zone("home", 0, ZONE_IN_PLACE);
    EXPECT_EQ(Player->Tile, 99);
}

}  // namespace

namespace {

TEST_F(ZoneLoadingTest, TreeSheetThatCannotBeLoadedLeavesTheOneBefore) {
    Fixture_Zone z("The Old Ford", 5050);
    z.Map.Header.Map_Treegroup = 7;  // no "iso_trees7.png" in this test's graphics folder
    z.Write(Maps(), "oldford");
    plat::Pixmap pixmap(96 * 5, 160);
    pixmap.Fill(0xFFFFFFFFu);
    auto held = plat::LoadAnimImage(pixmap, 96, 160, 0, 5);
    ASSERT_NE(held, nullptr);
    Iso_Trees = held;
    testing::internal::CaptureStderr();
    ASSERT_EQ(Load_Zone("oldford", 0, ZONE_IN_PLACE), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Iso_Trees, held);
    EXPECT_NE(err.find("iso_trees7.png"), std::string::npos) << err;
    Iso_Trees.reset();
}

// The zone's backdrop and tree sheet are the data's: a zone entered again shows the very pictures
// it showed before, without decoding their files again.
TEST_F(ZoneLoadingTest, ZoneEnteredAgainShowsItsPicturesWithoutDecodingThemAgain) {
    fs::create_directories(dir_ / "gfx");
    plat::Pixmap backdrop(110, 200);
    backdrop.Fill(0xFF2040A0u);
    ASSERT_TRUE(plat::SavePixmapPNG(backdrop, GFXpath + "sea.png"));
    plat::Pixmap trees(96 * 5, 160);
    trees.Fill(0xFF208020u);
    ASSERT_TRUE(plat::SavePixmapPNG(trees, GFXpath + "iso_trees3.png"));
    Fixture_Zone coast("The Coast", 5050);
    coast.Map.Header.Parallax_Map_Name = "sea.png";
    coast.Map.Header.Map_Treegroup = 3;
    coast.Write(Maps(), "coast");
    Fixture_Zone ford("The Old Ford", 5050);
    ford.Write(Maps(), "oldford");
    plat::ForgetPathIndex();

    testing::internal::CaptureStderr();  // the ford's tree sheet is missing
    ASSERT_EQ(Load_Zone("coast", 0, ZONE_IN_PLACE), 0);
    const auto shown_backdrop = Parallax_Image;
    const auto shown_trees = Iso_Trees;
    ASSERT_TRUE(shown_backdrop);
    ASSERT_TRUE(shown_trees);
    ASSERT_EQ(Load_Zone("oldford", 0, ZONE_IN_PLACE), 0);
    EXPECT_FALSE(Parallax_Image);
    ASSERT_EQ(Load_Zone("coast", 0, ZONE_IN_PLACE), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Parallax_Image, shown_backdrop);
    EXPECT_EQ(Iso_Trees, shown_trees);
    Iso_Trees.reset();
}

}  // namespace
