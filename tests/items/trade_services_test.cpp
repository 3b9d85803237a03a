// The merchant's services: paid identification and the comments on the player's items, the spell
// lines of stock scrolls and potions, and the repair of one item, of all and of the worn ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input_requests.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "items/paperdoll.h"
#include "items/trade_mode.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"
#include "ui/message_box.h"

namespace {

std::shared_ptr<TItem> Service_Item(const std::string& name, int32_t category, int32_t value, int32_t cond_max = 0,
                                    int32_t cond = 0, int32_t rarity = 1) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Value = value;
    item->Quantity = 1;
    item->CondMax = cond_max;
    item->CondCurrent = cond;
    item->Rarity = rarity;
    return item;
}

std::string Describe(const std::string& spell) {
    return "about " + spell;
}

// Whether the log, its lines joined, ends with the text (a long line is cut into several).
bool Said_Last(const std::string& text) {
    const std::string log = Log_Text();
    return log.size() >= text.size() && log.compare(log.size() - text.size(), text.size(), text) == 0;
}

// The boxes of the test running, where a flush of the input is noted in order.
std::vector<std::string>* g_boxes = nullptr;
int32_t Note_Flush() {
    if (g_boxes) g_boxes->push_back("flush");
    return 0;
}

class TradeServices : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        TEntity& p = Test_Player("Aldis", 5050, 20);
        // Lore 0: every level above 1 is unknown to the player.
        p.NET_SKILL[SKILL_LORE] = 0;
        p.NET_ATT[ATT_INTELLIGENCE] = 3;
        Test_Inventory();
        PInv->Gold = 100;
        Merchant = std::make_shared<TMerchant>();
        Merchant->Gold = 1000;
        // Brun the smith deals in weapons and armour and repairs.
        visit_.id = "Brun";
        visit_.line = Split_Merchant_Line("Brun,800,1,2,0,0,1,2");
        // The merchant's questions reach the message box, as the game connects them.
        TInputRequestPlayers players = Input_Request_Players();
        players.question = &MSGBox;
        players.flush_input = &Note_Flush;
        Set_Input_Request_Players(players);
        g_boxes = &boxes_;
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            boxes_.push_back(text + " [" + b1 + "|" + b2 + "]");
            const int32_t a = answers_.empty() ? 0 : answers_.front();
            if (!answers_.empty()) answers_.erase(answers_.begin());
            return a;
        });
        Set_Spell_Description_Reader(&Describe);
    }
    void TearDown() override {
        Set_Input_Request_Players({});
        g_boxes = nullptr;
        Set_Spell_Description_Reader(nullptr);
        Reset_Game_State();
    }
    void Mercantile(int32_t m) { Player->NET_SKILL[SKILL_MERCANTILE] = m; }

    TTradeVisit visit_;
    std::vector<int32_t> answers_;
    std::vector<std::string> boxes_;
};

TEST_F(TradeServices, IdentificationPriceAndEveryCopyNamed) {
    struct Case {
        int32_t value, mercantile, price;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{100, 10, 35}, Case{100, 34, 1}, Case{300, 0, 150}}) {
        boxes_.clear();
        Mercantile(c.mercantile);
        PInv->Item[3] = Service_Item("Ring", IC_RING, c.value, 0, 0, 5);
        answers_ = {2};
        Trade_Enquire_Player_Item(visit_, 3, 0);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0], "Brun: You don't know what that is, eh? I'll tell you what it is for ^" +
                                 std::to_string(c.price) + " ^gold.  [OK|No Thanks]");
    }
    EXPECT_TRUE(
        Said_Last("Brun: Hey, you don't need to know what it is to sell it to me. I'll still make "
                  "you an offer for it."));

    // Three rings of one name: one asked about, all three named; gold exactly the price.
    Mercantile(10);
    for (int32_t s : {3, 50, 90}) PInv->Item[size_t(s)] = Service_Item("Ring", IC_RING, 100, 0, 0, 5);
    PInv->Gold = 35;
    answers_ = {1};
    Trade_Enquire_Player_Item(visit_, 50, 0);
    for (int32_t s : {3, 50, 90}) EXPECT_EQ(PInv->Item[size_t(s)]->Rarity, 1) << s;
    EXPECT_EQ(PInv->Gold, 0);
    EXPECT_EQ(Merchant->Gold, 1035);
    EXPECT_TRUE(Said_Last("Brun: Thank you!"));

    // Too little gold: nothing changes.
    PInv->Item[4] = Service_Item("Amulet", IC_AMULET, 100, 0, 0, 5);
    answers_ = {1};
    Trade_Enquire_Player_Item(visit_, 4, 0);
    EXPECT_EQ(PInv->Item[4]->Rarity, 5);
    EXPECT_TRUE(Said_Last("Brun: Sorry, you don't have enough gold."));
}

