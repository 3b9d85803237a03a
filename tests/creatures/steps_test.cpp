#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/checks.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/steps.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/map_cells.h"

namespace {

// The creature's tile: row 60 (even), column 50, in the middle of an open floor.
constexpr int32_t kWalkerTile = 6050;

int32_t Reverse(int32_t dir) {
    return dir > 4 ? dir - 4 : dir + 4;
}

class StepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        // The whole map is open floor.
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    }
    void TearDown() override {
        Reset_Game_State();
        plat::UseRealClock();
    }

    // An idle walker able to step, standing on t.
    static std::shared_ptr<TEntity> Walker(int32_t t) {
        auto e = std::make_shared<TEntity>();
        e->ID = 1;
        e->Set_Tile(t);
        e->Action = ACTION_IDLE;
        e->UpdateZones();
        SetBit(Map_Cell(t).Flag, TFLAG_OCCUPIED);
        e->FrameCount = 15;
        e->Mobility = 1;
        e->SND_WALK = "step";
        return e;
    }

    // Every neighbour of e but those in `open` gets a creature standing on it.
    static void Crowd(const TEntity& e, std::initializer_list<int32_t> open) {
        for (int32_t dir = 1; dir <= 8; ++dir) {
            bool keep = false;
            for (int32_t o : open) keep = keep || o == dir;
            if (!keep) SetBit(Map_Cell(e.AreaTile[size_t(dir)]).Flag, TFLAG_OCCUPIED);
        }
    }

    // The committed step's state, checked whole.
    static void ExpectStep(const TEntity& e, int32_t dir) {
        ASSERT_EQ(e.Action, ACTION_WALK);
        EXPECT_EQ(e.Travel_Dir, dir);
        EXPECT_EQ(e.Facing, dir);
        EXPECT_EQ(e.RevDir, Reverse(dir));
        const int32_t dest = e.AreaTile[size_t(dir)];
        EXPECT_EQ(e.ToX, dest % 100);
        EXPECT_EQ(e.ToY, dest / 100);
        EXPECT_TRUE(CheckBit(Map_Cell(dest).Flag, TFLAG_RESERVED));
        // Nothing but the destination is reserved.
        int32_t reserved = 0;
        for (int32_t d = 1; d <= 8; ++d)
            if (CheckBit(Map_Cell(e.AreaTile[size_t(d)]).Flag, TFLAG_RESERVED)) ++reserved;
        EXPECT_EQ(reserved, 1);
    }

    static void ExpectStill(const TEntity& e) {
        EXPECT_EQ(e.Action, ACTION_IDLE);
        EXPECT_EQ(e.Travel_Dir, 0);
        for (int32_t d = 1; d <= 8; ++d) {
            if (e.AreaTile[size_t(d)] != 0) {
                EXPECT_FALSE(CheckBit(Map_Cell(e.AreaTile[size_t(d)]).Flag, TFLAG_RESERVED)) << d;
            }
        }
    }
};

TEST_F(StepsTest, StraightStepFollowsTheScreenAngleTowardsAndAway) {
    for (int32_t dir = 1; dir <= 8; ++dir) {
        SCOPED_TRACE(dir);
        const int32_t goal = Walk(kWalkerTile, dir, 4);
        {
            Reset_Map_Cells();
            for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
            auto e = Walker(kWalkerTile);
            MoveTowards(*e, goal);
            ExpectStep(*e, dir);
        }
        {
            Reset_Map_Cells();
            for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
            auto e = Walker(kWalkerTile);
            MoveAway(*e, goal);
            ExpectStep(*e, Reverse(dir));
        }
    }
}

TEST_F(StepsTest, GuardsStopEveryChooserButFireFleeingOnFewFrames) {
    // 14 frames: no walk cells. MoveTowards, MoveAway, FindPath and MoveRandom leave it; fleeing
    // a fire does not look at the frames.
    const int32_t goal = Walk(kWalkerTile, FACING_E, 5);
    for (int32_t which = 0; which < 4; ++which) {
        auto e = Walker(kWalkerTile);
        e->FrameCount = 14;
        if (which == 0) MoveTowards(*e, goal);
        if (which == 1) MoveAway(*e, goal);
        if (which == 2) FindPath(*e, goal);
        if (which == 3)
            for (int32_t i = 0; i < 20; ++i) MoveRandom(*e);
        ExpectStill(*e);
    }
    auto burning = Walker(kWalkerTile);
    burning->FrameCount = 14;
    SetBit(Map_Cell(kWalkerTile).Flag, TFLAG_BURNING);
    Player = Walker(Walk(kWalkerTile, FACING_W, 3));
    Move_From_Fire(*burning);
    ASSERT_EQ(burning->Action, ACTION_WALK);
    ExpectStep(*burning, burning->Travel_Dir);
}

