/*
 * Runs the inn-rental and skill-teaching script commands through Parse_Script against a reset game
 * state, with one player standing on an occupied tile. Every message box is captured by a hook
 * that records its text and two button labels, then returns answer_ as the player's choice: 1
 * picks the first button and 2 the second, as the cases show. Each test loops over cases on one
 * fixture, so every field a command can change is set again before each run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/shown_frames.h"
#include "ui/message_box.h"
#include "world/map_cells.h"

namespace {

// The player's starting cell; ROOM is the cell rent_room moves the player to.
constexpr int32_t kGuestTile = 5250;
constexpr int32_t ROOM = 5050;

class ScriptServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // The last argument sets the HP a night's rest restores, since Current_HP is expected at
        // 40 afterwards.
        Test_Player("Ada", kGuestTile, 40);
        // Marks the start cell as taken so the map agrees with the player's position before any
        // move.
        SetBit(Map_Tile[kGuestTile].Flag, TFLAG_OCCUPIED);
        Test_Inventory();
        Skill_Name[SKILL_LORE] = "Lore";
        // The lambda captures this, so TearDown must remove it before the fixture is destroyed.
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            boxes_.push_back(text + " [" + b1 + "|" + b2 + "]");
            return answer_;
        });
        Count_Shown_Frames();
    }
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        Reset_Game_State();
    }
    // The player back on kGuestTile before each night.
    void Place_Back() {
        // Clears the flag on wherever the previous case left the player (ROOM after a rented
        // night), so only one cell is ever marked.
        ClearBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED);
        Player->Tile = kGuestTile;
        SetBit(Map_Tile[kGuestTile].Flag, TFLAG_OCCUPIED);
    }
    std::vector<std::string> boxes_;
    int32_t answer_ = 1;
};

TEST_F(ScriptServicesTest, TheNightAtTheInn) {
    struct Case {
        int32_t turns;  // the clock when the room is rented
        int32_t night;  // upkeep passes
    } cases[] = {{0, 1440}, {1439, 1}, {1440 * 3 + 100, 1340}};
    for (const Case& c : cases) {
        // Exactly the price, so a paid night leaves 0.
        PInv->Gold = 30;
        Player->Current_HP = 10;
        Player->MAX_MP = 9;
        Player->Hunger = 5;
        Sys.TGTurns = c.turns;
        Sys.ScreenFade = 0.0f;
        Shown_Frames.faded.clear();
        Place_Back();
        Message_List.Clear();
        // The trailing msg proves the script continues after a successful rental.
        Parse_Script("rent_room 30 " + std::to_string(ROOM) + " msg (morning)", 0, 0, 1);
        EXPECT_EQ(Sys.TGTurns, c.turns + c.night) << c.turns;
        EXPECT_EQ(Sys.TGTurns % 1440, 0) << c.turns;
        EXPECT_EQ(PInv->Gold, 0);
        EXPECT_EQ(Player->Tile, ROOM);
        EXPECT_EQ(Player->Current_HP, 40);
        EXPECT_EQ(Player->Current_MP, 9);
        EXPECT_EQ(Player->Hunger, 1000);
        EXPECT_EQ(Shown_Frames.faded.size(), 51u + 52u);  // the inn's own fades: no end value set between them
        EXPECT_LT(Sys.ScreenFade, 0.0f);
        const std::vector<std::string> lines = Log_Lines();
        ASSERT_GE(lines.size(), 3u);
        // One line falls between the thanks and the script's own msg.
        EXPECT_EQ(lines[lines.size() - 3], "Innkeeper: Thank you!");
        EXPECT_EQ(lines.back(), "morning");
    }
    // Only the first prompt is checked; its 30 comes from the script's price argument.
    EXPECT_EQ(boxes_.front(), "I can rent you a room for 30 per night. Are you interested? [I'll take it|No thanks]");
}

TEST_F(ScriptServicesTest, TheInnRefuses) {
    struct Case {
        int32_t gold, poison, answer;
        std::vector<std::string> lines;
    } cases[] = {
        {10, 0, 2, {"after"}},  // declined: nothing changes
        {9, 99, 1, {"Hey, you don't have enough money to rent a room!"}},
        {10,
         41,
         1,
         {"You are poisoned and may not live through the night. You need to rid your bloostream of toxins before "
          "sleeping."}},
    };
    for (const Case& c : cases) {
        PInv->Gold = c.gold;
        Player->Effect[EFFECT_POISONED] = c.poison;
        answer_ = c.answer;
        Message_List.Clear();
        Parse_Script("rent_room 10 " + std::to_string(ROOM) + " msg (after)", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), c.lines);
        EXPECT_EQ(PInv->Gold, c.gold);
        EXPECT_EQ(Player->Tile, kGuestTile);
        // Unchanged from Reset_Game_State, so a refusal passes no time.
        EXPECT_EQ(Sys.TGTurns, 0);
    }
}

TEST_F(ScriptServicesTest, TeachSkillPricesAndTheLimit) {
    struct Case {
        int32_t level, gold, answer;
        int32_t after_level, after_gold;
        std::string box;
        std::vector<std::string> lines;
    } cases[] = {
        {0,
         100,
         1,
         1,
         0,
         "Village Teacher: \"To train you in level 1 Lore will cost you 100 gold pieces. Are you ready to train?\" "
         "[Yes|No]",
         {"100 gold pieces have been removed from Ada's inventory.", "You have gained a skill level in Lore.",
          "Village Teacher: Good job! You'll be a master in no time.", "after"}},
        {7,
         799,
         1,
         7,
         799,
         "Village Teacher: \"To train you in level 8 Lore will cost you 800 gold pieces. Are you ready to train?\" "
         "[Yes|No]",
         {"Village Teacher: \"You don't have enough gold to pay for this training.\""}},
        {3,
         999,
         2,
         3,
         999,
         "Village Teacher: \"To train you in level 4 Lore will cost you 400 gold pieces. Are you ready to train?\" "
         "[Yes|No]",
         {"after"}},
        {8,
         999,
         1,
         8,
         999,
         "Village Teacher: \"You are already more skilled than me. I cannot train you any further.\" [Ok|XXX]",
         {}},
    };
    for (const Case& c : cases) {
        Player->SKILL[SKILL_LORE] = c.level;
        PInv->Gold = c.gold;
        answer_ = c.answer;
        boxes_.clear();
        Message_List.Clear();
        Parse_Script("teach_skill (Village Teacher) SKILL_LORE msg (after)", 0, 0, 1);
        EXPECT_EQ(Player->SKILL[SKILL_LORE], c.after_level) << c.level;
        EXPECT_EQ(PInv->Gold, c.after_gold) << c.level;
        EXPECT_EQ(boxes_, std::vector<std::string>{c.box}) << c.level;
        EXPECT_EQ(Log_Lines(), c.lines) << c.level;
    }
    // Checked once, after all four cases have run.
    EXPECT_EQ(MenuFlare[3], 1.0f);
    Message_List.Clear();
    // With a bare skill number instead of a SKILL_ constant the command logs only the error and
    // the trailing msg is not reached.
    Parse_Script("teach_skill teacher 27 msg (after)", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
}

}  // namespace
