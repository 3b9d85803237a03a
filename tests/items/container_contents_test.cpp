// A container's contents made at its first opening: the loot level, "EMPTY", named slots and, until
// the container tables come, "RANDOM" as an empty container.
#include "items/container_contents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/entity.h"
#include "items/item.h"
#include "items/master_items.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

class Contents : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Load_Master_Items();
        Test_Player("Aldis", 5050, 20);
        Selected_Ext_Tile = std::make_shared<TTInfo>();
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
    }
    // The zone map's names in the slots, as a fresh zone holds them.
    static void Names(std::initializer_list<const char*> names) {
        size_t slot = 0;
        for (const char* name : names) Selected_Ext_Tile->Item[slot++]->Description = name;
    }
    static const TItem& Slot(size_t s) { return *Selected_Ext_Tile->Item[s]; }

    std::unique_ptr<TSampleWorldPaths> paths_;
};

TEST_F(Contents, LootLevelIsSettledFirst) {
    struct Case {
        int32_t stored, player_level, settled;
    };
    for (const Case c : {Case{0, 1, 1}, Case{-1, 2, 1}, Case{-1, 5, 2}, Case{-1, 12, 4}, Case{-1, 25, 10},
                         Case{-1, 40, 10}, Case{7, 1, 7}, Case{15, 1, 15}, Case{-3, 1, -3}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " at level " + std::to_string(c.player_level));
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Selected_Ext_Tile->Value = c.stored;
        Player->Current_Level = c.player_level;
        Names({"EMPTY"});
        EXPECT_EQ(Generate_Contents(), 0);
        EXPECT_EQ(Selected_Ext_Tile->Value, c.settled);
    }
}

TEST_F(Contents, EmptyBlanksTheFirstSlotOnly) {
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
    Sys.Rules = 1 << RULE_EQUIPMENT_DEGRADES;
    Selected_Ext_Tile->Value = 3;
    Names({"Torch", "Cellar Key", "", "Large Gold (30-99)", "No Such Thing", "Short Sword"});
    auto kept = std::make_shared<TItem>();
    kept->Description = "Apple";
    kept->Item_Category = IC_FOOD;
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

TEST_F(Contents, RandomOpensEmptyForNow) {
    for (const char* keyword : {"RANDOM", "random"}) {
        Selected_Ext_Tile = std::make_shared<TTInfo>();
        Names({keyword, "Torch", "Apple"});
        Generate_Contents();
        for (size_t s = 0; s < EXT_TILE_ITEMS; ++s) EXPECT_TRUE(Slot(s).Description.empty()) << keyword << s;
    }
    // With a blank before it the word is a name.
    Selected_Ext_Tile = std::make_shared<TTInfo>();
    Names({" RANDOM"});
    Generate_Contents();
    EXPECT_EQ(Slot(0).Description, "Widget ( RANDOM)");
    // No record: nothing to do.
    Selected_Ext_Tile = nullptr;
    EXPECT_EQ(Generate_Contents(), 0);
}

}  // namespace
