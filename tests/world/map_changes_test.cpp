/*
 * Drives Alter_Map, which applies a numbered change to a cell of Map_Tile and, for most codes, to
 * the cell's TTInfo record. It also covers the powder-keg chain that runs through TileTrauma.
 * Blast_Probe is pointed at Record_Blast, so explosions are logged as (tile, power) pairs instead
 * of being carried out; Chain_Blast replaces it when a blast must hurt other kegs. Reset_All
 * clears the game state, the log and the probe before each test and between the cases of a loop,
 * since every list involved is global. The Cases table fixes the starting and expected cell and
 * record for each code, and the separate tests cover record lookup, map edges, off-map indices,
 * kegs, traps, experience, machines and chains.
 */
#include "world/map_changes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "world/blast.h"
#include "world/map_cells.h"
#include "world/object_damage.h"

namespace {

// With 100 cells to a row (see the edge test), 5050 is row 50, column 50. That leaves every
// neighbour on the map.
constexpr int32_t T = 5050;  // a cell well inside the map, on an even row

// The record fields the map changes touch.
struct Rec {
    int32_t State = 0;
    int32_t Lock = 0;
    int32_t Trap = 0;
    int32_t HP = 0;
    std::string Description{};
    int32_t Value = 0;
};

std::vector<std::pair<int32_t, int32_t>> blasts;  // (tile, power) of every explosion

// Always returns 0. It only appends to blasts, so tests can assert whether an explosion happened,
// where, and at what power.
int32_t Record_Blast(int32_t tile, int32_t power) {
    blasts.emplace_back(tile, power);
    return 0;
}

// Reinstalls Record_Blast after the reset. Tests that swap in Chain_Blast, and every loop
// iteration, then start again from the recording probe.
void Reset_All() {
    Reset_Game_State();
    blasts.clear();
    Blast_Probe = Record_Blast;
}

class MapChangesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_All(); }
    void TearDown() override {
        Reset_All();
        // The probe is left null so that code run after this fixture never calls into this file's
        // recorders.
        Blast_Probe = nullptr;
    }

    // Appends at the end of Ext_Tile_List, behind any record the cell already has, unlike the keg
    // codes that put their new record first.
    static std::shared_ptr<TTInfo> Add(int32_t tile, const Rec& r) {
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->State = r.State;
        rec->Lock = r.Lock;
        rec->Trap = r.Trap;
        rec->HP = r.HP;
        rec->MAX_HP = r.HP;
        rec->Description = r.Description;
        rec->Value = r.Value;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }

    static std::string Newest_Message() {
        const auto line = Message_List.First();
        // The tests treat the first line of Message_List as the latest message. An empty list
        // gives an empty string, so asserting a text also checks that a message was logged.
        return line ? line->TextLine : std::string();
    }
};

// Compares only the eight layout and state fields the changes touch. Shaders, LUM, Cart and
// Blast_Ring are not checked.
void Expect_Cell(const TTile& got, const TTile& want, const std::string& what) {
    EXPECT_EQ(got.Barrier, want.Barrier) << what;
    EXPECT_EQ(got.Base, want.Base) << what;
    EXPECT_EQ(got.Base_Decal, want.Base_Decal) << what;
    EXPECT_EQ(got.Obj, want.Obj) << what;
    EXPECT_EQ(got.Obj_Decal, want.Obj_Decal) << what;
    EXPECT_EQ(got.Tile_Code, want.Tile_Code) << what;
    EXPECT_EQ(got.Flag, want.Flag) << what;
    EXPECT_EQ(got.Light, want.Light) << what;
}

// One map change from its starting state: the cell and (when given) the record before and after.
struct Case {
    const char* name;
    int32_t code;
    TTile before;
    // The cell expected after the change. Designated initializers leave unnamed fields at zero, so
    // each field a case does not name must end at zero.
    TTile after;
    bool with_record = false;
    Rec rec_before{};
    Rec rec_after{};
    // When true, the record must have left Ext_Tile_List. Its fields are still checked, because
    // the test's shared pointer keeps the object alive.
    bool record_removed = false;
};

// A bare floor cell: Base 1 and every other field zero. Many changes start from it or return to
// it.
const TTile Floor{.Base = 1};

