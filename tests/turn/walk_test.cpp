// The player's step: where it goes (open cells, hazards, side steps along walls, wall corners, the
// last cell), the map's edges, someone in the way, the refusals, overload, scripted obstacles,
// spotted traps and the swamp's leeches.
#include "items/inventory_window.h"
#include "turn/walk_function.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input_requests.h"
#include "core/random.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "core/view_requests.h"
#include "game/interface_wiring.h"
#include "model/entity.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/turn_fixture.h"
#include "turn/disarm.h"
#include "ui/pointer.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

int32_t g_zone_loaded = 0;                // the direction the step asked to load, 0 none
int32_t g_flushes = 0;                    // the input flushes the step asked for
std::vector<TViewMoment> g_walk_moments;  // the moments the step asked to be seen
int32_t g_walk_disarm_answer = 2;         // the answer to a trap's question: 1 "Yes", 2 "No"

class WalkTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Connect_Interface();       // the walk's hooks, the game's: the windows, the zones
        Set_Upkeep_Hooks(hooks_);  // the upkeep's still counted
        Map_Tile[0].Barrier = BARRIER_SOLID;
        Pointer = std::make_shared<TPointer>();
        // The moments are noted, not shown, and the flushes counted.
        g_walk_moments.clear();
        Set_View_Player([](TViewMoment moment, int32_t) { g_walk_moments.push_back(moment); });
        g_flushes = 0;
        TInputRequestPlayers input_players = Input_Request_Players();
        input_players.flush_input = [] { return ++g_flushes, 0; };
        // The trap's question is answered by g_walk_disarm_answer.
        g_walk_disarm_answer = 2;
        input_players.question = [](const std::string&, const std::string&, const std::string&) {
            return g_walk_disarm_answer;
        };
        Set_Input_Request_Players(input_players);
        Sys.STAGE = 1;
        g_zone_loaded = 0;
        TWalkHooks hooks = Walk_Hooks();
        hooks.autoload_map = [](int32_t d) { return g_zone_loaded = d, 0; };
        Set_Walk_Hooks(hooks);
        Place(50, 100);
    }

    // The player idle on (x, y), facing south, the view at rest around it.
    static TEntity& Place(int32_t x, int32_t y) {
        TEntity& p = *Player;
        ClearBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
        p.Set_Position(x, y);
        p.Facing = FACING_S;
        p.Frame = 3;
        p.UpdateZones();
        SetBit(Map_Tile[size_t(p.Tile)].Flag, TFLAG_OCCUPIED);
        Global_Map_HandleX = x - 8;
        Global_Map_HandleY = y - 18;
        return p;
    }
    static TTile& Around(int32_t dir) { return Map_Tile[size_t(Player->AreaTile[size_t(dir)])]; }
    static void Walk(int32_t angle) { Walk_Function(angle); }
    // The step under way, checked in full; 0 for none (the player then has not moved at all).
    static void Expect_Step(int32_t dir, int32_t from_tile) {
        const TEntity& p = *Player;
        EXPECT_EQ(p.Travel_Dir, dir);
        EXPECT_EQ(p.Tile, from_tile);
        EXPECT_EQ(MapSlideX, 0);
        EXPECT_EQ(MapSlideY, 0);
        if (dir == 0) {
            EXPECT_EQ(p.Action, ACTION_IDLE);
            return;
        }
        EXPECT_EQ(p.Action, ACTION_WALK);
        EXPECT_EQ(p.Facing, FACING_S);  // the walk pace turns the figure, not the step's start
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(p.AreaTile[size_t(dir)])].Flag, TFLAG_RESERVED));
    }
};

