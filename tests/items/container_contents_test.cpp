// A container's contents made at its first opening: the loot level, "EMPTY", named slots and the
// rolls of "RANDOM" contents in their tables, with their gold piles.
#include "items/container_contents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

// Each test starts from a reset game state with the sample world's paths, the master item list, a
// test player and a fresh record in Selected_Ext_Tile, the global that Generate_Contents reads and
// fills; TearDown drops the paths before resetting the state again.
class Contents : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Load_Master_Items();
        Test_Player("Aldis", 5050, 20);
        // A fresh record per test, so no slot or loot level left by an earlier test reaches
        // Generate_Contents.
        Selected_Ext_Tile = std::make_shared<TTInfo>();
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
    }
    // The zone map's names in the slots, as a fresh zone holds them.
    static void Names(std::initializer_list<const char*> names) {
        // Names dereferences each slot without a check, so it relies on a fresh TTInfo already
        // holding an item object in every slot, and on the list being no longer than the slots.
        size_t slot = 0;
        for (const char* name : names) Selected_Ext_Tile->Item[slot++]->Description = name;
    }
    static const TItem& Slot(size_t s) { return *Selected_Ext_Tile->Item[s]; }

    std::unique_ptr<TSampleWorldPaths> paths_;
};

// Case by case: a stored 0 becomes 1; -1 is worked out from the player's level (2 gives 1, 5 gives
// 2, 12 gives 4, 25 gives 10), with 10 as the top (40 also gives 10); a positive level stays as
// stored, even above 10 (15), and other negatives stay as well (-3).
TEST_F(Contents, LootLevelIsSettledFirst) {
    struct Case {
        int32_t stored, player_level, settled;
    };
    for (const Case c : {Case{0, 1, 1}, Case{-1, 2, 1}, Case{-1, 5, 2}, Case{-1, 12, 4}, Case{-1, 25, 10},
                         Case{-1, 40, 10}, Case{7, 1, 7}, Case{15, 1, 15}, Case{-3, 1, -3}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " at level " + std::to_string(c.player_level));
        // A new record each case, because settling writes Value back and a record is only filled
        // once.
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Selected_Ext_Tile->Value = c.stored;
        Player->Current_Level = c.player_level;
        Names({"EMPTY"});
        EXPECT_EQ(Generate_Contents(), 0);
        EXPECT_EQ(Selected_Ext_Tile->Value, c.settled);
    }
}

TEST_F(Contents, EmptyBlanksTheFirstSlotOnly) {
    // The keyword matches in any case; after it, "Torch" keeps its name but stays category 0, so
    // nothing past the first slot is made into an item.
    for (const char* keyword : {"EMPTY", "empty", "Empty"}) {
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Names({keyword, "Torch", "Apple"});
        Generate_Contents();
        EXPECT_TRUE(Slot(0).Description.empty()) << keyword;
        EXPECT_EQ(Slot(0).Item_Category, 0);
        // The names after it stay as the map gave them.
        EXPECT_EQ(Slot(1).Description, "Torch");
        EXPECT_EQ(Slot(1).Item_Category, 0);
    }
}