// Grouped by code. For example "torch out" turns Obj_Decal 2 with Light 2 into decal 3 with no
// light, while decal 4 with Light 6 becomes decal 5 with Light 4. Each code also has a case that
// starts in the state the change produces, to show it changes nothing then. Codes 0, 22, 25, 33
// and -1 fall outside the handled set and must leave cell and record alone.
const std::vector<Case> Cases = {
    // 1, 2: sconces
    {"torch out", 1, {.Base = 1, .Obj_Decal = 2, .Light = 2}, {.Base = 1, .Obj_Decal = 3}},
    {"torch out, second kind", 1, {.Base = 1, .Obj_Decal = 4, .Light = 6}, {.Base = 1, .Obj_Decal = 5, .Light = 4}},
    {"torch out of an empty sconce", 1, {.Base = 1, .Obj_Decal = 3}, {.Base = 1, .Obj_Decal = 3}},
    {"torch in", 2, {.Base = 1, .Obj_Decal = 5}, {.Base = 1, .Obj_Decal = 4, .Light = 2}},
    {"torch into a burning sconce", 2, {.Base = 1, .Obj_Decal = 2}, {.Base = 1, .Obj_Decal = 2}},
    // 3, 4: blood
    {"splatter on bare floor", 3, Floor, {.Base = 1, .Base_Decal = 116}},
    {"splatter one stage more", 3, {.Base = 1, .Base_Decal = 118}, {.Base = 1, .Base_Decal = 119}},
    {"splatter at its last stage", 3, {.Base = 1, .Base_Decal = 119}, {.Base = 1, .Base_Decal = 119}},
    {"splatter on shards", 3, {.Base = 1, .Base_Decal = 61}, {.Base = 1, .Base_Decal = 61}},
    {"splatter without floor", 3, {}, {}},
    {"splatter on a barrier", 3, {.Barrier = 1, .Base = 1}, {.Barrier = 1, .Base = 1}},
    {"pool on bare floor", 4, Floor, {.Base = 1, .Base_Decal = 120}},
    {"pool on shards", 4, {.Base = 1, .Base_Decal = 62}, {.Base = 1, .Base_Decal = 120}},
    {"pool on a splatter", 4, {.Base = 1, .Base_Decal = 119}, {.Base = 1, .Base_Decal = 119}},
    {"pool on a barrier", 4, {.Barrier = 2, .Base = 1}, {.Barrier = 2, .Base = 1}},
    // 5 to 7: barriers and portcullises
    {"remove barrier", 5, {.Barrier = 1, .Base = 1}, Floor},
    {"portcullis up", 6, {.Barrier = 1, .Base = 1, .Obj_Decal = 97}, {.Base = 1, .Obj_Decal = 98}},
    {"portcullis already up", 6, {.Base = 1, .Obj_Decal = 82}, {.Base = 1, .Obj_Decal = 82}},
    {"portcullis down", 7, {.Base = 1, .Obj_Decal = 82}, {.Barrier = 1, .Base = 1, .Obj_Decal = 81}},
    {"portcullis already down",
     7,
     {.Barrier = 1, .Base = 1, .Obj_Decal = 97},
     {.Barrier = 1, .Base = 1, .Obj_Decal = 97}},
    // 8 to 10: doors and locks
    {"open door",
     8,
     {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5},
     {.Base = 1, .Obj = 301, .Tile_Code = 5},
     true,
     {.State = 1},
     {.State = 2}},
    {"open an open door",
     8,
     {.Base = 1, .Obj = 301, .Tile_Code = 5},
     {.Base = 1, .Obj = 301, .Tile_Code = 5},
     true,
     {.State = 2},
     {.State = 2}},
    {"close door",
     9,
     {.Base = 1, .Obj = 301, .Tile_Code = 5},
     {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5},
     true,
     {.State = 2},
     {.State = 1}},
    {"close a closed door",
     9,
     {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5},
     {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5},
     true,
     {.State = 1},
     {.State = 1}},
    {"unlock",
     10,
     {.Base = 1, .Obj = 17, .Tile_Code = 2},
     {.Base = 1, .Obj = 17, .Tile_Code = 2},
     true,
     {.State = 1, .Lock = 7},
     {.State = 1}},
    // 11: traps
    {"remove trap",
     11,
     {.Base = 1, .Tile_Code = 14, .Flag = 32 | 2},
     {.Base = 1, .Tile_Code = 14, .Flag = 2},
     true,
     {.Trap = 4},
     {}},
    // 12, 13: levers
    {"lever to 4", 12, {.Base = 1, .Obj = 200}, {.Base = 1, .Obj = 199}, true, {.State = 5}, {.State = 4}},
    {"lever to 5", 13, {.Base = 1, .Obj = 199}, {.Base = 1, .Obj = 200}, true, {.State = 4}, {.State = 5}},
    // 14, 15: containers
    {"open chest",
     14,
     {.Base = 1, .Obj = 17, .Tile_Code = 2},
     {.Base = 1, .Obj = 18, .Tile_Code = 2},
     true,
     {.State = 1},
     {.State = 2}},
    {"open an object without a sound",
     14,
     {.Base = 1, .Obj = 40, .Tile_Code = 2},
     {.Base = 1, .Obj = 41, .Tile_Code = 2},
     true,
     {.State = 1},
     {.State = 2}},
    {"close chest of drawers",
     15,
     {.Base = 1, .Obj = 10, .Tile_Code = 2},
     {.Base = 1, .Obj = 9, .Tile_Code = 2},
     true,
     {.State = 2},
     {.State = 1}},
    // 16 to 18: smashing
    {"smash a plain door",
     16,
     {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5},
     Floor,
     true,
     {.State = 1},
     {.State = 1},
     true},
    {"smash door 268",
     16,
     {.Barrier = 1, .Base = 1, .Obj = 268, .Tile_Code = 5},
     {.Base = 1, .Base_Decal = 215},
     true,
     {.State = 1},
     {.State = 1},
     true},
    {"smash cupboard",
     17,
     {.Barrier = 1, .Base = 1, .Obj = 5, .Tile_Code = 2},
     {.Base = 1, .Obj = 49, .Tile_Code = 2},
     true,
     {.State = 1, .Lock = 3, .Trap = 2},
     {.State = 3, .Description = "a broken cupboard."}},
    {"smash chest of drawers",
     17,
     {.Barrier = 1, .Base = 1, .Obj = 12, .Tile_Code = 2},
     {.Base = 1, .Obj = 49, .Tile_Code = 2},
     true,
     {.State = 2},
     {.State = 3, .Description = "a broken chest of drawers."}},
    {"smash chest",
     17,
     {.Base = 1, .Obj = 93, .Tile_Code = 2},
     {.Base = 1, .Obj = 50, .Tile_Code = 2},
     true,
     {.State = 1},
     {.State = 3, .Description = "a broken chest."}},
    {"smash vase",
     17,
     {.Barrier = 1, .Base = 1, .Obj = 75, .Tile_Code = 2},
     {.Base = 1, .Base_Decal = 61, .Tile_Code = 3},
     true,
     {.State = 1},
     {.State = 3, .Description = "a broken ceramic vase."}},
    {"smash barrel",
     18,
     {.Barrier = 1, .Base = 1, .Obj = 14, .Tile_Code = 11},
     {.Base = 1, .Obj = 53, .Tile_Code = 1},
     true,
     {},
     {.State = 3, .Description = "a broken barrel."}},
    {"smash ceramics",
     18,
     {.Barrier = 1, .Base = 1, .Obj = 80, .Tile_Code = 1},
     {.Base = 1, .Base_Decal = 61, .Tile_Code = 3},
     true,
     {},
     {.State = 3, .Description = "broken ceramics."}},
    {"smash something else",
     18,
     {.Barrier = 1, .Base = 1, .Obj = 81, .Tile_Code = 11},
     {.Barrier = 1, .Base = 1, .Obj = 81, .Tile_Code = 11},
     true,
     {.Description = "x"},
     {.Description = "x"}},
    // 19, 21, 27: kegs (20 and 32 make their own record: tested apart)
    {"blow empty keg",
     19,
     {.Barrier = 5, .Base = 1, .Obj = 32, .Obj_Decal = 9, .Tile_Code = 15},
     {.Base = 1, .Base_Decal = 24, .Obj_Decal = 9},
     true,
     {.HP = 0},
     {},
     true},
    {"take keg", 21, {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15}, Floor, true, {.HP = 5}, {.HP = 5}, true},
    {"blow keg under a portcullis",
     27,
     {.Barrier = 5, .Base = 1, .Obj = 32, .Obj_Decal = 81, .Tile_Code = 15},
     {.Base = 1, .Base_Decal = 183},
     true,
     {.HP = 5},
     {.HP = 5},
     true},
    {"portcullis on a cell without keg",
     27,
     {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 24},
     {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 24},
     true,
     {.HP = 5},
     {.HP = 5}},
    // 26: special objects
    {"rupture egg sack",
     26,
     {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18, .Flag = 0x82},
     Floor,
     true,
     {.Description = "a Bog Roach egg sack.", .Value = 40},
     {.Description = "a Bog Roach egg sack.", .Value = 40},
     true},
    {"shatter distilling vessel",
     26,
     {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18, .Flag = 2},
     {.Base = 1, .Tile_Code = 18, .Flag = 2},
     true,
     {.Description = "a large distilling vessel. A condensed, blue liquid boils inside."},
     {.Description = "a large distilling vessel. A condensed, blue liquid boils inside."},
     true},
    {"unknown special object",
     26,
     {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18},
     {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18},
     true,
     {.Description = "a statue."},
     {.Description = "a statue."},
     true},
    // 28, 29: zappers
    {"zapper on", 28, {.Base = 1, .Tile_Code = 20, .Light = 2}, {.Base = 1, .Tile_Code = 19, .Light = 6}},
    {"zapper off", 29, {.Base = 1, .Tile_Code = 19, .Light = 6}, {.Base = 1, .Tile_Code = 20, .Light = 2}},
    // 30, 31: collapse and vessels
    {"collapse",
     30,
     {.Barrier = 1, .Base = 1, .Obj = 100, .Obj_Decal = 5, .Tile_Code = 22},
     {.Base = 1, .Base_Decal = 24},
     true,
     {},
     {},
     true},
    {"shatter vessel",
     31,
     {.Barrier = 1, .Base = 1, .Obj = 78, .Tile_Code = 23},
     {.Barrier = 1, .Base = 1, .Obj = 79, .Tile_Code = 1},
     true,
     {},
     {.Description = "a broken ceramic vessel."}},
    {"shatter something not a vessel",
     31,
     {.Barrier = 1, .Base = 1, .Obj = 77, .Tile_Code = 23},
     {.Barrier = 1, .Base = 1, .Obj = 77, .Tile_Code = 23},
     true,
     {},
     {}},
    // codes outside the table
    {"code 0",
     0,
     {.Barrier = 1, .Base = 1, .Obj = 5, .Tile_Code = 2},
     {.Barrier = 1, .Base = 1, .Obj = 5, .Tile_Code = 2},
     true,
     {.State = 1},
     {.State = 1}},
    {"code 22",
     22,
     {.Barrier = 1, .Base = 1, .Obj = 5, .Tile_Code = 2},
     {.Barrier = 1, .Base = 1, .Obj = 5, .Tile_Code = 2},
     true,
     {.State = 1},
     {.State = 1}},
    {"code 25", 25, {.Base = 1, .Obj_Decal = 2}, {.Base = 1, .Obj_Decal = 2}},
    {"code 33", 33, {.Base = 1, .Obj_Decal = 2}, {.Base = 1, .Obj_Decal = 2}},
    {"code -1", -1, {.Base = 1, .Obj_Decal = 2}, {.Base = 1, .Obj_Decal = 2}},
};

