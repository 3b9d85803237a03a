// The story objects of the sample world, played in the test's own process with scripted input and
// shots: the mountain's notice post on its note sheet, the road to Rockhammer ("Entering" line),
// the inn's offer box, the black view and the morning, the teacher's board and offer box, and in the woods'
// ruin the lever, the dropped portcullis and the crushed skeleton's log line. The shots stay in the
// test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder. Then the ruin's
// trials: the old map shown over the view, the well of shadows half way into its fade, the sage's
// statue and the secret area under the trapdoor lever. In the smugglers' cellars: the bed's night,
// the hand-ins of the Grandfather Tree and the Kingspawn's head, the floor code, Lucky's dice answered
// with Enter as a player would, and the fuse line's bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/skill_names.h"
#include "core/system.h"
#include "creatures/damage.h"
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
#include "render/game_images.h"
#include "resources/qx_consts.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "script/parse_script.h"
#include "script/portcullis.h"
#include "script/quests.h"
#include "script/screen_fade.h"
#include "script/story_events.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "support/sample_world.h"
#include "support/temp_folder.h"
#include "support/world_state.h"
#include "ui/pointer.h"
#include "ui/range_selector.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace fs = std::filesystem;

namespace {

// The mean brightness (red + green + blue) of a patch of the world view in a saved shot; -1 when
// the shot cannot be read.
int32_t View_Brightness(const fs::path& shot) {
    const auto p = plat::LoadPixmapPNG(shot.string());
    if (!p) return -1;
    int64_t sum = 0, n = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 580; x < 680; ++x, ++n) {
            const uint32_t c = p->ReadPixel(x, y);
            sum += ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255);
        }
    return int32_t(sum / n);
}

// What the teacher's board by Rockhammer's square reads.
constexpr const char* TEACHER_BOARD_TEXT =
    "The board reads: Lessons in Alchemy and Cartography, for gold. Ask the Village Teacher by the square.";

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

    // Down the trapdoor by the mountain's yard into the smugglers' cellars.
    void Down_The_Trapdoor() {
        const auto trapdoor = Described_Object("a trapdoor in the ground.");
        ASSERT_TRUE(trapdoor);
        Parse_Script("", trapdoor->Tile, 0, 1);
        ASSERT_EQ(Map_Filename, "smugglers_cellars");
    }
};

TEST_F(StoryRun, NoticeInnTeacherAndRuin) {
    // The notice post's note: the sheet shot, then closed with its button.
    const auto post = Described_Object("a notice post.");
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
    const auto counter = Described_Object("the inn's counter.");
    const auto board = Described_Object("the teacher's board.");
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

    // The teacher's board, walked into, tells what the teacher teaches and offers nothing (an
    // offer box would take the "n"); the teacher's own lesson in Cartography: the offer box,
    // answered.
    Parse_Script("port_to " + std::to_string(board->Tile + 200), 0, 0, 1);
    Message_List.Clear();
    Script({{5, "type n"}}, work_.path());
    Parse_Script("", board->Tile, 0, 1);
    End_Script();
    EXPECT_NE(Log_Text().find(TEACHER_BOARD_TEXT), std::string::npos) << Log_Text();
    const int32_t maps = Player->SKILL[SKILL_CARTOGRAPHY];
    Script({{4, "shot teacher_offer.png"}, {5, "type y"}}, work_.path());
    Parse_Script("teach_skill (Village Teacher) SKILL_CARTOGRAPHY", board->Tile, 0, 1);
    End_Script();
    Keep("teacher_offer.png");
    EXPECT_EQ(Player->SKILL[SKILL_CARTOGRAPHY], maps + 1);

    // The ruin in the woods: the lever drops the portcullis on the skeleton.
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    const auto lever = Described_Object("an old lever.");
    ASSERT_TRUE(lever);
    Parse_Script("port_to " + std::to_string(lever->Tile + 200), 0, 0, 1);
    Shot("ruin_lever.png");
    Message_List.Clear();
    Parse_Script("", lever->Tile, 0, 1);
    EXPECT_TRUE(Log_Has_Line("You've crushed a Skeleton under a portcullis!"));
    Shot("ruin_portcullis_down.png");
}

