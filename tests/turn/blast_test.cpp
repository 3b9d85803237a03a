// Explosions: the fall-off rings, the cells in reach and their order, the zone's edges, the
// powder-keg chain and what a blast does to the plain map objects.
#include "turn/blast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/system.h"
#include "core/view_requests.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "world/blast.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/map_changes.h"

namespace {

// The changed objects shown at once.
int32_t frames = 0;
void Count_Frame(TViewMoment moment, int32_t) {
    if (moment == TViewMoment::OBJECT_BLASTED) ++frames;
}

class BlastTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Blast_Probe = nullptr;
        frames = 0;
        Set_View_Player(&Count_Frame);
        for (auto& c : Map_Tile) c.Base = 1;
    }
    void TearDown() override {
        Set_View_Player(nullptr);
        Reset_Game_State();
    }

    // A creature of ample hit points on `tile`, on the list and marked on its cell.
    static std::shared_ptr<TEntity> Creature_At(int32_t tile) {
        auto e = Test_Creature("c" + std::to_string(tile), tile, 100000);
        Entity_List.AddLast(e);
        SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_OCCUPIED);
        return e;
    }
    // A powder keg with its record on `tile`.
    static void Keg_At(int32_t tile) {
        Map_Tile[size_t(tile)].Tile_Code = TC_KEG;
        Map_Tile[size_t(tile)].Obj = 32;
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->HP = 5;
        rec->MAX_HP = 5;
        rec->State = 1;
        Ext_Tile_List.AddLast(rec);
    }
};

TEST_F(BlastTest, FallOffByRing) {
    const int32_t rings[] = {0, 45, 64, 90, 101, 128, 135, 143};
    const int32_t of_20[] = {20, 17, 16, 10, 6, 4, 2, 1};
    const int32_t of_100[] = {100, 89, 80, 50, 30, 20, 10, 5};
    for (size_t i = 0; i < std::size(rings); ++i) {
        EXPECT_EQ(Blast_Falloff(rings[i], 20), of_20[i]) << rings[i];
        EXPECT_EQ(Blast_Falloff(rings[i], 100), of_100[i]) << rings[i];
    }
    EXPECT_EQ(Blast_Falloff(50, 100), 0);  // no ring there
    EXPECT_EQ(Blast_Falloff(143, 19), 0);  // truncates to nothing
    EXPECT_EQ(Blast_Falloff(45, 1), 0);
}

// Every cell of the window gets a creature: exactly the 37 within 143 are hit, each by its ring's
// share, and the log runs in index order.
TEST_F(BlastTest, HitsTheThirtySevenCellsInIndexOrder) {
    for (const int32_t centre : {Cell(50, 60), Cell(50, 61)}) {
        Reset_Game_State();
        for (auto& c : Map_Tile) c.Base = 1;
        std::vector<std::shared_ptr<TEntity>> all;
        for (int32_t t = centre - 402; t <= centre + 402; ++t) all.push_back(Creature_At(t));
        Message_List.Clear();
        Blast(centre, 100);
        int32_t hit = 0;
        std::vector<std::string> expected_lines;
        for (const auto& e : all) {
            const int32_t lost = 100000 - e->Current_HP;
            const int32_t d = int32_t(Distance(centre, e->Tile));
            EXPECT_EQ(lost, d <= 143 ? Blast_Falloff(d, 100) : 0) << e->Tile;
            if (lost > 0) {
                ++hit;
                expected_lines.push_back(e->Name);
            }
        }
        EXPECT_EQ(hit, 37);
        std::vector<std::string> names;
        for (const auto& line : Log_Lines()) names.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(names, expected_lines);
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(centre)].Flag, TFLAG_BLAST_RING));
        EXPECT_FLOAT_EQ(Map_Tile[size_t(centre)].Blast_Ring, 0.2f);
    }
}

TEST_F(BlastTest, EdgesAndOffTheMap) {
    // A centre at column 0 or 99 reaches nothing at the far end of the rows: (99, 59) and (0, 61)
    // sit beside (99, 60) and (0, 60), but not beside each other's centre.
    const std::shared_ptr<TEntity> far_left = Creature_At(Cell(99, 59));
    const std::shared_ptr<TEntity> far_right = Creature_At(Cell(0, 61));
    const std::shared_ptr<TEntity> near_left = Creature_At(Cell(0, 59));
    Blast(Cell(0, 60), 200);
    EXPECT_EQ(far_left->Current_HP, 100000);
    EXPECT_EQ(100000 - far_right->Current_HP, 179);  // its south-east neighbour
    EXPECT_EQ(100000 - near_left->Current_HP, 179);  // its north-east neighbour
    far_left->Current_HP = 100000;
    far_right->Current_HP = 100000;
    Blast(Cell(99, 60), 200);
    EXPECT_EQ(far_right->Current_HP, 100000);
    EXPECT_EQ(100000 - far_left->Current_HP, 179);
    // No ground, no harm; the player is found by tile alone and wears the blast.
    const std::shared_ptr<TEntity> bare = Creature_At(Cell(20, 20));
    Map_Tile[size_t(Cell(20, 20))].Base = 0;
    Blast(Cell(20, 20), 50);
    EXPECT_EQ(bare->Current_HP, 100000);
    // A centre off the map changes nothing and does not crash.
    const auto before = Map_Tile;
    Blast(-1, 100);
    Blast(MAP_TILES, 100);
    Blast(-5000, 100);
    for (size_t t = 0; t < before.size(); ++t) ASSERT_EQ(Map_Tile[t].Obj, before[t].Obj);
}

