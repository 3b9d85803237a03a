// The objects of "weeping_mountain" whose scripts show the interpreter's first keywords, played in
// the test's own process with scripted input and shots: the quest board's question box answered
// "yes" and the quest line, the grave's dropped shard with its flare, the chest taking the shard
// (completion, experience, the gold dropped), and the fuse box's keg setting off the two kegs
// beside it at the end of its fifth turn. The shots stay in the test's folder, copied for a
// reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/quest_texts.h"
#include "core/random.h"
#include "core/system.h"
#include "items/forging.h"
#include "items/inventory_transactions.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "resources/qx_consts.h"
#include "script/parse_script.h"
#include "script/quests.h"
#include "support/game_state.h"
#include "support/map_cell.h"
#include "support/sample_game.h"
#include "support/world_state.h"
#include "turn/stage.h"
#include "ui/message_log.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kShardQuest = 6;

// The newest dropped pile on the list.
std::shared_ptr<TTInfo> Last_Drop() {
    std::shared_ptr<TTInfo> last;
    for (const auto& r : Ext_Tile_List)
        if (r->Description == "a dropped item.") last = r;
    return last;
}

class ScriptsRun : public SampleGame {
protected:
    ScriptsRun() : SampleGame("scripts_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Load_Quest_Texts("english", "");  // the quests' names and experience
        Player->Name = "Hero";
        Player->Current_Level = 30;
        SeedRnd(20261215);
    }
    // Frames presented until the log's new lines have slid into view (and at least `least`
    // frames, for the effects to play), then the shot.
    void Log_Shot(const std::string& name, int least = 0) {
        for (int frame = 0; frame < 120 && (frame < least || Message_Scroller != MSG_WINDOW_HANDLE); ++frame) {
            Close_Frame(0);
            plat::Flip(false);
        }
        Shot(name);
    }
};

TEST_F(ScriptsRun, QuestBoardGraveChestAndKegs) {
    const auto board = Described_Object("a quest board.");
    const auto grave = Described_Object("an old grave.");
    const auto chest = Described_Object("a weathered chest.");
    const auto fuse_box = Described_Object("a fuse box.");
    ASSERT_TRUE(board && grave && chest && fuse_box) << Map_Filename;
    Parse_Script("port_to " + std::to_string(board->Tile + 200), 0, 0, 1);

    // The quest board asks; "y" takes up the search.
    Message_List.Clear();
    Script({{4, "shot quest_question.png"}, {5, "type y"}}, work_.path());
    Parse_Script("", board->Tile, 0, 1);
    End_Script();
    Keep("quest_question.png");
    EXPECT_TRUE(fs::exists(work_.path() / "quest_question.png"));
    EXPECT_EQ(Sys.Quest[kShardQuest], QUEST_ACTIVE);
    EXPECT_TRUE(Log_Has_Line("The quest The Shard of the Bell has been added To your journal."));
    Log_Shot("quest_log.png");

    // The grave raises its guard and drops the shard in a pile, flare and all; it is used up.
    Message_List.Clear();
    Parse_Script("", grave->Tile, 0, 1);
    EXPECT_TRUE(Log_Has_Line("Something has been dropped!"));
    const auto pile = Last_Drop();
    ASSERT_TRUE(pile);
    ASSERT_TRUE(pile->Item[0]);
    EXPECT_EQ(pile->Item[0]->Description, "Shard of the Bell");
    EXPECT_EQ(Map_Tile[size_t(pile->Tile)].Tile_Code, TC_REMAINS);
    EXPECT_TRUE(grave->Script.empty());
    Log_Shot("grave_drop.png", 12);

    // The chest takes the shard: the quest is complete, experience given, the gold dropped.
    const auto shard = Forge_Specific("Shard of the Bell", Sys.Rules, 0);
    ASSERT_TRUE(shard);
    ASSERT_EQ(AddToInventory(*PInv, shard), 1);
    const int32_t xp = Player->Current_XP;
    Message_List.Clear();
    Parse_Script("", chest->Tile, 0, 1);
    EXPECT_EQ(Sys.Quest[kShardQuest], QUEST_COMPLETED);
    EXPECT_TRUE(Log_Has_Line("[Quest Complete] : 'The Shard of the Bell'"));
    EXPECT_GT(Player->Current_XP, xp);
    const auto gold = Last_Drop();
    ASSERT_TRUE(gold && gold->Item[0]);
    EXPECT_EQ(gold->Item[0]->Item_Category, IC_GOLD);
    EXPECT_EQ(gold->Item[0]->Value, 120);
    EXPECT_TRUE(chest->Script.empty());
    Log_Shot("chest_log.png");

    // The fuse box lights a keg beside the two standing kegs; the player stands back.
    const int32_t fused = Cell(60, 106), kegs[] = {Cell(60, 104), Cell(61, 104)};
    Parse_Script("port_to " + std::to_string(Cell(60, 112)), 0, 0, 1);
    Parse_Script("", fuse_box->Tile, 0, 1);
    ASSERT_EQ(Map_Tile[size_t(fused)].Tile_Code, TC_FUSED_KEG);
    Shot("kegs_before.png");
    for (int pass = 1; pass <= 4; ++pass) EndOfTurn(1);
    ASSERT_EQ(Map_Tile[size_t(fused)].Tile_Code, TC_FUSED_KEG);
    EndOfTurn(1);
    for (const int32_t t : {fused, kegs[0], kegs[1]}) {
        EXPECT_EQ(Map_Tile[size_t(t)].Tile_Code, TC_NONE) << t;
        EXPECT_EQ(TTInfo::Get(t), nullptr) << t;
    }
    EXPECT_GT(Player->Current_HP, 0);
    Log_Shot("kegs_after.png");
}

}  // namespace
