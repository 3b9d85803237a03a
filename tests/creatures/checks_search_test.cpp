/*
 * Tests the player's attribute checks, ability scores, trap search and hiding in shadow.
 * Attribute_Check rolls 1..difficulty against the base attribute and logs the percent and the
 * verdict. The Ability_* methods turn net skill and attribute into margins or pass results.
 * AreaCheck draws once per searched object on the player's own and neighbouring cells and marks
 * the traps it finds. Check_HideInShadow sets or clears the hidden flag from light, skill, cover,
 * targeting and carried lights. The fixture fills AreaTile through UpdateZones, which the search
 * and cover tests index; draws are steered with Seed_Where and counted through RndSeed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "creatures/checks_search.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/map_cells.h"

namespace {

class ChecksSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Set_Tile(kMidTile);
        Player->UpdateZones();
        for (int32_t n = 1; n <= 13; ++n) SetBit(Sys.Challenges, n);
    }
    void TearDown() override { Reset_Game_State(); }

    // Gives an empty string for an empty log, so tests can compare without checking first.
    static std::string Last() { return Message_List.IsEmpty() ? "" : Message_List.First()->TextLine; }
    // Counts lines by walking the list.
    static int32_t Lines() {
        int32_t n = 0;
        for (const auto& l : Message_List) {
            (void)l;
            ++n;
        }
        return n;
    }
    // An object cell with an extended record.
    static std::shared_ptr<TTInfo> Object(int32_t tile, int32_t code, int32_t trap) {
        // Sets the cell's tile code and appends an extended record holding the trap value; the
        // search skips cells whose code is 0 or that have no record.
        Map_Tile[size_t(tile)].Tile_Code = code;
        auto x = std::make_shared<TTInfo>();
        x->Tile = tile;
        x->Trap = trap;
        Ext_Tile_List.AddLast(x);
        return x;
    }
    // With the attribute at 0 the spot score equals the skill: the search test finds with a draw
    // of 21 at score 21 and misses at 20.
    static void SetSpot(int32_t score) {
        Player->NET_SKILL[19] = score;
        Player->NET_ATT[7] = 0;
    }
};

// The percent is value x 100 / difficulty, truncated: 10 of 75 prints 13, 10 of 99 prints 10, and
// 30 of 25 prints 120. Difficulties 25, 50, 75 and 99 are named Easy, Somewhat, Very and
// Extremely. A check succeeds when a draw of 1..difficulty is at most the base attribute, and it
// logs one line with green 250 on success and 100 on failure.
TEST_F(ChecksSearchTest, AttributeCheckPrintsPercentAndRollsAgainstTheBaseAttribute) {
    struct Case {
        int32_t value, difficulty;
        const char* text;  // the line up to the verdict
    };
    const Case cases[] = {
        {12, 25, "Attribute Check: SPEED  Difficulty: Easy (48%) = "},
        {29, 50, "Attribute Check: SPEED  Difficulty: Somewhat (58%) = "},
        {30, 25, "Attribute Check: SPEED  Difficulty: Easy (120%) = "},
        {10, 75, "Attribute Check: SPEED  Difficulty: Very (13%) = "},
        {10, 99, "Attribute Check: SPEED  Difficulty: Extremely (10%) = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Player->ATTRIBUTE[4] = c.value;
        Player->NET_ATT[4] = 1;  // the derived value is not what is rolled against
        for (int32_t want : {1, 0}) {
            if (want == 0 && c.value >= c.difficulty) continue;  // cannot fail
            // Steers the check's one draw to the wanted side of the attribute before the call.
            Seed_Where([&] { return (Rand(1, c.difficulty) <= c.value) == (want == 1); });
            Reset_Message_Log_Globals();
            EXPECT_EQ(Attribute_Check(*Player, 4, c.difficulty), want);
            ASSERT_EQ(Lines(), 1);
            EXPECT_EQ(Last(), std::string(c.text) + (want ? "SUCCESS!" : "FAILED!"));
            EXPECT_EQ(Message_List.First()->mG, want ? 250 : 100);  // colour 4 or 2
        }
    }
}

// The bound is inclusive: a draw equal to the attribute succeeds and one above it fails.
TEST_F(ChecksSearchTest, AttributeCheckSucceedsExactlyUpToTheAttribute) {
    Player->ATTRIBUTE[4] = 12;
    Seed_Where([] { return Rand(1, 25) == 12; });
    EXPECT_EQ(Attribute_Check(*Player, 4, 25), 1);
    Seed_Where([] { return Rand(1, 25) == 13; });
    EXPECT_EQ(Attribute_Check(*Player, 4, 25), 0);
}

// For an entity other than the player the check returns -1 at once: the seed is unchanged, so
// nothing was drawn, and no line is logged.
TEST_F(ChecksSearchTest, AttributeCheckOnACreatureNeitherRollsNorWrites) {
    auto goblin = std::make_shared<TEntity>();
    goblin->ID = 7;
    goblin->ATTRIBUTE[4] = 99;
    const int32_t seed = RndSeed();
    EXPECT_EQ(Attribute_Check(*goblin, 4, 25), -1);
    EXPECT_EQ(RndSeed(), seed);
    EXPECT_TRUE(Message_List.IsEmpty());
}

TEST_F(ChecksSearchTest, AttributeCheckWithUnknownNamesAndBadDifficultyStillWorks) {
    Player->ATTRIBUTE[1] = 20;
    Reset_Message_Log_Globals();
    // A fixed seed, since only the text of the line is checked here, not the verdict; 20 of 40
    // prints 50% with an empty difficulty name.
    SeedRnd(77);
    Attribute_Check(*Player, 1, 40);
    EXPECT_NE(Last().find("STRENGTH  Difficulty:  (50%)"), std::string::npos) << Last();
    // An attribute id that names nothing rolls against 0 and never reads past the attributes.
    EXPECT_EQ(Attribute_Check(*Player, 9, 25), 0);
    EXPECT_EQ(Last(), "Attribute Check:   Difficulty: Easy (0%) = FAILED!");
    EXPECT_EQ(Attribute_Check(*Player, 0, 25), 0);
    // A difficulty below 1 counts as 1 instead of dividing by zero.
    EXPECT_EQ(Attribute_Check(*Player, 1, 0), 1);
    // 20 x 100 / 1 gives 2000%, and a draw of 1..1 cannot exceed 20.
    EXPECT_EQ(Last(), "Attribute Check: STRENGTH  Difficulty:  (2000%) = SUCCESS!");
}

// Levels outside 1..10 give 0 for both abilities. At score 34 the disarm margin runs from 16 at
// level 1 to 106 at level 10, and pick lock from 26 to 116. A high score can still give a negative
// margin: 120 at level 3 gives -50.
TEST_F(ChecksSearchTest, DisarmAndPickLockMarginsAtTheBounds) {
    Player->NET_SKILL[18] = 10;  // SKULLDUGGERY
    Player->NET_ATT[8] = 14;     // CONCENTRATION: score 30 + 4 = 34
    EXPECT_EQ(Player->Ability_Disarm(1), 16);
    EXPECT_EQ(Player->Ability_Disarm(10), 106);
    EXPECT_EQ(Player->Ability_Disarm(0), 0);
    EXPECT_EQ(Player->Ability_Disarm(11), 0);
    Player->NET_SKILL[18] = 40;
    Player->NET_ATT[8] = 0;  // score 120
    EXPECT_EQ(Player->Ability_Disarm(3), -50);

    Player->NET_SKILL[16] = 10;  // PICK_LOCKS
    Player->NET_ATT[2] = 14;     // DEXTERITY: score 34
    EXPECT_EQ(Player->Ability_PickLock(1), 26);
    EXPECT_EQ(Player->Ability_PickLock(10), 116);
    EXPECT_EQ(Player->Ability_PickLock(0), 0);
    EXPECT_EQ(Player->Ability_PickLock(11), 0);
    Player->NET_ATT[2] = 2;  // division truncates: 30 + 0
    EXPECT_EQ(Player->Ability_PickLock(1), 30);
}

// With lore at 0 the score here is the intelligence over 3 (2 gives 0, 3 gives 1). Rarities
// outside 1..10 always pass; within that range the score must exceed the table's threshold, so
// rarity 1 needs 1.
TEST_F(ChecksSearchTest, IdentificationNeedsAScoreAboveTheRarityThreshold) {
    Player->NET_SKILL[11] = 0;  // LORE
    Player->NET_ATT[5] = 2;     // INTELLIGENCE: score 0
    EXPECT_EQ(Player->Ability_ID(1), 0);
    EXPECT_EQ(Player->Ability_ID(0), 1);
    EXPECT_EQ(Player->Ability_ID(11), 1);
    EXPECT_EQ(Player->Ability_ID(-3), 1);
    Player->NET_ATT[5] = 3;  // score 1
    EXPECT_EQ(Player->Ability_ID(1), 1);
    EXPECT_EQ(Player->Ability_ID(2), 0);
    // Each threshold is met exactly at threshold + 1.
    const int32_t threshold[11] = {0, 0, 3, 6, 10, 15, 20, 30, 45, 55, 65};
    for (int32_t rarity = 1; rarity <= 10; ++rarity) {
        SCOPED_TRACE(rarity);
        Player->NET_SKILL[11] = 0;
        Player->NET_ATT[5] = 3 * threshold[rarity];
        EXPECT_EQ(Player->Ability_ID(rarity), 0);
        Player->NET_ATT[5] = 3 * (threshold[rarity] + 1);
        EXPECT_EQ(Player->Ability_ID(rarity), 1);
    }
}

// Skill 7 gives 9 with attribute 14; at attribute 4 the score is the skill alone.
TEST_F(ChecksSearchTest, SpotScore) {
    Player->NET_SKILL[19] = 7;
    Player->NET_ATT[7] = 14;
    EXPECT_EQ(Player->Ability_Spot(), 9);
    Player->NET_ATT[7] = 4;
    EXPECT_EQ(Player->Ability_Spot(), 7);
}

TEST_F(ChecksSearchTest, SearchFindsANeighbouringTrapOnceAndMarksIt) {
    const int32_t east = Player->AreaTile[3];
    const int32_t south = Player->AreaTile[5];
    Object(east, 1, 2);
    Object(south, 2, 3);
    Map_Tile[size_t(south)].Obj = 40;  // a chest: flagged, no floor marker
    SetSpot(40);
    Sys.ConstWalk = 1;
    EXPECT_EQ(AreaCheck(*Player), 0);
    EXPECT_TRUE(CheckBit(Map_Tile[size_t(east)].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_EQ(Map_Tile[size_t(east)].Base_Decal, 166);
    EXPECT_TRUE(CheckBit(Map_Tile[size_t(south)].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_EQ(Map_Tile[size_t(south)].Base_Decal, 0);
    EXPECT_EQ(Lines(), 2);
    EXPECT_EQ(Last(), "[Spot Hidden: SUCCESS!] You have discovered a trap nearby!");
    EXPECT_EQ(Message_List.First()->mR, 250);  // colour 1
    EXPECT_EQ(Sys.ConstWalk, 0);
    // Known traps are not announced again.
    AreaCheck(*Player);
    EXPECT_EQ(Lines(), 2);
}

// Score 0 never finds, since every draw is at least 1. At score 40 only the east cell is found:
// code 19, code 0 and a cell without a record are not searched, which leaves one line.
TEST_F(ChecksSearchTest, SearchNeverFindsWithScoreZeroAndSkipsOtherTiles) {
    const int32_t east = Player->AreaTile[3];
    Object(east, 1, 2);
    Object(Player->AreaTile[1], 19, 2);                   // a live zapper: not searched
    Object(Player->AreaTile[7], 0, 2);                    // no tile code: not searched
    Map_Tile[size_t(Player->AreaTile[5])].Tile_Code = 1;  // no extended record: skipped
    SetSpot(0);
    for (int32_t i = 0; i < 20; ++i) AreaCheck(*Player);
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(east)].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_TRUE(Message_List.IsEmpty());
    SetSpot(40);
    AreaCheck(*Player);
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(Player->AreaTile[1])].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(Player->AreaTile[7])].Flag, TFLAG_TRAP_KNOWN));
    EXPECT_EQ(Lines(), 1);
}

// Own tile and north carry no trap but still take a draw, while code 25 takes none. Steering the
// third draw to 21 makes score 20 miss the east trap. Replaying three draws from the same seed
// ends where AreaCheck left the generator, so the call drew exactly three times, and at score 21
// the same draw finds the trap.
TEST_F(ChecksSearchTest, SearchDrawsOncePerSearchedObjectAndComparesWithTheScore) {
    const int32_t east = Player->AreaTile[3];
    Object(kMidTile, 3, 0);  // own tile: searched, one draw
    Object(Player->AreaTile[1], 13, 0);
    Object(east, 1, 5);
    Object(Player->AreaTile[6], 25, 5);  // a light source: no draw
    SetSpot(20);
    // Own tile, north, east: the third draw decides the east trap.
    Seed_Where([] {
        Rand(1, 40);
        Rand(1, 40);
        return Rand(1, 40) == 21;
    });
    const int32_t seed = RndSeed();
    AreaCheck(*Player);
    EXPECT_FALSE(CheckBit(Map_Tile[size_t(east)].Flag, TFLAG_TRAP_KNOWN));
    SeedRnd(seed);
    for (int i = 0; i < 3; ++i) Rand(1, 40);
    const int32_t after = RndSeed();
    SeedRnd(seed);
    AreaCheck(*Player);
    EXPECT_EQ(RndSeed(), after);
    SetSpot(21);  // a draw equal to the score finds it
    SeedRnd(seed);
    AreaCheck(*Player);
    EXPECT_TRUE(CheckBit(Map_Tile[size_t(east)].Flag, TFLAG_TRAP_KNOWN));
}

// A record other than the player returns 0 and logs nothing, even next to a trap it could spot. At
// tile 0 the trap on the player's own cell stays unmarked as well.
TEST_F(ChecksSearchTest, SearchOfAnotherRecordOrPastTheMapEdgeIsHarmless) {
    auto goblin = std::make_shared<TEntity>();
    goblin->Tile = kMidTile;
    goblin->UpdateZones();
    Object(Player->AreaTile[3], 1, 2);
    SetSpot(40);
    goblin->NET_SKILL[19] = 40;
    EXPECT_EQ(AreaCheck(*goblin), 0);  // only the player searches
    EXPECT_TRUE(Message_List.IsEmpty());
    // The top-left corner: neighbours beyond the edge are 0 and never searched.
    Object(0, 1, 2);
    Player->Set_Tile(0);
    Player->UpdateZones();
    AreaCheck(*Player);
    EXPECT_FALSE(CheckBit(Map_Tile[0].Flag, TFLAG_TRAP_KNOWN));
}

// With score 20 and the cover set here, light 37 on the player's cell hides and 38 does not; an
// object of 249 adds nothing. In darkness, being targeted, having no skill, or light bits 1, 2, 4
// or 6 clear the hidden flag, while bits 5 and 3 keep it. Each case sets the flag first, so a
// reveal must clear it, and the call returns 0 every time.
TEST_F(ChecksSearchTest, HidingDependsOnTileLightSkillAndCover) {
    Player->NET_SKILL[10] = 4;  // score 20
    Map_Tile[size_t(Player->AreaTile[2])].Obj = 250;
    Map_Tile[size_t(Player->AreaTile[7])].Obj = 300;  // cover 18
    Map_Tile[size_t(Player->AreaTile[4])].Obj = 249;  // too small to hide behind
    Map_Tile[kMidTile].LUM = 37;
    Check_HideInShadow(*Player);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
    Map_Tile[kMidTile].LUM = 38;
    Check_HideInShadow(*Player);
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_HIDDEN));

    Map_Tile[kMidTile].LUM = 0;
    struct Case {
        const char* what;
        std::function<void()> set;
        bool hidden;
    };
    const Case cases[] = {
        {"dark and unseen", [] {}, true},
        {"targeted", [] { Player->IsTargeted = 1; }, false},
        {"no skill", [] { Player->NET_SKILL[10] = 0; }, false},
        {"torch", [] { SetBit(Player->Light, 1); }, false},
        {"red flame", [] { SetBit(Player->Light, 2); }, false},
        {"lantern", [] { SetBit(Player->Light, 4); }, false},
        {"blue orb", [] { SetBit(Player->Light, 6); }, false},
        {"radiant item", [] { SetBit(Player->Light, 5); }, true},
        {"dark sight", [] { SetBit(Player->Light, 3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player->IsTargeted = 0;
        Player->NET_SKILL[10] = 4;
        Player->Light = 0;
        SetBit(Player->FLAG, EFLAG_HIDDEN);
        c.set();
        EXPECT_EQ(Check_HideInShadow(*Player), 0);
        EXPECT_EQ(CheckBit(Player->FLAG, EFLAG_HIDDEN) != 0, c.hidden);
    }
}

// Light 4 hides and 5 does not, so at score 5 the corner adds no cover at all.
TEST_F(ChecksSearchTest, NeighboursBeyondTheMapEdgeGiveNoCover) {
    // In the top-left corner five neighbours lie beyond the edge (entries 0); the big object on
    // the player's own cell must not count as cover five times over.
    Map_Tile[0].Obj = 300;
    Player->Set_Tile(0);
    Player->UpdateZones();
    Player->NET_SKILL[10] = 1;  // score 5
    Map_Tile[0].LUM = 5;
    Check_HideInShadow(*Player);
    EXPECT_FALSE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
    Map_Tile[0].LUM = 4;
    Check_HideInShadow(*Player);
    EXPECT_TRUE(CheckBit(Player->FLAG, EFLAG_HIDDEN));
}

}  // namespace
