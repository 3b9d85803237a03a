// The reactions of an idle creature in the creatures' stage: hearing at the noise range (halved
// by a quarter round a barrier), the hazardous floors (burning tile, lava, active zapper) and
// fear, and the crime witnesses.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/creature_turn.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/world_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The watcher stands four rows north of the player in the same column, with kBetweenTile between
// them on that line. The tests set Dist_To_Player directly, so this geometry matters only for the
// line walk.
constexpr int32_t kWatcherTile = Cell(50, 96);
constexpr int32_t kBetweenTile = Cell(50, 98);  // on the straight line to the player
constexpr int32_t kWatchedTile = Cell(50, 100);

// Sets up a neutral-free guard that stays put (Mobility 2) at full health on the watcher tile. It
// is added to Entity_List so that Entity_Turn reaches it in the last test.
class CreatureSensesTest : public ::testing::Test {
protected:
    std::shared_ptr<TEntity> c;

    void SetUp() override {
        Reset_Game_State();
        Load_Mouse_Map();
        // A fixed seed keeps the damage draws of the hazard tests repeatable within the ranges
        // they check.
        SeedRnd(99);
        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kWatchedTile);
        Player->NoiseRange = 300;

        c = std::make_shared<TEntity>();
        c->ID = 60;
        c->Name = "Guard";
        c->Set_Tile(kWatcherTile);
        c->HomeTile = kWatcherTile;
        c->Action = ACTION_IDLE;
        c->Mobility = 2;
        c->MAX_HP = 100;
        c->Current_HP = 100;
        c->Dist_To_Player = 128;
        Entity_List.AddLast(c);
    }
    void TearDown() override {
        c.reset();
        Reset_Game_State();
    }

    // Blocks the line between the guard and the player with a solid barrier, so any line walk from
    // one to the other reports it blocked.
    static void Block() { Map_Tile[kBetweenTile].Barrier = BARRIER_SOLID; }
};

// ---- Hearing ---------------------------------------------------------------------------------

TEST_F(CreatureSensesTest, HearingAtTheNoiseRange) {
    struct Case {
        int32_t noise;
        bool blocked;
        int32_t distance;
        bool heard;
        bool walked;  // the answer hangs on the line, which is walked only then
    };
    // Worked through with range 300: a blocked line cuts the range to 225. Below 225 the answer
    // holds either way, so the line is not walked. From 225 up to 299 the line decides. At 300 or
    // more it is not heard without a walk.
    const Case cases[] = {
        {300, false, 224, true, false}, {300, false, 225, true, true},
        {300, false, 299, true, true},  {300, false, 300, false, false},  // strictly below the range
        {300, true, 224, true, false},  {300, true, 225, false, true},    // 300 x 0.75 = 225
        {1, true, 0, false, true},                                        // a range of 0 is never reached
        {0, false, 0, false, false},    {-50, false, 0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.noise << (k.blocked ? " blocked " : " clear ") << k.distance);
        // Map_Tile is shared across rows, so the barrier is set on every row and never left over
        // from the last one.
        Map_Tile[kBetweenTile].Barrier = k.blocked ? BARRIER_SOLID : BARRIER_OPEN;
        Player->NoiseRange = k.noise;
        c->Dist_To_Player = k.distance;
        SetBit(c->FLAG, EFLAG_HEARD);  // last stage's result does not carry over
        // The hearing returns LINE_NOT_WALKED when it skipped the line. Otherwise it returns 1 for
        // a blocked line and 0 for a clear one, and that value is passed on to the crime step.
        EXPECT_EQ(Creature_Hearing(c), k.walked ? (k.blocked ? 1 : 0) : LINE_NOT_WALKED);
        EXPECT_EQ(CheckBit(c->FLAG, EFLAG_HEARD), k.heard ? 1 : 0);
    }
}

// ---- Hazardous floors and fear ---------------------------------------------------------------

