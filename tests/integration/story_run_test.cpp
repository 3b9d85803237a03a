// The story objects of the sample world, played in the test's own process with scripted input and
// shots: the mountain's notice post on its note sheet, the road to Rockhammer ("Entering" line),
// the inn's offer box, the black view and the morning, the teacher's offer box, and in the woods'
// ruin the lever, the dropped portcullis and the crushed skeleton's log line. The shots stay in the
// test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder. Then the ruin's
// trials: the old map shown over the view, the well of shadows half way into its fade, the sage's
// statue and the secret area under the trapdoor lever.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_images.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "game/frame_close.h"
#include "game/sample_hero.h"
#include "game/zone_loading.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/scripted_run.h"
#include "platform/timers.h"
#include "platform/window.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "script/quests.h"
#include "script/screen_fade.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "ui/pointer.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<TTInfo> Object(const std::string& description) {
    for (const auto& r : Ext_Tile_List)
        if (r->Description == description) return r;
    return nullptr;
}

class StoryRun : public SampleGame {
protected:
    StoryRun() : SampleGame("story_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        Player->Current_Level = 30;
        PInv->Gold = 500;
        SeedRnd(20261214);
    }
};

TEST_F(StoryRun, NoticeInnTeacherAndRuin) {
    // The notice post's note: the sheet shot, then closed with its button.
    const auto post = Object("a notice post.");
    ASSERT_TRUE(post);
    Script({{25, "shot note_sheet.png"}, {26, "move 512 615"}, {27, "buttondown 1"}, {28, "buttonup 1"}}, work_.path());
    Parse_Script("", post->Tile, 0, 1);
    End_Script();
    Keep("note_sheet.png");
    EXPECT_TRUE(fs::exists(work_.path() / "note_sheet.png"));

    // The road down to Rockhammer.
    Message_List.Clear();
    Parse_Script("map_port 5050 0", 0, 0, 1);
    EXPECT_EQ(Map_Filename, "5050");
    EXPECT_TRUE(Log_Has_Line("Entering 'Rockhammer'"));
    const auto counter = Object("the inn's counter.");
    const auto board = Object("the teacher's board.");
    ASSERT_TRUE(counter && board);
    Parse_Script("port_to " + std::to_string(counter->Tile + 200), 0, 0, 1);
    Shot("rockhammer_inn.png");

    // The inn: the offer box, the black view half way through the night's fade, the morning.
    Script({{4, "shot inn_offer.png"}, {5, "type i"}, {40, "shot inn_black.png"}}, work_.path());
    Parse_Script("", counter->Tile, 0, 1);
    End_Script();
    Keep("inn_offer.png");
    Keep("inn_black.png");
    EXPECT_TRUE(Log_Has_Line("Innkeeper: Thank you!"));
    EXPECT_EQ(Sys.TGTurns % 1440, 0);
    Shot("inn_morning.png");

    // The teacher's board: the offer box, answered.
    Parse_Script("port_to " + std::to_string(board->Tile + 200), 0, 0, 1);
    const int32_t lore = Player->SKILL[11];
    Script({{4, "shot teacher_offer.png"}, {5, "type y"}}, work_.path());
    Parse_Script("", board->Tile, 0, 1);
    End_Script();
    Keep("teacher_offer.png");
    EXPECT_EQ(Player->SKILL[11], lore + 1);

    // The ruin in the woods: the lever drops the portcullis on the skeleton.
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    const auto lever = Object("an old lever.");
    ASSERT_TRUE(lever);
    Parse_Script("port_to " + std::to_string(lever->Tile + 200), 0, 0, 1);
    Shot("ruin_lever.png");
    Message_List.Clear();
    Parse_Script("", lever->Tile, 0, 1);
    EXPECT_TRUE(Log_Has_Line("You've crushed a Skeleton under a portcullis!"));
    Shot("ruin_portcullis_down.png");
}

TEST_F(StoryRun, RuinTrials) {
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    const auto map = Object("the ruin's old map.");
    const auto well = Object("a well of shadows.");
    const auto statue = Object("a weathered statue of a sage.");
    const auto trapdoor = Object("a trapdoor lever.");
    ASSERT_TRUE(map && well && statue && trapdoor);

    // The old map over the view until a click; the run goes on after it.
    ASSERT_TRUE(Stand_In_Reach(map->Tile, 64));
    Script({{15, "shot ruin_map.png"}, {16, "buttondown 1"}, {17, "buttonup 1"}}, work_.path());
    Parse_Script("", map->Tile, 0, 1);
    End_Script();
    Keep("ruin_map.png");
    EXPECT_TRUE(fs::exists(work_.path() / "ruin_map.png"));

    // The well: black half way, an hour later the view comes back.
    ASSERT_TRUE(Stand_In_Reach(well->Tile, 64));
    const int32_t turns = Sys.TGTurns;
    Message_List.Clear();
    Script({{45, "shot ruin_well_dark.png"}}, work_.path());
    Parse_Script("", well->Tile, 0, 1);
    End_Script();
    Keep("ruin_well_dark.png");
    EXPECT_EQ(Sys.TGTurns, turns + 60);
    EXPECT_LE(Sys.ScreenFade, 0.0f);
    EXPECT_TRUE(Log_Has_Line("An hour slips by in the dark."));

    // The statue's Wisdom, once.
    const int32_t wisdom = Player->ATTRIBUTE[ATT_WISDOM];
    Parse_Script("", statue->Tile, 0, 1);
    Parse_Script("", statue->Tile, 0, 1);
    EXPECT_EQ(Player->ATTRIBUTE[ATT_WISDOM], wisdom + 1);

    // The trapdoor drops the hero onto the loose flagstone: the first secret area.
    Message_List.Clear();
    Parse_Script("", trapdoor->Tile, 0, 1);
    EXPECT_TRUE(Log_Has_Line("You have found a Secret Area!"));
    EXPECT_EQ(Sys.Quest[QUEST_SECRET_BASE + 1], 1);
    Shot("ruin_secret.png");
}

}  // namespace
