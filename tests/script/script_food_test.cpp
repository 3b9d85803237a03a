// "eat": each positive amount lifts its store out of any deficit, fills it and holds it at full;
// the script goes on, nothing is said. "drink": one drink from the running water skin;
// "visit_well": every skin filled and the thirst quenched.
#include <gtest/gtest.h>

#include <string>

#include "core/message_log.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "support/game_state.h"

namespace {

TEST(ScriptFood, EatFillsBothStores) {
    struct Case {
        int32_t hunger, thirst;
        std::string args;
        int32_t hunger_after, thirst_after;
    };
    const Case cases[] = {
        {500, 500, "60 20", 560, 520},
        {-300, -50, "200 0", 200, -50},  // the deficit goes first; 0 leaves a store as it is
        {990, 900, "60 160", 1000, 1000},
        {400, -10, "-5 x", 400, -10},  // below 0 and no number: unchanged
        {0, 0, "2147483647 2147483647", 1000, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.args);
        Reset_Game_State();
        TEntity& p = Test_Player("Hero", 5050, 10);
        p.Hunger = k.hunger;
        p.Thirst = k.thirst;
        Parse_Script("eat " + k.args + " msg (after)", 0, 0, 0);
        EXPECT_EQ(p.Hunger, k.hunger_after);
        EXPECT_EQ(p.Thirst, k.thirst_after);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
    }
    Reset_Game_State();
}

TEST(ScriptFood, DrinkTakesOneDrinkFromTheRunningSkin) {
    Reset_Game_State();
    TEntity& p = Test_Player("Hero", 5050, 10);
    Test_Inventory();
    auto skin = std::make_shared<TItem>();
    skin->Description = "Waterskin";
    skin->Item_Category = IC_WATERSKIN;
    skin->Quantity = 1;
    skin->CondCurrent = 5;
    skin->CondMax = 10;
    PInv->Item[7] = skin;
    // Two drinks: two lines; water added without first lifting a deficit, and held at full.
    p.Thirst = -300;
    Parse_Script("drink drink msg (after)", 0, 7, 0);
    EXPECT_EQ(skin->CondCurrent, 3);
    EXPECT_EQ(p.Thirst, 200);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"You drink some water...", "You drink some water...", "after"}));
    p.Thirst = 900;
    Parse_Script("drink", 0, 7, 0);
    EXPECT_EQ(p.Thirst, 1000);
    EXPECT_EQ(skin->CondCurrent, 2);
    // Empty, or no item running the script: nothing changes.
    skin->CondCurrent = 0;
    for (const int32_t slot : {7, 0}) {
        Message_List.Clear();
        p.Thirst = 100;
        Parse_Script("drink msg (after)", 0, slot, 0);
        EXPECT_EQ(p.Thirst, 100) << slot;
        EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"This Water Skin is empty.", "after"})) << slot;
    }
    EXPECT_EQ(skin->CondCurrent, 0);
    Reset_Game_State();
}

TEST(ScriptFood, VisitWellFillsEverySkinAndQuenchesThirst) {
    Reset_Game_State();
    TEntity& p = Test_Player("Hero", 5050, 10);
    Test_Inventory();
    const auto skin = [](int32_t slot, int32_t left) {
        auto item = std::make_shared<TItem>();
        item->Description = "Waterskin";
        item->Item_Category = IC_WATERSKIN;
        item->Quantity = 1;
        item->CondCurrent = left;
        item->CondMax = 6;
        PInv->Item[size_t(slot)] = item;
        return item;
    };
    struct Case {
        std::vector<int32_t> slots;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {"You have quenched your thirst.", "after"}},
        {{12}, {"You have filled your Water Skin.", "You have quenched your thirst.", "after"}},
        {{3, 40, 96}, {"You have filled all of your Water Skins.", "You have quenched your thirst.", "after"}},
    };
    for (const Case& c : cases) {
        PInv->Init();
        std::vector<std::shared_ptr<TItem>> skins;
        for (const int32_t s : c.slots) skins.push_back(skin(s, 2));
        p.Thirst = -40;
        Message_List.Clear();
        Parse_Script("visit_well msg (after)", 0, 0, 0);
        EXPECT_EQ(p.Thirst, 1000);
        EXPECT_EQ(Log_Lines(), c.lines);
        for (const auto& s : skins) {
            EXPECT_EQ(s->CondCurrent, 6);
            EXPECT_FLOAT_EQ(s->Weight, 4.0f);  // the derived values weigh the filled skin
        }
    }
    Reset_Game_State();
}

}  // namespace