// Karamiklan's cellars under the mountain: the hero's own bed and its night, the trapdoor down, the
// withered Grandfather Tree watered (a hand-in), the floor's combination, a game of dice with Lucky
// and the fuse line whose blasts burst the bloated spiders on it.
TEST_F(StoryRun, BedCellarsTreeFloorCodeDiceAndTrapBursts) {
    Player->MAX_HP = Player->Current_HP = 900;
    // The bed: the offer, the black veil of the night, the morning.
    const auto bed = Described_Object("your own bed.");
    ASSERT_TRUE(bed);
    ASSERT_TRUE(Stand_In_Reach(bed->Tile, 64));
    Sys.TGTurns = 700;
    Script({{4, "shot bed_offer.png"}, {5, "type y"}, {40, "shot bed_black.png"}}, work_.path());
    Parse_Script("", bed->Tile, 0, 1);
    End_Script();
    Keep("bed_offer.png");
    Keep("bed_black.png");
    EXPECT_EQ(Sys.TGTurns, 1440);
    EXPECT_EQ(Sys.ScreenFade, 0.0f);
    Shot("bed_morning.png");
    // Two thirds into the fade the view lies under the black veil; the morning is clear again.
    const int32_t veiled = View_Brightness(work_.path() / "bed_black.png");
    const int32_t morning = View_Brightness(work_.path() / "bed_morning.png");
    EXPECT_GT(veiled, 0);
    EXPECT_LT(veiled * 2, morning) << veiled << " " << morning;

    ASSERT_NO_FATAL_FAILURE(Down_The_Trapdoor());

    // The Grandfather Tree watered: its thanks, and the branch it gives.
    const auto tree = Described_Object("the withered Grandfather Tree.");
    ASSERT_TRUE(tree);
    ASSERT_TRUE(Stand_In_Reach(tree->Tile, 64));
    Parse_Script("", tree->Tile, 0, 1);
    EXPECT_EQ(PInv->Locate_Item("Ulgolek Branch"), 0) << "nothing to pour";
    Parse_Script("give_item (Waterskin)", 0, 0, 1);
    Script({{4, "shot tree_thanks.png"}, {5, "type t"}}, work_.path());
    Parse_Script("", tree->Tile, 0, 1);
    End_Script();
    Keep("tree_thanks.png");
    EXPECT_GT(PInv->Locate_Item("Ulgolek Branch"), 0);

    // The floor's combination: the digits sink into the floor, and the strongbox takes them.
    const auto lever = Described_Object("a worn lever set in the floor.");
    const auto box = Described_Object("the smugglers' strongbox.");
    ASSERT_TRUE(lever && box);
    ASSERT_TRUE(Stand_In_Reach(lever->Tile, 64));
    Parse_Script("", lever->Tile, 0, 1);
    EXPECT_GE(box->Value, 2222);
    EXPECT_LE(box->Value, 9999);
    for (int32_t base : {12704, 12306, 11908, 11510}) EXPECT_EQ(Map_Tile[size_t(base + 1)].Base, 0) << base;
    Parse_Script("port_to " + std::to_string(12108), 0, 0, 1);
    Shot("floor_code.png");

    // Dice with Lucky: the stake named on the slider, then each of his boxes closed with Enter as a
    // player would; Lucky angered or gone at the end.
    const auto table = Described_Object("Lucky's dice table.");
    ASSERT_TRUE(table);
    ASSERT_TRUE(Stand_In_Reach(table->Tile, 64));
    Set_Range_Selector_Answer([](const std::string&, int32_t max, int32_t, int32_t) { return max / 5; });
    TFrameScript enter{{2, "shot dice_come_out.png"}};
    for (int32_t frame = 3; frame < 400; frame += 3) enter.push_back({frame, "type \\n"});
    Script(enter, work_.path());
    const int32_t gold = PInv->Gold;
    Message_List.Clear();
    Parse_Script("", table->Tile, 0, 1);
    End_Script();
    Set_Range_Selector_Answer(nullptr);
    Keep("dice_come_out.png");
    const bool won = PInv->Gold == gold + 100;
    EXPECT_TRUE(won || PInv->Gold == gold - 100) << PInv->Gold;
    EXPECT_TRUE(Log_Has_Line("Rolling...."));
    std::shared_ptr<TEntity> lucky;
    for (const auto& e : Entity_List)
        if (e->ID == 136) lucky = e;
    if (won) {
        ASSERT_TRUE(lucky);
        EXPECT_EQ(lucky->Alignment, 2);
    } else {
        EXPECT_FALSE(lucky);
    }
    Shot("dice_after.png");

    // The fuse line: after a pause its charges go off one by one, and each bloated spider on it
    // bursts in green gore and a blast of its own.
    const auto fuse = Described_Object("a lever with a fuse running off into the dark.");
    ASSERT_TRUE(fuse);
    ASSERT_TRUE(Stand_In_Reach(fuse->Tile, 64));
    const auto spiders = [] {
        std::vector<std::shared_ptr<TEntity>> found;
        for (const auto& e : Entity_List)
            if (e->ID == 13) found.push_back(e);
        return found;
    };
    EXPECT_EQ(spiders().size(), 3u);
    Script({{45, "shot fuse_blasts.png"}}, work_.path());
    Parse_Script("", fuse->Tile, 0, 1);
    End_Script();
    Keep("fuse_blasts.png");
    // Their dying done, each spider bursts where it fell: gore and a blast of its own.
    Parse_Script("port_to " + std::to_string(9148), 0, 0, 1);
    const auto dying = spiders();
    ASSERT_EQ(dying.size(), 3u);
    for (const auto& spider : dying) {
        EXPECT_EQ(spider->Action, ACTION_DYING);
        Watch_Story_Events(true);
        Death(*spider);
        EXPECT_EQ(Story_Events_Run(), std::vector<int32_t>{15});
    }
    Watch_Story_Events(false);
    EXPECT_TRUE(spiders().empty());
    EXPECT_TRUE(CheckBit(Map_Tile[9143].Flag, TFLAG_PARTICLES));
    EXPECT_GT(Player->Current_HP, 0);
    Shot("fuse_after.png");
}

