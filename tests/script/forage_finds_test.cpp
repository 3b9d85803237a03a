// The finds of foraging are items of the sample world's master table: the script's "give_item"
// gives each by its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/inventory.h"
#include "model/master_items.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "turn/walk_slide.h"

namespace {

TEST(ForageFindsTest, SampleWorldHoldsEveryFind) {
    Reset_Game_State();
    {
        TSampleWorldPaths paths;
        Test_Player("Hero", 6050, 100);
        Load_Master_Items();
        std::vector<std::string> names(FORAGE_COMMON_FINDS.begin(), FORAGE_COMMON_FINDS.end());
        names.insert(names.end(), FORAGE_FINDS.begin(), FORAGE_FINDS.end());
        for (const std::string& name : names) {
            if (name.empty() || name == FORAGE_WATER) continue;
            SCOPED_TRACE(name);
            Test_Inventory();
            Parse_Script("give_item (" + name + ")", 0, 0, 0);
            EXPECT_EQ(PInv->Item[1]->Description, name);
        }
    }
    Reset_Game_State();
}

}  // namespace
