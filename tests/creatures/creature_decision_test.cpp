// The decision of an idle creature: whether it sees its kept target, reach and the step back,
// the special-ability draw, approaching and chasing, giving up an unseen target, the idle sound,
// and, without a target, the push towards the player, the home leash, following the player it
// hears and wandering. Small open-floor maps are built here; seeds are searched for the draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The deciding creature stands on row 60 (even), column 50, of an open floor.
constexpr int32_t C = 6050;

// Of the movement operations, MoveTowards, MoveAway and MoveRandom hold a creature whose
// entanglement is held (below 0) while FindPath still steps it: this tells which one was called.
constexpr int32_t kHeldEntanglement = -1;

// The first seed from which the draws made by `draws` come out as wanted.
int32_t SeedWhere(const std::function<bool()>& draws) {
    for (int32_t s = 1;; ++s) {
        SeedRnd(s);
        if (draws()) return s;
    }
}

// The generator's state after `n` Rand calls from `seed` (every Rand takes the same draws).
int32_t StateAfter(int32_t seed, int32_t n) {
    SeedRnd(seed);
    for (int32_t i = 0; i < n; ++i) Rand(1, 2);
    return RndSeed();
}

class CreatureDecisionTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> c;

    void SetUp() override {
        plat::UseVirtualClock(5000);
        Reset_Game_State();
        Load_Mouse_Map();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;

        // The player stands far to the south: out of sight (beyond 700) unless moved.
        Player = std::make_shared<TEntity>();
        Place(*Player, C + 3000);

        c = Creature(C);
    }
    void TearDown() override {
        if (c) c->Target_Entity.reset();
        c.reset();
        Reset_Game_State();
        plat::UseRealClock();
    }

    static void FreshMap() {
        Reset_Map_Cells();
        for (int32_t t = 0; t < MAP_TILES; ++t) Map_Cell(t).Base = 1;
    }

    static void Place(TEntity& e, int32_t t) {
        e.Set_Tile(t);
        e.UpdateZones();
    }

    // An idle hostile melee creature able to step, at home on t.
    std::shared_ptr<TEntity> Creature(int32_t t) {
        auto e = std::make_shared<TEntity>();
        e->ID = 5;
        Place(*e, t);
        e->HomeTile = t;
        SetBit(Map_Cell(t).Flag, TFLAG_OCCUPIED);
        e->Action = ACTION_IDLE;
        e->Mobility = 1;
        e->FrameCount = 15;
        e->Directions = 8;
        e->AttackMethod = ACTION_MELEE;
        e->Range = 200;
        e->Dist_To_Player = int32_t(Distance(t, Player->Tile));
        return e;
    }

    // Gives c the player as its kept target, standing on t.
    void TargetPlayerAt(int32_t t) {
        Place(*Player, t);
        c->Dist_To_Player = int32_t(Distance(c->Tile, t));
        c->Target_Entity = Player;
    }

    // Runs the decision from a seed; returns the Rand calls it made (at most 8).
    int32_t DecideFrom(int32_t seed) {
        SeedRnd(seed);
        Creature_Decide(c);
        const int32_t after = RndSeed();
        for (int32_t n = 0; n <= 8; ++n)
            if (StateAfter(seed, n) == after) return n;
        return -1;
    }
};

TEST_F(CreatureDecisionTest, BusyCreatureDecidesNothing) {
    TargetPlayerAt(Walk(C, FACING_E, 2));
    c->Action = ACTION_WALK;
    c->SND_IDLE = "growl";
    EXPECT_EQ(DecideFrom(77), 0);
    EXPECT_EQ(c->Action, ACTION_WALK);
    EXPECT_EQ(c->Target_Range, 0);
    Creature_Decide(nullptr);
}