TEST_F(Contents, NamedSlotsBecomeTheirItems) {
    // Only the equipment-degrading rule is on, and the sword is still expected at full condition.
    Sys.Rules = 1 << RULE_EQUIPMENT_DEGRADES;
    Selected_Ext_Tile->Value = 3;
    // A blank slot stays blank, the range in "Large Gold (30-99)" bounds the pile's value, and a
    // name with no master item becomes "Widget (name)".
    Names({"Torch", "Cellar Key", "", "Large Gold (30-99)", "No Such Thing", "Short Sword"});
    auto kept = std::make_shared<TItem>();
    kept->Description = "Apple";
    kept->Item_Category = IC_FOOD;
    // A slot whose item already has a category; the test expects the same pointer afterwards.
    Selected_Ext_Tile->Item[6] = kept;
    Generate_Contents();
    EXPECT_EQ(Slot(0).Description, "Torch");
    EXPECT_EQ(Slot(0).Item_Category, IC_TORCH);
    EXPECT_EQ(Slot(1).Item_Category, IC_KEY);
    EXPECT_TRUE(Slot(2).Description.empty());
    EXPECT_EQ(Slot(3).Item_Category, IC_GOLD);
    EXPECT_GE(Slot(3).Value, 30);
    EXPECT_LE(Slot(3).Value, 99);
    EXPECT_EQ(Slot(3).Description, std::to_string(Slot(3).Value) + " Gold Pieces");
    EXPECT_EQ(Slot(4).Description, "Widget (No Such Thing)");
    // A weapon of a material is graded at the loot level, at full condition.
    EXPECT_EQ(Slot(5).Item_Category, IC_WEAPON);
    EXPECT_NE(Slot(5).Description.find("Short Sword"), std::string::npos);
    EXPECT_EQ(Slot(5).CondCurrent, Slot(5).CondMax);
    // An item already made is left alone.
    EXPECT_EQ(Selected_Ext_Tile->Item[6], kept);
    // Made once: a second call changes nothing.
    const auto first = Selected_Ext_Tile->Item[0];
    Generate_Contents();
    EXPECT_EQ(Selected_Ext_Tile->Item[0], first);
}

TEST_F(Contents, RandomKeywordsAndNames) {
    // "RANDOM" also matches in any case; the record's Tile is 0, and every slot ends blank, the
    // names after the keyword too.
    for (const char* keyword : {"RANDOM", "random"}) {
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Names({keyword, "Torch", "Apple"});
        Generate_Contents();
        // Tile 0 holds no container: no table, eight blanks.
        for (size_t s = 0; s < EXT_TILE_ITEMS; ++s) EXPECT_TRUE(Slot(s).Description.empty()) << keyword << s;
    }
    // With a blank before it the word is a name.
    Selected_Ext_Tile = std::make_shared<TTInfo>();
    // The leading blank keeps the text from matching the keyword, so it is treated as an unknown
    // name.
    Names({" RANDOM"});
    Generate_Contents();
    EXPECT_EQ(Slot(0).Description, "Widget ( RANDOM)");
    // No record: nothing to do.
    Selected_Ext_Tile = nullptr;
    EXPECT_EQ(Generate_Contents(), 0);
}

// A table holds eight rising upper bounds; the band is the 1-based position of the first bound at
// or above the roll. Vase, roll 11: 10, 10 and 10 are below it, 20 is the fourth, so band 4.
// Cabinet, roll 100: the first 100 is seventh, so 7 rather than 8; a roll above every bound (101)
// gives 0.
TEST_F(Contents, RollsFallInTheirBands) {
    const TLootTable vase = {10, 10, 10, 20, 20, 30, 30, 100};
    const TLootTable cabinet = {10, 20, 30, 45, 55, 75, 100, 100};
    struct Case {
        const TLootTable* table;
        int32_t roll, band;
    };
    for (const Case c :
         {Case{&vase, 1, 1}, Case{&vase, 10, 1}, Case{&vase, 11, 4}, Case{&vase, 20, 4}, Case{&vase, 21, 6},
          Case{&vase, 30, 6}, Case{&vase, 31, 8}, Case{&vase, 100, 8}, Case{&cabinet, 75, 6}, Case{&cabinet, 76, 7},
          Case{&cabinet, 100, 7}, Case{&cabinet, 101, 0}}) {
        EXPECT_EQ(Loot_Band(*c.table, c.roll), c.band) << c.roll;
    }
}

