/*
 * Tests how TileTrauma damages a map object record and what breaking it does to the floor cell
 * under it. Each test builds a record on the same floor cell with Standing_Object, strikes it, and
 * then checks the record's HP, state, trap and lock, the cell's tile code, object and flag, the
 * tile-list membership, the shake buffer and the message log. Reset_Trauma_State is called before
 * every strike sequence so that game globals, shakes and the blast count never leak between cases.
 * Blast_Probe is pointed at a local counter so that a keg going off can be counted.
 */
#include "world/object_damage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/world_state.h"
#include "world/blast.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t kObjectTile = 6040;  // the floor cell of the object struck
constexpr int32_t PLASMA = 20;

// Counts how often Count_Blast is called; Reset_Trauma_State zeroes it.
int32_t blast_count = 0;
// Installed as Blast_Probe, so each blast bumps blast_count instead of running a real blast; the
// arguments are ignored.
int32_t Count_Blast(int32_t, int32_t) {
    ++blast_count;
    return 0;
}

// Every game global back to its start, the shakes cleared and the blasts counted afresh.
void Reset_Trauma_State() {
    Reset_Game_State();
    Tile_Shake.fill(0);
    blast_count = 0;
    // The probe is set after Reset_Game_State, so a reset of globals cannot leave it unset during
    // a test.
    Blast_Probe = Count_Blast;
}

class ObjectDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Trauma_State();
        Player = std::make_shared<TEntity>();
    }
    void TearDown() override {
        Reset_Trauma_State();
        // Clears the probe so nothing outside this fixture calls into this file's counter.
        Blast_Probe = nullptr;
    }

    // An object of tile code `code` with `hp` hit points on floor cell kObjectTile.
    static std::shared_ptr<TTInfo> Object(int32_t code, int32_t hp, int32_t obj = 100) {
        return Standing_Object(kObjectTile, code, hp, obj);
    }
};

TEST_F(ObjectDamageTest, DamageIsScaledByKindAndType) {
    struct Case {
        const char* name;
        int32_t code, type, hp;
        float damage;
        int32_t hp_after;
    };
    // The expected HP implies that fractional damage rounds up: freeze on a chest gives 0.15 and
    // takes 1, pierce on a special gives 3.5 and takes 4, and bludgeon's 3.5 takes 4.
    const Case cases[] = {
        {"freeze on a chest", 2, DAMAGE_FREEZE, 10, 3.0f, 9},  // 0.15: still one point
        {"freeze on a special", 18, DAMAGE_FREEZE, 10, 3.0f, 7},
        {"pierce on a door", 5, DAMAGE_PIERCE, 5, 7.0f, 3},       // 1.4
        {"pierce on a special", 18, DAMAGE_PIERCE, 10, 7.0f, 6},  // 3.5
        {"slash on a barrel", 11, DAMAGE_SLASH, 10, 4.0f, 8},
        {"slash on a special", 18, DAMAGE_SLASH, 10, 4.0f, 6},
        {"electric on a chest", 2, DAMAGE_ELECTRIC, 20, 10.0f, 17},
        {"electric on a special", 18, DAMAGE_ELECTRIC, 20, 10.0f, 10},
        {"fire", 2, DAMAGE_FIRE, 10, 3.0f, 7},
        {"blast", 2, DAMAGE_BLAST, 10, 3.0f, 4},
        {"blast on a special", 18, DAMAGE_BLAST, 10, 3.0f, 4},
        {"bludgeon unscaled", 2, DAMAGE_BLUDGEON, 10, 3.5f, 6},
        {"no damage", 2, DAMAGE_BLUDGEON, 10, 0.0f, 10},
    };
    for (const Case& c : cases) {
        // Each case is reset so that the previous case's shake and globals cannot satisfy the
        // checks below.
        Reset_Trauma_State();
        auto rec = Object(c.code, c.hp);
        TileTrauma(rec, c.damage, c.type);
        EXPECT_EQ(rec->HP, c.hp_after) << c.name;
        // Any hit that lands records the struck cell in the first shake slot.
        EXPECT_EQ(Tile_Shake[0], kObjectTile) << c.name;
    }
}

TEST_F(ObjectDamageTest, PlasmaTakes301To375WhateverTheDamage) {
    // Two hundred draws cover the random spread of the plasma hit; it ignores the 0.0 damage
    // passed in.
    for (int i = 0; i < 200; ++i) {
        auto rec = Object(18, 1000);
        TileTrauma(rec, 0.0f, PLASMA);
        ASSERT_GE(rec->HP, 1000 - 375);
        ASSERT_LE(rec->HP, 1000 - 301);
    }
}

TEST_F(ObjectDamageTest, GodModeHitsFor500BeforeScaling) {
    // In god mode each blow starts at 500 before the kind-and-type factor: 500 × 0.2 = 100 on a
    // door, 250 on a special, and blast doubles it to 1000 on a chest.
    Sys.GodMode = 1;
    auto door = Object(5, 1000);
    TileTrauma(door, 1.0f, DAMAGE_PIERCE);
    EXPECT_EQ(door->HP, 900);
    auto special = Object(18, 1000);
    TileTrauma(special, 1.0f, DAMAGE_PIERCE);
    EXPECT_EQ(special->HP, 750);
    auto chest = Object(2, 2000);
    TileTrauma(chest, 1.0f, DAMAGE_BLAST);
    EXPECT_EQ(chest->HP, 1000);

    // A fused keg goes off at the first pass of its fuse.
    auto keg = Object(24, 5, 32);
    TileTrauma(keg, 1.0f, DAMAGE_FIRE);
    EXPECT_EQ(blast_count, 1);
}