// A kept target 128 away within reach (200): in sight it is attacked and LoseInterest restarts;
// out of sight the count rises (the player's bit 19 is set) and the creature chases by path.
TEST_F(CreatureDecisionTest, SightOfTheKeptTarget) {
    struct Row {
        const char* name;
        bool hidden, invisible, heard;
        int32_t sight_ability, barrier;
        bool seen;
    } rows[] = {
        {"plain", false, false, false, 0, 0, true},
        {"hidden", true, false, false, 0, 0, false},
        {"hidden, sight 1", true, false, false, 1, 0, true},
        {"hidden, heard", true, false, true, 0, 0, true},
        {"hidden, sight 2", true, false, false, 2, 0, true},
        {"invisible", false, true, false, 0, 0, false},
        {"invisible, sight 1", false, true, false, 1, 0, false},
        {"invisible, heard", false, true, true, 0, 0, false},
        {"invisible, sight 2", false, true, false, 2, 0, true},
        {"solid barrier, sight 2", false, true, false, 2, BARRIER_SOLID, false},
        {"wall, heard", false, false, true, 0, BARRIER_WALL, false},
        {"low obstacle", false, false, false, 0, BARRIER_LOW, true},
        {"other barrier", false, false, false, 0, 7, true},
    };
    const int32_t between = Walk(C, FACING_E, 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FreshMap();
        Map_Cell(between).Barrier = r.barrier;
        c = Creature(C);
        TargetPlayerAt(Walk(C, FACING_E, 2));
        Player->FLAG = 0;
        SetBit(Player->FLAG, EFLAG_UNNOTICED);
        if (r.hidden) SetBit(Player->FLAG, EFLAG_HIDDEN);
        Player->Effect[EFFECT_INVISIBLE] = r.invisible ? 3 : 0;
        if (r.heard) SetBit(c->FLAG, EFLAG_HEARD);
        c->SightAbility = r.sight_ability;
        c->LoseInterest = 3;

        Creature_Decide(c);
        EXPECT_EQ(c->Target_Range, 128);
        EXPECT_EQ(c->Target_Entity, Player);
        if (r.seen) {
            EXPECT_EQ(c->LoseInterest, 0);
            EXPECT_EQ(c->Action, ACTION_MELEE);
            EXPECT_EQ(c->Facing, FACING_E);
        } else {
            EXPECT_EQ(c->LoseInterest, 4);
            EXPECT_EQ(c->Action, ACTION_WALK);
        }
    }
}

