/*
 * Tests the script keywords that work map mechanisms: toggle_port raises or drops a portcullis,
 * toggle_switch flips a lever, toggle_obj hides or shows a cell's object and toggle_zapper
 * switches a zapper. A drop sets the cell's barrier and crushes the creatures on the cell in
 * Entity_List order, sparing one with a step under way and giving experience for each crush. A
 * crushed creature's own script runs as it dies, and that script can drop another gate. SetUp
 * raises two gates of different kinds; Add registers scripted creatures and Names reads the list
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

// Cells are numbered row * 100 + column: GATE is row 50, column 50, GATE2 is row 54, column 50,
// and LEVER is row 52, column 52.
constexpr int32_t GATE = 5050;
constexpr int32_t GATE2 = 5450;
constexpr int32_t LEVER = 5252;

class ScriptMechanismTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // The player starts on cell 9000 with 400 hit points, away from both gates, so only the
        // creatures are crushed in the first test.
        Test_Player("Ada", 9000, 400).Current_Level = 30;
        Map_Tile[GATE].Obj_Decal = PORTCULLIS_A_UP;
        Map_Tile[GATE2].Obj_Decal = PORTCULLIS_B_UP;
    }
    void TearDown() override { Reset_Game_State(); }
    // Appends to the list, so the order of Add calls fixes the order in which a drop crushes.
    std::shared_ptr<TEntity> Add(const std::string& name, int32_t tile, const std::string& script = "") {
        std::shared_ptr<TEntity> e = Test_Creature(name, tile, 10);
        e->Script = script;
        Entity_List.AddLast(e);
        return e;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : Entity_List) names.push_back(e->Name);
        return names;
    }
};

TEST_F(ScriptMechanismTest, TheDropCrushesInListOrderWhileDeathScriptsRemoveOthers) {
    // The first skeleton's death script drops the second gate, which crushes the rat standing
    // later in the list: the outer pass goes on past it to the last skeleton.
    Add("Skeleton A", GATE, "toggle_port " + std::to_string(GATE2));
    std::shared_ptr<TEntity> walker = Add("Walker", GATE);
    walker->ToX = 51;  // stepping off the tile: spared
    Add("Rat", GATE2);
    Add("Skeleton B", GATE);
    Add("Bystander", 7000);
    // The log shows the nested crush of Rat between the two skeletons. Walker is skipped, and
    // Bystander on cell 7000 is untouched.
    Parse_Script("toggle_port " + std::to_string(GATE) + " msg (after)", 0, 0, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Walker", "Bystander"}));
    // Each crush logs its line followed by +25 experience points; "after" shows that the run went
    // on past both drops.
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{
                               "You've crushed a Skeleton A under a portcullis!", "+25 experience points.",
                               "You've crushed a Rat under a portcullis!", "+25 experience points.",
                               "You've crushed a Skeleton B under a portcullis!", "+25 experience points.", "after"}));
    EXPECT_EQ(Map_Tile[GATE].Obj_Decal, PORTCULLIS_A_DOWN);
    EXPECT_EQ(Map_Tile[GATE].Barrier, 1);
    EXPECT_EQ(Map_Tile[GATE2].Obj_Decal, PORTCULLIS_B_DOWN);
}

TEST_F(ScriptMechanismTest, RaisingHurtsNobodyAndTheWaitEndsTheRun) {
    // The gate is already down with its barrier set, so this toggle raises it.
    Map_Tile[GATE].Obj_Decal = PORTCULLIS_A_DOWN;
    Map_Tile[GATE].Barrier = 1;
    Add("Skeleton", GATE);
    Player->Tile = GATE;
    Parse_Script("toggle_port " + std::to_string(GATE), 0, 0, 1);
    EXPECT_EQ(Map_Tile[GATE].Obj_Decal, PORTCULLIS_A_UP);
    EXPECT_EQ(Map_Tile[GATE].Barrier, 0);
    // Raising leaves the skeleton alive and the player, who also stands on GATE, unhurt.
    EXPECT_EQ(Entity_List.Count(), 1);
    EXPECT_EQ(Player->Current_HP, 400);
    // The drop hurts the player beneath by 350 (here no armour).
    Parse_Script("toggle_port " + std::to_string(GATE), 0, 0, 1);
    EXPECT_EQ(Player->Current_HP, 50);
    // A step onto the tile under way: the message, and the run ends, even with no gate there.
    SetBit(Map_Tile[7777].Flag, TFLAG_RESERVED);
    Message_List.Clear();
    // The reserved flag alone triggers the wait message, and the missing "after" shows that the
    // run ends there.
    Parse_Script("toggle_port 7777 msg (after)", 0, 0, 1);
    EXPECT_EQ(Log_Lines(),
              std::vector<std::string>{"Please wait for all turns to finish before attempting this action."});
    Message_List.Clear();
    // Cell number 20000 is refused with a script error, which ends the run.
    Parse_Script("toggle_port 20000 msg (after)", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"});
}

TEST_F(ScriptMechanismTest, LeverBarrierAndZapper) {
    // The lever's state lives in an Ext_Tile_List record for its cell, and each toggle moves the
    // cell's Obj by one.
    auto rec = std::make_shared<TTInfo>();
    rec->Tile = LEVER;
    Ext_Tile_List.AddLast(rec);
    Map_Tile[LEVER].Obj = 50;
    struct Case {
        int32_t state;
        const char* script;
        int32_t after_state, after_obj;
    } levers[] = {{4, "toggle_switch", 5, 51},
                  {5, "toggle_switch", 4, 49},
                  {0, "toggle_switch", 4, 49},
                  {4, "toggle_switch toggle_switch", 4, 50}};
    // State 4 goes to 5 with the object up one; states 5 and 0 go to 4 with it down one; two
    // toggles from 4 bring both back to where they began.
    for (const Case& c : levers) {
        rec->State = c.state;
        Map_Tile[LEVER].Obj = 50;
        // The lever is found through the script's place, LEVER, not through an argument.
        Parse_Script(c.script, LEVER, 0, 1);
        EXPECT_EQ(rec->State, c.after_state) << c.state << " " << c.script;
        EXPECT_EQ(Map_Tile[LEVER].Obj, c.after_obj) << c.state << " " << c.script;
    }
    // No record: only the sound; the run goes on.
    Message_List.Clear();
    // Cell 6000 has no record, so nothing changes and "after" shows that the run continued.
    Parse_Script("toggle_switch msg (after)", 6000, 0, 1);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});

    // With barrier 2 before, the first toggle hides the object and clears the barrier. The second
    // shows it again and sets the barrier to 1, not back to 2.
    Map_Tile[300].Barrier = 2;
    Parse_Script("toggle_obj 300", 0, 0, 1);
    EXPECT_TRUE(CheckBit(Map_Tile[300].Flag, TFLAG_HIDDEN));
    EXPECT_EQ(Map_Tile[300].Barrier, 0);
    Parse_Script("toggle_obj 300", 0, 0, 1);
    EXPECT_FALSE(CheckBit(Map_Tile[300].Flag, TFLAG_HIDDEN));
    EXPECT_EQ(Map_Tile[300].Barrier, 1);

    struct Zap {
        int32_t code, after;
        bool lit;
    } zaps[] = {{0, TC_ZAPPER_ON, true}, {TC_ZAPPER_ON, TC_ZAPPER_OFF, false}, {TC_ZAPPER_OFF, TC_ZAPPER_ON, true}};
    // Code 0 is turned on like the off code. Bit 2 of the cell's Light is expected set exactly
    // when the zapper ends on.
    for (const Zap& z : zaps) {
        Map_Tile[400].Tile_Code = z.code;
        Parse_Script("toggle_zapper 400", 0, 0, 1);
        EXPECT_EQ(Map_Tile[400].Tile_Code, z.after) << z.code;
        EXPECT_EQ(CheckBit(Map_Tile[400].Light, 2) != 0, z.lit) << z.code;
    }
}

}  // namespace
