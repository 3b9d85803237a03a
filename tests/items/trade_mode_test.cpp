// The trade screen's rules: the hit test's bounds, selling with its refusals in their order, the
// unidentified price and the overstock, and buying with gold before room, torches and the
// challenges that buying food and potions loses.
#include "items/trade_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"
#include "ui/message_box.h"
#include "ui/range_selector.h"

namespace {

// Builds a priced stack marked Rarity 1. The sale tests raise Rarity to 5 for an unidentified
// item. Combinable is set to 1 for stacks that a sale or purchase splits.
std::shared_ptr<TItem> Priced_Item(const std::string& name, int32_t category, int32_t value, int32_t quantity = 1,
                                   int32_t combinable = 0) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Item_Category = category;
    item->Value = value;
    item->Quantity = quantity;
    item->Combinable = combinable;
    item->Rarity = 1;
    return item;
}

// Each test starts with a fresh state, a player and inventory, a merchant holding 1000 gold, and
// the visit for the merchant Hilde. Message boxes and the range slider are answered by the lambdas
// below, so no test waits on input.
class Trade : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        paths_ = std::make_unique<TSampleWorldPaths>();
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
        Merchant = std::make_shared<TMerchant>();
        Merchant->Gold = 1000;
        // Deals in miscellaneous goods, food and alchemy.
        visit_.id = "Hilde";
        visit_.line = Split_Merchant_Line("Hilde,600,4,8,7,0,1,2");
        // Each message box's text is kept in boxes_ and answered with answer_. The tests use 1 to
        // accept and 2 to decline.
        Set_MSGBox_Answer([this](const std::string& text, const std::string&, const std::string&) {
            boxes_.push_back(text);
            return answer_;
        });
        // Each slider's mode is kept in slider_modes_ and answered with amount_. The tests use 0
        // as a cancelled slider.
        Set_Range_Selector_Answer([this](const std::string&, int32_t, int32_t, int32_t mode) {
            slider_modes_.push_back(mode);
            return amount_;
        });
    }
    void TearDown() override {
        paths_.reset();
        Reset_Game_State();
    }
    // The merchant's words and the other log lines, oldest first.
    static std::vector<std::string> Log() { return Log_Lines(); }

    std::unique_ptr<TSampleWorldPaths> paths_;
    TTradeVisit visit_;
    int32_t answer_ = 1;
    int32_t amount_ = 0;
    std::vector<std::string> boxes_;
    std::vector<int32_t> slider_modes_;
};

TEST_F(Trade, TheHitTestKeepsStrictBounds) {
    Trade_Menu = plat::LoadImage(GFXpath + "trade_menu.png");
    ASSERT_TRUE(Trade_Menu);
    // The 160-pixel width matches the menu column the cases trace, x 431 to 589.
    ASSERT_EQ(plat::ImageWidth(Trade_Menu), 160);
    struct Case {
        int32_t x, y, highlight, slot;
    };
    // Bounds traced by the cases: the player grid is x 25–423, y 69–566 (highlight 1, slot 1 at
    // the top left, slot 80 at the bottom right). The merchant grid is x 597–995 (highlight 2).
    // The menu column splits at y 373–434, 435–505 and 506–566 into highlights 3, 4 and 5. One
    // pixel past any edge gives 0.
    for (const Case c : {Case{24, 100, 0, 0},  Case{25, 68, 0, 0},   Case{25, 69, 1, 1},   Case{423, 566, 1, 80},
                         Case{424, 300, 0, 0}, Case{596, 100, 0, 0}, Case{597, 69, 2, 1},  Case{995, 566, 2, 80},
                         Case{996, 300, 0, 0}, Case{500, 372, 0, 0}, Case{500, 373, 3, 0}, Case{500, 434, 3, 0},
                         Case{500, 435, 4, 0}, Case{500, 505, 4, 0}, Case{500, 506, 5, 0}, Case{500, 566, 5, 0},
                         Case{500, 567, 0, 0}, Case{430, 400, 0, 0}, Case{589, 400, 3, 0}, Case{590, 400, 0, 0}}) {
        const TTradeHit hit = Trade_Hit(c.x, c.y, 0);
        EXPECT_EQ(hit.highlight, c.highlight) << c.x << "," << c.y;
        EXPECT_EQ(hit.slot, c.slot) << c.x << "," << c.y;
        EXPECT_FALSE(hit.repair_cursor);
    }
    // A belt slot comes by its focus code; repair mode shows the repair cursor over player slots.
    Repair_Function = REPAIR_MODE_ON;
    // A non-zero focus code such as 97 gives its slot even at (10, 650), outside both grids.
    EXPECT_EQ(Trade_Hit(10, 650, 97).slot, 97);
    EXPECT_TRUE(Trade_Hit(10, 650, 97).repair_cursor);
    // In repair mode the repair cursor shows over the player grid but not over the merchant's.
    EXPECT_TRUE(Trade_Hit(100, 100, 0).repair_cursor);
    EXPECT_FALSE(Trade_Hit(700, 100, 0).repair_cursor);
}