TEST_F(StepsTest, OnlyWanderingCreaturesThatAreNotDyingStep) {
    const int32_t goal = Walk(kWalkerTile, FACING_E, 5);
    Player = Walker(Walk(kWalkerTile, FACING_W, 3));
    for (int32_t mobility : {0, 2, 3}) {
        auto e = Walker(kWalkerTile);
        e->Mobility = mobility;
        MoveTowards(*e, goal);
        MoveAway(*e, goal);
        FindPath(*e, goal);
        Move_From_Fire(*e);
        for (int32_t i = 0; i < 20; ++i) MoveRandom(*e);
        ExpectStill(*e);
    }
    auto dying = Walker(kWalkerTile);
    dying->Action = ACTION_DYING;
    MoveTowards(*dying, goal);
    FindPath(*dying, goal);
    Move_From_Fire(*dying);
    EXPECT_EQ(dying->Action, ACTION_DYING);
    EXPECT_EQ(dying->Travel_Dir, 0);
    // Held, frozen, stunned or dead creatures do not flee the fire either.
    for (int32_t action : {ACTION_DEATH, ACTION_HELD, ACTION_FROZEN, ACTION_STUNNED}) {
        auto e = Walker(kWalkerTile);
        e->Action = action;
        Move_From_Fire(*e);
        EXPECT_EQ(e->Action, action);
        EXPECT_EQ(e->Travel_Dir, 0);
    }
}

TEST_F(StepsTest, EntangledCreatureIsHeldButStillFleesFire) {
    const int32_t goal = Walk(kWalkerTile, FACING_E, 5);
    auto e = Walker(kWalkerTile);
    e->Effect[3] = 4;
    MoveTowards(*e, goal);
    EXPECT_EQ(e->Action, ACTION_HELD);
    EXPECT_EQ(e->Travel_Dir, 0);

    // A held effect (below 0) holds for three choosers; FindPath counts only a running one.
    auto held = Walker(kWalkerTile);
    held->Effect[3] = -1;
    MoveRandom(*held);
    EXPECT_EQ(held->Action, ACTION_HELD);
    held->Action = ACTION_IDLE;
    FindPath(*held, goal);
    ExpectStep(*held, FACING_E);

    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    auto fire = Walker(kWalkerTile);
    fire->Effect[3] = 4;
    SetBit(Map_Cell(kWalkerTile).Flag, TFLAG_BURNING);
    Player = Walker(Walk(kWalkerTile, FACING_W, 3));
    Move_From_Fire(*fire);
    EXPECT_EQ(fire->Action, ACTION_WALK);
}

TEST_F(StepsTest, MoveTowardsFallbackNeverTurnsBackAndStaysWithinReach) {
    // Goal ten rows up and one column left: the straight way is N, the nearest other neighbour
    // NW, then NE.
    const int32_t goal = 5049;
    {
        auto e = Walker(kWalkerTile);
        SetBit(Map_Cell(e->AreaTile[FACING_N]).Flag, TFLAG_OCCUPIED);
        MoveTowards(*e, goal);
        ExpectStep(*e, FACING_NW);
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        auto e = Walker(kWalkerTile);
        e->RevDir = FACING_NW;  // it came from the north-west
        SetBit(Map_Cell(e->AreaTile[FACING_N]).Flag, TFLAG_OCCUPIED);
        MoveTowards(*e, goal);
        ExpectStep(*e, FACING_NE);
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        // The way back is fine when it is the straight way.
        auto e = Walker(kWalkerTile);
        e->RevDir = FACING_W;
        MoveTowards(*e, Walk(kWalkerTile, FACING_W, 6));
        ExpectStep(*e, FACING_W);
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        // Every neighbour is 600 or more from a goal far north: no step when N is blocked.
        auto e = Walker(kWalkerTile);
        SetBit(Map_Cell(e->AreaTile[FACING_N]).Flag, TFLAG_OCCUPIED);
        MoveTowards(*e, Walk(kWalkerTile, FACING_N, 12));
        ExpectStill(*e);
    }
}

TEST_F(StepsTest, MoveAwayFromOwnTileGoesEastThenStraightThenDiagonal) {
    struct Case {
        std::initializer_list<int32_t> open;
        int32_t expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, FACING_E}, {{1, 2, 4, 5, 6, 7, 8}, FACING_N}, {{2, 4, 5, 6, 7, 8}, FACING_S},
        {{2, 4, 6, 7, 8}, FACING_W},          {{2, 4, 6, 8}, FACING_NE},         {{6, 8}, FACING_SW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Reset_Map_Cells();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
        auto e = Walker(kWalkerTile);
        Crowd(*e, c.open);
        MoveAway(*e, kWalkerTile);
        ExpectStep(*e, c.expected);
    }
}