// Player is created for every case because some changes act on the player, such as the egg sack's
// experience. Alter_Map returns 0 in every case.
TEST_F(MapChangesTest, EachChangeFromItsStartingState) {
    for (const Case& c : Cases) {
        Reset_All();
        Player = std::make_shared<TEntity>();
        Map_Tile[T] = c.before;
        // Cases without a record pass nullptr, so the cell-only codes are shown to need none.
        std::shared_ptr<TTInfo> rec = c.with_record ? Add(T, c.rec_before) : nullptr;

        EXPECT_EQ(Alter_Map(c.code, T, rec), 0) << c.name;

        Expect_Cell(Map_Tile[T], c.after, c.name);
        if (rec) {
            EXPECT_EQ(Ext_Tile_List.Contains(rec), !c.record_removed) << c.name;
            EXPECT_EQ(rec->State, c.rec_after.State) << c.name;
            EXPECT_EQ(rec->Lock, c.rec_after.Lock) << c.name;
            EXPECT_EQ(rec->Trap, c.rec_after.Trap) << c.name;
            EXPECT_EQ(rec->HP, c.rec_after.HP) << c.name;
            EXPECT_EQ(rec->Description, c.rec_after.Description) << c.name;
        }
    }
}

// Splatter decals step up 116, 117, 118, 119. Five splatters on bare floor reach 119 on the fourth
// and stay there on the fifth, and a pool cannot replace a splatter at 119.
TEST_F(MapChangesTest, BloodSplatterStopsAtItsLastStage) {
    Map_Tile[T] = Floor;
    for (int i = 0; i < 5; ++i) Alter_Map(3, T, nullptr);
    EXPECT_EQ(Map_Tile[T].Base_Decal, 119);
    Alter_Map(4, T, nullptr);
    EXPECT_EQ(Map_Tile[T].Base_Decal, 119);
}

