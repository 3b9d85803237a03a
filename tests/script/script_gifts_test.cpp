/*
 * Checks the script keywords that give the player experience, healing and items. Each test runs a
 * short script through Parse_Script against a fresh game state, then compares the player's
 * numbers, the inventory, the map and the message log's lines. SetUp builds a player at HERE with
 * an inventory, and TearDown resets the state so that no test sees another's leftovers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

// The player's cell, which is also where the full-pack script runs, so the pile's cell is measured
// from it.
constexpr int32_t HERE = 5250;

class ScriptGiftsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", HERE, 40);
        Test_Inventory();
        for (TTile& c : Map_Tile) c.Base = 1;
        // The player's own cell is marked occupied, as a cell with a creature on it would be.
        SetBit(Map_Tile[HERE].Flag, TFLAG_OCCUPIED);
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(ScriptGiftsTest, GainXpUnderTheRules) {
    // Each case gives the rules setting, the script, the XP expected from a start of 0, and the
    // log lines. With rules 30 a gift of 100 becomes 104, and with rules 0 it stays 100. A missing
    // amount gives 0 and no line, and -50 lowers XP without any line.
    struct Case {
        int32_t rules;
        const char* script;
        int32_t xp;
        std::vector<std::string> lines;
    } cases[] = {
        {30, "gain_xp 100", 104, {"+104 experience points."}},
        {0, "gain_xp 100", 100, {"+100 experience points."}},
        {30, "gain_xp", 0, {}},
        {0, "gain_xp -50", -50, {}},
    };
    Player->Current_Level = 30;  // no level-up line
    for (const Case& c : cases) {
        Player->Current_XP = 0;
        Sys.Rules = c.rules;
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Player->Current_XP, c.xp) << c.script;
        EXPECT_EQ(Log_Lines(), c.lines) << c.script;
    }
    // 699990 plus 100 stops at 699999, so the gift cannot push XP past that ceiling.
    Player->Current_XP = 699990;
    Parse_Script("gain_xp 100", 0, 0, 1);
    EXPECT_EQ(Player->Current_XP, 699999);
}

TEST_F(ScriptGiftsTest, HealGainsOnlyWhatIsMissing) {
    // HP 36 out of a maximum of 40 takes only 4 of a heal of 10. A second argument of 1 keeps the
    // line out of the log. At full HP nothing changes and nothing is logged.
    struct Case {
        int32_t hp;
        const char* script;
        int32_t after;
        std::vector<std::string> lines;
    } cases[] = {
        {36, "heal 10 0", 40, {"+4 Hit Points (40/40)"}},
        {36, "heal 10", 40, {"+4 Hit Points (40/40)"}},
        {36, "heal 10 1", 40, {}},
        {40, "heal 10 0", 40, {}},
    };
    for (const Case& c : cases) {
        Player->Current_HP = c.hp;
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Player->Current_HP, c.after) << c.script;
        EXPECT_EQ(Log_Lines(), c.lines) << c.script;
    }
}

TEST_F(ScriptGiftsTest, AFullPackLeavesThePileAboveThePlayer) {
    // Fills slots 1 to 103, leaving 80 to 93 untouched, so the pack has no free slot for the gift.
    for (int32_t s = 1; s <= 103; ++s) {
        if (s >= 80 && s <= 93) continue;
        PInv->Item[size_t(s)]->Description = "Stone " + std::to_string(s);
        PInv->Item[size_t(s)]->Item_Category = 1;
    }
    // The trailing msg shows that the overflow does not end the run, because its line follows the
    // two inventory lines.
    Parse_Script("give_item (Iron Key Blank) 3 msg (after)", HERE, 0, 1);
    EXPECT_EQ(Log_Lines(),
              (std::vector<std::string>{"There's no more room in your inventory!",
                                        "Your inventory is full- an item has been dropped on the ground!", "after"}));
    const int32_t pile = HERE - 200;  // the cell straight above
    EXPECT_EQ(Map_Tile[pile].Tile_Code, TC_REMAINS);
    EXPECT_EQ(Map_Tile[pile].Obj, 25);
    const std::shared_ptr<TTInfo> rec = TTInfo::Get(pile);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Description, "a dropped item.");
    EXPECT_EQ(rec->Item[0]->Description, "Iron Key Blank");
    // The pile's record holds the gift with category 0, and the record's XT_FLAG is 1 and its
    // value is 0.
    EXPECT_EQ(rec->Item[0]->Item_Category, 0);
    EXPECT_EQ(rec->XT_FLAG, 1);
    EXPECT_EQ(rec->Value, 0);
}

TEST_F(ScriptGiftsTest, GiveItemStoresTheItemByItsName) {
    Parse_Script("give_item (Odd Thing) 1", 0, 0, 1);
    EXPECT_EQ(PInv->Item[1]->Description, "Widget (Odd Thing)");
    Parse_Script("give_item odd thing", 0, 0, 1);  // lower-cased, cut: "thing" is no keyword
    EXPECT_EQ(PInv->Item[2]->Description, "Widget (odd)");
}

}  // namespace