TEST_F(StepsTest, FindPathPrefersStraightStepsAndAvoidsTheWayBack) {
    {
        // Never stepped: measured from its own tile a straight step costs 92, a diagonal one
        // 65, so with the goal ten steps north-east N (tied with E, lower direction) wins.
        auto e = Walker(kWalkerTile);
        FindPath(*e, Walk(kWalkerTile, FACING_NE, 10));
        ExpectStep(*e, FACING_N);
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        auto e = Walker(kWalkerTile);
        FindPath(*e, Walk(kWalkerTile, FACING_S, 6));
        ExpectStep(*e, FACING_S);
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        // Around an obstacle: the goal due east behind a blocked E neighbour.
        auto e = Walker(kWalkerTile);
        Map_Cell(e->AreaTile[FACING_E]).Barrier = BARRIER_SOLID;
        FindPath(*e, Walk(kWalkerTile, FACING_E, 6));
        ASSERT_EQ(e->Action, ACTION_WALK);
        EXPECT_TRUE(e->Travel_Dir == FACING_NE || e->Travel_Dir == FACING_SE) << e->Travel_Dir;
    }
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    {
        // Goal straight back west with RevDir 7: the tile it came from carries no penalty, yet
        // loses to the tiles farther from it.
        auto e = Walker(kWalkerTile);
        e->RevDir = FACING_W;
        FindPath(*e, Walk(kWalkerTile, FACING_W, 3));
        ASSERT_EQ(e->Action, ACTION_WALK);
        EXPECT_NE(e->Travel_Dir, FACING_W);
    }
}

TEST_F(StepsTest, FindPathOpensUnlockedDoorsOnlyForDoorOpenersAndStepsThroughLater) {
    struct Case {
        bool opener;
        int32_t lock;
        bool opens;
    };
    for (const Case& c : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.opener) + " " + std::to_string(c.lock));
        Reset_Map_Cells();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
        auto e = Walker(kWalkerTile);
        if (c.opener) SetBit(e->FLAG, EFLAG_OPENS_DOORS);
        const int32_t door = e->AreaTile[FACING_N];
        Map_Cell(door).Tile_Code = 5;
        Map_Cell(door).Barrier = BARRIER_SOLID;
        Map_Cell(door).Obj = 40;
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = door;
        rec->State = 1;
        rec->Lock = c.lock;
        Ext_Tile_List.AddLast(rec);
        Crowd(*e, {FACING_N});  // nowhere else to go

        FindPath(*e, Walk(kWalkerTile, FACING_N, 6));
        ExpectStill(*e);  // never through the door in the call that opens it
        EXPECT_EQ(Map_Cell(door).Barrier, c.opens ? BARRIER_OPEN : BARRIER_SOLID);
        EXPECT_EQ(rec->State, c.opens ? 2 : 1);
        FindPath(*e, Walk(kWalkerTile, FACING_N, 6));
        if (c.opens)
            ExpectStep(*e, FACING_N);
        else
            ExpectStill(*e);
    }
}

TEST_F(StepsTest, WallCornersRefuseStraightNorthAndSouthExceptForWandering) {
    // Walls (barrier 2) to the north-east and north-west: N is squeezed between them.
    auto setup = [] {
        Reset_Map_Cells();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
        auto e = Walker(kWalkerTile);
        Map_Cell(e->AreaTile[FACING_NE]).Barrier = BARRIER_WALL;
        Map_Cell(e->AreaTile[FACING_NW]).Barrier = BARRIER_WALL;
        Crowd(*e, {FACING_N, FACING_NE, FACING_NW});
        return e;
    };
    const int32_t north = Walk(kWalkerTile, FACING_N, 6);
    auto e = setup();
    MoveTowards(*e, north);
    ExpectStill(*e);
    e = setup();
    MoveAway(*e, Walk(kWalkerTile, FACING_S, 6));
    ExpectStill(*e);
    e = setup();
    FindPath(*e, north);
    ExpectStill(*e);
    e = setup();
    SetBit(Map_Cell(kWalkerTile).Flag, TFLAG_BURNING);
    Player = Walker(Walk(kWalkerTile, FACING_S, 6));
    for (int32_t i = 0; i < 10; ++i) Move_From_Fire(*e);
    ExpectStill(*e);
    e = setup();
    for (int32_t i = 0; i < 30 && e->Action == ACTION_IDLE; ++i) MoveRandom(*e);
    ExpectStep(*e, FACING_N);

    // The same walls to the south-east and south-west refuse S.
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    e = Walker(kWalkerTile);
    Map_Cell(e->AreaTile[FACING_SE]).Barrier = BARRIER_WALL;
    Map_Cell(e->AreaTile[FACING_SW]).Barrier = BARRIER_WALL;
    Crowd(*e, {FACING_S, FACING_SE, FACING_SW});
    MoveTowards(*e, Walk(kWalkerTile, FACING_S, 6));
    ExpectStill(*e);

    // East between walls north-east and south-east is a plain step.
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    e = Walker(kWalkerTile);
    Map_Cell(e->AreaTile[FACING_NE]).Barrier = BARRIER_WALL;
    Map_Cell(e->AreaTile[FACING_SE]).Barrier = BARRIER_WALL;
    MoveTowards(*e, Walk(kWalkerTile, FACING_E, 6));
    ExpectStep(*e, FACING_E);
}

