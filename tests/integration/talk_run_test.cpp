// A conversation in the sample village "5050" (Rockhammer), reached the way a player reaches it:
// the road down from the mountain, a step beside the elder, and a click on him in the game's own
// main loop, which opens the conversation; its pages answered by scripted presses, with shots of
// the first page, the quest's page and the end page. The shots stay in the test's folder, copied
// for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/message_log.h"
#include "core/random.h"
#include "core/system.h"
#include "game/main_loop.h"
#include "model/entity.h"
#include "platform/input.h"
#include "platform/scripted_run.h"
#include "resources/tw_framework.h"
#include "script/parse_script.h"
#include "support/game_state.h"
#include "support/sample_game.h"
#include "world/geometry.h"
#include "world/line_of_sight.h"
#include "world/map_cells.h"

namespace fs = std::filesystem;

namespace {

// The townsperson of the id in the zone.
std::shared_ptr<TEntity> Townsfolk(int32_t id) {
    for (const auto& e : Entity_List)
        if (e && e->ID == id) return e;
    return nullptr;
}

class TalkRun : public SampleGame {
protected:
    TalkRun() : SampleGame("talk_run") {}
    void SetUp() override {
        SampleGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        SeedRnd(20261214);
    }
};

TEST_F(TalkRun, TheElderOpensByAClickAndEnds) {
    Parse_Script("map_port 5050 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5050");
    const auto elder = Townsfolk(100);
    ASSERT_TRUE(elder);
    ASSERT_TRUE(Stand_In_Reach(elder->Tile, 64));
    // Frames settle the view on the player's new tile before the pointer goes over the elder.
    Shot("talk_beside_elder.png");
    const int32_t x = GetXPixelFromTile(elder->Tile) + 32;
    const int32_t y = GetYPixelFromTile(elder->Tile) + 16;

    // The click, the first page (its first row takes the quest), the quest's page ("Farewell."
    // on its first row), the end page and its button.
    Script({{1, "move " + std::to_string(x) + " " + std::to_string(y)},
            {4, "buttondown 1"},
            {5, "buttonup 1"},
            {40, "shot talk_elder_first_page.png"},
            {41, "move 300 370"},
            {42, "buttondown 1"},
            {43, "buttonup 1"},
            {60, "shot talk_elder_quest_page.png"},
            {61, "buttondown 1"},
            {62, "buttonup 1"},
            {80, "shot talk_elder_end_page.png"},
            {81, "move 465 525"},
            {82, "buttondown 1"},
            {83, "buttonup 1"}},
           work_.path());
    // The conversation runs its own frames inside the pass of the click.
    for (int32_t pass = 0; pass < 30 && Sys.Quest[2] == 0; ++pass) Main_Loop_Pass();
    End_Script();
    for (const char* shot : {"talk_elder_first_page.png", "talk_elder_quest_page.png", "talk_elder_end_page.png"}) {
        Keep(shot);
        EXPECT_TRUE(fs::exists(work_.path() / shot)) << shot;
    }
    EXPECT_EQ(Sys.Quest[2], 1) << "the quest taken on the first page";
    EXPECT_EQ(Sys.NPCHistory[0], 1);
    EXPECT_TRUE(Log_Has_Line("The quest Wolves at the Gate has been added To your journal.")) << Last_Line();
}

}  // namespace
