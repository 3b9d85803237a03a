#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "model/entity.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

constexpr int32_t NEAR = 5250;  // the player's own cell
constexpr int32_t FAR = 150;    // row 1: far outside the effect window

class ScriptShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", NEAR, 40);
        Player->X = 50;
        Player->Y = 52;
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(ScriptShowTest, MsgWritesItsTokenInLightGrey) {
    struct Case {
        const char* script;
        std::vector<std::string> lines;  // oldest first
    } cases[] = {
        {"msg (Cold wind; and Snow.)", {"Cold wind; and Snow."}},
        {"msg", {""}},  // the last token: an empty line
        {"msg Hello world", {"hello", "Did Not Find Script Keyword: world"}},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Log_Lines(), c.lines) << c.script;
    }
    Message_List.Clear();
    Parse_Script("msg (x)", 0, 0, 1);
    EXPECT_EQ(Last_Line_Green(), 222);
}

TEST_F(ScriptShowTest, GfxMarksTheCellAndNamesAnUnknownEffectOnlyInsideTheWindow) {
    Parse_Script("gfx sparkles 0 0", NEAR, 0, 1);  // lower case: no effect of that name
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"sparkles effect not recognized!!"});
    EXPECT_TRUE(CheckBit(Map_Tile[NEAR].Flag, TFLAG_PARTICLES));

    Message_List.Clear();
    Parse_Script("gfx sparkles 0 0", FAR, 0, 1);
    EXPECT_TRUE(Log_Lines().empty());
    EXPECT_FALSE(CheckBit(Map_Tile[FAR].Flag, TFLAG_PARTICLES));

    // A known name, tile 0 for the script's place, then the run goes on.
    Map_Tile[NEAR].Flag = 0;
    Parse_Script("gfx (Sparkles) 0 3 msg (after)", NEAR, 0, 1);
    EXPECT_TRUE(CheckBit(Map_Tile[NEAR].Flag, TFLAG_PARTICLES));
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"after"});
}

}  // namespace
