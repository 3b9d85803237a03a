/*
 * Checks the map cell types and their helpers: fresh cells and records, New_Map_Tiles,
 * ClearToMove, ScorchGround, Clone, the lookups and removals on Ext_Tile_List and Fire_List,
 * TTInfo::Compare, Set_Load_Light and Light_Colour. Map_Tile, Ext_Tile_List, Fire_List and
 * Selected_Ext_Tile are globals shared by every test, so the fixture clears them before and after
 * each one. Most tests are tables of cases, each applied to its own local TTile so that no case
 * sees another's fields. The list tests build records with AddRecord and then compare shared
 * pointers, because lookups and removals go by identity and tile number, not by content.
 */
#include "world/map_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/item.h"
#include "resources/tw_framework.h"

namespace {

class MapCellsTest : public ::testing::Test {
protected:
    // Both hooks reset, so each test starts with cleared cells and lists and leaves nothing behind
    // for tests in other files that read the same globals.
    void SetUp() override { Reset_Map_Cells(); }
    void TearDown() override { Reset_Map_Cells(); }

    // Appends the record at the end of Ext_Tile_List, behind every record added before it. The
    // pointer is returned so that tests can compare identity with what a lookup gives back.
    static std::shared_ptr<TTInfo> AddRecord(int32_t tile, const std::string& script = "") {
        auto rec = std::make_shared<TTInfo>();
        rec->Tile = tile;
        rec->Script = script;
        Ext_Tile_List.AddLast(rec);
        return rec;
    }
};

// Default construction must leave every counted field at zero, because cells and records are
// created in bulk and read before anything sets them.
TEST_F(MapCellsTest, NewRecordsAndCellsStartEmpty) {
    const TTile cell;
    EXPECT_EQ(cell.Barrier, 0);
    EXPECT_EQ(cell.Base, 0);
    EXPECT_EQ(cell.Obj, 0);
    EXPECT_EQ(cell.Tile_Code, 0);
    EXPECT_EQ(cell.Flag, 0);
    EXPECT_EQ(cell.Light, 0);
    EXPECT_EQ(cell.LUM, 0);
    EXPECT_EQ(cell.Cart, 0);
    EXPECT_EQ(cell.Blast_Ring, 0.0f);

    const TTInfo rec;
    EXPECT_EQ(rec.Tile, 0);
    EXPECT_EQ(rec.HP + rec.MAX_HP + rec.XT_FLAG + rec.Lock + rec.Trap + rec.Value + rec.State, 0);
    EXPECT_TRUE(rec.Description.empty() && rec.Description2.empty() && rec.Script.empty());
    // Eight slots, each an empty item, never a missing one.
    for (const auto& item : rec.Item) {
        // Each of the eight item slots holds an object, so code that writes item->Description
        // never meets a null slot.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Description.empty());
    }
    // The slots do not share one item object, so filling slot 0 cannot change slot 1.
    EXPECT_NE(rec.Item[0], rec.Item[1]);

    const TFire_Tile fire;
    EXPECT_EQ(fire.Tile, 0);
    EXPECT_EQ(fire.Duration, 0);

    // The selected record is never null before the first use.
    ASSERT_NE(Selected_Ext_Tile, nullptr);
    EXPECT_EQ(Selected_Ext_Tile->Tile, 0);
}

// 0 and 19999 are the first and last indices of the table, since Clone treats 20000 as off the
// map. Setting fields at both ends and in the middle shows the whole range is replaced, not just
// the start.
TEST_F(MapCellsTest, NewMapTilesReplacesEveryCell) {
    Map_Tile[0].Barrier = 1;
    Map_Tile[19999].Flag = 0x180;
    Map_Tile[5050].Blast_Ring = 0.5f;
    New_Map_Tiles();
    for (int32_t t : {0, 5050, 19999}) {
        EXPECT_EQ(Map_Tile[t].Barrier, 0);
        EXPECT_EQ(Map_Tile[t].Flag, 0);
        EXPECT_EQ(Map_Tile[t].Blast_Ring, 0.0f);
    }
}

// ---- ClearToMove -----------------------------------------------------------------------------

struct MoveCase {
    const char* what;
    int32_t base, barrier, tile_code;
    std::vector<int32_t> flags;
    // A nonzero crossing lets ClearToMove pass cells it would otherwise block, in these cases deep
    // water 112, floor 97 and a barrier-5 keg without tile code 15.
    int32_t crossing;
    // The code ClearToMove returns: in these cases 0 for free floor, 1 for an open door, 2 for
    // fire or a live zapper, 3 for a block.
    int32_t expected;
};

// The order of the checks is what the cases pin down. Missing floor gives 3 even when crossing.
// Occupation (bit 7) or reservation (bit 8) gives 3 before burning can give 2. Burning turns an
// open door's 1 into 2. A closed door gives 3 through its barrier.
TEST_F(MapCellsTest, ClearToMoveCodes) {
    const MoveCase cases[] = {
        {"plain floor", 1, 0, 0, {}, 0, 0},
        {"no floor, whatever the flags", 0, 0, 5, {6, 10}, 0, 3},
        {"no floor, even crossing", 0, 0, 0, {}, 1, 3},
        {"deep water 111", 111, 0, 0, {}, 0, 3},
        {"deep water 113", 113, 0, 0, {}, 0, 3},
        {"deep water crossed", 112, 0, 0, {}, 1, 0},
        {"deep water crossed, but occupied", 112, 0, 0, {7}, 1, 3},
        {"shallow water 114", 114, 0, 0, {}, 0, 0},
        {"floor 97", 97, 0, 0, {}, 0, 3},
        {"floor 97 crossed", 97, 0, 0, {}, 1, 0},
        {"solid obstacle", 1, 1, 0, {}, 1, 3},
        {"wall", 1, 2, 0, {}, 1, 3},
        {"set-down keg", 1, 5, 15, {}, 0, 3},
        {"set-down keg crossed", 1, 5, 0, {}, 1, 0},
        {"barrier 3 does not block", 1, 3, 0, {}, 0, 0},
        {"barrier 4 does not block", 1, 4, 0, {}, 0, 0},
        {"occupied", 1, 0, 0, {7}, 0, 3},
        {"reserved", 1, 0, 0, {8}, 0, 3},
        {"occupied and burning: occupation first", 1, 0, 0, {6, 7}, 0, 3},
        {"open flame", 1, 0, 0, {10}, 0, 2},
        {"burning", 1, 0, 0, {6}, 0, 2},
        {"live zapper", 1, 0, 19, {}, 0, 2},
        {"open door", 1, 0, 5, {}, 0, 1},
        {"open door burning", 1, 0, 5, {6}, 0, 2},
        {"closed door", 1, 1, 5, {}, 0, 3},
        {"switched-off zapper", 1, 0, 20, {}, 0, 0},
        {"bits without a passability meaning", 1, 0, 0, {1, 2, 5, 9, 11, 14}, 0, 0},
    };
    for (const MoveCase& c : cases) {
        TTile cell;
        cell.Base = c.base;
        cell.Barrier = c.barrier;
        cell.Tile_Code = c.tile_code;
        // Each number in flags is a bit index, not a mask, so {6, 7} sets bits 6 and 7 of Flag.
        for (int32_t bit : c.flags) SetBit(cell.Flag, bit);
        EXPECT_EQ(cell.ClearToMove(c.crossing), c.expected) << c.what;
    }
}

// ---- ScorchGround ----------------------------------------------------------------------------

struct ScorchCase {
    const char* what;
    int32_t base, base_decal, obj, barrier;
    int32_t want_decal, want_obj, want_barrier;
};

// ScorchGround always returns 0. It may set Base_Decal, and for the listed burnable objects it
// clears Obj and sometimes Barrier. For example object 47 with barrier 1 ends with decal 182, no
// object and no barrier, while 82 and 97 lose the object but keep barrier 1.
TEST_F(MapCellsTest, ScorchGround) {
    const ScorchCase cases[] = {
        {"bare floor gets a scorch mark", 1, 0, 0, 0, 24, 0, 0},
        {"lava still marks", 109, 0, 0, 0, 24, 0, 0},
        {"existing decal stays", 1, 116, 0, 0, 116, 0, 0},
        {"swamp keeps no mark", 110, 0, 0, 0, 0, 0, 0},
        {"water keeps no mark but the bush burns", 120, 0, 129, 1, 0, 0, 1},
        {"81 replaces an existing decal", 1, 116, 81, 1, 181, 0, 0},
        {"82 burns, barrier stays", 1, 0, 82, 1, 24, 0, 1},
        {"97 burns, barrier stays", 1, 0, 97, 1, 24, 0, 1},
        {"47 leaves 182 and stops", 1, 0, 47, 1, 182, 0, 0},
        {"48", 1, 0, 48, 1, 181, 0, 0},
        {"61", 1, 0, 61, 1, 182, 0, 0},
        {"64", 1, 0, 64, 1, 182, 0, 0},
        {"28", 1, 0, 28, 1, 181, 0, 0},
        {"31", 1, 0, 31, 1, 181, 0, 0},
        {"44", 1, 0, 44, 1, 181, 0, 0},
        {"46 on water", 115, 0, 46, 1, 181, 0, 0},
        {"unlisted object: only the floor decal", 1, 0, 60, 1, 24, 60, 1},
        {"65 is not burnable", 1, 0, 65, 1, 24, 65, 1},
    };
    for (const ScorchCase& c : cases) {
        TTile cell;
        cell.Base = c.base;
        cell.Base_Decal = c.base_decal;
        cell.Obj = c.obj;
        cell.Barrier = c.barrier;
        // Tile_Code 11 and Obj_Decal 3 are sentinels. Every case checks that scorching left both
        // unchanged.
        cell.Tile_Code = 11;
        cell.Obj_Decal = 3;
        EXPECT_EQ(cell.ScorchGround(), 0);
        EXPECT_EQ(cell.Base_Decal, c.want_decal) << c.what;
        EXPECT_EQ(cell.Obj, c.want_obj) << c.what;
        EXPECT_EQ(cell.Barrier, c.want_barrier) << c.what;
        EXPECT_EQ(cell.Tile_Code, 11) << c.what;
        EXPECT_EQ(cell.Obj_Decal, 3) << c.what;
    }
}

// ---- Clone ------------------------------------------------------------------------------------

TEST_F(MapCellsTest, CloneCopiesTheDrawnFieldsOnly) {
    TTile& src = Map_Tile[4321];
    src.Barrier = 2;
    src.Base = 3;
    src.Base_Decal = 4;
    src.Obj = 300;
    src.Obj_Decal = 6;
    src.Tile_Code = 7;
    src.BaseShader = 0x112233;
    src.Shader = 0x445566;
    src.Flag = 0x40;
    src.Light = 2;
    src.LUM = 200;
    src.Cart = 5;
    src.Blast_Ring = 0.4f;
    const TTile copy = TTile::Clone(4321);
    EXPECT_EQ(copy.Barrier, 2);
    EXPECT_EQ(copy.Base, 3);
    EXPECT_EQ(copy.Base_Decal, 4);
    EXPECT_EQ(copy.Obj, 300);
    EXPECT_EQ(copy.Obj_Decal, 6);
    EXPECT_EQ(copy.Tile_Code, 7);
    EXPECT_EQ(copy.BaseShader, 0x112233);
    EXPECT_EQ(copy.Shader, 0x445566);
    EXPECT_EQ(copy.Flag, 0x40);
    EXPECT_EQ(copy.Light, 0);
    EXPECT_EQ(copy.LUM, 0);
    EXPECT_EQ(copy.Cart, 0);
    EXPECT_EQ(copy.Blast_Ring, 0.0f);
    // An index off the map gives an empty cell instead of reading past the table.
    EXPECT_EQ(TTile::Clone(-1).Base, 0);
    EXPECT_EQ(TTile::Clone(20000).Base, 0);
}

// ---- Extended records ------------------------------------------------------------------------

TEST_F(MapCellsTest, LookupsTakeTheFirstRecordOfTheTile) {
    EXPECT_EQ(TTile::GetExtTile(150), nullptr);
    EXPECT_EQ(TTInfo::Get(150), nullptr);
    EXPECT_EQ(TTInfo::Get_Script(150), "");

    AddRecord(300, "other");
    const auto first = AddRecord(150, "first");
    const auto second = AddRecord(150, "second");
    const auto silent = AddRecord(151);

    EXPECT_EQ(TTile::GetExtTile(150), first);
    EXPECT_EQ(TTInfo::Get(150), first);
    EXPECT_EQ(TTInfo::Get_Script(150), "first");
    EXPECT_EQ(TTInfo::Get(151), silent);
    EXPECT_EQ(TTInfo::Get_Script(151), "");  // a record without a script
    EXPECT_EQ(TTInfo::Get(152), nullptr);

    // A record put first (a keg set down) wins over the older ones of its tile.
    auto keg = std::make_shared<TTInfo>();
    keg->Tile = 150;
    keg->Script = "keg";
    Ext_Tile_List.AddFirst(keg);
    EXPECT_EQ(TTInfo::Get_Script(150), "keg");
    (void)second;
}

// Remove and Contains compare pointers. Removing "second" leaves "first" as the answer for tile
// 150, and a record with the same tile that was never added is neither found nor removed.
TEST_F(MapCellsTest, RemovingARecordRemovesThatRecordNotTheFirstOfItsTile) {
    const auto first = AddRecord(150, "first");
    const auto second = AddRecord(150, "second");
    ASSERT_EQ(Ext_Tile_List.Count(), 2);

    EXPECT_TRUE(Ext_Tile_List.Remove(second));
    EXPECT_EQ(Ext_Tile_List.Count(), 1);
    EXPECT_TRUE(Ext_Tile_List.Contains(first));
    EXPECT_FALSE(Ext_Tile_List.Contains(second));
    EXPECT_EQ(TTInfo::Get(150), first);

    // A record of the same tile that is not in the list is neither found nor removed.
    auto stranger = std::make_shared<TTInfo>();
    stranger->Tile = 150;
    EXPECT_FALSE(Ext_Tile_List.Contains(stranger));
    EXPECT_FALSE(Ext_Tile_List.Remove(stranger));
    EXPECT_EQ(Ext_Tile_List.First(), first);
}

// The list must let the record being visited by a range-for be removed. Of the four records, only
// b is gone afterwards, leaving three with a still present.
TEST_F(MapCellsTest, RemovingDuringAWalkOfTheList) {
    // Destroying objects while walking the records (a blast) removes exactly the ones hit.
    AddRecord(10);
    const auto a = AddRecord(20);
    const auto b = AddRecord(20);
    AddRecord(30);
    for (const auto& rec : Ext_Tile_List)
        if (rec == b) Ext_Tile_List.Remove(rec);
    EXPECT_EQ(Ext_Tile_List.Count(), 3);
    EXPECT_TRUE(Ext_Tile_List.Contains(a));
    EXPECT_FALSE(Ext_Tile_List.Contains(b));
}

// Both fire records share tile 777, so removal has to go by identity: removing f2 must leave f1
// first, not drop whichever of the two comes first.
TEST_F(MapCellsTest, FireRecordsAreRemovedByIdentity) {
    auto f1 = std::make_shared<TFire_Tile>();
    auto f2 = std::make_shared<TFire_Tile>();
    f1->Tile = f2->Tile = 777;
    Fire_List.AddLast(f1);
    Fire_List.AddLast(f2);
    EXPECT_TRUE(Fire_List.Remove(f2));
    EXPECT_EQ(Fire_List.First(), f1);
    EXPECT_EQ(Fire_List.Count(), 1);
}

// Compare orders by Tile only and treats a null argument, raw or shared, as equal. It gives -1
// when this tile is lower and 1 when it is higher.
TEST_F(MapCellsTest, CompareLooksAtTheTileOnly) {
    TTInfo a, b;
    a.Tile = 100;
    b.Tile = 100;
    b.Script = "differs";
    EXPECT_EQ(a.Compare(&b), 0);
    EXPECT_EQ(a.Compare(nullptr), 0);
    EXPECT_EQ(a.Compare(std::shared_ptr<TTInfo>()), 0);
    b.Tile = 101;
    EXPECT_EQ(a.Compare(&b), -1);
    EXPECT_EQ(b.Compare(&a), 1);
}

// ---- Light ------------------------------------------------------------------------------------

TEST_F(MapCellsTest, LightSetAtLoad) {
    struct Case {
        const char* what;
        int32_t tile_code, obj_decal, obj, base_decal;
        int32_t want_light, want_flag;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0, 0},
        {"code 25", 25, 0, 0, 0, 1 << 1, 0},
        {"code 26", 26, 0, 0, 0, 1 << 3, 0},
        {"code 27", 27, 0, 0, 0, 1 << 4, 0},
        {"code 28", 28, 0, 0, 0, 1 << 2, 0},
        {"code 29", 29, 0, 0, 0, 1 << 5, 0},
        {"lit sconce 2", 12, 2, 0, 0, 1 << 1, 0},
        {"lit sconce 4", 12, 4, 0, 0, 1 << 1, 0},
        {"empty sconce", 12, 3, 0, 0, 0, 0},
        {"wall torch 349", 0, 0, 349, 0, 1 << 1, 0},
        {"wall torch 350", 0, 0, 350, 0, 1 << 1, 0},
        {"fire pit", 0, 0, 0, 101, 1 << 1, 1 << 10},
        {"live zapper", 19, 0, 0, 0, 1 << 2, 0},
        {"zapper off", 20, 0, 0, 0, 0, 0},
        {"red light and a torch", 26, 0, 349, 0, (1 << 3) | (1 << 1), 0},
    };
    for (const Case& c : cases) {
        TTile cell;
        cell.Tile_Code = c.tile_code;
        cell.Obj_Decal = c.obj_decal;
        cell.Obj = c.obj;
        cell.Base_Decal = c.base_decal;
        EXPECT_EQ(Set_Load_Light(cell), 0);
        EXPECT_EQ(cell.Light, c.want_light) << c.what;
        EXPECT_EQ(cell.Flag, c.want_flag) << c.what;
    }
}