TEST_F(TradeServices, CommentsOnKnownItemsAndSpellLines) {
    PInv->Item[1] = Service_Item("Long Sword", IC_WEAPON, 50);
    PInv->Item[2] = Service_Item("Apple", IC_FOOD, 2);
    Trade_Enquire_Player_Item(visit_, 1, 1);
    Trade_Enquire_Player_Item(visit_, 2, 1);
    visit_.line = Split_Merchant_Line("Hilde,600,6,0,0,0,0,1");
    PInv->Item[3] = Service_Item("Old Tome", IC_BOOK, 20);
    Trade_Enquire_Player_Item(visit_, 3, 1);
    Merchant->item[1] = Service_Item("Scroll of Haste", IC_SCROLL, 40);
    Merchant->item[2] = Service_Item("Healing Elixir", IC_POTION, 40);
    Merchant->item[3] = Service_Item("Scroll of ", IC_SCROLL, 40);
    Merchant->item[4] = Service_Item("Dagger", IC_WEAPON, 40);
    for (int32_t s = 1; s <= 5; ++s) Trade_Enquire_Stock_Item(visit_, s);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Log_Text(),
              "Brun: That's a fine Long Sword. Are you lookin' to sell it?"
              "Brun: That's a fine item but I usually don't buy that sorta thing."
              "Hilde: That's a fine book. Are you lookin' to sell it?"
              ".: Haste :.about Haste.: Healing Elixir :.about Healing Elixir.:  :.about ");
}

TEST_F(TradeServices, RepairOneItem) {
    Mercantile(0);
    // Value 100, half worn: 50; an unknown one costs five times that.
    PInv->Item[1] = Service_Item("Mail Shirt", IC_TORSO, 100, 40, 20);
    answers_ = {1};
    Trade_Repair_Item(visit_, 1);
    EXPECT_EQ(PInv->Item[1]->CondCurrent, 40);
    EXPECT_EQ(PInv->Item[1]->GFXEffect, 1);
    EXPECT_EQ(PInv->Gold, 50);
    EXPECT_EQ(Merchant->Gold, 1050);
    EXPECT_NE(boxes_.back().find("restore it to perfect condition for ^50 ^gold ^pieces"), std::string::npos);

    PInv->Item[2] = Service_Item("Runed Helm", IC_HELM, 100, 40, 30, 6);
    answers_ = {1};
    Trade_Repair_Item(visit_, 2);
    EXPECT_NE(boxes_.back().find("it will require ^125 ^gold ^pieces"), std::string::npos);
    EXPECT_EQ(PInv->Item[2]->CondCurrent, 30);  // 50 gold is not enough
    EXPECT_TRUE(
        Said_Last("Brun: Hold on there! You don't have enough gold to pay for these repairs. You tryin' to cheat me?"));

    // Not of the smith's groups, undamaged, never wearing: refused or free.
    const size_t before = boxes_.size();
    PInv->Item[3] = Service_Item("Apple", IC_FOOD, 2, 10, 5);
    Trade_Repair_Item(visit_, 3);
    PInv->Item[4] = Service_Item("Club", IC_WEAPON, 10, 20, 20);
    Trade_Repair_Item(visit_, 4);
    EXPECT_EQ(boxes_.size(), before);
    PInv->Item[5] = Service_Item("Stick", IC_WEAPON, 10, 0, 3);
    answers_ = {1};
    Trade_Repair_Item(visit_, 5);
    EXPECT_EQ(boxes_.back(),
              "Brun: This Stick requires only simple repairs and I'm feeling generous. If you want, "
              "I'll fix it up for free. [Yes|No]");
    EXPECT_EQ(PInv->Item[5]->CondCurrent, 0);
    EXPECT_EQ(PInv->Gold, 50);
}