TEST_F(Trade, SellingRefusalsComeInTheirOrder) {
    struct Case {
        std::shared_ptr<TItem> item;
        int32_t merchant_gold;
        std::vector<std::string> said;
    };
    const std::string quest = "Hilde: Hmm, that item looks important. I think you should just hang on to it.";
    const std::string worthless = "Hilde: I'm sorry, but that item is worthless to me. I will not purchase it.";
    const std::string kind =
        "Hilde: I'm sorry, I generally don't purchase that type of merchandise. I'm sure you "
        "can find another merchant who will buy it.";
    const std::string poor =
        "Hilde: I wish I could do more business with you, but I do not have enough gold. Come "
        "back next week.";
    // As these cases show, a quest item or a kind she does not buy is refused with its own line,
    // and the gold check still follows, adding the poor line when she has 0. A worthless item at
    // 1000 gold gets only its own line.
    const std::vector<Case> cases = {
        {Priced_Item("Seal", IC_QUEST, 0), 1000, {quest}},
        {Priced_Item("Seal", IC_QUEST, 0), 0, {quest, poor}},
        {Priced_Item("Pebble", IC_MISC, 0), 1000, {worthless}},
        {Priced_Item("Sword", IC_WEAPON, 100), 1000, {kind}},
        {Priced_Item("Sword", IC_WEAPON, 100), 0, {kind, poor}},
        {Priced_Item("Apple", IC_FOOD, 4), 0, {poor}},  // the price is at least 1
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        PInv->Item[5] = c.item;
        Merchant->Gold = c.merchant_gold;
        Trade_Sell(visit_, 5, 1);
        EXPECT_EQ(Log(), c.said) << c.item->Description;
        // After each refusal no offer box opens and slot 5 keeps the same item.
        EXPECT_TRUE(boxes_.empty());
        EXPECT_EQ(PInv->Item[5], c.item);
    }
}

TEST_F(Trade, SellingPartOfAStackAndTheUnidentifiedPrice) {
    // Ten apples of value 100, three sold at 50 each: the player gains 150, the merchant falls
    // from 1000 to 850, 7 stay in the slot and 3 go to merchant slot 1.
    PInv->Item[5] = Priced_Item("Apple", IC_FOOD, 100, 10, 1);
    amount_ = 3;
    Trade_Sell(visit_, 5, 1);
    // Worth at rating 0 is half the value: 50 for each.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], "Hilde offers you ^50 ^gold for this Apple. Is this an acceptable offer?");
    // The slider opens once, in RANGE_SELL mode, because the stack holds more than one.
    EXPECT_EQ(slider_modes_, std::vector<int32_t>{RANGE_SELL});
    EXPECT_EQ(PInv->Item[5]->Quantity, 7);
    ASSERT_TRUE(Merchant->item[1]);
    EXPECT_EQ(Merchant->item[1]->Quantity, 3);
    EXPECT_EQ(PInv->Gold, 150);
    EXPECT_EQ(Merchant->Gold, 850);
    EXPECT_TRUE(Log_Has_Line("3 Apples removed from inventory."));
    EXPECT_TRUE(Log_Has_Line("Hilde: Thank you for your business."));

    // Unidentified: three tenths of the price, at least 1; the single item needs no slider.
    struct Case {
        int32_t value, offer;
    };
    // Each offer is three tenths of half the value, rounded down, but at least 1: 100 → 50 → 15,
    // 12 → 6 → 1.8 → 1, 14 → 7 → 2.1 → 2, and 6 → 3 → 0.9 → 1.
    for (const Case c : {Case{100, 15}, Case{12, 1}, Case{14, 2}, Case{6, 1}}) {
        boxes_.clear();
        PInv->Item[6] = Priced_Item("Bottle", IC_POTION, c.value, 1, 1);
        PInv->Item[6]->Rarity = 5;
        Trade_Sell(visit_, 6, 0);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0], "Hilde: That item really isn't worth much to me, but I'll give you ^" +
                                 std::to_string(c.offer) + " ^gold for it.");
        // The sale leaves an empty item behind in the player's slot, shown by its empty
        // description.
        EXPECT_TRUE(PInv->Item[6]->Description.empty());
    }
    // The unidentified item comes back to the merchant at the lowest level.
    EXPECT_EQ(Merchant->item[2]->Rarity, 1);
}