// Reach is compared whole, half the reach as a real: a diagonal neighbour is 45 away, so with
// reach 90 it is attacked at once and with reach 91 (half 45.5) it is too close and draws.
TEST_F(CreatureDecisionTest, ReachHalfReachAndTheStepBack) {
    const int32_t diagonal = Walk(C, FACING_SE, 1);
    auto not_one = [] { return Rand(1, 5) != 1; };
    auto step_back = [] { return Rand(1, 5) != 1 && Rand(1, 6) == 1; };
    auto stand = [] { return Rand(1, 5) != 1 && Rand(1, 6) != 1; };

    struct Row {
        const char* name;
        int32_t range;
        std::function<bool()> draws;
        int32_t calls, action, travel;
    } rows[] = {
        {"at half of 90", 90, not_one, 1, ACTION_MELEE, 0},
        {"below half of 91, stands", 91, stand, 2, ACTION_MELEE, 0},
        {"below half of 91, steps back", 91, step_back, 2, ACTION_WALK, FACING_NW},
        {"at reach 45", 45, not_one, 1, ACTION_WALK, FACING_SE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FreshMap();
        c = Creature(C);
        TargetPlayerAt(diagonal);
        c->Range = r.range;
        const int32_t seed = SeedWhere(r.draws);
        EXPECT_EQ(DecideFrom(seed), r.calls);
        EXPECT_EQ(c->Target_Range, 45);
        EXPECT_EQ(c->Action, r.action);
        EXPECT_EQ(c->Travel_Dir, r.travel);
        if (r.action == ACTION_MELEE) {
            EXPECT_EQ(c->Facing, FACING_SE);
        }
    }
}

TEST_F(CreatureDecisionTest, OnlyEightFacingCreaturesWithAPlayedAttackStartIt) {
    struct Row {
        int32_t directions, method, action;
    } rows[] = {
        {8, ACTION_MELEE, ACTION_MELEE}, {8, ACTION_RANGED, ACTION_RANGED}, {8, ACTION_BOW, ACTION_BOW},
        {8, ACTION_CAST, ACTION_CAST},   {1, ACTION_MELEE, ACTION_IDLE},    {8, ACTION_WAND, ACTION_IDLE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.directions << " " << r.method);
        c->Action = ACTION_IDLE;
        c->Facing = FACING_N;
        TargetPlayerAt(Walk(C, FACING_W, 2));
        c->Directions = r.directions;
        c->AttackMethod = r.method;
        EXPECT_EQ(DecideFrom(SeedWhere([] { return Rand(1, 5) != 1; })), 1);
        EXPECT_EQ(c->Action, r.action);
        EXPECT_EQ(c->Facing, FACING_W);  // it always turns to its target
    }
}

// A 1 on the five-sided draw spends the turn on the special ability (unhandled value 20 does
// nothing); without an ability above 15 the same draw is ignored.
TEST_F(CreatureDecisionTest, SpecialAbilityDrawSpendsTheTurn) {
    const int32_t one = SeedWhere([] { return Rand(1, 5) == 1; });
    TargetPlayerAt(Walk(C, FACING_E, 2));
    c->Ability = 20;
    c->Facing = FACING_N;
    EXPECT_EQ(DecideFrom(one), 1);
    EXPECT_EQ(c->Action, ACTION_IDLE);
    EXPECT_EQ(c->Facing, FACING_N);

    c->Ability = 15;
    EXPECT_EQ(DecideFrom(one), 1);
    EXPECT_EQ(c->Action, ACTION_MELEE);

    c->Action = ACTION_IDLE;
    c->Ability = 20;
    EXPECT_EQ(DecideFrom(SeedWhere([] { return Rand(1, 5) != 1; })), 1);
    EXPECT_EQ(c->Action, ACTION_MELEE);
}

// Out of reach: straight at a target over open ground, by path around anything on the line (a
// low obstacle lets sight through but not a walker).
TEST_F(CreatureDecisionTest, ApproachStraightOrByPath) {
    const int32_t seed = SeedWhere([] { return Rand(1, 5) != 1; });
    c->Range = 128;  // a target at exactly the reach is out of it
    TargetPlayerAt(Walk(C, FACING_E, 2));
    c->Effect[3] = kHeldEntanglement;
    EXPECT_EQ(DecideFrom(seed), 1);
    EXPECT_EQ(c->Action, ACTION_HELD);  // MoveTowards

    c->Action = ACTION_IDLE;
    Map_Cell(Walk(C, FACING_E, 1)).Barrier = BARRIER_LOW;
    EXPECT_EQ(DecideFrom(seed), 1);
    EXPECT_EQ(c->Action, ACTION_WALK);  // FindPath

    // Without the probe, the straight approach steps east.
    FreshMap();
    c = Creature(C);
    c->Range = 100;
    TargetPlayerAt(Walk(C, FACING_E, 3));
    DecideFrom(seed);
    EXPECT_EQ(c->Action, ACTION_WALK);
    EXPECT_EQ(c->Travel_Dir, FACING_E);
}

TEST_F(CreatureDecisionTest, LosingAnUnseenTarget) {
    const int32_t wander = SeedWhere([] { return true; });
    TargetPlayerAt(Walk(C, FACING_E, 2));
    SetBit(Player->FLAG, EFLAG_HIDDEN);

    // The player counted as heard (bit 19 clear) is chased without counting.
    c->LoseInterest = 6;
    EXPECT_EQ(DecideFrom(wander), 0);
    EXPECT_EQ(c->LoseInterest, 6);
    EXPECT_EQ(c->Target_Entity, Player);
    EXPECT_EQ(c->Action, ACTION_WALK);

    // Unheard: the 6th decision without sight keeps chasing, the 7th gives up and wanders.
    SetBit(Player->FLAG, EFLAG_UNNOTICED);
    c->Action = ACTION_IDLE;
    c->LoseInterest = 5;
    c->Effect[3] = kHeldEntanglement;
    EXPECT_EQ(DecideFrom(wander), 0);
    EXPECT_EQ(c->LoseInterest, 6);
    EXPECT_EQ(c->Target_Entity, Player);
    EXPECT_EQ(c->Action, ACTION_WALK);  // FindPath

    c->Action = ACTION_IDLE;
    c->Effect[3] = 0;
    EXPECT_GE(DecideFrom(wander), 1);  // MoveRandom's tries
    EXPECT_EQ(c->LoseInterest, 7);
    EXPECT_EQ(c->Target_Entity, nullptr);
    EXPECT_EQ(c->Action, ACTION_WALK);
}

TEST_F(CreatureDecisionTest, FoundTargetCountsAsSeenAndKeepsTheCount) {
    // Heard, within 700 and on a clear line: Find_Target takes the player and it is attacked
    // in the same decision.
    TargetPlayerAt(Walk(C, FACING_E, 2));
    c->Target_Entity.reset();
    SetBit(c->FLAG, EFLAG_HEARD);
    SetBit(c->FLAG, EFLAG_RETURNING);
    c->LoseInterest = 7;
    EXPECT_EQ(DecideFrom(SeedWhere([] { return Rand(1, 5) != 1; })), 1);
    EXPECT_EQ(c->Target_Entity, Player);
    EXPECT_EQ(c->LoseInterest, 7);
    EXPECT_EQ(c->Action, ACTION_MELEE);
    EXPECT_FALSE(CheckBit(c->FLAG, EFLAG_RETURNING));
}

// One draw of eight for a creature that moves and has an idle sound, with or without target.
TEST_F(CreatureDecisionTest, IdleSoundDraw) {
    const int32_t seed = SeedWhere([] { return Rand(1, 8) != 1; });
    c->Mobility = 2;  // stays: no wandering draw
    EXPECT_EQ(DecideFrom(seed), 0);
    c->SND_IDLE = "growl";
    EXPECT_EQ(DecideFrom(seed), 1);
    c->Mobility = 0;
    EXPECT_EQ(DecideFrom(seed), 0);
    EXPECT_EQ(c->Action, ACTION_IDLE);
}

TEST_F(CreatureDecisionTest, WithoutTargetMobilityThreeIsSentTowardsThePlayer) {
    c->Mobility = 3;
    c->HomeTile = Walk(C, FACING_E, 10);  // far from home: ignored
    c->Effect[3] = kHeldEntanglement;
    EXPECT_EQ(DecideFrom(1), 0);
    EXPECT_EQ(c->Action, ACTION_HELD);  // MoveTowards was called
    EXPECT_FALSE(CheckBit(c->FLAG, EFLAG_RETURNING));

    c->Action = ACTION_IDLE;
    c->Effect[3] = 0;
    DecideFrom(1);
    EXPECT_EQ(c->Action, ACTION_IDLE);  // the step itself moves only Mobility 1
}

TEST_F(CreatureDecisionTest, HomeLeash) {
    const int32_t wander = SeedWhere([] { return Rand(1, 3) == 1; });
    // Exactly 320 from home: not returning, so it may wander.
    c->HomeTile = Walk(C, FACING_E, 5);
    ASSERT_EQ(Distance(C, c->HomeTile), 320.0);
    EXPECT_EQ(DecideFrom(wander), 1 + 1);  // the draw of three, then MoveRandom's first try
    EXPECT_FALSE(CheckBit(c->FLAG, EFLAG_RETURNING));

    // Farther: the mark is set and a path step is taken towards home, with no draw.
    FreshMap();
    c = Creature(C);
    c->HomeTile = Walk(C, FACING_E, 6);
    EXPECT_EQ(DecideFrom(wander), 0);
    EXPECT_TRUE(CheckBit(c->FLAG, EFLAG_RETURNING));
    EXPECT_EQ(c->Action, ACTION_WALK);
    EXPECT_EQ(c->Travel_Dir, FACING_E);

    // Once returning it keeps walking home within the leash, even hearing the player.
    FreshMap();
    c = Creature(C);
    c->HomeTile = Walk(C, FACING_W, 2);
    SetBit(c->FLAG, EFLAG_RETURNING);
    SetBit(c->FLAG, EFLAG_HEARD);
    EXPECT_EQ(DecideFrom(wander), 0);
    EXPECT_TRUE(CheckBit(c->FLAG, EFLAG_RETURNING));
    EXPECT_EQ(c->Travel_Dir, FACING_W);

    // On its home tile it is still given the path step, then the mark is cleared.
    FreshMap();
    c = Creature(C);
    SetBit(c->FLAG, EFLAG_RETURNING);
    EXPECT_EQ(DecideFrom(wander), 0);
    EXPECT_FALSE(CheckBit(c->FLAG, EFLAG_RETURNING));
    EXPECT_EQ(c->Action, ACTION_WALK);
}

TEST_F(CreatureDecisionTest, HearingAndWanderingWithoutTarget) {
    const int32_t one = SeedWhere([] { return Rand(1, 3) == 1; });
    const int32_t other = SeedWhere([] { return Rand(1, 3) != 1; });
    // The player is heard beyond 700, so Find_Target does not take the player.
    Place(*Player, Walk(C, FACING_E, 12));
    c->Dist_To_Player = int32_t(Distance(C, Player->Tile));
    ASSERT_GT(c->Dist_To_Player, 700);

    struct Row {
        const char* name;
        int32_t alignment, mobility;
        bool heard;
        int32_t seed, calls, travel;
    } rows[] = {
        {"hostile hears: path to the player", 0, 1, true, one, 0, FACING_E},
        {"angered hears: path to the player", 2, 1, true, one, 0, FACING_E},
        {"neutral hears: wanders on 1", 1, 1, true, one, 2, -1},
        {"neutral hears: stays on 2-3", 1, 1, true, other, 1, 0},
        {"hostile unheard: wanders on 1", 0, 1, false, one, 2, -1},
        {"hostile unheard: stays on 2-3", 0, 1, false, other, 1, 0},
        {"neutral that stays: no draw", 1, 2, true, one, 0, 0},
        {"hostile that stays: no draw", 0, 2, false, one, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FreshMap();
        c = Creature(C);
        c->Alignment = r.alignment;
        c->Mobility = r.mobility;
        c->Dist_To_Player = int32_t(Distance(C, Player->Tile));
        if (r.heard) SetBit(c->FLAG, EFLAG_HEARD);
        // MoveRandom takes its first try on an open floor.
        EXPECT_EQ(DecideFrom(r.seed), r.calls);
        EXPECT_EQ(c->Target_Entity, nullptr);
        if (r.travel == 0) {
            EXPECT_EQ(c->Action, ACTION_IDLE);
        } else {
            EXPECT_EQ(c->Action, ACTION_WALK);
            if (r.travel > 0) {
                EXPECT_EQ(c->Travel_Dir, r.travel);
            }
        }
    }
}

}  // namespace
