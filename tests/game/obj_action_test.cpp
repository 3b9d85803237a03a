// Using a map object: reach and sight, doors, sconces, the key ring, lock picks and their odds,
// the trap on the fourth tumbler, and a cell without its record.
#include "game/obj_action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input_requests.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "items/container.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "render/game_screen.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "turn/disarm.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The player stands here. The tests use +1 as the cell to the east, +200 as the cell to the south
// and -200 as the cell to the north.
constexpr int32_t kUserTile = Cell(40, 80);

class ObjActionTest : public ::testing::Test {
protected:
    // Trap questions get no answer players, so a trap's question is declined. Every cell gets base
    // 1, and the player is placed at the user tile with X 40 and Y 80 and zones updated. Stage 1
    // is set so actions may spend a round.
    void SetUp() override {
        Reset_Game_State();
        Init_Trap_Lock_Texts();
        Set_Lock_View({});
        Set_Input_Request_Players({});  // a trap's question is declined
        for (auto& c : Map_Tile) c.Base = 1;
        Test_Inventory();
        TEntity& p = Test_Player("Hero", kUserTile, 500);
        p.X = 40;
        p.Y = 80;
        p.UpdateZones();
        Sys.STAGE = 1;
    }
    void TearDown() override { Reset_Game_State(); }

    // Usable objects need both halves: the cell's code with Obj 100, and a record in Ext_Tile_List
    // pointing at the same tile. WallSideAndMissingRecord shows what happens when the record is
    // left out.
    static std::shared_ptr<TTInfo> Object(int32_t tile, int32_t code, const std::string& name) {
        Map_Tile[size_t(tile)].Tile_Code = code;
        Map_Tile[size_t(tile)].Obj = 100;
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->Description = name;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }
    // State 1 is a closed door with a barrier, and 2 is an open one without. The barrier is set to
    // match the state given.
    static std::shared_ptr<TTInfo> Door(int32_t tile, int32_t state) {
        auto d = Object(tile, TC_DOOR, "a door.");
        d->State = state;
        Map_Tile[size_t(tile)].Barrier = state == 1 ? 1 : 0;
        return d;
    }
    // Highlights the tile and then acts on it, the way a click on the object would.
    static void Use(int32_t tile) {
        HL_Tile = tile;
        Obj_Action();
    }
    // Replaces whatever the slot held with a new stack of count picks.
    static void Give_Picks(int32_t slot, int32_t count) {
        auto pick = std::make_shared<TItem>();
        pick->Description = "Lockpicks";
        pick->Item_Category = IC_LOCKPICK;
        pick->Quantity = count;
        PInv->Item[size_t(slot)] = pick;
    }
};

// The first tile at the given truncated distance from the player, or -1; with lo -1 the
// farthest tile at most hi away.
int32_t At_Distance(int32_t lo, int32_t hi) {
    // With lo below zero, the scan keeps the tile whose truncated distance is the largest not
    // above hi. The strict comparison keeps the first of equal tiles. Otherwise the first tile in
    // index order inside lo..hi is returned.
    if (lo < 0) {
        int32_t best = -1, best_d = -1;
        for (int32_t t = 0; t < MAP_TILES; ++t) {
            const auto d = int32_t(Distance(kUserTile, t));
            if (d <= hi && d > best_d) best = t, best_d = d;
        }
        return best;
    }
    for (int32_t t = 0; t < MAP_TILES; ++t) {
        const auto d = int32_t(Distance(kUserTile, t));
        if (d >= lo && d <= hi) return t;
    }
    return -1;
}

TEST_F(ObjActionTest, ReachByDistance) {
    struct Case {
        int32_t lo, hi;
        bool opens;
        const char* line;
    };
    // Distances 45 and 64 open the door and spend a round. At 90 and at the farthest cell below
    // 300 the door is only described. From 300 on the line says the object is too far.
    const Case cases[] = {
        {45, 45, true, "You see a door."},          {64, 64, true, "You see a door."},
        {90, 90, false, "You see a door."},         {-1, 299, false, "You see a door."},  // the farthest cell below 300
        {300, 310, false, "You are too far away."},
    };
    for (const Case& k : cases) {
        Ext_Tile_List.Clear();
        Message_List.Clear();
        const int32_t t = At_Distance(k.lo, k.hi);
        ASSERT_GE(t, 0) << k.lo;
        auto d = Door(t, 1);
        Use(t);
        EXPECT_EQ(d->State, k.opens ? 2 : 1) << k.lo;
        EXPECT_EQ(Log_Lines().front(), k.line) << k.lo;
        EXPECT_EQ(Sys.RoundCount, k.opens ? 1 : 0) << k.lo;
        // Rounds, stage and the cell are reset each time. The cell gets its plain base back, which
        // clears the door code and barrier before the next distance is tried.
        Sys.RoundCount = 0;
        Sys.STAGE = 1;
        Map_Tile[size_t(t)] = {.Base = 1};
    }
}