// Codes that take a record act on the record's own Tile, not the tile argument. Passing 0 for the
// door at T must open T's door and leave cell 0 exactly as set.
TEST_F(MapChangesTest, ChangesOnTheRecordsCellIgnoreTheTileArgument) {
    // Callers of these codes may pass 0 or an unrelated number as the tile.
    Map_Tile[T] = {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 5};
    Map_Tile[0] = {.Barrier = 1, .Obj = 7};
    auto door = Add(T, {.State = 1});
    Alter_Map(8, 0, door);
    EXPECT_EQ(Map_Tile[T].Obj, 301);
    EXPECT_EQ(Map_Tile[T].Barrier, 0);
    Expect_Cell(Map_Tile[0], {.Barrier = 1, .Obj = 7}, "tile 0 untouched");
}

// With no record given, code 11 finds the cell's record through the tile. It clears Trap and the
// trap Flag bit 32, leaving other Flag bits as they were, as the 32 | 2 case in the table shows.
TEST_F(MapChangesTest, RemoveTrapLooksTheRecordUpWhenNoneIsGiven) {
    Map_Tile[T] = {.Base = 1, .Tile_Code = 14, .Flag = 32};
    auto plate = Add(T, {.Trap = 3});
    Alter_Map(11, T, nullptr);
    EXPECT_EQ(plate->Trap, 0);
    EXPECT_EQ(Map_Tile[T].Flag, 0);
}