TEST_F(StepsTest, WideCreatureNeedsClearDiagonalsAtItsDestination) {
    // A pillar beside the east neighbour (its north-east): a creature of XoFF 32 passes it, one
    // of 33 does not.
    const int32_t east = Adjacent_Tile(kWalkerTile, FACING_E);
    const int32_t goal = Walk(kWalkerTile, FACING_E, 6);
    for (int32_t xoff : {32, 33}) {
        SCOPED_TRACE(xoff);
        for (int32_t which = 0; which < 3; ++which) {
            Reset_Map_Cells();
            for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
            Map_Cell(Adjacent_Tile(east, FACING_NE)).Barrier = BARRIER_SOLID;
            auto e = Walker(kWalkerTile);
            e->XoFF = xoff;
            if (which == 0) MoveTowards(*e, goal);
            if (which == 1) FindPath(*e, goal);
            if (which == 2) {
                Crowd(*e, {FACING_E});
                for (int32_t i = 0; i < 30 && e->Action == ACTION_IDLE; ++i) MoveRandom(*e);
            }
            if (xoff == 32)
                ExpectStep(*e, FACING_E);
            else if (which == 2)
                ExpectStill(*e);
            else
                EXPECT_NE(e->Travel_Dir, FACING_E);
        }
    }
}

TEST_F(StepsTest, ReservationKeepsTwoCreaturesOffOneTile) {
    // A at kWalkerTile, B two columns east; both want the tile between them.
    const int32_t between = Adjacent_Tile(kWalkerTile, FACING_E);
    auto a = Walker(kWalkerTile);
    auto b = Walker(Walk(kWalkerTile, FACING_E, 2));
    MoveTowards(*a, Walk(kWalkerTile, FACING_E, 8));
    ExpectStep(*a, FACING_E);
    MoveTowards(*b, Walk(kWalkerTile, FACING_W, 6));
    ASSERT_EQ(b->Action, ACTION_WALK);
    EXPECT_NE(b->AreaTile[size_t(b->Travel_Dir)], between);
    EXPECT_EQ(b->Travel_Dir, FACING_SW);  // tied with NW, the lower direction
    EXPECT_TRUE(CheckBit(Map_Cell(b->AreaTile[size_t(b->Travel_Dir)]).Flag, TFLAG_RESERVED));

    // The player's reserved destination is just as closed to creatures.
    Reset_Map_Cells();
    for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    auto c = Walker(kWalkerTile);
    SetBit(Map_Cell(between).Flag, TFLAG_RESERVED);
    Crowd(*c, {FACING_E});
    FindPath(*c, Walk(kWalkerTile, FACING_E, 6));
    MoveRandom(*c);
    EXPECT_EQ(c->Travel_Dir, 0);
}

TEST_F(StepsTest, MoveRandomTakesOnlyFreeTiles) {
    // A door (code 1) and a burning tile (code 2) are left alone by a wanderer.
    auto e = Walker(kWalkerTile);
    Crowd(*e, {FACING_E, FACING_W});
    Map_Cell(e->AreaTile[FACING_E]).Tile_Code = 5;
    SetBit(Map_Cell(e->AreaTile[FACING_W]).Flag, TFLAG_BURNING);
    for (int32_t i = 0; i < 30; ++i) MoveRandom(*e);
    ExpectStill(*e);
    Map_Cell(e->AreaTile[FACING_W]).Flag = 0;
    for (int32_t i = 0; i < 30 && e->Action == ACTION_IDLE; ++i) MoveRandom(*e);
    ExpectStep(*e, FACING_W);
}