TEST_F(MapCellsTest, LightColourTakesTheLastSetBitInPrecedenceOrder) {
    EXPECT_EQ(Light_Colour(0), 0);
    EXPECT_EQ(Light_Colour(1), 0);  // bit 0 is no light
    // A single bit yields its own colour, so these lines record the colours of bits 1, 2 and 6.
    EXPECT_EQ(Light_Colour(1 << 1), 0xAA9B82);
    EXPECT_EQ(Light_Colour(1 << 2), 0x468CFA);
    EXPECT_EQ(Light_Colour(1 << 6), 0xDC7805);
    // Order 1, 4, 3, 2, 5, 7, 6: bit 2 beats 3 and 4, 5 beats 2, 7 beats 5, 6 beats everything.
    EXPECT_EQ(Light_Colour((1 << 2) | (1 << 3) | (1 << 4)), 0x468CFA);
    // Bit 4 follows bit 1 in the order, so 0x46B46E is bit 4's own colour.
    EXPECT_EQ(Light_Colour((1 << 1) | (1 << 4)), 0x46B46E);
    // Bit 3 comes after bit 4, so 0xDC2814 is the colour bit 3 gives.
    EXPECT_EQ(Light_Colour((1 << 3) | (1 << 4)), 0xDC2814);
    // Bit 7 comes after bit 5, so 0xDC7814 is bit 7's colour.
    EXPECT_EQ(Light_Colour((1 << 5) | (1 << 7)), 0xDC7814);
    // 0xFE sets bits 1 through 7. Bit 6 is last in the order, so the result matches bit 6 alone.
    EXPECT_EQ(Light_Colour(0xFE), 0xDC7805);
}

}  // namespace
