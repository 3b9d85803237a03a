/*
 * Tests of the script commands that move the player within a zone or hand off to another zone. The
 * fixture puts the player on tile 5250 and marks that tile occupied. Each test runs a script
 * through Parse_Script, then checks the player's coordinates, the view handle, the nine-tile area,
 * the occupancy bits and the message log. The last test swaps the zone-travel hook for a recorder,
 * so whether map_port goes on depends only on what the recorder leaves in Map_Filename.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "script/script_hooks.h"
#include "support/game_state.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

class ScriptTravelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        // The start tile is marked occupied so that the first move can be checked for releasing
        // it.
        SetBit(Map_Tile[5250].Flag, TFLAG_OCCUPIED);
    }
    void TearDown() override { Reset_Game_State(); }
};

TEST_F(ScriptTravelTest, PortToPlacesThePlayerAndTheView) {
    // The cases show a tile as y * 100 + x: 10151 gives x 51, y 101 and an odd row. The handle is
    // (x - 8, y - 18), so 51, 101 gives 43, 83. Area entries that fall outside the zone are 0, as
    // for 99 on the top row and the east edge. With no number, both commands go to tile 0.
    struct Case {
        const char* script;
        int32_t x, y, odd, hx, hy;
        std::array<int32_t, 9> area;
    } cases[] = {
        {"port_to 5050", 50, 50, 0, 42, 32, {5050, 4850, 4950, 5051, 5150, 5250, 5149, 5049, 4949}},
        {"port_to 10151", 51, 101, 1, 43, 83, {10151, 9951, 10052, 10152, 10252, 10351, 10251, 10150, 10051}},
        {"port_to 99", 99, 0, 0, 91, -18, {99, 0, 0, 0, 0, 299, 198, 98, 0}},
        {"port_to 19999", 99, 199, 1, 91, 181, {19999, 19799, 0, 0, 0, 0, 0, 19998, 19899}},
        {"port_to", 0, 0, 0, -8, -18, {0, 0, 0, 1, 100, 200, 0, 0, 0}},
        {"move_player", 0, 0, 0, -8, -18, {0, 0, 0, 1, 100, 200, 0, 0, 0}},
        {"move_player 5050", 50, 50, 0, 42, 32, {5050, 4850, 4950, 5051, 5150, 5250, 5149, 5049, 4949}},
    };
    for (const Case& c : cases) {
        const int32_t from = Player->Tile;
        // Action is set to a non-idle value before each run, so the last check can tell whether
        // the command reset it.
        Player->Action = 7;
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Player->X, c.x) << c.script;
        EXPECT_EQ(Player->Y, c.y) << c.script;
        EXPECT_EQ(Player->IsYOdd, c.odd) << c.script;
        EXPECT_EQ(Global_Map_HandleX, c.hx) << c.script;
        EXPECT_EQ(Global_Map_HandleY, c.hy) << c.script;
        EXPECT_EQ(Player->AreaTile, c.area) << c.script;
        EXPECT_TRUE(CheckBit(Map_Tile[size_t(Player->Tile)].Flag, TFLAG_OCCUPIED)) << c.script;
        // The plain "move_player" starts on tile 0, where "port_to" left it, so no tile was left
        // behind and the release check is skipped.
        if (from != Player->Tile) {
            EXPECT_FALSE(CheckBit(Map_Tile[size_t(from)].Flag, TFLAG_OCCUPIED)) << c.script;
        }
        // The teleport leaves the player idle; the plain move keeps the action.
        EXPECT_EQ(Player->Action, std::string(c.script).rfind("port_to", 0) == 0 ? ACTION_IDLE : 7) << c.script;
    }
}

TEST_F(ScriptTravelTest, TilesOutsideTheZoneAreScriptErrors) {
    // Each tile outside the zone stops the script before its "msg". Only "Script Error!" is
    // logged, and the player stays on 5250.
    for (const char* script : {"port_to 20000", "move_player -1", "map_port somewhere 20000"}) {
        Message_List.Clear();
        Parse_Script(std::string(script) + " msg (not run)", 0, 0, 1);
        EXPECT_EQ(Log_Lines(), std::vector<std::string>{"Script Error!"}) << script;
        EXPECT_EQ(Player->Tile, 5250) << script;
    }
}

// The zone loader in place of the real one: a zone named "missing" has no file, a zone named
// "onward" sends the player on from its entrance script.
std::vector<std::string> g_loads;
// Records each requested zone. For "missing" it leaves Map_Filename as it was; for "onward" it
// sets a name other than the one asked for.
void Fake_Travel(const std::string& name, int32_t /*tile*/) {
    g_loads.push_back(name);
    if (name == "missing") return;
    Map_Filename = name == "onward" ? "third" : name;
}

// The message runs only when Map_Filename ends up equal to the zone named in the script. The names
// reach the hook as written, whether bare or in brackets.
TEST_F(ScriptTravelTest, MapPortGoesOnOnlyInTheZoneNamed) {
    TScriptHooks hooks = Script_Hooks();
    hooks.travel_to_zone = &Fake_Travel;
    Set_Script_Hooks(hooks);
    struct Case {
        const char* script;
        std::vector<std::string> lines;
    } cases[] = {
        {"map_port 5050 0 msg (there)", {"there"}},
        {"map_port (Old Mine) 12 msg (there)", {"there"}},
        {"map_port missing 0 msg (there)", {}},
        {"map_port onward 0 msg (there)", {}},
    };
    for (const Case& c : cases) {
        Message_List.Clear();
        Parse_Script(c.script, 0, 0, 1);
        EXPECT_EQ(Log_Lines(), c.lines) << c.script;
    }
    EXPECT_EQ(g_loads, (std::vector<std::string>{"5050", "Old Mine", "missing", "onward"}));
    Reset_Game_State();
}

}  // namespace
