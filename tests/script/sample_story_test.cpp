// The sample world's story objects play their scripts: the mountain's notice post shows its note,
// the lever in the woods' ruin drops the portcullis on the skeleton beneath, the inn's counter
// rents the room for a night, and the new game's narrative is in the sample's narrative file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "script/narrative.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "support/game_state.h"
#include "support/shown_frames.h"
#include "support/temp_folder.h"
#include "support/world_state.h"
#include "ui/message_box.h"
#include "world/map_cells.h"

namespace {

// Fixture that points the map, graphics, sound and data folders at the shipped sample files and
// saves into a temporary folder, so each test loads real zones. SetUp and TearDown both reset the
// game state, so no test sees another's quests, map or log.
class SampleStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        // The four paths are saved before they are overwritten below; TearDown restores them in
        // this same order.
        saved_ = {MAPpath, GFXpath, SNDpath, DATpath};
        Sys.SavePath = dir_.string() + "/";
        std::filesystem::create_directories(dir_.path() / "tmp");
        MAPpath = QUENDRITH_FILES_DIR "/maps/";
        GFXpath = QUENDRITH_FILES_DIR "/gfx/";
        SNDpath = QUENDRITH_FILES_DIR "/sound/";
        DATpath = QUENDRITH_FILES_DIR "/data/";
        // Called after each change of the four folders, here and in TearDown.
        plat::ForgetPathIndex();
        // The level is set through the reference Test_Player returns, so the player is level 30 in
        // every test.
        Test_Player("Hero", 11960, 40).Current_Level = 30;
        Test_Inventory();
        // Each narrative shown appends its Form to forms_. Line[1] overwrites first_line_ each
        // time, so first_line_ holds that line of the last narrative shown.
        Set_Narrative_Reader([this](const TNarrativeView& v) {
            forms_.push_back(v.Form);
            first_line_ = v.Layout->Line[1];
        });
        Count_Shown_Frames();  // the fades not shown
        // Every message box answers 1, so a script that opens a box goes on without waiting;
        // TearDown clears the hook with nullptr.
        Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) { return 1; });
    }
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        MAPpath = saved_[0];
        GFXpath = saved_[1];
        SNDpath = saved_[2];
        DATpath = saved_[3];
        plat::ForgetPathIndex();
        Reset_Game_State();
    }
    TempFolder dir_{"sample_story"};
    std::array<std::string, 4> saved_;
    // Kept in the order shown, so comparing the whole vector checks that exactly one narrative
    // appeared.
    std::vector<int32_t> forms_;
    std::string first_line_;
};

TEST_F(SampleStoryTest, TheNewGamesNarrativeAndTheNoticePost) {
    Parse_Script("narrative 2", 0, 0, 1);
    EXPECT_TRUE(Log_Has_Line(" "));
    EXPECT_EQ(Sys.Narrative_Exp[2], 1);
    Load_Zone("weeping_mountain", 0, ZONE_IN_PLACE);
    const auto post = Described_Object("a notice post.");
    ASSERT_TRUE(post);
    // An empty script and the post's tile: the script run is the one found at that tile, as the
    // expected note shows.
    Parse_Script("", post->Tile, 0, 1);
    EXPECT_EQ(forms_, std::vector<int32_t>{NARRATIVE_FORM_NOTE});
    // rfind with position 0 returns 0 only when the line starts with the prefix.
    EXPECT_EQ(first_line_.rfind("The notice on the post reads:", 0), 0u);
}

TEST_F(SampleStoryTest, TheRuinsLeverCrushesTheSkeleton) {
    Load_Zone("5049", 0, ZONE_IN_PLACE);
    const auto lever = Described_Object("an old lever.");
    ASSERT_TRUE(lever);
    // The scan keeps the last tile with the raised portcullis; if none exists, gate stays -1 and
    // the assert below stops the test.
    int32_t gate = -1;
    for (int32_t t = 0; t < MAP_TILES; ++t)
        if (Map_Tile[size_t(t)].Obj_Decal == PORTCULLIS_A_UP) gate = t;
    ASSERT_GE(gate, 0);
    int32_t beneath = 0;
    // Exactly one entity must stand under the raised gate before the lever is pulled, or the crush
    // check proves nothing.
    for (const auto& e : Entity_List) beneath += e->Tile == gate ? 1 : 0;
    ASSERT_EQ(beneath, 1);
    // The log is cleared so the crush line can only come from the lever's script.
    Message_List.Clear();
    Parse_Script("", lever->Tile, 0, 1);
    EXPECT_EQ(Map_Tile[size_t(gate)].Obj_Decal, PORTCULLIS_A_DOWN);
    for (const auto& e : Entity_List) EXPECT_NE(e->Tile, gate);
    EXPECT_TRUE(Log_Has_Line("You've crushed a Skeleton under a portcullis!"));
    // The barrier's lever opens the way; the zapper's switch turns it off.
    const auto rusty = Described_Object("a rusty lever.");
    const auto humming = Described_Object("a humming switch.");
    ASSERT_TRUE(rusty && humming);
    Parse_Script("", rusty->Tile, 0, 1);
    Parse_Script("", humming->Tile, 0, 1);
    int32_t hidden = 0, zappers_on = 0;
    for (const TTile& c : Map_Tile) {
        hidden += (c.Flag & 4) && c.Obj == 54 ? 1 : 0;
        zappers_on += c.Tile_Code == TC_ZAPPER_ON ? 1 : 0;
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(zappers_on, 0);
}

TEST_F(SampleStoryTest, TheInnsCounterRentsTheRoom) {
    Load_Zone("5050", 0, ZONE_IN_PLACE);
    const auto counter = Described_Object("the inn's counter.");
    const auto board = Described_Object("the teacher's board.");
    ASSERT_TRUE(counter && board);
    PInv->Gold = 500;
    Player->Current_HP = 5;
    Parse_Script("", counter->Tile, 0, 1);
    EXPECT_EQ(PInv->Gold, 480);
    EXPECT_EQ(Player->Current_HP, 40);
    EXPECT_TRUE(Log_Has_Line("Innkeeper: Thank you!"));
    EXPECT_EQ(Map_Tile[size_t(Player->Tile)].Obj, 0);  // the bed's cell is free
    // The teacher's board beside the inn only tells what the teacher teaches: no lesson, no fee.
    const int32_t lore = Player->SKILL[SKILL_LORE];
    Parse_Script("", board->Tile, 0, 1);
    EXPECT_EQ(Player->SKILL[SKILL_LORE], lore);
    EXPECT_EQ(PInv->Gold, 480);
    // Log_Text is searched rather than single lines, so the board's text may sit anywhere within
    // the log.
    EXPECT_NE(Log_Text().find("The board reads: Lessons in Alchemy and Cartography"), std::string::npos);
}

}  // namespace