// Of a blocked direction, each open neighbouring direction replaces it (the second wins); a
// barrier-2 corner beside a north or south step closes it, never an east or west one; hazards
// and doors are passable; a blocked step with no way round only turns the player.
TEST_F(WalkTest, StepRules) {
    struct Case {
        const char* what;
        int32_t angle;
        std::vector<std::pair<int32_t, int32_t>> barriers;  // direction, barrier
        int32_t step;                                       // 0: only turns
    };
    const Case cases[] = {
        {"open east", FACING_E, {}, FACING_E},
        {"corner NE closes north, NW taken", FACING_N, {{FACING_NE, BARRIER_WALL}}, FACING_NW},
        {"corner NW closes north, NE taken", FACING_N, {{FACING_NW, BARRIER_WALL}}, FACING_NE},
        {"corner SE closes south, SW taken", FACING_S, {{FACING_SE, BARRIER_WALL}}, FACING_SW},
        {"east between two corners", FACING_E, {{FACING_NE, BARRIER_WALL}, {FACING_SE, BARRIER_WALL}}, FACING_E},
        {"north blocked, both diagonals open: NE", FACING_N, {{FACING_N, BARRIER_SOLID}}, FACING_NE},
        {"east blocked, both diagonals open: SE", FACING_E, {{FACING_E, BARRIER_SOLID}}, FACING_SE},
        {"north-west blocked, north and west open: west", FACING_NW, {{FACING_NW, BARRIER_SOLID}}, FACING_W},
        {"east blocked, NE open only", FACING_E, {{FACING_E, BARRIER_SOLID}, {FACING_SE, BARRIER_SOLID}}, FACING_NE},
        {"no way round",
         FACING_E,
         {{FACING_E, BARRIER_SOLID}, {FACING_NE, BARRIER_SOLID}, {FACING_SE, BARRIER_SOLID}},
         0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        for (const auto& [dir, barrier] : k.barriers) Around(dir).Barrier = barrier;
        Walk(k.angle);
        Expect_Step(k.step, Cell(50, 100));
        if (k.step == 0) {
            EXPECT_EQ(Player->Facing, k.angle);
            EXPECT_EQ(Player->Frame, PLAYER_FRAME_STAND_ALT);
        }
    }
}

TEST_F(WalkTest, HazardsAndDoorsArePassableOccupiedAndReservedCellsAreNot) {
    SetBit(Around(FACING_E).Flag, TFLAG_BURNING);
    Walk(FACING_E);
    Expect_Step(FACING_E, Cell(50, 100));

    SetUp();
    Around(FACING_E).Tile_Code = TC_DOOR;
    Walk(FACING_E);
    Expect_Step(FACING_E, Cell(50, 100));

    SetUp();  // someone's bit with no one in the list: blocked, the side step goes round
    SetBit(Around(FACING_E).Flag, TFLAG_OCCUPIED);
    SetBit(Around(FACING_SE).Flag, TFLAG_RESERVED);
    Walk(FACING_E);
    Expect_Step(FACING_NE, Cell(50, 100));
}

// The last cell counts as blocked however open it is; a neighbour beyond the edge too.
TEST_F(WalkTest, LastCellAndCellsBeyondTheEdgeAreBlocked) {
    Place(99, 197);  // south is 19999, south-east lies beyond the east edge
    Walk(FACING_S);
    Expect_Step(FACING_SW, Cell(99, 197));

    SetUp();
    Place(99, 197);
    Around(FACING_SW).Barrier = BARRIER_SOLID;
    Walk(FACING_S);
    Expect_Step(0, Cell(99, 197));
    EXPECT_EQ(Player->Facing, FACING_S);
    EXPECT_EQ(g_zone_loaded, 0);
}

// The edge table looks at the player's place and the direction only; the first row wins.
TEST_F(WalkTest, MapEdgesLoadTheNeighbouringZone) {
    struct Case {
        int32_t x, y, angle, zone;  // zone 0: no edge, a step
    };
    const Case cases[] = {
        {50, 1, FACING_NE, 1},  // row 0 lies inside the map, still north
        {99, 0, FACING_NE, 1},  // the corner: north before east
        {99, 100, FACING_SE, 2}, {99, 100, FACING_N, 0}, {50, 198, FACING_S, 3},
        {50, 198, FACING_N, 0},  {0, 100, FACING_NW, 4}, {0, 100, FACING_E, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " dir " << k.angle);
        SetUp();
        Place(k.x, k.y);
        Walk(k.angle);
        EXPECT_EQ(g_zone_loaded, k.zone);
        EXPECT_EQ(Player->Action, k.zone == 0 ? ACTION_WALK : ACTION_IDLE);
    }
}

// A neutral idle creature that may wander is asked to step aside; a hostile one, or one that keeps
// its place, is left alone. The player does not move on that frame either way.
TEST_F(WalkTest, SomeoneInTheWay) {
    struct Case {
        const char* what;
        int32_t alignment, mobility;
        bool steps_aside;
    };
    const Case cases[] = {
        {"neutral wanderer", ALIGNMENT_NEUTRAL, 1, true},
        {"hostile", ALIGNMENT_HOSTILE, 1, false},
        {"neutral that stays", ALIGNMENT_NEUTRAL, MOBILITY_STAYS, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        const int32_t t = Player->AreaTile[FACING_E];
        auto c = Test_Creature("Goat", t, 10);
        c->Set_Tile(t);
        c->Alignment = k.alignment;
        c->Mobility = k.mobility;
        c->FrameCount = ENTITY_FULL_ANIMATION_FRAMES;
        c->UpdateZones();
        SetBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED);
        Entity_List.AddLast(c);
        Walk(FACING_E);
        Expect_Step(0, Cell(50, 100));
        EXPECT_EQ(Player->Facing, FACING_S);
        EXPECT_EQ(c->Action, k.steps_aside ? ACTION_WALK : ACTION_IDLE);
        Entity_List.Clear();
    }
}

TEST_F(WalkTest, RefusedSilently) {
    struct Case {
        const char* what;
        void (*set)();
        int32_t angle;
    };
    const Case cases[] = {
        {"busy", [] { Player->Action = ACTION_HIT; }, FACING_E},
        {"idle in mid-slide", [] { Player->Travel_Dir = FACING_N; }, FACING_E},
        {"rounds owed", [] { Sys.Skip_Turns = 1; }, FACING_E},
        {"forced attack", [] { Sys.ForceAttack = 1; }, FACING_E},
        {"pointer never over the view", [] {}, 0},
        {"no such direction", [] {}, 9},
        {"inventory open", [] { GUI_Inventory.gui = 1; }, FACING_E},
        {"creature under the pointer", [] { HL_Entity = Test_Creature("Rat", 1234, 3); }, FACING_E},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        k.set();
        const int32_t travel = Player->Travel_Dir;
        const int32_t action = Player->Action;
        Walk(k.angle);
        EXPECT_EQ(Player->Action, action);
        EXPECT_EQ(Player->Travel_Dir, travel);
        EXPECT_EQ(Player->Facing, FACING_S);
        EXPECT_EQ(Player->Frame, 3);
        EXPECT_FALSE(CheckBit(Around(FACING_E).Flag, TFLAG_RESERVED));
        EXPECT_TRUE(Message_List.IsEmpty());
        HL_Entity.reset();
    }
}

TEST_F(WalkTest, OverloadedSaysSoAndEndsTheWalkLock) {
    SetBit(Player->FLAG, EFLAG_OVERBURDENED);
    Sys.ConstWalk = 1;
    Walk(FACING_E);
    Expect_Step(0, Cell(50, 100));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Your inventory is too heavy...you cannot move!"});
    EXPECT_EQ(Sys.ConstWalk, 0);
    EXPECT_EQ(g_flushes, 1);  // what was pressed toward the refused step is dropped
    Walk(FACING_E);
    EXPECT_EQ(g_flushes, 2);
}

TEST_F(WalkTest, StepClosesTheTravelListAndArcheryCard) {
    SetBit(Sys.GUI_Mode, GUI_MODE_TRAVEL_LIST);
    SetBit(Sys.GUI_Mode, GUI_MODE_ARCHERY);
    SetBit(Sys.GUI_Mode, GUI_MODE_JOURNAL);
    Walk(FACING_E);
    EXPECT_EQ(Sys.GUI_Mode, 1 << GUI_MODE_JOURNAL);
}

// Walking into a scripted obstacle runs its script and passes one turn, with no side step; one
// without a script gets the interpreter's complaint and still passes the turn.
TEST_F(WalkTest, ScriptedObstacle) {
    for (const bool scripted : {true, false}) {
        SCOPED_TRACE(scripted);
        SetUp();
        TTile& cell = Around(FACING_E);
        cell.Tile_Code = TC_SCRIPTED_OBSTACLE;
        cell.Barrier = BARRIER_SOLID;
        if (scripted) {
            auto rec = std::make_shared<TTInfo>();
            rec->Tile = Player->AreaTile[FACING_E];
            rec->Script = "msg (The boulder will not budge.)";
            Ext_Tile_List.AddLast(rec);
        }
        Walk(FACING_E);
        Expect_Step(0, Cell(50, 100));
        EXPECT_EQ(Last_Line(), scripted ? "The boulder will not budge." : "Script Error!");
        EXPECT_EQ(Sys.TGTurns, 1);
        EXPECT_EQ(Sys.STAGE, 1);
        EXPECT_EQ(Player->Facing, FACING_S);
    }
}

// A spotted trap ahead asks first: "no" leaves the player in place, "yes" steps on in the same
// call whatever the attempt gave. An unspotted trap, or a trigger with no record, asks nothing.
TEST_F(WalkTest, SpottedTrapAhead) {
    struct Case {
        const char* what;
        bool record, spotted;
        int32_t answer;
        int32_t step;
    };
    const Case cases[] = {
        {"declined", true, true, 2, 0},
        {"attempted", true, true, 1, FACING_E},
        {"not spotted", true, false, 2, FACING_E},
        {"trigger without a record", false, true, 2, FACING_E},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        Init_Trap_Lock_Texts();
        const int32_t t = Player->AreaTile[FACING_E];
        Map_Tile[size_t(t)].Tile_Code = TC_FLOOR_TRIGGER;
        if (k.spotted) SetBit(Map_Tile[size_t(t)].Flag, TFLAG_TRAP_KNOWN);
        std::shared_ptr<TTInfo> rec;
        if (k.record) {
            rec = std::make_shared<TTInfo>();
            rec->Tile = t;
            rec->Trap = 1;
            Ext_Tile_List.AddLast(rec);
        }
        g_walk_disarm_answer = k.answer;
        Walk(FACING_E);
        Expect_Step(k.step, Cell(50, 100));
        EXPECT_EQ(Selected_Ext_Tile, rec);
        EXPECT_EQ(rec && rec->Trap == 0, k.answer == 1);  // an attempt ends the trap either way
        Ext_Tile_List.Clear();
    }
}

// Only the pointed cell's trap asks: a spotted trap in the side-step cell is walked onto.
TEST_F(WalkTest, SpottedTrapInTheSideStepIsNotAsked) {
    Around(FACING_E).Barrier = BARRIER_SOLID;
    Around(FACING_NE).Barrier = BARRIER_SOLID;
    const int32_t t = Player->AreaTile[FACING_SE];
    Map_Tile[size_t(t)].Tile_Code = TC_FLOOR_TRIGGER;
    SetBit(Map_Tile[size_t(t)].Flag, TFLAG_TRAP_KNOWN);
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = t;
    rec->Trap = 1;
    Ext_Tile_List.AddLast(rec);
    g_walk_disarm_answer = 2;  // a question would be declined
    Walk(FACING_E);
    Expect_Step(FACING_SE, Cell(50, 100));
    EXPECT_EQ(rec->Trap, 1);
}

// Leaving the swamp splashes and brings leeches on a roll of 66 in 100, never twice.
TEST_F(WalkTest, SwampLeeches) {
    const std::string leeches = "You have found Vampire Leeches on your legs after passing through the swamp!";
    for (const bool infected : {false, true}) {
        SCOPED_TRACE(infected);
        SetUp();
        Map_Tile[size_t(Player->Tile)].Base = BASE_SWAMP;
        if (infected) SetBit(Player->FLAG, EFLAG_BLOODBOIL);
        // The mud's splash takes its draws before the roll.
        const int32_t left = Player->Tile;
        Seed_Where([left] {
            Add_Effect("Footsplash", left, SPLASH_MUD);
            FX_List.Clear();
            return Rand(1, LEECH_CHANCE) == LEECH_ROLL;
        });
        Walk(FACING_E);
        Expect_Step(FACING_E, Cell(50, 100));
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(Cell(50, 100))].Flag, TFLAG_PARTICLES));
        EXPECT_EQ(Log_Has_Line(leeches), !infected);
    }
    SetUp();
    Map_Tile[size_t(Player->Tile)].Base = BASE_SWAMP;
    Seed_Where([] { return Rand(1, LEECH_CHANCE) != LEECH_ROLL; });
    Walk(FACING_E);
    EXPECT_FALSE(Log_Has_Line(leeches));
}

}  // namespace