TEST_F(Contents, GoldPilesAreNamedAndPicturedByAmount) {
    struct Case {
        int32_t value, icon;
        const char* name;
    };
    // Value 1 or less gives icon 81 and the singular name, even at 0; 2 to 20 gives 82, 21 to 150
    // gives 83, above 150 gives 84. The preset icon 99 shows the icon is always overwritten.
    for (const Case c : {Case{0, 81, "1 Gold Piece"}, Case{1, 81, "1 Gold Piece"}, Case{2, 82, "2 Gold Pieces"},
                         Case{20, 82, "20 Gold Pieces"}, Case{21, 83, "21 Gold Pieces"},
                         Case{150, 83, "150 Gold Pieces"}, Case{151, 84, "151 Gold Pieces"}}) {
        TItem pile;
        pile.Value = c.value;
        pile.Icon = 99;
        Name_Gold_Pile(pile);
        EXPECT_EQ(pile.Icon, c.icon) << c.value;
        EXPECT_EQ(pile.Description, c.name);
    }
    // Amounts by loot level; a level outside 1 to 10 is held to the nearest and is never worth 0.
    struct Level {
        int32_t level, low, high;
    };
    for (const Level l :
         {Level{1, 1, 9}, Level{2, 1, 9}, Level{3, 9, 28}, Level{5, 9, 28}, Level{6, 30, 99}, Level{8, 30, 99},
          Level{9, 100, 399}, Level{10, 100, 399}, Level{0, 1, 9}, Level{12, 100, 399}, Level{-4, 1, 9}}) {
        // Twenty piles per level, so the random amount is checked against both ends of its range
        // more than once.
        for (int i = 0; i < 20; ++i) {
            const auto pile = Make_Gold_Pile(l.level);
            EXPECT_EQ(pile->Item_Category, IC_GOLD);
            EXPECT_GE(pile->Value, l.low) << l.level;
            EXPECT_LE(pile->Value, l.high) << l.level;
        }
    }
}

// A "RANDOM" container on a cell of the given tile code and object, at tile 4321.
class RandomContents : public Contents {
protected:
    // The index is used both in Map_Tile and in the seed the rolls are replayed from (Sys.Seed +
    // TILE).
    static constexpr int32_t TILE = 4321;
    // The cell's tile code and object pick the container's row of draws and table; the "Torch"
    // after the keyword does not survive, as Made counts only rolled items.
    void Place(int32_t tile_code, int32_t obj, int32_t level) {
        Map_Tile[TILE].Tile_Code = tile_code;
        Map_Tile[TILE].Obj = obj;
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Selected_Ext_Tile->Tile = TILE;
        Selected_Ext_Tile->Value = level;
        Names({"RANDOM", "Torch"});
    }
    // The items made, slot 0 upward.
    static int32_t Made() {
        // Counts every non-blank slot, not only a leading run, so a stray name left anywhere would
        // show.
        int32_t n = 0;
        for (const auto& item : Selected_Ext_Tile->Item) n += item->Description.empty() ? 0 : 1;
        return n;
    }
};