TEST_F(StepsTest, MoveFromFireTakesHazardsAndFleesThePlayer) {
    // Every neighbour blocked but one burning one: out of one fire into the next.
    auto e = Walker(kWalkerTile);
    SetBit(Map_Cell(kWalkerTile).Flag, TFLAG_BURNING);
    Crowd(*e, {FACING_SE});
    SetBit(Map_Cell(e->AreaTile[FACING_SE]).Flag, TFLAG_BURNING);
    Player = Walker(Walk(kWalkerTile, FACING_W, 4));
    for (int32_t i = 0; i < 10 && e->Action == ACTION_IDLE; ++i) Move_From_Fire(*e);
    ExpectStep(*e, FACING_SE);

    // The fallback when the drawn direction is blocked: the neighbour farthest from the player,
    // the lower direction on a tie.
    struct Case {
        int32_t player;
        int32_t expected;
    };
    for (const Case& c : {Case{Walk(kWalkerTile, FACING_W, 4), FACING_E},
                          Case{Walk(kWalkerTile, FACING_E, 4), FACING_W}, Case{kWalkerTile, FACING_E}}) {
        SCOPED_TRACE(c.expected);
        Reset_Map_Cells();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
        SeedRnd(777);
        const int32_t drawn = Rand(1, 8);
        SeedRnd(777);
        auto f = Walker(kWalkerTile);
        SetBit(Map_Cell(kWalkerTile).Flag, TFLAG_BURNING);
        Crowd(*f, {FACING_E, FACING_W});
        if (drawn == FACING_E || drawn == FACING_W) SetBit(Map_Cell(f->AreaTile[size_t(drawn)]).Flag, TFLAG_OCCUPIED);
        Player->Tile = c.player;
        Move_From_Fire(*f);
        if (drawn == FACING_E || drawn == FACING_W) {
            // The drawn one is blocked now, so only the other remains.
            EXPECT_EQ(f->Travel_Dir, drawn == FACING_E ? FACING_W : FACING_E);
        } else {
            ExpectStep(*f, c.expected);
        }
    }
}

TEST_F(StepsTest, MapEdgesAndTheLastTileAreNeverEntered) {
    // Column 0: nothing to the west; MoveAway from the east would go W.
    auto w = Walker(6000);
    MoveAway(*w, 6005);
    ASSERT_EQ(w->Action, ACTION_WALK);
    EXPECT_NE(w->Travel_Dir, FACING_W);
    EXPECT_NE(w->Travel_Dir, FACING_SW);
    EXPECT_NE(w->Travel_Dir, FACING_NW);

    // Row 1: nothing to the north.
    auto n = Walker(150);
    FindPath(*n, 50);
    ASSERT_EQ(n->Action, ACTION_WALK);
    EXPECT_NE(n->Travel_Dir, FACING_N);
    EXPECT_NE(n->Travel_Dir, FACING_NE);
    EXPECT_NE(n->Travel_Dir, FACING_NW);

    // FindPath never commits to tile 19999, even when it is the only free neighbour.
    auto s = Walker(19799);
    ASSERT_EQ(s->AreaTile[FACING_S], 19999);
    Crowd(*s, {FACING_S});
    FindPath(*s, 19999);
    ExpectStill(*s);
    MoveTowards(*s, 19999);
    ExpectStep(*s, FACING_S);

    // A step with no neighbour in that direction changes nothing.
    auto edge = Walker(8000);
    Approved_To_Walk(*edge, FACING_W);
    Approved_To_Walk(*edge, 0);
    Approved_To_Walk(*edge, 9);
    ExpectStill(*edge);
}

TEST_F(StepsTest, FlyingCreatureCrossesDeepWaterAndLowObstacles) {
    struct Case {
        int32_t base;
        int32_t barrier;
    };
    for (const Case& c : {Case{112, 0}, Case{97, 0}, Case{1, BARRIER_LOW}}) {
        SCOPED_TRACE(c.base);
        for (bool flies : {false, true}) {
            Reset_Map_Cells();
            for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
            auto e = Walker(kWalkerTile);
            if (flies) SetBit(e->FLAG, EFLAG_FLIES);
            Map_Cell(kWalkerTile).Base = 120;  // leaving water
            const int32_t east = e->AreaTile[FACING_E];
            Map_Cell(east).Base = c.base;
            Map_Cell(east).Barrier = c.barrier;
            Crowd(*e, {FACING_E});
            MoveTowards(*e, Walk(kWalkerTile, FACING_E, 6));
            if (flies)
                ExpectStep(*e, FACING_E);
            else
                ExpectStill(*e);
        }
    }
}

}  // namespace