TEST_F(BlastTest, KegsChainOncePerKeg) {
    const int32_t a = Cell(40, 80), b = Cell(42, 80), c = Cell(41, 82);
    Keg_At(a);
    Keg_At(b);
    Keg_At(c);
    const int32_t start = Cell(40, 78);
    const std::shared_ptr<TEntity> witness = Creature_At(Cell(41, 81));
    Blast(start, 50);
    for (const int32_t k : {a, b, c}) {
        EXPECT_EQ(Map_Tile[size_t(k)].Tile_Code, TC_NONE) << k;
        EXPECT_EQ(Map_Tile[size_t(k)].Base_Decal, 24) << k;
    }
    int32_t expected = 0;
    expected += Blast_Falloff(int32_t(Distance(start, witness->Tile)), 50);
    for (const int32_t k : {a, b, c}) expected += Blast_Falloff(int32_t(Distance(k, witness->Tile)), 200);
    EXPECT_EQ(100000 - witness->Current_HP, expected);
    EXPECT_TRUE(Ext_Tile_List.IsEmpty());
}

TEST_F(BlastTest, PlainObjectGroups) {
    struct Case {
        const char* name;
        int32_t obj, power, base_decal;
        int32_t obj_lo, obj_hi;      // the object after
        int32_t decal_lo, decal_hi;  // the ground decal after
    };
    const Case cases[] = {
        {"first blast damages", 30, 20, 0, 44, 46, 0, 0},
        {"first blast damages (decal)", 36, 20, 0, 33, 34, 0, 0},
        {"damaged object destroyed", 44, 20, 0, 0, 0, 181, 182},
        {"remains only on bare ground", 33, 20, 7, 0, 0, 7, 7},
        {"47 stands 50", 47, 50, 0, 47, 47, 0, 0},
        {"47 falls to 51", 47, 51, 0, 0, 0, 181, 182},
        {"382 stands 150", 382, 150, 0, 382, 382, 0, 0},
        {"382 falls to 151", 382, 151, 0, 0, 0, 181, 182},
        {"burnt away", 113, 20, 0, 0, 0, 24, 24},
        {"burnt away keeps a decal", 130, 20, 9, 0, 0, 9, 9},
        {"lights out", 349, 20, 0, 349, 349, 0, 0},
        {"small objects destroyed", 3, 1, 0, 0, 0, 181, 182},
        {"others unchanged", 500, 200, 0, 500, 500, 0, 0},
    };
    const int32_t t = Cell(30, 30);
    for (const Case& k : cases) {
        TTile& c = Map_Tile[size_t(t)];
        c = {};
        c.Base = 1;
        c.Obj = k.obj;
        c.Obj_Decal = 5;
        c.Barrier = 1;
        c.Base_Decal = k.base_decal;
        c.Light = 0x1FE;  // bits 1 to 8
        Blast(t, k.power);
        EXPECT_GE(c.Obj, k.obj_lo) << k.name;
        EXPECT_LE(c.Obj, k.obj_hi) << k.name;
        EXPECT_GE(c.Base_Decal, k.decal_lo) << k.name;
        EXPECT_LE(c.Base_Decal, k.decal_hi) << k.name;
        if (k.obj == 349) {
            EXPECT_EQ(c.Light, 0x100) << k.name;
        }
        if (k.obj == 36) {
            EXPECT_EQ(c.Obj_Decal, 0) << k.name;
        }
        if (k.obj == 113) {
            EXPECT_EQ(c.Obj_Decal, 5) << k.name;
        }
        if (c.Obj == 0) {
            EXPECT_EQ(c.Barrier, 0) << k.name;
        }
    }
    // A second blast finishes what the first damaged.
    Map_Tile[size_t(t)] = {.Base = 1, .Obj = 29};
    Blast(t, 20);
    Blast(t, 20);
    EXPECT_EQ(Map_Tile[size_t(t)].Obj, 0);
}

TEST_F(BlastTest, ObjectsWithACodeShowAFrameEach) {
    const int32_t stone = Cell(30, 30), bare_stone = Cell(31, 30);
    Map_Tile[size_t(stone)].Tile_Code = 22;
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = stone;
    Ext_Tile_List.AddLast(rec);
    // Without its record the second stone is passed over: no frame for it.
    Map_Tile[size_t(bare_stone)].Tile_Code = 22;
    Blast(stone, 50);  // 50 at the centre: no collapse, still a frame
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Map_Tile[size_t(stone)].Tile_Code, 22);
    // Power 0 hurts nothing and shows no frame, but marks the ring.
    frames = 0;
    Blast(Cell(60, 60), 0);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(CheckBit(Map_Tile[size_t(Cell(60, 60))].Flag, TFLAG_BLAST_RING));
}

}  // namespace