// With RULE_NOT_RANDOM the draws start from Sys.Seed + TILE: one draw of Rand(4, 1), then each of
// the row's number-of-rolls draws, the last giving the count, then a 1-100 roll for the first
// item's band. groups maps a band to the item's group, with gold as 9: a vase roll of 25 falls in
// band 6, so slot 0 is of group 7.
TEST_F(RandomContents, EachRowDrawsItsRollsInRowOrder) {
    Sys.Rules = 1 << RULE_NOT_RANDOM;
    Sys.Seed = 777;
    struct Case {
        int32_t tile_code, obj;
        std::vector<std::pair<int32_t, int32_t>> draws;  // the number-of-rolls draws, the last counts
        TLootTable table;
    };
    const std::vector<Case> cases = {
        {2, 17, {{2, 4}}, {20, 40, 60, 65, 70, 75, 75, 100}},
        {2, 10, {{2, 4}, {1, 3}}, {10, 40, 50, 60, 80, 85, 85, 100}},
        {2, 6, {{2, 4}, {1, 3}}, {10, 20, 30, 45, 55, 75, 100, 100}},
        {2, 75, {{2, 4}, {1, 2}}, {10, 10, 10, 20, 20, 30, 30, 100}},
        {2, 126, {{2, 4}, {1, 2}}, {15, 30, 35, 40, 45, 55, 55, 100}},
        {1, 13, {{1, 2}}, {5, 10, 15, 25, 30, 40, 60, 100}},
        {1, 53, {{1, 2}}, {5, 10, 15, 25, 30, 40, 60, 100}},
        {1, 167, {{1, 3}}, {10, 20, 20, 20, 20, 40, 60, 100}},
        {1, 88, {{1, 3}}, {20, 40, 50, 55, 60, 70, 80, 100}},
        {4, 150, {{1, 2}}, {10, 20, 30, 40, 50, 60, 80, 100}},
        {3, 116, {{1, 2}}, {5, 10, 15, 20, 25, 30, 35, 100}},
    };
    const int32_t groups[9] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile_code) + "/" + std::to_string(c.obj));
        Place(c.tile_code, c.obj, 7);
        // Cleared before each case, as after loading a game, so each case draws from the tile's
        // seed.
        Sys.OldTileSeed = 0;
        Generate_Contents();
        // The same draws replayed from the tile's seed.
        SeedRnd(Sys.Seed + TILE);
        Rand(4, 1);
        int32_t rolls = 0;
        for (const auto& [low, high] : c.draws) rolls = Rand(low, high);
        const int32_t first_band = Loot_Band(c.table, Rand(1, 100));
        EXPECT_EQ(Made(), rolls);
        const int32_t group = Slot(0).Item_Category == IC_GOLD ? 9 : Slot(0).Group();
        EXPECT_EQ(group, groups[first_band]);
        // No row's count can exceed 4, so slots 4 and up stay blank.
        for (size_t s = 4; s < EXT_TILE_ITEMS; ++s) EXPECT_TRUE(Slot(s).Description.empty());
        EXPECT_EQ(Selected_Ext_Tile->Value, 7);
    }
}

TEST_F(RandomContents, CellsWithoutARowAndTheRichTable) {
    // Tile code 1 with object 14 has no row, and nothing is made, not even the named Torch.
    Place(1, 14, 3);
    Generate_Contents();
    EXPECT_EQ(Made(), 0);
    // Level 11 on tile code 4 becomes 4 to 6 and rolls in the rich table; elsewhere it stays.
    for (int i = 0; i < 10; ++i) {
        Place(4, 150, 11);
        Generate_Contents();
        EXPECT_GE(Selected_Ext_Tile->Value, 4);
        EXPECT_LE(Selected_Ext_Tile->Value, 6);
        EXPECT_GE(Made(), 1);
        for (size_t s = 0; s < EXT_TILE_ITEMS; ++s) {
            const int32_t group = Slot(s).Item_Category == IC_GOLD ? 9 : Slot(s).Group();
            EXPECT_TRUE(group == 0 || group == 1 || group == 2 || group == 3 || group == 9) << group;
        }
    }
    Place(2, 17, 11);
    Generate_Contents();
    EXPECT_EQ(Selected_Ext_Tile->Value, 11);
    // Loot levels 0 and -1 are settled before the rolls.
    Player->Current_Level = 12;
    // -1 at player level 12 settles to 4, as in the loot-level cases.
    Place(2, 17, -1);
    Generate_Contents();
    EXPECT_EQ(Selected_Ext_Tile->Value, 4);
}

// Two passes with the same seed and tile must give the same names and values, gold amounts
// included, whatever draws came before.
TEST_F(RandomContents, NotRandomGivesTheSameContentsTwice) {
    Sys.Rules = 1 << RULE_NOT_RANDOM;
    Sys.Seed = 31337;
    std::vector<std::string> first;
    for (int pass = 0; pass < 2; ++pass) {
        Sys.OldTileSeed = 0;  // as after loading the game again
        Rand(1, 100);         // whatever ran before does not matter
        Place(2, 17, 7);
        Generate_Contents();
        std::vector<std::string> names;
        for (const auto& item : Selected_Ext_Tile->Item)
            names.push_back(item->Description + "/" + std::to_string(item->Value));
        if (pass == 0)
            first = names;
        else
            EXPECT_EQ(names, first);
    }
    // Guards the read of first[0] below.
    EXPECT_GE(int(first.size()), 1);
    EXPECT_FALSE(first[0].empty());
}

}  // namespace