TEST_F(TradeServices, RepairAllAndEquipped) {
    Mercantile(0);
    PInv->Item[1] = Service_Item("Mail Shirt", IC_TORSO, 100, 40, 20);                // 50
    PInv->Item[2] = Service_Item("Runed Helm", IC_HELM, 100, 40, 30, 6);              // 25 x 5
    PInv->Item[3] = Service_Item("Oak Wand", IC_WAND, 100, 10, 2);                    // left out of "All Items"
    PInv->Item[size_t(SLOT_BOOTS)] = Service_Item("Boots", IC_BOOTS, 40, 20, 10);     // 20
    PInv->Item[size_t(SLOT_WEAPON)] = Service_Item("Oak Wand", IC_WAND, 100, 10, 5);  // 50, worn
    PInv->Gold = 1000;

    answers_ = {1, 1};
    Trade_Repair_All(visit_);
    EXPECT_NE(boxes_.back().find("everything in your inventory for ^195 ^gold pieces"), std::string::npos);
    EXPECT_EQ(PInv->Gold, 805);
    EXPECT_EQ(PInv->Item[1]->CondCurrent, 40);
    EXPECT_EQ(PInv->Item[2]->CondCurrent, 40);
    EXPECT_EQ(PInv->Item[3]->CondCurrent, 2);
    EXPECT_EQ(PInv->Item[size_t(SLOT_BOOTS)]->CondCurrent, 20);
    EXPECT_EQ(PInv->Item[1]->GFXEffect, 1);
    EXPECT_EQ(PInv->Item[size_t(SLOT_BOOTS)]->GFXEffect, 0);  // not on show
    EXPECT_TRUE(Said_Last("Brun: Good as new!"));

    // Only the worn gear: the wand counts there; nothing left: the one-button box.
    answers_ = {2, 1};
    Trade_Repair_All(visit_);
    EXPECT_NE(boxes_.back().find("currently have equipped for ^50 ^gold pieces"), std::string::npos);
    EXPECT_EQ(PInv->Item[size_t(SLOT_WEAPON)]->CondCurrent, 10);
    answers_ = {2, 1};
    Trade_Repair_All(visit_);
    EXPECT_EQ(boxes_.back(),
              "Brun: It doesn't look like any of your equipped gear needs repairs at this time. [OK|XXX]");

    // Too little gold: said even after "No", nothing repaired; Escape asks nothing more.
    PInv->Item[1]->CondCurrent = 0;
    PInv->Gold = 10;
    answers_ = {1, 2};
    Trade_Repair_All(visit_);
    EXPECT_TRUE(Said_Last("Hey, you don't have enough gold for this service!"));
    EXPECT_EQ(PInv->Item[1]->CondCurrent, 0);
    // The input is dropped after the first question, whatever its answer.
    const size_t asked = boxes_.size();
    answers_ = {0};
    Trade_Repair_All(visit_);
    ASSERT_EQ(boxes_.size(), asked + 2);
    EXPECT_EQ(boxes_[asked].rfind("Brun: Want me to repair all of your gear?", 0), 0u);
    EXPECT_EQ(boxes_.back(), "flush");
}

}  // namespace