TEST_F(ObjActionTest, WallSideAndMissingRecord) {
    // A sconce on the wall south of the player: refused before anything else.
    const int32_t south = kUserTile + 200;
    auto s = Object(south, TC_SCONCE, "a sconce.");
    Map_Tile[size_t(south)].Obj_Decal = 2;
    Use(south);
    EXPECT_EQ(Last_Line(), "You cannot reach that object from here.");
    // The refusal still selects the sconce. The next step relies on this to show that a missing
    // record leaves the selection alone.
    EXPECT_EQ(Selected_Ext_Tile, s);
    // A cell with an object but no record: quiet, the selection kept.
    Message_List.Clear();
    // Only the code is set here and no record is added. Obj_Action finds nothing to act on and
    // writes nothing.
    Map_Tile[size_t(kUserTile + 1)].Tile_Code = TC_CONTAINER;
    Use(kUserTile + 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(Selected_Ext_Tile, s);
}

// Decal 3 is an empty sconce and 2 a lit one. Giving a torch costs one torch and sets the fire
// light; taking it back returns the torch with a line. Neither direction spends a round.
TEST_F(ObjActionTest, SconceTakesAndGivesATorch) {
    const int32_t north = kUserTile - 200;
    Object(north, TC_SCONCE, "");
    TTile& c = Map_Tile[size_t(north)];
    c.Obj_Decal = 3;  // empty
    PInv->Torches = 0;
    Use(north);  // no torch to give: nothing
    EXPECT_EQ(c.Obj_Decal, 3);
    EXPECT_TRUE(Log_Lines().empty());
    PInv->Torches = 1;
    Use(north);
    EXPECT_EQ(c.Obj_Decal, 2);
    EXPECT_EQ(PInv->Torches, 0);
    EXPECT_TRUE(CheckBit(c.Light, CLIGHT_FIRE));
    Use(north);
    EXPECT_EQ(c.Obj_Decal, 3);
    EXPECT_EQ(PInv->Torches, 1);
    EXPECT_EQ(Last_Line(), "Torch added to inventory.");
    EXPECT_EQ(Sys.RoundCount, 0);
}

// The sound requests made (the notice is no request: it plays at its own volume).
std::vector<std::string> g_requests;
int32_t Record_Request(const std::string& name) {
    g_requests.push_back(name);
    return 0;
}

// A door cannot close on an occupied doorway or on the player standing in it. Both refusals cost
// no round and make no sound request. After the recorder is removed, the close goes through and
// spends one round.
TEST_F(ObjActionTest, ClosingADoor) {
    const int32_t east = kUserTile + 1;
    auto d = Door(east, 2);
    g_requests.clear();
    TSoundRequestPlayers players;
    players.sfx = &Record_Request;
    Set_Sound_Request_Players(players);
    SetBit(Map_Tile[size_t(east)].Flag, TFLAG_OCCUPIED);
    Use(east);
    EXPECT_EQ(Last_Line(), "You cannot close the door because the doorway is blocked!");
    EXPECT_EQ(d->State, 2);
    Map_Tile[size_t(east)].Flag = 0;
    Player->Tile = east;
    Player->UpdateZones();
    Use(east);
    EXPECT_EQ(Last_Line(), "You are standing in the doorway and cannot close the door!");
    EXPECT_EQ(Sys.RoundCount, 0);
    EXPECT_TRUE(g_requests.empty()) << g_requests.front();
    Set_Sound_Request_Players(TSoundRequestPlayers());
    Player->Tile = kUserTile;
    Use(east);
    EXPECT_EQ(d->State, 1);
    EXPECT_EQ(Sys.RoundCount, 1);
}

TEST_F(ObjActionTest, KeyRing) {
    const int32_t east = kUserTile + 1;
    auto d = Door(east, 1);
    d->Lock = 11;
    d->Description2 = "Iron Key";
    // The key name must match exactly. "iron key" does not open a lock that asks for "Iron Key".
    PInv->Keys[0] = "iron key";  // letter case matters
    Use(east);
    EXPECT_EQ(d->Lock, 11);
    EXPECT_EQ(Last_Line(), "[LOCKED] This object is secured with " + Lock_Name_Of(11) + ".");
    // The key may sit in any slot; slot 3 works here. It frees lock 11 to 0 but leaves the door
    // closed and costs no round.
    PInv->Keys[3] = "Iron Key";
    Use(east);
    EXPECT_EQ(d->Lock, 0);
    EXPECT_EQ(d->State, 1);  // released, not opened
    EXPECT_EQ(Last_Line(), "The Iron Key released the lock!");
    EXPECT_EQ(Sys.RoundCount, 0);
    // Locks 13 and above: the locked line, never a pick (13, the combination, given up at once).
    PInv->Keys = {};
    Set_Combination_View({});
    d->Value = 1234;
    // Even with picks, skill 10 and a yes answer, locks 13 and 20 stay as they are, and the locked
    // line is shown.
    for (const int32_t lock : {13, 20}) {
        d->Lock = lock;
        Give_Picks(5, 3);
        Player->NET_SKILL[size_t(SKILL_PICK_LOCKS)] = 10;
        Pick_Answer = 1;
        Use(east);
        EXPECT_EQ(d->Lock, lock);
        EXPECT_EQ(Last_Line().rfind("[LOCKED]", 0), 0u) << lock;
    }
}

TEST_F(ObjActionTest, PickOddsAndBreakThreshold) {
    struct Case {
        int32_t level, skill, dex, chance;
    };
    // The cases are level 3, skill 5 and dexterity 16 giving 40; level 1 with 30 and 30 giving 99;
    // and level 10 with no skill or dexterity giving 1.
    const Case cases[] = {{3, 5, 16, 40}, {1, 30, 30, 99}, {10, 0, 0, 1}};
    for (const Case& k : cases) {
        Player->NET_SKILL[size_t(SKILL_PICK_LOCKS)] = k.skill;
        Player->NET_ATT[size_t(ATT_DEXTERITY)] = k.dex;
        EXPECT_EQ(Pick_Chance(k.level), k.chance) << k.level;
    }
    // Level 3 at 40 %, D 60: a failure with B 60 breaks a pick, with B 61 it does not. The
    // base values too: a broken pick recomputes the derived ones.
    Player->SKILL[size_t(SKILL_PICK_LOCKS)] = Player->NET_SKILL[size_t(SKILL_PICK_LOCKS)] = 5;
    Player->ATTRIBUTE[size_t(ATT_DEXTERITY)] = Player->NET_ATT[size_t(ATT_DEXTERITY)] = 16;
    const int32_t east = kUserTile + 1;
    auto chest = Door(east, 1);
    chest->Lock = 3;
    Give_Picks(7, 2);
    Give_Picks(9, 1);
    Pick_Answer = 1;
    // The predicate copies the draw order the action is expected to use: one 1 to 4 draw, then the
    // pick roll against the chance, then the break roll.
    Seed_Where([] {
        Rand(1, 4);
        return Rand(1, 100) > 40 && Rand(1, 100) == 60;
    });
    Use(east);
    EXPECT_EQ(chest->Lock, 3);
    // Slot 7 drops from 2 to 1 and slot 9 is left whole. The failed try still spends a round.
    EXPECT_EQ(PInv->Item[7]->Quantity, 1);  // the lowest slot first
    EXPECT_TRUE(Log_Has_Line("You have broken a lockpick!"));
    EXPECT_EQ(Sys.RoundCount, 1);
    Message_List.Clear();
    Seed_Where([] {
        Rand(1, 4);
        return Rand(1, 100) > 40 && Rand(1, 100) == 61;
    });
    Use(east);
    EXPECT_FALSE(Log_Has_Line("You have broken a lockpick!"));
    EXPECT_EQ(Last_Line(), "You have failed to pick the lock on this attempt. Try again.");
    // A success opens the door at once.
    Seed_Where([] {
        Rand(1, 4);
        return Rand(1, 100) <= 40;
    });
    Use(east);
    // A successful pick clears the lock and opens the door in the same action, unlike a key, which
    // only releases it.
    EXPECT_EQ(chest->Lock, 0);
    EXPECT_EQ(chest->State, 2);
    // Reads 3 after the three pick attempts made in this test.
    EXPECT_EQ(Sys.GameStats[6], 3);
}

TEST_F(ObjActionTest, TrapSpringsOnTheFourthTumbler) {
    const int32_t east = kUserTile + 1;
    auto chest = Door(east, 1);
    chest->Lock = 2;
    // The trap springs during the pick attempt. Trap is cleared, Lock stays at 2, the single pick
    // is not used up and no round is spent.
    chest->Trap = 2;  // not spotted
    Give_Picks(3, 1);
    Player->NET_SKILL[size_t(SKILL_PICK_LOCKS)] = 10;
    Pick_Answer = 1;
    Use(east);
    EXPECT_EQ(chest->Lock, 2);
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_TRUE(Log_Has_Line("A trap has been sprung: THE HOBBLER"));
    EXPECT_EQ(PInv->Item[3]->Quantity, 1);
    EXPECT_EQ(Sys.RoundCount, 0);
}

// With only a non-matching key, the line says no key fits. Adding picks while the pick skill is
// left at zero gives the unskilled line instead.
TEST_F(ObjActionTest, NoPickNoSkill) {
    const int32_t east = kUserTile + 1;
    auto chest = Door(east, 1);
    chest->Lock = 4;
    PInv->Keys[0] = "Bone Key";
    Use(east);
    EXPECT_EQ(Last_Line(), "None of the keys you have fit this lock.");
    Give_Picks(2, 1);
    Use(east);
    EXPECT_EQ(Last_Line().rfind("You have lock picks in your inventory but you are unskilled", 0), 0u);
}

// The first use opens the chest to state 2, shows the container window and spends a round. The
// second use closes it and removes the window.
TEST_F(ObjActionTest, ContainersOpenAndClose) {
    const int32_t east = kUserTile + 1;
    auto chest = Object(east, TC_CONTAINER, "a chest.");
    chest->State = 1;
    Map_Tile[size_t(east)].Obj = 17;
    Use(east);
    EXPECT_EQ(chest->State, 2);
    EXPECT_NE(GUI_Container, nullptr);
    EXPECT_EQ(Sys.RoundCount, 1);
    Use(east);
    EXPECT_EQ(chest->State, 1);
    EXPECT_EQ(GUI_Container, nullptr);
}

// The three disease draws: bones (seeded by the tile), corpses and coffins; the no-disease mark
// keeps them all quiet.
TEST_F(ObjActionTest, DiseaseDraws) {
    // Each row pairs a cell code, Obj and base decal with the line its disease draw should give.
    // Every row runs once unmarked and once with the no-disease flag.
    struct Case {
        int32_t code, obj, base_decal;
        const char* line;
    };
    const Case cases[] = {
        {TC_REMAINS, 87, 0, "This corpse is rife with disease!"},
        {TC_REMAINS, 124, 0, "This coffin is filled with moldy spores!"},
        {TC_PILE, 0, 197, "These bones are rife with disease!"},
    };
    const int32_t east = kUserTile + 1;
    for (const Case& k : cases) {
        for (const bool marked : {false, true}) {
            Ext_Tile_List.Clear();
            Message_List.Clear();
            Object(east, k.code, "");
            Map_Tile[size_t(east)].Obj = k.obj;
            Map_Tile[size_t(east)].Base_Decal = k.base_decal;
            Map_Tile[size_t(east)].Flag = marked ? 1 << TFLAG_NO_DISEASE : 0;
            // The action and the container window are reset on every round, so one draw's outcome
            // cannot carry into the next.
            Player->Action = ACTION_IDLE;
            // The seed is chosen so the first 1 to 15 draw is 1. The unmarked cell then shows its
            // disease line and the marked one stays silent.
            Seed_Where([] { return Rand(1, 15) == 1; });
            Use(east);
            EXPECT_EQ(Log_Has_Line(k.line), !marked) << k.line;
            GUI_Container = nullptr;
        }
    }
}

}  // namespace
