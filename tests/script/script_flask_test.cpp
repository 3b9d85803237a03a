#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/system.h"
#include "items/forging.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"

namespace {

class ScriptFlaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        folders_.Use(work_.path());
        Load_Master_Items();
        Test_Player("Ada", 5250, 40);
        Test_Inventory();
    }
    void TearDown() override {
        Reset_Game_State();
        folders_.Restore();
    }
    static std::shared_ptr<TItem> Put(int32_t slot, const std::string& name, int32_t quantity) {
        auto item = Forge_Specific(name, 0, 0);
        item->Quantity = quantity;
        PInv->Item[size_t(slot)] = item;
        return item;
    }
    // Runs the potion's own script from its slot, with a marker after it.
    static std::vector<std::string> Drink(int32_t slot) {
        Message_List.Clear();
        Parse_Script("heal 1 1 ; to_flask ; msg (after)", Player->Tile, slot, 1);
        return Log_Lines();
    }
    static int32_t Flasks() {
        int32_t n = 0;
        for (const auto& item : PInv->Item)
            if (item && item->Description == "Empty Flask") n += item->Quantity;
        return n;
    }

    TempFolder work_{"script_flask"};
    SampleWorldFolders folders_;
};

TEST_F(ScriptFlaskTest, ALastPotionBecomesAFlaskInItsOwnSlot) {
    for (const int32_t slot : {12, 94}) {  // the pack and the belt
        Put(slot, "Healing Elixir I", 1);
        EXPECT_EQ(Drink(slot), std::vector<std::string>{"after"});
        EXPECT_EQ(PInv->Item[size_t(slot)]->Description, "Empty Flask") << slot;
        EXPECT_EQ(PInv->Item[size_t(slot)]->Quantity, 1);
        EXPECT_EQ(PInv->Item[size_t(slot)]->CondMax, 0);  // never wears without the rule
    }
    EXPECT_EQ(Flasks(), 2);
}

TEST_F(ScriptFlaskTest, AStackShrinksAndTheFlaskGoesElsewhereOrIsLostWhenFull) {
    Put(94, "Healing Elixir I", 2);
    Drink(94);
    EXPECT_EQ(PInv->Item[94]->Description, "Healing Elixir I");
    EXPECT_EQ(PInv->Item[94]->Quantity, 1);
    EXPECT_EQ(Flasks(), 1);
    // Drunk to the last: the slot holds a flask too; the potion is used up, not drunk again.
    Drink(94);
    EXPECT_EQ(PInv->Item[94]->Description, "Empty Flask");
    EXPECT_EQ(Flasks(), 2);

    // No room anywhere: the stack is one smaller and no flask exists.
    for (int32_t s = 1; s < INVENTORY_SLOTS; ++s) Put(s, "Rope", 1);
    Put(94, "Healing Elixir I", 3);
    const std::vector<std::string> log = Drink(94);
    EXPECT_EQ(PInv->Item[94]->Quantity, 2);
    EXPECT_EQ(Flasks(), 0);
    EXPECT_TRUE(Log_Has_Line("There's no more room in your inventory!"));
    EXPECT_TRUE(Log_Has_Line("after"));
}

