// The scripts of the sample world's objects in "weeping_mountain" play their story: the board
// starts the quest, the grave raises a skeleton and gives up the shard, the chest takes the shard
// and pays, the shrine heals, the fuse box lights a keg beside the other two.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/quest_texts.h"
#include "core/system.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/item.h"
#include "platform/files.h"
#include "resources/qx_consts.h"
#include "script/dropped_container.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "support/world_state.h"
#include "ui/message_box.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// The search returns the first dropped-item record in Ext_Tile_List whose first item has the given
// description, or nullptr if there is none.
std::shared_ptr<TTInfo> Dropped_Item(const std::string& name) {
    for (const auto& r : Ext_Tile_List)
        if (r->XT_FLAG == XT_DROPPED && r->Item[0]->Description == name) return r;
    return nullptr;
}

TEST(SampleScriptsTest, TheShardQuestPlaysThroughTheObjectsScripts) {
    Reset_Game_State();
    TempFolder dir("sample_scripts");
    // The test points the four data paths at the sample world, so it saves them here and restores
    // them at the end.
    const std::string saved_map = MAPpath, saved_gfx = GFXpath, saved_snd = SNDpath, saved_dat = DATpath;
    Sys.SavePath = dir.string() + "/";
    std::filesystem::create_directories(dir / "tmp");
    MAPpath = QUENDRITH_FILES_DIR "/maps/";
    GFXpath = QUENDRITH_FILES_DIR "/gfx/";
    SNDpath = QUENDRITH_FILES_DIR "/sound/";
    DATpath = QUENDRITH_FILES_DIR "/data/";
    // The path index is forgotten after each change of the paths, both here and after the restore.
    plat::ForgetPathIndex();
    Load_Quest_Texts("english", "");
    Test_Player("Hero", 11960, 40);
    Player->Current_Level = 1;
    Player->Axiom = 3;
    Test_Inventory();
    Load_Zone("weeping_mountain", 0, ZONE_IN_PLACE);
    ASSERT_EQ(Map_Filename, "weeping_mountain");

    const auto board = Described_Object("a quest board.");
    const auto grave = Described_Object("an old grave.");
    const auto chest = Described_Object("a weathered chest.");
    const auto shrine = Described_Object("a healer's shrine.");
    const auto fuse_box = Described_Object("a fuse box.");
    ASSERT_TRUE(board && grave && chest && shrine && fuse_box);

    std::string asked;
    // Every message box is answered 1, and its text is kept in asked so the tests can check which
    // box appeared.
    Set_MSGBox_Answer([&asked](const std::string& text, const std::string&, const std::string&) {
        asked = text;
        return 1;
    });
    // Before the board has started quest 6, the chest's script leaves the quest at 0.
    Parse_Script("", chest->Tile, 0, 1);  // not started: nothing
    EXPECT_EQ(Sys.Quest[6], 0);
    Parse_Script("", board->Tile, 0, 1);
    EXPECT_EQ(asked.rfind("*Wanted: the Shard of the Bell.", 0), 0u);
    EXPECT_EQ(Sys.Quest[6], 1);
    EXPECT_TRUE(Log_Has_Line("The quest The Shard of the Bell has been added To your journal."));

    const int32_t creatures = Entity_List.Count();
    // The grave's script adds exactly one creature, with ID 6, and drops the shard on the ground.
    // The script is then emptied, so the grave works only once.
    Parse_Script("", grave->Tile, 0, 1);
    EXPECT_EQ(Entity_List.Count(), creatures + 1);
    EXPECT_EQ(Entity_List.Last()->ID, 6);
    const auto shard = Dropped_Item("Shard of the Bell");
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(grave->Script, "");

    // A shard lying on the ground does not count: the chest pays only after slot 1 of the pack
    // holds an item with that description.
    Parse_Script("", chest->Tile, 0, 1);  // the shard still lies in the grass
    EXPECT_EQ(Sys.Quest[6], 1);
    PInv->Item[1]->Description = "Shard of the Bell";
    Parse_Script("", chest->Tile, 0, 1);
    EXPECT_EQ(Sys.Quest[6], 9);
    EXPECT_TRUE(Log_Has_Line("[Quest Complete] : 'The Shard of the Bell'"));
    EXPECT_TRUE(Log_Has_Line("+120 experience points."));
    const auto gold = Dropped_Item("120 Gold Pieces");
    ASSERT_NE(gold, nullptr);
    // The 120 gold is dropped as an item that uses the icon for many coins.
    EXPECT_EQ(gold->Item[0]->Icon, GOLD_ICON_MANY);

    // Starting at 30 HP with 50 gold, the shrine charges 10 gold and heals 10, which brings the
    // hero to 40 of 40.
    Player->Current_HP = 30;
    PInv->Gold = 50;
    Parse_Script("", shrine->Tile, 0, 1);
    EXPECT_EQ(asked.rfind("Spirit of the Shrine examines you carefully", 0), 0u);
    EXPECT_EQ(PInv->Gold, 40);
    EXPECT_TRUE(Log_Has_Line("+10 Hit Points (40/40)"));

    // The fuse box turns the keg at 10660 into a fused keg, while the kegs at 10460 and 10461 stay
    // unchanged.
    Parse_Script("", fuse_box->Tile, 0, 1);
    EXPECT_EQ(Map_Tile[10660].Tile_Code, TC_FUSED_KEG);
    EXPECT_EQ(Map_Tile[10460].Tile_Code, TC_KEG);
    EXPECT_EQ(Map_Tile[10461].Tile_Code, TC_KEG);

    // The global state and the saved paths are restored so that later tests see the normal
    // folders.
    Reset_Game_State();
    MAPpath = saved_map;
    GFXpath = saved_gfx;
    SNDpath = saved_snd;
    DATpath = saved_dat;
    plat::ForgetPathIndex();
}

}  // namespace