// The frame cell depends on row parity. Door 5050 (even row 50) puts the north-west frame on 5050
// - 101 = 4949 and the north-east one on 4950. Door 5150 (odd row 51) puts them on 5050 and 5051.
// Objects 268 and 284 take frame decal 6 and 266 and 282 take 7. In every case the smashed door's
// cell gets decal 215 and the record is removed.
TEST_F(MapChangesTest, SmashedDoorLeavesItsFrameOnTheRightNeighbour) {
    struct FrameCase {
        int32_t door, obj, frame_cell, frame;
    };
    const FrameCase cases[] = {
        {5050, 268, 4949, 6}, {5150, 268, 5050, 6}, {5050, 284, 4949, 6},  // north-west
        {5050, 266, 4950, 7}, {5150, 266, 5051, 7}, {5150, 282, 5051, 7},  // north-east
    };
    for (const auto& c : cases) {
        Reset_All();
        Map_Tile[c.door] = {.Barrier = 1, .Base = 1, .Obj = c.obj, .Tile_Code = 5};
        auto rec = Add(c.door, {.State = 1});
        Alter_Map(16, c.door, rec);
        EXPECT_EQ(Map_Tile[c.frame_cell].Obj_Decal, c.frame) << c.door << " " << c.obj;
        EXPECT_EQ(Map_Tile[c.door].Base_Decal, 215);
        EXPECT_TRUE(Ext_Tile_List.IsEmpty());
    }
}

// Cells 50 and 0 sit in row 0, 200 is column 0 of even row 2, and 199 is column 99 of odd row 1.
// No frame may be set anywhere, which is why the whole map is scanned for a stray Obj_Decal.
TEST_F(MapChangesTest, SmashedDoorAtTheMapsEdgeLeavesNoFrameAcrossIt) {
    // Row 0: nothing above. Column 0 of an even row: north-west would wrap to the row above's
    // last column. Column 99 of an odd row: north-east would wrap to the row's first column.
    const std::pair<int32_t, int32_t> doors[] = {{50, 268}, {50, 266}, {200, 268}, {199, 266}, {0, 268}};
    for (const auto& [tile, obj] : doors) {
        Reset_All();
        Map_Tile[tile] = {.Barrier = 1, .Base = 1, .Obj = obj, .Tile_Code = 5};
        auto rec = Add(tile, {.State = 1});
        Alter_Map(16, tile, rec);
        EXPECT_EQ(Map_Tile[tile].Obj, 0) << tile;
        EXPECT_EQ(Map_Tile[tile].Base_Decal, 215) << tile;
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            if (t != tile) {
                ASSERT_EQ(Map_Tile[t].Obj_Decal, 0) << "door " << tile << " marked " << t;
            }
        }
    }
}

