// The story items in the player's pack: the stats' update runs each one's quest step once, through
// the story event and the script the creature rules request of the scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/script_requests.h"
#include "core/system.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "support/game_state.h"

namespace {

TEST(StoryItemsTest, StoryItemsTriggerOnce) {
    Reset_Game_State();
    Set_Script_Request_Players({.script = &Parse_Script, .story_event = &Special_Event});
    TEntity& p = Test_Player("Aldis", 5050, 20);
    p.ATTRIBUTE[1] = 50;  // strength enough to carry the pack
    Test_Inventory();
    const auto put = [](size_t slot, const std::string& name) {
        PInv->Item[slot] = std::make_shared<TItem>();
        PInv->Item[slot]->Description = name;
    };
    const auto told = [](const std::string& text) {
        const auto lines = Log_Lines();
        return std::count(lines.begin(), lines.end(), text);
    };

    put(7, "Crux of Terra");
    Update_Stats(p);
    EXPECT_EQ(Sys.Quest[125], 1);
    put(8, "Akadai Withered Head");
    const std::string gift =
        "Perhaps this Withered Akadai Head would be a suitable gift for Alundar? How would he "
        "know what the current Kingspawn looks like?";
    Update_Stats(p);
    EXPECT_EQ(told(gift), 0);  // not before the quest asks for it
    Sys.Quest[13] = -2;
    Update_Stats(p);
    Update_Stats(p);
    EXPECT_EQ(told(gift), 1);
    EXPECT_EQ(Sys.Quest[126], 1);
    Set_Script_Request_Players({});
    Reset_Game_State();
}

}  // namespace
