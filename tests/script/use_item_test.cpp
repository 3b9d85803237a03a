// Using an item of the inventory: the identification gate, the item's script run with its slot,
// the values recomputed and the round spent.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/use_item.h"
#include "support/game_state.h"

namespace {

constexpr const char* kStrange = "This item is strange to you. You must have it identified before you can use it.";
constexpr int32_t kBeltSlot = 95;

class UseItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Inventory();
        TEntity& p = Test_Player("Hero", 5050, 20);
        // Identification rating 3 x Lore + Intelligence / 3 = 3 x 1 + 9 / 3 = 6.
        p.SKILL[SKILL_LORE] = 1;
        p.ATTRIBUTE[ATT_INTELLIGENCE] = 9;
        Update_Stats(p);
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
    }
    void TearDown() override { Reset_Game_State(); }

    std::shared_ptr<TItem> Put(int32_t slot, int32_t rarity, const std::string& script, int32_t quantity = 1) {
        auto item = std::make_shared<TItem>();
        item->Description = "Odd Draught";
        item->Rarity = rarity;
        item->Script = script;
        item->Quantity = quantity;
        PInv->Item[size_t(slot)] = item;
        return item;
    }
};

// The rating must lie above the difficulty of the item's level (3 at level 2, 6 at level 3);
// levels outside 1 to 10 always pass. A refusal costs nothing and runs nothing.
TEST_F(UseItemTest, TheIdentificationGateByLevel) {
    struct Case {
        int32_t rarity;
        bool known;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {10, false}, {11, true}, {-1, true}};
    for (const Case& c : cases) {
        Message_List.Clear();
        Sys.STAGE = 1;
        Sys.RoundCount = 0;
        PInv->Gold = 10;
        Put(kBeltSlot, c.rarity, "remove_gold 5");
        Use_Item(kBeltSlot);
        if (c.known) {
            EXPECT_EQ(PInv->Gold, 5) << "level " << c.rarity;
            EXPECT_EQ(Sys.RoundCount, 1) << "level " << c.rarity;
            EXPECT_FALSE(Log_Has_Line(kStrange)) << "level " << c.rarity;
        } else {
            EXPECT_EQ(PInv->Gold, 10) << "level " << c.rarity;
            EXPECT_EQ(Sys.RoundCount, 0) << "level " << c.rarity;
            EXPECT_EQ(Sys.STAGE, 1) << "level " << c.rarity;
            EXPECT_EQ(Last_Line(), kStrange) << "level " << c.rarity;
            EXPECT_EQ(Last_Line_Green(), 160) << "colour 3";
        }
    }
}

// The script acts on the slot it was used from: "remove" takes one from that stack only.
TEST_F(UseItemTest, TheScriptRunsWithTheItemsSlot) {
    PInv->Gold = 10;
    Put(kBeltSlot - 1, 0, "remove_gold 1", 2);
    Put(kBeltSlot, 0, "remove_gold 5 ; remove", 2);
    Use_Item(kBeltSlot);
    EXPECT_EQ(PInv->Gold, 5);
    EXPECT_EQ(PInv->Item[kBeltSlot]->Quantity, 1);
    EXPECT_EQ(PInv->Item[kBeltSlot - 1]->Quantity, 2);
    EXPECT_EQ(Sys.STAGE, 2);  // the player's one round of the turn is spent
}

// An item without a use still recomputes the player's values and spends the round, without a
// script error.
TEST_F(UseItemTest, AnEmptyScriptStillUpdatesAndSpendsTheRound) {
    Put(kBeltSlot, 0, "");
    const int32_t max_hp = Player->MAX_HP;
    Player->MAX_HP = 999;
    Use_Item(kBeltSlot);
    EXPECT_EQ(Player->MAX_HP, max_hp);
    EXPECT_EQ(Sys.RoundCount, 1);
    EXPECT_EQ(Sys.STAGE, 2);
    EXPECT_TRUE(Message_List.IsEmpty()) << Last_Line();
}

}  // namespace