// Every code from -1 to 33 is tried, with and without a record, on four off-map tiles. Each call
// must return 0 and log no blast. The records pile up in the list across iterations, which the
// lookups must also survive.
TEST_F(MapChangesTest, IndicesOffTheMapChangeNothing) {
    for (int32_t code = -1; code <= 33; ++code) {
        for (int32_t tile : {-1, -101, MAP_TILES, MAP_TILES + 100}) {
            auto rec = std::make_shared<TTInfo>();
            rec->Tile = tile;
            rec->State = 1;
            // Description "3" is one that code 26's machine branch acts on (see
            // BrokenMachinesOpenTheirDoors), so that path also runs with an off-map tile.
            rec->Description.assign(1, '3');
            Ext_Tile_List.AddLast(rec);
            EXPECT_EQ(Alter_Map(code, tile, rec), 0);
            EXPECT_EQ(Alter_Map(code, tile, nullptr), 0);
        }
    }
    EXPECT_TRUE(blasts.empty());
}

// Code 11 is left out because it looks its record up itself, and 20, 27 and 32 because they make
// or find their own. Every code listed here must leave the cell untouched and log no blast when
// given no record.
TEST_F(MapChangesTest, CodesThatNeedARecordDoNothingWithoutOne) {
    const TTile start{.Barrier = 1, .Base = 1, .Obj = 17, .Tile_Code = 2};
    for (int32_t code : {8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 26, 30, 31}) {
        Map_Tile[T] = start;
        Alter_Map(code, T, nullptr);
        Expect_Cell(Map_Tile[T], start, "code " + std::to_string(code));
    }
    EXPECT_TRUE(blasts.empty());
}

// Code 20 makes a new keg record and puts it in front of the cell's older one, so TTInfo::Get(T)
// returns the keg. The keg has 5 HP, full item slots and no fire record.
TEST_F(MapChangesTest, SetKegDownMakesItsRecordFirstOfTheCell) {
    Player = std::make_shared<TEntity>();
    Map_Tile[T] = Floor;
    auto older = Add(T, {.Description = "older"});
    Alter_Map(20, T, nullptr);
    Expect_Cell(Map_Tile[T], {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15}, "keg");
    auto keg = TTInfo::Get(T);
    ASSERT_NE(keg, older);
    EXPECT_EQ(keg, Ext_Tile_List.First());
    EXPECT_EQ(keg->Description, "a keg of black powder.");
    EXPECT_EQ(keg->HP, 5);
    EXPECT_EQ(keg->MAX_HP, 5);
    for (const auto& item : keg->Item) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Description.empty());
    }
    EXPECT_TRUE(Fire_List.IsEmpty());
}

// Code 32 differs from 20 in tile code 24, its description, and a single Fire_List entry on T with
// Duration 5, which the fuse test then burns down.
TEST_F(MapChangesTest, FusedKegLightsAFuseOfFiveTurns) {
    Map_Tile[T] = Floor;
    Alter_Map(32, T, nullptr);
    Expect_Cell(Map_Tile[T], {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 24}, "fused keg");
    EXPECT_EQ(TTInfo::Get(T)->Description, "a fused keg of black powder.");
    ASSERT_EQ(Fire_List.Count(), 1);
    EXPECT_EQ(Fire_List.First()->Tile, T);
    EXPECT_EQ(Fire_List.First()->Duration, 5);
}

// On an armed plate (Flag 32, Trap 6) both keg codes log the warning, blast T at power 200 and
// disarm the plate. No keg stays: the plate's record is the only one left and no fuse is lit.
TEST_F(MapChangesTest, KegOnAnArmedTrapPlateSetsItOff) {
    for (int32_t code : {20, 32}) {
        Reset_All();
        Player = std::make_shared<TEntity>();
        Map_Tile[T] = {.Base = 1, .Tile_Code = 14, .Flag = 32};
        auto plate = Add(T, {.Trap = 6});
        Alter_Map(code, T, nullptr);
        EXPECT_EQ(Newest_Message(), "You've set the powder keg down directly on a trap!!");
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0], std::make_pair(T, 200));
        EXPECT_EQ(plate->Trap, 0);
        Expect_Cell(Map_Tile[T], {.Base = 1, .Tile_Code = 14}, "plate");  // no keg stays
        EXPECT_EQ(Ext_Tile_List.Count(), 1);
        EXPECT_TRUE(Fire_List.IsEmpty());
    }
}