TEST_F(CreatureSensesTest, PlainFloorIsNoHazard) {
    // False lets the rest of the turn go on, and a plain floor costs no health.
    EXPECT_FALSE(Creature_Hazards(c));
    EXPECT_EQ(c->Current_HP, 100);
}

// Even with the flying bit set, the burning tile deals 5 to 10 damage and returns true, ending the
// turn. A hostile creature (alignment 0) stays hostile.
TEST_F(CreatureSensesTest, BurningTileHurtsEvenAFlierAndEndsTheTurn) {
    SetBit(Map_Tile[kWatcherTile].Flag, TFLAG_BURNING);
    SetBit(c->FLAG, EFLAG_FLIES);
    c->Alignment = 0;
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_GE(c->Current_HP, 90);
    EXPECT_LE(c->Current_HP, 95);
    EXPECT_EQ(c->Alignment, 0);
}

TEST_F(CreatureSensesTest, BurningTileAngersANeutralCreature) {
    SetBit(Map_Tile[kWatcherTile].Flag, TFLAG_BURNING);
    // Hurt: the damage itself angers it, without this step's words.
    c->Alignment = 1;
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_LT(c->Current_HP, 100);
    EXPECT_EQ(c->Alignment, 2);
    EXPECT_FALSE(Log_Has_Line("Guard is quite upset by your actions!"));

    // Unhurt (immune to fire): this step angers it and says so.
    c->Alignment = 1;
    c->Current_HP = 100;
    c->NPC_Immunity = 1;  // fire
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_EQ(c->Current_HP, 100);
    EXPECT_EQ(c->Alignment, 2);
    EXPECT_TRUE(Log_Has_Line("Guard is quite upset by your actions!"));
}

