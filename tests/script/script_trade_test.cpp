// The script command that opens a merchant's trade: "init_trade" takes the id as written, and an
// unknown one is reported while the script goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/parse_script.h"
#include "support/game_state.h"

namespace {

TEST(ScriptTradeTest, AnUnknownMerchantIsReportedAndTheScriptGoesOn) {
    Reset_Game_State();
    {
        TSampleWorldPaths paths;
        Test_Player("Aldis", 5050, 20);
        Test_Inventory();
        Parse_Script("init_trade (Nobody) msg (after)", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), (std::vector<std::string>{
                                   "OH NO...BAD ERROR! > Looking for Nobody... ID not found; EOF reached.", "after"}));
    }
    Reset_Game_State();
}

}  // namespace