// On a plate with no armed trap, neither keg code places a keg, blasts or logs anything, whether
// or not the plate has a record.
TEST_F(MapChangesTest, KegOnADisarmedPlateChangesNothing) {
    for (int32_t code : {20, 32}) {
        Reset_All();
        Map_Tile[T] = {.Base = 1, .Tile_Code = 14};
        Add(T, {});
        Alter_Map(code, T, nullptr);
        Expect_Cell(Map_Tile[T], {.Base = 1, .Tile_Code = 14}, "plate");
        EXPECT_TRUE(blasts.empty());
        EXPECT_TRUE(Message_List.IsEmpty());
        EXPECT_EQ(Ext_Tile_List.Count(), 1);
        // A plate without any record is no different.
        Ext_Tile_List.Clear();
        Alter_Map(code, T, nullptr);
        Expect_Cell(Map_Tile[T], {.Base = 1, .Tile_Code = 14}, "bare plate");
    }
}

// A keg with something in slot 0 is not removed. Its record becomes a container (tile code 2) with
// remains object 53 after code 19 or 78 after code 27. The blast powers are 200 and 100.
TEST_F(MapChangesTest, KegHoldingSomethingLeavesAContainerOfRemains) {
    struct KegCase {
        int32_t code, power, remains_obj;
    };
    for (const KegCase& k : {KegCase{19, 200, 53}, KegCase{27, 100, 78}}) {
        Reset_All();
        Map_Tile[T] = {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15};
        auto keg = Add(T, {.HP = 0, .Description = "a keg of black powder."});
        keg->Item[0]->Description = "Gold Ring";
        Alter_Map(k.code, T, keg);
        Expect_Cell(Map_Tile[T], {.Base = 1, .Obj = k.remains_obj, .Tile_Code = 2}, "remains");
        EXPECT_TRUE(Ext_Tile_List.Contains(keg));
        EXPECT_EQ(keg->Description, "the remains of a blasted powder keg.");
        EXPECT_EQ(Newest_Message(), "There appears to be something laying in the remains of the powder keg!");
        ASSERT_EQ(blasts.size(), 1u);
        EXPECT_EQ(blasts[0], std::make_pair(T, k.power));
    }
}

// An item described "RANDOM" does not count as contents. The keg blows up like an empty one:
// record removed, scorch decal 24, no message.
TEST_F(MapChangesTest, KegMarkedRandomBlowsUpAsEmpty) {
    Map_Tile[T] = {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15};
    auto keg = Add(T, {});
    keg->Item[0]->Description = "RANDOM";
    Alter_Map(19, T, keg);
    Expect_Cell(Map_Tile[T], {.Base = 1, .Base_Decal = 24}, "empty keg");
    EXPECT_FALSE(Ext_Tile_List.Contains(keg));
    EXPECT_TRUE(Message_List.IsEmpty());
}

// The egg sack's Value of 40 reaches the player through the installed rule, and its Flag is
// cleared entirely, here from 0xff.
TEST_F(MapChangesTest, EggSackGivesItsValueAsExperience) {
    Player = std::make_shared<TEntity>();
    Map_Tile[T] = {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18, .Flag = 0xff};
    auto sack = Add(T, {.Description = "a Bog Roach egg sack.", .Value = 40});
    // The experience rule is the creature rules', which the game gives the map changes; here one
    // that adds what it is given.
    Set_Experience_Rule([](TEntity& self, float amount) { return self.Current_XP += int32_t(amount), 0; });
    Alter_Map(26, T, sack);
    // The rule is removed at once so that no later test runs this lambda.
    Set_Experience_Rule(nullptr);
    EXPECT_EQ(Player->Current_XP, 40);
    EXPECT_EQ(Map_Tile[T].Flag, 0);
}

// Each machine description names a fixed pair of cells. "3" clears the tile code at 12677 and
// opens the door at 12169, and "4" does the same with 15858 and 15857. The machine cell keeps its
// barrier and object but loses its tile code, and its record is removed.
TEST_F(MapChangesTest, BrokenMachinesOpenTheirDoors) {
    struct MachineCase {
        const char* description;
        int32_t code_cell, door_cell;
    };
    for (const auto& m : {MachineCase{"3", 12677, 12169}, MachineCase{"4", 15858, 15857}}) {
        Reset_All();
        Map_Tile[T] = {.Barrier = 1, .Base = 1, .Obj = 150, .Tile_Code = 18};
        Map_Tile[m.code_cell] = {.Base = 1, .Tile_Code = 6};
        Map_Tile[m.door_cell] = {.Barrier = 1, .Base = 1, .Obj = 300, .Tile_Code = 6};
        auto machine = Add(T, {.Description = m.description});
        Alter_Map(26, T, machine);
        Expect_Cell(Map_Tile[T], {.Barrier = 1, .Base = 1, .Obj = 150}, "machine");
        EXPECT_EQ(Map_Tile[m.code_cell].Tile_Code, 0);
        Expect_Cell(Map_Tile[m.door_cell], {.Base = 1, .Tile_Code = 6}, "door");
        EXPECT_EQ(Newest_Message(), "The machine breaks! Nearby, a door has been opened.");
        EXPECT_TRUE(Ext_Tile_List.IsEmpty());
    }
}

