#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "world/map_cells.h"

namespace {

std::vector<std::pair<std::string, int32_t>> Heard_Where;

int32_t Hear_SFX(const std::string& name) {
    Heard_Where.emplace_back(name, -1);
    return 0;
}
int32_t Hear_Positioned(const std::string& name, int32_t tile) {
    Heard_Where.emplace_back(name, tile);
    return 0;
}

class ScriptGoldLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Ada", 5250, 40);
        Test_Inventory();
        Heard_Where.clear();
        TSoundRequestPlayers players;
        players.sfx = &Hear_SFX;
        players.advanced_sfx = &Hear_Positioned;
        Set_Sound_Request_Players(players);
    }
    void TearDown() override {
        Set_Sound_Request_Players(TSoundRequestPlayers());
        Reset_Game_State();
    }
    // Runs the script with a marker after it, so a command that ended the run shows.
    std::vector<std::string> Run(const std::string& script) {
        Message_List.Clear();
        Heard_Where.clear();
        MenuFlare.fill(0.0f);
        Parse_Script(script + " msg (after)", 0, 0, 1);
        return Log_Lines();
    }
};

TEST_F(ScriptGoldLightTest, AddGoldGivesOrTakesWithTheSoundOfItsMagnitude) {
    struct Case {
        const char* script;
        int32_t gold_before, gold_after;
        const char* sound;  // "" for none
        const char* message;
    };
    const Case cases[] = {
        {"add_gold 250", 10, 260, "coins_bigloot", "250 gold pieces have been added to Ada's inventory."},
        {"add_gold -40", 100, 60, "coins_mediumloot", "40 gold pieces have been removed from Ada's inventory."},
        {"add_gold 1", 0, 1, "coins_justone", "1 gold piece has been added to Ada's inventory."},
        {"add_gold -1", 5, 4, "coins_justone", "1 gold piece has been removed from Ada's inventory."},
        {"add_gold 99", 0, 99, "coins_mediumloot", "99 gold pieces have been added to Ada's inventory."},
        {"add_gold -100", 0, -100, "coins_bigloot", "100 gold pieces have been removed from Ada's inventory."},
        // More than the player holds: the gold goes below zero.
        {"add_gold -500", 120, -380, "coins_bigloot", "500 gold pieces have been removed from Ada's inventory."},
    };
    for (const Case& c : cases) {
        PInv->Gold = c.gold_before;
        const std::vector<std::string> log = Run(c.script);
        EXPECT_EQ(PInv->Gold, c.gold_after) << c.script;
        ASSERT_EQ(log.size(), 2u) << c.script;
        EXPECT_TRUE(Log_Has_Line(c.message)) << c.script;
        EXPECT_TRUE(Log_Has_Line("after")) << c.script;
        EXPECT_EQ(Heard_Where, (std::vector<std::pair<std::string, int32_t>>{{c.sound, -1}})) << c.script;
        EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f) << c.script;
    }
    // Nothing, a word or no token at all: no gold, no sound, no line, but the button still flares.
    for (const char* script : {"add_gold 0", "add_gold much"}) {
        PInv->Gold = 7;
        EXPECT_EQ(Run(script), std::vector<std::string>{"after"}) << script;
        EXPECT_EQ(PInv->Gold, 7);
        EXPECT_TRUE(Heard_Where.empty());
        EXPECT_EQ(MenuFlare[FLARE_INVENTORY], 1.0f);
    }
    Message_List.Clear();
    Parse_Script("add_gold", 0, 0, 1);
    EXPECT_EQ(PInv->Gold, 7);
    EXPECT_TRUE(Log_Lines().empty());
}

TEST_F(ScriptGoldLightTest, AlterLightSetsTheCodeAndOnlyItsOwnLight) {
    const struct {
        int32_t code, light;
    } cases[] = {{25, 2}, {26, 8}, {27, 16}, {28, 4}, {29, 32}, {0, 0}, {24, 0}, {30, 0}, {300, 0}, {-3, 0}};
    for (const auto& c : cases) {
        Map_Tile[705].Light = 2 | 64;  // a sconce's light and another: both dropped
        EXPECT_EQ(Run("alter_light 705 " + std::to_string(c.code)), std::vector<std::string>{"after"});
        EXPECT_EQ(Map_Tile[705].Tile_Code, c.code) << c.code;
        EXPECT_EQ(Map_Tile[705].Light, c.light) << c.code;
    }
    // A second light replaces the first; cell 0 is a cell like any other.
    Run("alter_light 0 26 alter_light 0 28");
    EXPECT_EQ(Map_Tile[0].Light, 4);
    EXPECT_EQ(Map_Tile[0].Tile_Code, 28);
    // A number outside the zone names no cell: a script error, and the run goes on.
    EXPECT_EQ(Run("alter_light 20000 25 alter_light -1 25"),
              (std::vector<std::string>{"Script Error!", "Script Error!", "after"}));
}

TEST_F(ScriptGoldLightTest, AsfxPlaysFromTheTileAndAlertNpcsRaisesTheNoise) {
    Run("asfx lava_step 705 asfx (Lava_Step) 12 asfx * 705 asfx lava_step");
    EXPECT_EQ(Heard_Where, (std::vector<std::pair<std::string, int32_t>>{
                               {"lava_step", 705}, {"Lava_Step", 12}, {"*", 705}, {"lava_step", 0}}));
    // The name as the last token: an empty name, and the run has nothing left.
    Message_List.Clear();
    Heard_Where.clear();
    Parse_Script("asfx", 0, 0, 1);
    EXPECT_EQ(Heard_Where, (std::vector<std::pair<std::string, int32_t>>{{"", 0}}));
    EXPECT_TRUE(Log_Lines().empty());

    Player->NoiseRange = 64;
    // Takes no argument: the next token is the next keyword.
    EXPECT_EQ(Run("alert_npcs"), std::vector<std::string>{"after"});
    EXPECT_EQ(Player->NoiseRange, 1000);
}

}  // namespace
