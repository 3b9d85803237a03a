/*
 * Tests of the script commands that change the world: dropping gold, items, loot, kegs and
 * creatures, setting off kegs, and destroying objects and scripts. The zone-load hooks and the
 * game's own wiring of the interpreter are tested too. The fixture lays a floor on every tile,
 * blocks tile 0, and puts the player on tile 5250 at (50, 52) with an inventory. Runs_On adds a
 * marker command after the script, which shows whether the command under test let the run go on.
 * Dropped_On finds the container records those commands add to Ext_Tile_List.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "core/script_requests.h"
#include "core/system.h"
#include "game/interface_wiring.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/dropped_container.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "support/game_state.h"
#include "world/blast.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

constexpr int32_t kScriptTile = 5050;  // the tile whose script runs

class ScriptWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // A floor everywhere; tile 0 blocked, as every zone load leaves it.
        for (TTile& c : Map_Tile) c.Base = 1;
        Map_Tile[0].Barrier = 1;
        Test_Player("Hero", 5250, 40);
        // X and Y are made to agree with tile 5250, and UpdateZones is called so that state
        // derived from the position follows them.
        Player->X = 50;
        Player->Y = 52;
        Player->UpdateZones();
        Test_Inventory();
    }
    void TearDown() override { Reset_Game_State(); }

    // The record of the dropped container on `t`, null when there is none.
    static std::shared_ptr<TTInfo> Dropped_On(int32_t t) {
        // Returns the first record on the tile that carries XT_DROPPED; other records on the same
        // tile are passed over.
        for (const auto& r : Ext_Tile_List)
            if (r->Tile == t && r->XT_FLAG == XT_DROPPED) return r;
        return nullptr;
    }
    // Clears quest 150 and appends "quest 150 5". The result is true only if the interpreter
    // reached that marker, so false means the command under test ended the run. `loc` is the tile
    // whose script is running.
    static bool Runs_On(const std::string& script, int32_t loc = kScriptTile) {
        Sys.Quest[150] = 0;
        Parse_Script(script + " quest 150 5", loc, 0, 1);
        return Sys.Quest[150] == 5;
    }
};

TEST_F(ScriptWorldTest, DropGoldMakesAContainerBesideTheTileWithTheGoldIcons) {
    // Each pair is an amount and the icon it should get: under 20 gives 43, 20 to 99 gives 44, 100
    // and up gives 45. 0 and 65535 are the accepted ends, and the next test shows -1 and 65536
    // refused.
    const std::pair<int32_t, int32_t> cases[] = {{0, 43}, {19, 43}, {20, 44}, {99, 44}, {100, 45}, {65535, 45}};
    for (const auto& [amount, icon] : cases) {
        Ext_Tile_List.Clear();
        Message_List.Clear();
        // With no object on the script tile, the container lands on that tile itself. The fields
        // are cleared so that each case sees the drop write Obj 25 and Tile_Code 1 afresh.
        Map_Tile[kScriptTile].Obj = 0;
        Map_Tile[kScriptTile].Tile_Code = 0;
        EXPECT_TRUE(Runs_On("drop_gold " + std::to_string(amount)));
        const auto r = Dropped_On(kScriptTile);
        ASSERT_NE(r, nullptr) << amount;
        EXPECT_EQ(r->Description, "a dropped item.");
        EXPECT_EQ(r->Value, 0);
        EXPECT_EQ(r->Item[0]->Item_Category, IC_GOLD);
        EXPECT_EQ(r->Item[0]->Description, std::to_string(amount) + " Gold Pieces");
        EXPECT_EQ(r->Item[0]->Icon, icon);
        EXPECT_EQ(r->Item[0]->Value, amount);
        // Only the first slot holds the gold; every other slot keeps an empty description.
        for (size_t k = 1; k < r->Item.size(); ++k) EXPECT_EQ(r->Item[k]->Description, "");
        EXPECT_EQ(Map_Tile[kScriptTile].Obj, 25);
        EXPECT_EQ(Map_Tile[kScriptTile].Tile_Code, 1);
        EXPECT_EQ(Map_Tile[kScriptTile].Barrier, 0);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Something has been dropped!"});
    }
}

TEST_F(ScriptWorldTest, GoldThatCannotBeStoredIsAScriptError) {
    // An amount outside 0 to 65535 ends the run before the marker, and no record is made.
    for (const char* amount : {"-1", "65536"}) {
        Message_List.Clear();
        EXPECT_FALSE(Runs_On(std::string("drop_gold ") + amount));
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
        EXPECT_TRUE(Ext_Tile_List.IsEmpty());
    }
}

TEST_F(ScriptWorldTest, TwoDropsLandOnTwoTilesInTheSearchOrder) {
    Map_Tile[kScriptTile].Obj = 7;  // the object whose script runs
    // The object on the script tile keeps both drops off it. The first drop takes that tile's
    // north neighbour, and the second drop finds that neighbour taken and moves to the next one in
    // the search.
    Runs_On("drop_gold 5 drop_gold 6");
    EXPECT_NE(Dropped_On(kScriptTile - 200), nullptr);  // north first
    EXPECT_NE(Dropped_On(kScriptTile - 100), nullptr);  // then north-east (even row)
}

TEST_F(ScriptWorldTest, DropItemChanceAndTheNameLeftLast) {
    struct TCase {
        const char* script;
        bool dropped, on;
    };
    // A chance of 100 drops the item, while 0 or a negative chance drops nothing. In all three the
    // run goes on.
    const TCase cases[] = {
        {"drop_item (Iron Helm) 100", true, true},
        {"drop_item (Iron Helm) 0", false, true},
        {"drop_item (Iron Helm) -5", false, true},
    };
    for (const TCase& c : cases) {
        Ext_Tile_List.Clear();
        Map_Tile[kScriptTile] = TTile();
        Map_Tile[kScriptTile].Base = 1;
        EXPECT_EQ(Runs_On(c.script), c.on) << c.script;
        EXPECT_EQ(Dropped_On(kScriptTile) != nullptr, c.dropped) << c.script;
    }
    // The name as the last token always drops; a keyword after it is read as the chance 0.
    Ext_Tile_List.Clear();
    Map_Tile[kScriptTile] = TTile();
    Map_Tile[kScriptTile].Base = 1;
    // With nothing after the name, the item drops, and its record carries only the name, with
    // category 0.
    Parse_Script("drop_item (Iron Helm)", kScriptTile, 0, 1);
    const auto r = Dropped_On(kScriptTile);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Item[0]->Description, "Iron Helm");
    EXPECT_EQ(r->Item[0]->Item_Category, 0);
    Message_List.Clear();
    Sys.Quest[150] = 0;
    Parse_Script("drop_item (Iron Helm) quest 150 5", kScriptTile, 0, 1);
    // The marker never ran: "quest" was consumed as the chance, and its two numbers were left to
    // be read as keywords.
    EXPECT_EQ(Sys.Quest[150], 0);
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"Did Not Find Script Keyword: 150", "Did Not Find Script Keyword: 5"}));
}

TEST_F(ScriptWorldTest, DropWithoutAPlaceLandsOnThePlayersTile) {
    // Nothing free around tile 0: the search ends on tile 0, which is always blocked.
    for (int32_t t = 0; t < 500; ++t) Map_Tile[size_t(t)].Base = 0;
    // A script with no tile of its own logs the missing reference, then the failed search, and
    // then drops on the player's tile instead.
    Parse_Script("drop_item (Iron Helm)", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"NO REF TILE!!",
                                                     "CRITICAL ERROR ... NO FREE SPOT FOUND TO DROP ITEM ... PLEASE "
                                                     "RELOAD LAST SAVE.",
                                                     "Something has been dropped!"}));
    EXPECT_NE(Dropped_On(Player->Tile), nullptr);
    EXPECT_EQ(Dropped_On(0), nullptr);
    // Gold follows the same fallback and never lands on tile 0.
    Parse_Script("drop_gold 3", 0, 0, 1);
    EXPECT_EQ(Dropped_On(0), nullptr);
    // Loot ends the run instead.
    Seed_Where([] { return Rand(1, 10) <= 6; });
    // With the roll forced to a hit, loot from tile 0 with no free spot ends the run.
    EXPECT_FALSE(Runs_On("drop_loot 3", 0));
}

TEST_F(ScriptWorldTest, DropLootRollsFirstAndEndsTheRunOnAMiss) {
    // The 1-to-10 roll comes first: above 6 ends the run with nothing placed or logged, and 6 or
    // below drops a record whose Value is the argument.
    Seed_Where([] { return Rand(1, 10) > 6; });
    EXPECT_FALSE(Runs_On("drop_loot 3"));
    EXPECT_TRUE(Ext_Tile_List.IsEmpty());
    EXPECT_TRUE(Log_Lines().empty());
    Seed_Where([] { return Rand(1, 10) <= 6; });
    EXPECT_TRUE(Runs_On("drop_loot 3"));
    const auto r = Dropped_On(kScriptTile);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Description, "dropped loot.");
    EXPECT_EQ(r->Value, 3);
    EXPECT_EQ(r->Item[0]->Description, "RANDOM");
    EXPECT_EQ(Map_Tile[kScriptTile].Tile_Code, 4);
}

// The player on 5250 (an even row) facing east: the tile in front is 5251.
TEST_F(ScriptWorldTest, KegNeedsAFreeDryTileInFront) {
    // Facing 3 is east, which makes the tile in front 5251.
    Player->Facing = 3;
    struct TCase {
        int32_t base, obj, barrier;
        bool fits;
    };
    // Each case is base, object, barrier and whether the keg fits. Base 108 and base 0 fit and
    // base 109 does not; a nonzero object or barrier refuses the keg.
    const TCase cases[] = {{108, 0, 0, true}, {109, 0, 0, false}, {1, -1, 0, false}, {1, 0, 2, false}, {0, 0, 0, true}};
    for (const TCase& c : cases) {
        Ext_Tile_List.Clear();
        Message_List.Clear();
        Map_Tile[5251] = TTile();
        Map_Tile[5251].Base = c.base;
        Map_Tile[5251].Obj = c.obj;
        Map_Tile[5251].Barrier = c.barrier;
        EXPECT_EQ(Runs_On("drop_keg"), c.fits) << c.base << " " << c.obj << " " << c.barrier;
        if (c.fits) {
            EXPECT_EQ(Log_Lines()[0], "You set the keg of black powder on the ground in front of you.");
            EXPECT_EQ(Map_Tile[5251].Tile_Code, TC_KEG);
        } else {
            EXPECT_EQ(Log_Lines(),
                      std::vector<std::string>{"The area in front of you is not suitable to place a powder keg."});
            EXPECT_EQ(Last_Line_Green(), 180);
        }
    }
    // At the zone's edge the tile in front is 0, always blocked.
    Player->Tile = 5299;
    Player->X = 99;
    Player->UpdateZones();
    EXPECT_FALSE(Runs_On("drop_fusedkeg"));
    EXPECT_EQ(Last_Line(), "The area in front of you is not suitable to place a powder keg.");
}

TEST_F(ScriptWorldTest, FusedKegOnANamedTileIsNeverRefused) {
    Map_Tile[6000].Obj = 9;
    Map_Tile[6000].Barrier = 1;
    // Given an explicit tile, the fused keg is placed whatever the tile holds and no message is
    // written.
    EXPECT_TRUE(Runs_On("drop_fusedkeg 6000"));
    EXPECT_EQ(Map_Tile[6000].Tile_Code, TC_FUSED_KEG);
    EXPECT_TRUE(Log_Lines().empty());
    Player->Facing = 3;
    Map_Tile[5251] = TTile();
    // An argument that is not a number falls back to the tile in front and writes the lit-fuse
    // message.
    EXPECT_TRUE(Runs_On("drop_fusedkeg word"));
    EXPECT_EQ(Log_Lines()[0], "You set the keg of black powder on the ground. The fuse is lit!");
    EXPECT_EQ(Map_Tile[5251].Tile_Code, TC_FUSED_KEG);
    // A tile outside the zone, for either command, logs "Script Error!" and ends the run.
    for (const char* bad : {"drop_fusedkeg 20000", "det_keg -1"}) {
        Message_List.Clear();
        EXPECT_FALSE(Runs_On(bad));
        EXPECT_EQ(Last_Line(), "Script Error!");
    }
}

TEST_F(ScriptWorldTest, DetKegBlowsUpOnlyAPowderKegWithItsRecord) {
    std::vector<std::pair<int32_t, int32_t>> blasts;
    // The vector is reached through a static pointer because the probe is a lambda with no
    // captures.
    static std::vector<std::pair<int32_t, int32_t>>* seen = nullptr;
    seen = &blasts;
    Blast_Probe = [](int32_t t, int32_t power) {
        seen->push_back({t, power});
        return 0;
    };
    Alter_Map(MAP_KEG_DROP, 6000, nullptr);
    Alter_Map(MAP_FUSED_KEG_DROP, 6002, nullptr);
    Map_Tile[6004].Tile_Code = TC_KEG;  // a keg without its record
    // A fused keg, a keg tile with no record and a plain tile all leave the probe unused.
    EXPECT_TRUE(Runs_On("det_keg 6002 det_keg 6004 det_keg 7000"));
    EXPECT_TRUE(blasts.empty());
    // The first det_keg clears the keg's Tile_Code, so the second finds no keg and only one blast
    // of power 200 is recorded.
    EXPECT_TRUE(Runs_On("det_keg 6000 det_keg 6000"));
    EXPECT_EQ(blasts, (std::vector<std::pair<int32_t, int32_t>>{{6000, 200}}));
    EXPECT_EQ(Map_Tile[6000].Tile_Code, 0);
    // The pointer is cleared before `blasts` goes out of scope.
    seen = nullptr;
}

TEST_F(ScriptWorldTest, DestroyObjClearsTheObjectAndKeepsItsRecord) {
    TTile& c = Map_Tile[6000];
    c.Obj = 12;
    c.Barrier = 1;
    c.Obj_Decal = 3;
    c.Tile_Code = TC_CONTAINER;
    c.Base_Decal = 9;
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = 6000;
    Ext_Tile_List.AddLast(chest);
    // The object, its barrier, its decal and the tile code are cleared; the base decal and the
    // tile's record stay.
    EXPECT_TRUE(Runs_On("destroy_obj 6000"));
    EXPECT_EQ(c.Obj, 0);
    EXPECT_EQ(c.Barrier, 0);
    EXPECT_EQ(c.Obj_Decal, 0);
    EXPECT_EQ(c.Tile_Code, 0);
    EXPECT_EQ(c.Base_Decal, 9);
    EXPECT_EQ(TTInfo::Get(6000), chest);
    // With no argument the command acts on tile 0, clearing the barrier that SetUp put there.
    Runs_On("destroy_obj");  // no argument: tile 0
    EXPECT_EQ(Map_Tile[0].Barrier, 0);
}

TEST_F(ScriptWorldTest, DestroyScriptEmptiesTheRunningObjectsScriptAndTheRunGoesOn) {
    auto lever = std::make_shared<TTInfo>();
    lever->Tile = kScriptTile;
    lever->Script = "destroy_script quest 150 5";
    Ext_Tile_List.AddLast(lever);
    // With an empty script and a tile that has a record, the record's own script runs.
    // destroy_script empties that script while the rest of it still runs.
    Parse_Script("", kScriptTile, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 5);
    EXPECT_EQ(lever->Script, "");
    // With no record on tile 0 there is nothing to empty, and the run goes on.
    EXPECT_TRUE(Runs_On("destroy_script", 0));  // no record: nothing to empty
}

TEST_F(ScriptWorldTest, DropEntPlacesTheCreatureBesideTheTileWithAFlare) {
    TSampleWorldPaths paths;
    Map_Tile[kScriptTile].Obj = 7;
    // Tile 0 means "beside the script tile": the creature takes the north neighbour, and bit 7 of
    // that tile's flags is set.
    EXPECT_TRUE(Runs_On("drop_ent 18 0"));
    ASSERT_EQ(Entity_List.Count(), 1);
    EXPECT_EQ(Entity_List.First()->ID, 18);
    EXPECT_EQ(Entity_List.First()->Tile, kScriptTile - 200);
    EXPECT_EQ(CheckBit(Map_Tile[kScriptTile - 200].Flag, 7), 1);
    // A nonzero tile is used as given.
    EXPECT_TRUE(Runs_On("drop_ent 18 7000"));
    EXPECT_EQ(Entity_List.Last()->Tile, 7000);
    // A kind the table lacks: nothing is made and the run ends.
    Message_List.Clear();
    EXPECT_FALSE(Runs_On("drop_ent 199 7100"));
    EXPECT_EQ(Entity_List.Count(), 2);
    EXPECT_EQ(Last_Line(), "Script Error!");
    // No tile of its own and nothing free around tile 0: the run ends.
    for (int32_t t = 0; t < 500; ++t) Map_Tile[size_t(t)].Base = 0;
    EXPECT_FALSE(Runs_On("drop_ent 18 0", 0));
    EXPECT_EQ(Entity_List.Count(), 2);
}

TEST_F(ScriptWorldTest, DevMapLoadsThroughTheGamesHookAndGoesOn) {
    // A static pointer again, so the lambda needs no capture; the earlier hooks are kept and
    // restored after the run.
    static std::vector<std::string>* loads = nullptr;
    std::vector<std::string> seen;
    loads = &seen;
    TScriptHooks hooks;
    hooks.load_zone_in_place = [](const std::string& name) { loads->push_back(name); };
    const TScriptHooks before = Script_Hooks();
    Set_Script_Hooks(hooks);
    // The name in brackets reaches the hook unchanged, and the run goes on afterwards.
    EXPECT_TRUE(Runs_On("dev_map (Weeping_Mountain)"));
    EXPECT_EQ(seen, std::vector<std::string>{"Weeping_Mountain"});
    Set_Script_Hooks(before);
    loads = nullptr;
}

}  // namespace

namespace {

TEST(ScriptWiringTest, TheGameWiresTheCreatureRulesAndZoneLoadsToTheInterpreter) {
    Reset_Game_State();
    const TScriptHooks before = Script_Hooks();
    Connect_Interface();
    // Once connected, a script request runs at once, as the quest value shows.
    Script_Request("quest 150 5", 0, 0, 1);
    EXPECT_EQ(Sys.Quest[150], 5);
    EXPECT_NE(Script_Hooks().load_zone_in_place, nullptr);
    // The hooks and request players are put back so that later tests start without this wiring.
    Set_Script_Hooks(before);
    Set_Script_Request_Players({});
    Reset_Game_State();
}

}  // namespace