TEST_F(MapChangesTest, RemovingARecordKeepsOtherRecordsOfTheCell) {
    Map_Tile[T] = {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15};
    auto older = Add(T, {.Description = "older"});
    Alter_Map(20, T, nullptr);  // not on a plate: a keg record goes in front
    Map_Tile[T] = {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15};
    // Code 21 is given the front record, the keg's. Removing it must leave the older record as the
    // cell's first and only one.
    Alter_Map(21, T, TTInfo::Get(T));
    EXPECT_EQ(TTInfo::Get(T), older);
    EXPECT_EQ(Ext_Tile_List.Count(), 1);
}

// ---- the keg chain ----------------------------------------------------------------------------

// A stand-in explosion that reaches the kegs of `reach` (every one, the exploding keg's own cell
// included) the way a real blast does: through TileTrauma on whatever record the cell has now.
std::vector<int32_t> reach;
// Blast count per tile. A keg that went off twice would show 2.
std::map<int32_t, int32_t> blasts_at;

// A cell whose tile code is 0 is skipped, so kegs already turned to bare floor are not hit again.
// Each hit goes to the record the cell has at that moment.
int32_t Chain_Blast(int32_t tile, int32_t power) {
    ++blasts_at[tile];
    for (int32_t t : reach)
        if (Map_Tile[t].Tile_Code != 0) TileTrauma(TTInfo::Get(t), float(power), DAMAGE_BLAST);
    return 0;
}

// Blowing 5050 reaches all four kegs, and each must explode exactly once however often later
// blasts reach it. 5052 holds an item, so it stays as a spent container: tile code 2, HP 0, and
// the only record left.
TEST_F(MapChangesTest, KegChainGoesOffOncePerKeg) {
    Blast_Probe = Chain_Blast;
    blasts_at.clear();
    reach = {5050, 5051, 5052, 5053};
    for (int32_t t : reach) {
        Map_Tile[t] = {.Barrier = 5, .Base = 1, .Obj = 32, .Tile_Code = 15};
        Add(t, {.HP = 5});
    }
    // One keg holds something: its record stays, spent, as a container of remains.
    TTInfo::Get(5052)->Item[0]->Description = "Gold Ring";

    TileTrauma(TTInfo::Get(5050), 1000.0f, DAMAGE_BLAST);

    EXPECT_EQ(blasts_at.size(), reach.size());
    for (int32_t t : reach) EXPECT_EQ(blasts_at[t], 1) << t;
    EXPECT_EQ(Map_Tile[5052].Tile_Code, 2);
    EXPECT_EQ(Ext_Tile_List.Count(), 1);
    EXPECT_EQ(TTInfo::Get(5052)->HP, 0);

    // A falling portcullis finds no keg left to set off.
    Alter_Map(27, 5050, nullptr);
    EXPECT_EQ(blasts_at[5050], 1);
    // Restored so that the rest of the test, and the teardown that follows, work with the
    // recording probe again.
    Blast_Probe = Record_Blast;
}

// Code 32 lights a fuse of 5. Each fire hit burns one pass: four leave no blast, and the fifth
// blows T at power 200 and removes its record.
TEST_F(MapChangesTest, FusedKegGoesOffAtTheFifthPassOfItsFuse) {
    Map_Tile[T] = Floor;
    Alter_Map(32, T, nullptr);
    for (int pass = 1; pass <= 4; ++pass) {
        TileTrauma(TTInfo::Get(T), 1.0f, DAMAGE_FIRE);
        EXPECT_TRUE(blasts.empty()) << pass;
    }
    TileTrauma(TTInfo::Get(T), 1.0f, DAMAGE_FIRE);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0], std::make_pair(T, 200));
    EXPECT_EQ(TTInfo::Get(T), nullptr);
}

}  // namespace
