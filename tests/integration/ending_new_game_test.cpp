// After the story's end the title screen starts another game from inside the dead eye's death:
// the slain eye's dying runs out in a pass of the main loop, its death script plays the ending and
// the title screen, New Game makes a hero and starts him in the start zone, and control comes back
// through the death and the pass. The new game must start clean: no side chosen, no wave pending,
// no troop of the battle, no kill or experience of the old hero, and play goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game_stats.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "game/main_loop.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "script/epilogue.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "support/ending_game.h"
#include "support/new_game_route.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

// The creature rows the final battle fields, both eyes among them.
constexpr std::array<int32_t, 10> BATTLE_ROWS = {137, 27, 28, 113, 39, 139, 16, 40, 140, 41};
constexpr int32_t FLAME_EYE = 41;
// The frame of the title screen (counted from the eye's death) on which New Game is clicked.
constexpr int32_t TITLE_FRAME = 186;

class EndingNewGame : public EndingGame {
protected:
    EndingNewGame() : EndingGame("ending_new_game") {}
    void SetUp() override {
        EndingGame::SetUp();
        if (HasFatalFailure()) return;
        start_tile_ = Player->Tile;
    }
    int32_t start_tile_ = 0;
};

bool Battle_Troop_Present() {
    for (const auto& e : Entity_List)
        if (std::find(BATTLE_ROWS.begin(), BATTLE_ROWS.end(), e->ID) != BATTLE_ROWS.end()) return true;
    return false;
}

TEST_F(EndingNewGame, NewGameAfterTheEndingStartsCleanAndPlays) {
    // Erubor's side through the cellars' rift stone; the last wave called at once.
    Parse_Script("map_port smugglers_cellars 0", 0, 0, 1);
    const auto stone = Object("a rift stone humming with the clash of distant armies.");
    ASSERT_TRUE(stone);
    ASSERT_TRUE(Stand_In_Reach(stone->Tile, 64));
    Script({{14, "type e"}, {21, "type \\n"}}, work_.path());
    Parse_Script("", stone->Tile, 0, 1);
    End_Script();
    ASSERT_EQ(Map_Filename, "battlefield");
    Sys.Quest[280] = 0;
    Sys.Quest[283] = 1;
    Script({{5, "type \\n"}}, work_.path());
    EndOfTurn(1);
    End_Script();
    const auto eye = Creature(FLAME_EYE);
    ASSERT_TRUE(eye);
    ASSERT_TRUE(Stand_In_Reach(eye->Tile, 200));

    // The hero's blade slays it; its dying is over at the next pass of the main loop. The ending's
    // screens are answered as a player does, and New Game is chosen on the title screen.
    TFrameScript lines = {{2, "type abcdefghijklmn"}, {30, "type \\n"},  {135, "type \\e\\e"},
                          {150, "keydown 27"},        {152, "keyup 27"}, {TITLE_FRAME - 1, "shot title.png"}};
    for (const auto& line : New_Game_Click_Lines(TITLE_FRAME)) lines.push_back(line);
    const int32_t play = TITLE_FRAME + int32_t(NEW_GAME_SHIFT) + 1;
    lines.push_back({play + 10, "shot new_game.png"});
    Script(lines, work_.path());
    Trauma(*eye, eye->Current_HP, DAMAGE_SLASH, 1, 0);
    ASSERT_EQ(eye->Action, ACTION_DYING);
    EXPECT_EQ(Sys.GameStats[GAMESTAT_KILLS], 1) << "the hero's blow counts as his kill";
    eye->Event_Point = Sys._60hz->Ticks() - 1000;
    ASSERT_EQ(Main_Loop_Pass(), 1);
    EXPECT_EQ(eye->Action, ACTION_DEATH);
    for (int pass = 0; pass < 20; ++pass) ASSERT_EQ(Main_Loop_Pass(), 1);
    End_Script();
    Keep("title.png");
    Keep("new_game.png");

    ASSERT_TRUE(Player);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(Map_Filename, "weeping_mountain");
    EXPECT_EQ(Player->Tile, start_tile_);
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_EQ(Player->Current_XP, 0) << "the old hero's kill is not the new one's";
    EXPECT_EQ(Sys.GameStats[GAMESTAT_KILLS], 0);
    EXPECT_EQ(Sys.Quest[QUEST_FINAL_SIDE], 0);
    for (size_t timer = 280; timer <= 284; ++timer) EXPECT_EQ(Sys.Quest[timer], 0) << "scene timer " << timer;
    EXPECT_FALSE(Battle_Troop_Present());
    EXPECT_EQ(Sys.STAGE, 1);

    // Play goes on: turns pass in the start zone and no wave ever comes.
    const int32_t creatures = Entity_List.Count();
    for (int turn = 0; turn < 120; ++turn) EndOfTurn(1);
    EXPECT_EQ(Map_Filename, "weeping_mountain");
    EXPECT_FALSE(Battle_Troop_Present());
    EXPECT_EQ(Entity_List.Count(), creatures);
}

}  // namespace