// The table's potions run their own scripts to the end: the effect, then the flask.
TEST_F(ScriptFlaskTest, ManaAndEffectPotionsWorkAndLeaveAFlask) {
    Player->MAX_MP = 25;
    Player->Current_MP = 15;
    const auto mana = Put(95, "Mana Potion I", 1);
    Message_List.Clear();
    Parse_Script(mana->Script, Player->Tile, 95, 1);
    EXPECT_EQ(Player->Current_MP, 25);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+10 Mana Points (25/25)"});
    EXPECT_EQ(PInv->Item[95]->Description, "Empty Flask");
    // Full already: nothing said, but the potion is still used up.
    const auto again = Put(95, "Mana Potion I", 1);
    Message_List.Clear();
    Parse_Script(again->Script, Player->Tile, 95, 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_EQ(PInv->Item[95]->Description, "Empty Flask");

    const auto brew = Put(96, "Cat's Eyes Brew", 1);
    Parse_Script(brew->Script, Player->Tile, 96, 1);
    EXPECT_EQ(Player->Effect[EFFECT_CATEYES], 120);
    EXPECT_EQ(PInv->Item[96]->Description, "Empty Flask");

    // A cure at its level: the Detox Serum's 3 ends a weak poison.
    Player->Effect[EFFECT_POISONED] = 4;
    Player->Effect_Level[EFFECT_POISONED] = 1;
    const auto serum = Put(97, "Detox Serum", 1);
    Parse_Script(serum->Script, Player->Tile, 97, 1);
    EXPECT_EQ(Player->Effect[EFFECT_POISONED], 0);
    EXPECT_EQ(PInv->Item[97]->Description, "Empty Flask");

    // Restoration: the disease gone, hit points and mana full (the cure of no poison says so).
    Player->MAX_HP = 40;
    Player->Current_HP = 5;
    Player->Current_MP = 1;
    SetBit(Player->FLAG, 7);
    const auto restoration = Put(98, "Potion of Restoration", 1);
    Message_List.Clear();
    Parse_Script(restoration->Script, Player->Tile, 98, 1);
    EXPECT_EQ(CheckBit(Player->FLAG, 7), 0);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Current_MP, Player->MAX_MP);
    EXPECT_TRUE(Log_Has_Line("You are not currently poisoned. This has no effect on you."));
    EXPECT_EQ(PInv->Item[98]->Description, "Empty Flask");
}

TEST_F(ScriptFlaskTest, CureAilmentCuresTheFirstAilmentInItsOrder) {
    const std::string one = "The power of this elixir cured an ailment that plagued your body.";
    const std::string more = "The power of this elixir cured one ailment that plagued your body, though others exist.";
    const std::string none = "This elixir offered no benefit to you as you do not suffer from any ailment.";
    const struct {
        std::vector<int32_t> held;
        int32_t cured;
        std::string line;
    } cases[] = {
        {{}, 0, none},     {{4, 5, 6}, 0, none},                     // starving, dehydrated and cursed are no ailments
        {{10}, 10, one},   {{7, 11}, 7, more},   {{3, 1}, 3, more},  // the concussion before the arms
        {{1, 2}, 1, more}, {{6, 9}, 9, one},
    };
    for (const auto& c : cases) {
        Player->FLAG = 0;
        for (const int32_t bit : c.held) SetBit(Player->FLAG, bit);
        Message_List.Clear();
        Parse_Script("cure_ailment msg (after)", 0, 0, 1);
        for (const int32_t bit : c.held) EXPECT_EQ(CheckBit(Player->FLAG, bit) != 0, bit != c.cured) << bit;
        EXPECT_EQ(Log_Lines(), (std::vector<std::string>{c.line, "after"}));
    }
}

TEST_F(ScriptFlaskTest, StripItemsEmptiesEverySlotButKeepsGoldAndKeys) {
    Put(1, "Rope", 1);
    Put(86, "Short Sword", 1);
    Put(103, "Healing Elixir I", 2);
    PInv->Torches = 4;
    PInv->Gold = 77;
    PInv->Keys[0] = "Chest Key";
    Message_List.Clear();
    Parse_Script("strip_items ; msg (after)", 0, 0, 1);
    for (int32_t s = 1; s < INVENTORY_SLOTS; ++s) EXPECT_TRUE(PInv->Item[size_t(s)]->Description.empty()) << s;
    EXPECT_NE(PInv->Item[1], PInv->Item[2]);  // every slot its own empty item
    EXPECT_EQ(PInv->Torches, 0);
    EXPECT_EQ(PInv->Gold, 77);
    EXPECT_EQ(PInv->Keys[0], "Chest Key");
    EXPECT_TRUE(Log_Has_Line("after"));
}

}  // namespace