TEST_F(Trade, DecliningCancellingAndTooLittleGold) {
    PInv->Item[5] = Priced_Item("Apple", IC_FOOD, 100, 10, 1);
    // Declining the box (answer 2) brings the haggling line.
    answer_ = 2;
    Trade_Sell(visit_, 5, 1);
    EXPECT_TRUE(Log_Has_Line("Hilde: Hmm, you'll get no better deal from any other merchant."));
    answer_ = 1;
    // A cancelled slider (0) logs only the merchant's opening line.
    amount_ = 0;
    Message_List.Clear();
    Trade_Sell(visit_, 5, 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"Hilde: Sure, I'll make you an offer on that..."});
    amount_ = 10;
    // Ten at 50 cost 500, one more than the merchant's 499, so she refuses and neither stack
    // changes.
    Merchant->Gold = 499;
    Trade_Sell(visit_, 5, 1);
    EXPECT_TRUE(Log_Has_Line("Hilde: Oh, I'm sorry. I can't afford all of those right now."));
    EXPECT_EQ(PInv->Item[5]->Quantity, 10);
    EXPECT_EQ(Merchant->item[1], nullptr);
}

TEST_F(Trade, TheMerchantIsOverstockedAtSlotSeventy) {
    // With slots 1 to 68 filled, the first lamp takes slot 69. The second is refused with the
    // overstock line, though slot 70 is still empty.
    for (size_t s = 1; s <= 68; ++s) Merchant->item[s] = Priced_Item("Rock", IC_MISC, 1);
    PInv->Item[5] = Priced_Item("Lamp", IC_MISC, 40);
    Trade_Sell(visit_, 5, 1);
    EXPECT_EQ(Merchant->item[69]->Description, "Lamp");
    PInv->Item[5] = Priced_Item("Lamp", IC_MISC, 40);
    Message_List.Clear();
    Trade_Sell(visit_, 5, 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"Hilde: I'm sorry- I am overstocked right now and cannot purchase any "
                                              "more. Come back next week after I have a chance to sell some of my "
                                              "inventory."});
    // A hole that buying left is filled first.
    Merchant->item[12] = nullptr;
    // Once slot 12 is null, the same lamp is bought into that hole.
    Trade_Sell(visit_, 5, 1);
    EXPECT_EQ(Merchant->item[12]->Description, "Lamp");
}

TEST_F(Trade, BuyingTestsGoldBeforeRoom) {
    Merchant->item[3] = Priced_Item("Lamp", IC_MISC, 10);
    // Slots 1 to 79 hold rocks, leaving slot 80 as the only empty slot. The lamp of value 10 costs
    // 20.
    for (size_t s = 1; s <= 79; ++s) PInv->Item[s] = Priced_Item("Rock", IC_MISC, 1);
    PInv->Gold = 19;
    // With 19 gold the gold line comes, although the inventory is also full, so gold is tested
    // before room. The price box was still shown first.
    Trade_Buy(visit_, 3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Hilde: I'll make you a great deal on that!",
                                               "Hilde: Hey, you don't have enough gold to purchase this item!"}));
    EXPECT_EQ(boxes_, std::vector<std::string>{
                          "Hilde: My price for this Lamp is ^20 ^gold. Are you interested in purchasing it?"});
    PInv->Gold = 20;
    Message_List.Clear();
    // With exactly 20 gold the room check fails: slot 80 alone does not count as free for a
    // purchase.
    Trade_Buy(visit_, 3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Hilde: I'll make you a great deal on that!", "Your inventory is full!",
                                               "Hilde: I'm sure we can find something that better suits you."}));
    // Slot 80 alone free: still full. Slot 79 free: bought, the stock slot empties.
    PInv->Item[79] = std::make_shared<TItem>();
    Message_List.Clear();
    // The lamp lands in the emptied slot 79, and all 20 gold passes to the merchant (1000 → 1020).
    Trade_Buy(visit_, 3);
    EXPECT_EQ(PInv->Item[79]->Description, "Lamp");
    EXPECT_EQ(Merchant->item[3], nullptr);
    EXPECT_EQ(PInv->Gold, 0);
    EXPECT_EQ(Merchant->Gold, 1020);
    EXPECT_TRUE(Log_Has_Line("1 Lamp added to inventory."));
}