TEST_F(ObjectDamageTest, BrokenOrSpentObjectsAndMissingRecordsTakeNothing) {
    // A null record, a record in state 3, a record at 0 HP and a tile outside the map must all be
    // left untouched.
    TileTrauma(nullptr, 50.0f, DAMAGE_BLAST);
    auto broken = Object(2, 10);
    broken->State = 3;
    TileTrauma(broken, 50.0f, DAMAGE_BLAST);
    EXPECT_EQ(broken->HP, 10);
    auto spent = Object(2, 0);
    TileTrauma(spent, 50.0f, DAMAGE_BLAST);
    EXPECT_EQ(spent->HP, 0);
    // None of the skipped records sets a shake.
    EXPECT_EQ(Tile_Shake[0], 0);
    auto off_map = std::make_shared<TTInfo>();
    off_map->Tile = MAP_TILES;
    off_map->HP = 10;
    TileTrauma(off_map, 50.0f, DAMAGE_BLAST);
    EXPECT_EQ(off_map->HP, 10);
}

TEST_F(ObjectDamageTest, DestroyedObjectsBreakByTheirTileCode) {
    struct Case {
        const char* name;
        int32_t code, obj;
        int32_t code_after, obj_after;
        bool record_stays;
    };
    const Case cases[] = {
        {"barrel", 11, 13, 1, 53, true},
        {"ceramics", 1, 80, 3, 0, true},
        {"chest", 2, 17, 2, 50, true},
        {"door", 5, 300, 0, 0, false},
        {"keg", 15, 32, 0, 0, false},
        {"fused keg", 24, 32, 0, 0, false},
        {"special", 18, 150, 18, 150, false},
        {"sconce keeps its object", 12, 40, 12, 40, true},
        {"loot pile keeps its object", 3, 0, 3, 0, true},
    };
    for (const Case& c : cases) {
        Reset_Trauma_State();
        auto rec = Object(c.code, 5, c.obj);
        // A trap and a cell flag are set so the test can check that destruction clears both
        // without springing the trap.
        rec->Trap = 2;
        Map_Tile[kObjectTile].Flag = 32;
        TileTrauma(rec, 100.0f, DAMAGE_BLUDGEON);
        EXPECT_EQ(Map_Tile[kObjectTile].Tile_Code, c.code_after) << c.name;
        EXPECT_EQ(Map_Tile[kObjectTile].Obj, c.obj_after) << c.name;
        EXPECT_EQ(Ext_Tile_List.Contains(rec), c.record_stays) << c.name;
        // 5 HP struck for 100 ends at 0, not below.
        EXPECT_EQ(rec->HP, 0) << c.name;  // clamped
        EXPECT_EQ(rec->Trap, 0) << c.name;
        EXPECT_EQ(Map_Tile[kObjectTile].Flag, 0) << c.name;
        EXPECT_FALSE(Log_Has_Line("Damage to this object has caused a trap to be sprung!")) << c.name;
    }
}

TEST_F(ObjectDamageTest, SmashedDoorIsMarkedBroken) {
    auto door = Object(5, 5, 300);
    TileTrauma(door, 100.0f, DAMAGE_BLUDGEON);
    // State 3 is the broken mark, which makes the second blow a no-op.
    EXPECT_EQ(door->State, 3);
    // Further blows on the record do nothing.
    TileTrauma(door, 100.0f, DAMAGE_BLUDGEON);
    EXPECT_EQ(door->HP, 0);
}

TEST_F(ObjectDamageTest, SmashingALockedObjectFailsTheThiefChallenge) {
    for (int32_t code : {2, 5}) {
        for (int32_t lock : {0, 4}) {
            Reset_Trauma_State();
            // Both challenge bits are set, so the test can see that only bit 1 is affected.
            SetBit(Sys.Challenges, 1);
            SetBit(Sys.Challenges, 2);
            Sys.GameOption[11] = 1;
            auto rec = Object(code, 5, code == 2 ? 17 : 300);
            rec->Lock = lock;
            TileTrauma(rec, 1.0f, DAMAGE_BLUDGEON);  // a hit alone fails nothing
            EXPECT_TRUE(CheckBit(Sys.Challenges, 1));
            TileTrauma(rec, 100.0f, DAMAGE_BLUDGEON);
            // Bit 1 is cleared and the failure line is logged only when a locked object is
            // destroyed; an unlocked one keeps the challenge.
            EXPECT_EQ(CheckBit(Sys.Challenges, 1) != 0, lock == 0) << code << " " << lock;
            EXPECT_TRUE(CheckBit(Sys.Challenges, 2));
            EXPECT_EQ(Log_Has_Line("Challenge Failed: The True Thief (A locked object was forced open, or you "
                                   "have been caught by a trap, or someone saw you commit a crime)"),
                      lock != 0);
        }
    }
}

}  // namespace