// On the lava floor the damage is 15 to 20, and the call returns false so the turn continues.
// Fliers and the two named creatures take none.
TEST_F(CreatureSensesTest, LavaHurtsTheFloorBoundAndTheTurnGoesOn) {
    Map_Tile[kWatcherTile].Base = 109;
    struct Case {
        std::string name;
        bool flies;
        bool hurt;
    };
    const Case cases[] = {
        {"Guard", false, true},
        {"Guard", true, false},
        {"Brimstone Spider", false, false},
        {"Lava Slag", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->Name = k.name;
        // Health and flags are reset for each case so that a flying bit or earlier damage does not
        // carry into the next case.
        c->Current_HP = 100;
        c->FLAG = 0;
        if (k.flies) SetBit(c->FLAG, EFLAG_FLIES);
        EXPECT_FALSE(Creature_Hazards(c));
        if (k.hurt) {
            EXPECT_GE(c->Current_HP, 80);
            EXPECT_LE(c->Current_HP, 85);
        } else {
            EXPECT_EQ(c->Current_HP, 100);
        }
    }
}

// The active zapper deals 11 to 30 and ends the turn. Bounds for both hazards together: 100-20-30
// = 50 at worst and 100-15-11 = 74 at best.
TEST_F(CreatureSensesTest, ZapperHurtsAndEndsTheTurnAfterLava) {
    Map_Tile[kWatcherTile].Tile_Code = 19;
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_GE(c->Current_HP, 70);
    EXPECT_LE(c->Current_HP, 89);

    // Lava and zapper on one tile: both hurt in the same turn.
    Map_Tile[kWatcherTile].Base = 109;
    c->Current_HP = 100;
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_GE(c->Current_HP, 100 - 20 - 30);
    EXPECT_LE(c->Current_HP, 100 - 15 - 11);
}

// Fear ends the turn for a creature with Mobility 2 without moving it or changing its action.
TEST_F(CreatureSensesTest, FearEndsTheTurnEvenForACreatureThatCannotMove) {
    c->Effect[EFFECT_SCARED] = 2;
    EXPECT_TRUE(Creature_Hazards(c));
    EXPECT_EQ(c->Tile, kWatcherTile);
    EXPECT_EQ(c->Action, ACTION_IDLE);
}

// ---- Crime witnesses -------------------------------------------------------------------------

class CrimeWitnessTest : public CreatureSensesTest {
protected:
    // A neutral guard, a player marked with the crime bit and challenge bit 1 set. A seen crime
    // clears that bit and a heard one leaves it.
    void SetUp() override {
        CreatureSensesTest::SetUp();
        c->Alignment = 1;
        SetBit(Player->FLAG, EFLAG_CRIME);
        SetBit(Sys.Challenges, 1);
    }
};

TEST_F(CrimeWitnessTest, ASeenCrimeAngersAtAnyDistance) {
    c->Dist_To_Player = 5000;
    // Too far to be heard, so the hearing left the line to the crime test, which finds it open.
    Creature_Crime_Witness(c, LINE_NOT_WALKED);
    EXPECT_TRUE(Log_Has_Line("Guard has witnessed you commit a crime!"));
    EXPECT_EQ(c->Alignment, 2);
    EXPECT_EQ(c->Mobility, 1);
    EXPECT_EQ(CheckBit(Sys.Challenges, 1), 0);
}

TEST_F(CrimeWitnessTest, AnUnseenCrimeIsOnlyHeard) {
    struct Case {
        const char* what;
        int32_t invisible;
        bool hidden;
        int32_t line_blocked;
    };
    const Case cases[] = {
        {"invisible", 5, false, 0},
        {"hidden", 0, true, 0},
        {"behind a wall", 0, false, 1},
        {"behind a wall the hearing did not look past", 0, false, LINE_NOT_WALKED},
    };
    Block();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The log is cleared for each case, so the count of zero checks only this case's unheard
        // call.
        Reset_Message_Log_Globals();
        Player->Effect[EFFECT_INVISIBLE] = k.invisible;
        if (k.hidden)
            SetBit(Player->FLAG, EFLAG_HIDDEN);
        else
            ClearBit(Player->FLAG, EFLAG_HIDDEN);

        ClearBit(c->FLAG, EFLAG_HEARD);
        Creature_Crime_Witness(c, k.line_blocked);
        EXPECT_EQ(Message_List.Count(), 0);

        SetBit(c->FLAG, EFLAG_HEARD);
        Creature_Crime_Witness(c, k.line_blocked);
        EXPECT_TRUE(Log_Has_Line("Guard has heard a crime being committed!"));
        // A heard crime only logs a line; alignment, mobility and the challenge bit are untouched.
        EXPECT_EQ(c->Alignment, 1);
        EXPECT_EQ(c->Mobility, 2);
        EXPECT_EQ(CheckBit(Sys.Challenges, 1), 1);
    }
}

TEST_F(CrimeWitnessTest, OnlyNeutralCreaturesAndOnlyAfterACrime) {
    // Hostile (0) and angered (2) creatures are left as they are.
    for (int32_t alignment : {0, 2}) {
        c->Alignment = alignment;
        Creature_Crime_Witness(c, 0);
        EXPECT_EQ(c->Alignment, alignment);
    }
    c->Alignment = 1;
    // With the crime bit cleared, even a guard that hears the player neither changes nor logs
    // anything.
    ClearBit(Player->FLAG, EFLAG_CRIME);
    SetBit(c->FLAG, EFLAG_HEARD);
    Creature_Crime_Witness(c, 0);
    EXPECT_EQ(c->Alignment, 1);
    EXPECT_EQ(Message_List.Count(), 0);
}

TEST_F(CrimeWitnessTest, LavaThatKillsStillLeavesTheCrimeStep) {
    Map_Tile[kWatcherTile].Base = 109;
    c->Current_HP = 1;
    // With Sys.STAGE at 2, Entity_Turn runs over Entity_List. The guard at 1 health dies on the
    // lava, yet its crime step still logs the seen crime.
    Sys.STAGE = 2;
    Entity_Turn();
    EXPECT_EQ(c->Action, ACTION_DYING);
    EXPECT_TRUE(Log_Has_Line("Guard has witnessed you commit a crime!"));
}

}  // namespace