// The Kingspawn's head: the bounty notice in the cellars, Karamiklan's task, the great spider
// killed and its head carried back; his hand-in closes the bounty and the task and opens the next.
TEST_F(StoryRun, KingspawnHeadHandIn) {
    ASSERT_NO_FATAL_FAILURE(Down_The_Trapdoor());
    const auto notice = Described_Object("a bounty notice nailed to a post.");
    ASSERT_TRUE(notice);
    ASSERT_TRUE(Stand_In_Reach(notice->Tile, 64));
    Parse_Script("", notice->Tile, 0, 1);
    EXPECT_EQ(Sys.Quest[21], 1);

    // Karamiklan's rows picked by their words, as the player reads them.
    std::vector<std::string> wanted;
    Set_Conversation_Chooser([&wanted](const TConversationView& v) {
        for (int32_t row = 1; row <= v.step->Response_Count; ++row)
            if (!wanted.empty() && v.step->Dialogue_Text[size_t(row)] == wanted.front()) {
                wanted.erase(wanted.begin());
                return row;
            }
        return 0;
    });
    const auto talk = [&wanted](std::vector<std::string> rows) {
        wanted = std::move(rows);
        for (const auto& e : Entity_List)
            if (e->ID == 138) NPC_INTERACT(e);
        EXPECT_TRUE(wanted.empty()) << wanted.front();
    };
    talk({"Have you work for a sword?"});
    EXPECT_EQ(Sys.Quest[13], 1);

    // The Kingspawn in the north-east hall; its head lies where it falls.
    std::shared_ptr<TEntity> kingspawn;
    for (const auto& e : Entity_List)
        if (e->ID == 9 && e->Tile == 5086) kingspawn = e;
    ASSERT_TRUE(kingspawn);
    ASSERT_TRUE(Stand_In_Reach(kingspawn->Tile, 64));
    Shot("kingspawn.png");
    Death(*kingspawn);
    const auto head = std::find_if(Ext_Tile_List.begin(), Ext_Tile_List.end(), [](const auto& r) {
        return r->Description == "a dropped item." && r->Item[0] && r->Item[0]->Description == "Akadai Kingspawn Head";
    });
    ASSERT_NE(head, Ext_Tile_List.end());
    Parse_Script("give_item (Akadai Kingspawn Head)", 0, 0, 1);
    ASSERT_GT(PInv->Locate_Item("Akadai Kingspawn Head"), 0);

    // The hand-in.
    const int32_t gold = PInv->Gold;
    Message_List.Clear();
    talk({"Here is the Kingspawn's head."});
    Set_Conversation_Chooser(nullptr);
    EXPECT_EQ(Sys.Quest[13], 9);
    EXPECT_EQ(Sys.Quest[20], 1);
    EXPECT_EQ(Sys.Quest[21], 9);
    EXPECT_EQ(Sys.Quest[22], 1);
    EXPECT_EQ(PInv->Locate_Item("Akadai Kingspawn Head"), 0);
    EXPECT_EQ(PInv->Gold, gold + 250);
    Shot("kingspawn_handed_in.png");
}

TEST_F(StoryRun, RuinTrials) {
    Parse_Script("map_port 5049 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5049");
    const auto map = Described_Object("the ruin's old map.");
    const auto well = Described_Object("a well of shadows.");
    const auto statue = Described_Object("a weathered statue of a sage.");
    const auto trapdoor = Described_Object("a trapdoor lever.");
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