TEST_F(Trade, BuyingTorchesAndPartStacks) {
    // Five torches of value 2; three cost 12, which is 4 each. They add to PInv->Torches instead
    // of a slot, and set MenuFlare[0] to 1.
    Merchant->item[1] = Priced_Item("Torch", IC_TORCH, 2, 5, 1);
    PInv->Gold = 100;
    amount_ = 3;
    MenuFlare[0] = 0.0f;
    Trade_Buy(visit_, 1);
    EXPECT_EQ(boxes_.back(), "Hilde: It'll be ^12 ^gold for these 3 Torchs. Are you interested in purchasing them?");
    EXPECT_EQ(PInv->Torches, 3);
    EXPECT_EQ(Merchant->item[1]->Quantity, 2);
    EXPECT_TRUE(PInv->Item[1]->Description.empty());  // a torch takes no slot
    EXPECT_TRUE(Log_Has_Line("3 Torchs added to inventory."));
    EXPECT_EQ(MenuFlare[0], 1.0f);
    // A stack bought in part: a separate copy of the bought amount.
    Merchant->item[2] = Priced_Item("Apple", IC_FOOD, 1, 6, 1);
    amount_ = 4;
    Trade_Buy(visit_, 2);
    EXPECT_EQ(PInv->Item[1]->Quantity, 4);
    EXPECT_EQ(Merchant->item[2]->Quantity, 2);
    EXPECT_NE(PInv->Item[1], Merchant->item[2]);
    // A cancelled slider: the farewell line, nothing moves.
    amount_ = 0;
    Message_List.Clear();
    Trade_Buy(visit_, 2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Hilde: I'll make you a great deal on that!",
                                               "Hilde: I'm sure we can find something that better suits you."}));
}

TEST_F(Trade, BuyingFoodOrAPotionLosesItsChallenge) {
    PInv->Gold = 1000;
    struct Case {
        const char* name;
        int32_t category;
        int32_t lost;  // the challenge lost, 0 none
    };
    // Sys.Challenges starts as all ones. Food clears bit 4 and "Healing Elixir I" clears bit 8.
    // "Empty Flask", though a potion, clears neither bit, so category alone does not decide.
    for (const Case c : {Case{"Apple", IC_FOOD, 4}, Case{"Healing Elixir I", IC_POTION, 8},
                         Case{"Empty Flask", IC_POTION, 0}, Case{"Lamp", IC_MISC, 0}}) {
        Sys.Challenges = ~0;
        Merchant->item[1] = Priced_Item(c.name, c.category, 5);
        Trade_Buy(visit_, 1);
        for (int32_t n : {4, 8}) EXPECT_EQ((Sys.Challenges >> n) & 1, n == c.lost ? 0 : 1) << c.name << " " << n;
    }
}

TEST_F(Trade, AnIdThatCouldMakeAPathOpensNothing) {
    // Ids holding "..", "/" or "." open nothing: Trade_Mode returns 0, logs exactly one line and
    // leaves GUI_MODE_TRADE unset.
    for (const char* id : {"../Hilde", "Hilde/x", "a.mer"}) {
        Message_List.Clear();
        EXPECT_EQ(Trade_Mode(id), 0);
        EXPECT_EQ(Log_Lines().size(), 1u) << id;
        EXPECT_EQ(CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE), 0);
    }
}

TEST_F(Trade, TheRepairButtonIsGreyedLitAndOutlined) {
    // SetUp opens no screen, so this test opens its own headless one and closes it at the end.
    ASSERT_TRUE(plat::OpenHeadless(1024, 768)) << plat::GraphicsError();
    Inventory_Window = plat::LoadImage(GFXpath + "inventory_window.png");
    Trade_Menu = plat::LoadImage(GFXpath + "trade_menu.png");
    Trade_Menu_HL = plat::LoadImage(GFXpath + "trade_menu_hl.png");
    struct Case {
        int32_t repair, highlight;
        bool greyed, lit, outlined;
    };
    // As the cases show, repair 0 greys the button with a rect at (430, 435), and repair 2 draws
    // Trade_Menu_HL. The (100, 255) outline appears for highlight 4 when repair is on, and for
    // highlight 5 even with repair 0. Highlight 2 draws no outline.
    for (const Case c : {Case{0, 4, true, false, false}, Case{1, 4, false, false, true}, Case{2, 4, false, true, true},
                         Case{0, 5, true, false, true}, Case{1, 2, false, false, false}}) {
        Repair_Function = c.repair;
        Trade_Highlight = c.highlight;
        plat::StartDrawRecording();
        Draw_Trade_Screen();
        const auto calls = plat::StopDrawRecording();
        bool greyed = false, lit = false, outlined = false;
        for (const auto& call : calls) {
            if (call.kind == plat::DrawCall::Kind::Rect && call.x == 430 && call.y == 435) greyed = true;
            if (call.kind == plat::DrawCall::Kind::Image && call.image == Trade_Menu_HL) lit = true;
            if (call.kind == plat::DrawCall::Kind::Line && call.state.green == 255 && call.state.red == 100)
                outlined = true;
        }
        EXPECT_EQ(greyed, c.greyed) << c.repair << "/" << c.highlight;
        EXPECT_EQ(lit, c.lit) << c.repair << "/" << c.highlight;
        EXPECT_EQ(outlined, c.outlined) << c.repair << "/" << c.highlight;
    }
    plat::CloseGraphics();
}

}  // namespace
