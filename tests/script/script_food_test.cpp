// "eat": each positive amount lifts its store out of any deficit, fills it and holds it at full;
// the script goes on, nothing is said.
#include <gtest/gtest.h>

#include <string>

#include "creatures/entity.h"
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
        {-300, -50, "200 0", 200, -50},   // the deficit goes first; 0 leaves a store as it is
        {990, 900, "60 160", 1000, 1000},
        {400, -10, "-5 x", 400, -10},     // below 0 and no number: unchanged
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

}  // namespace
