// The end of the game as a player reaches it, in the test's own process with scripted input and
// shots: the rift stone in the smugglers' cellars, the choice of side, the arrival on the
// battlefield among the first lines, the four waves on the turn upkeep's scene timers, the enemy's
// Dimensional Eye slain, the end sequence, the victory, the epilogue, the final score, Escape and
// the title screen again; for each side. The shots stay in the test's folder, copied for a
// reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "platform/timers.h"
#include "resources/qx_consts.h"
#include "script/epilogue.h"
#include "script/parse_script.h"
#include "script/story_events.h"
#include "support/ending_game.h"
#include "turn/stage.h"
#include "world/map_cells.h"
#include "world/zone_files.h"

namespace {

class EndingRun : public EndingGame {
protected:
    EndingRun() : EndingGame("ending_run") {}
    void SetUp() override {
        EndingGame::SetUp();
        if (HasFatalFailure()) return;
        Player->Name = "Hero";
        Watch_Story_Events(true);
    }

    // Through the cellars' rift stone onto the battlefield, choosing the side by the key of its
    // button; the choice box, the arrival box and the first lines shot.
    void Choose(const std::string& key, const std::string& side) {
        Parse_Script("map_port smugglers_cellars 0", 0, 0, 1);
        const auto stone = Object("a rift stone humming with the clash of distant armies.");
        ASSERT_TRUE(stone);
        ASSERT_TRUE(Stand_In_Reach(stone->Tile, 64));
        // The battlefield loads first (its bar fills over the first frames), then the boxes.
        Script({{13, "shot " + side + "_choice.png"},
                {14, "type " + key},
                {20, "shot " + side + "_arrival.png"},
                {21, "type \\n"}},
               work_.path());
        Parse_Script("", stone->Tile, 0, 1);
        End_Script();
        Keep(side + "_choice.png");
        Keep(side + "_arrival.png");
        ASSERT_EQ(Map_Filename, "battlefield");
        Shot(side + "_first_lines.png");
    }

    // Turns pass until the wave `id` has come; its box shot and answered. The passes it took.
    int32_t Wave(int32_t id, const std::string& shot) {
        Script({{4, "shot " + shot}, {5, "type \\n"}}, work_.path());
        int32_t passes = 0;
        while (passes < 200 && (Story_Events_Run().empty() || Story_Events_Run().back() != id)) {
            EndOfTurn(1);
            ++passes;
        }
        End_Script();
        Keep(shot);
        return passes;
    }

    // The four waves, each on its timer, the last bringing both eyes.
    void Waves(const std::string& side) {
        EXPECT_EQ(Wave(280, side + "_wave280.png"), 100);
        Shot(side + "_field280.png");
        EXPECT_EQ(Wave(281, side + "_wave281.png"), 99);
        EXPECT_EQ(Wave(282, side + "_wave282.png"), 59);
        EXPECT_EQ(Wave(283, side + "_wave283.png"), 99);
        ASSERT_TRUE(Creature(140) && Creature(41));
    }

    // The hero beside the enemy's eye slays it; the ending runs inside its death: the end sequence
    // (fourteen slides, one key each), the victory box, the epilogue until Escape, the final score
    // until the Escape key, and the title screen, where Quit is clicked.
    void Slay(int32_t row, const std::string& side) {
        const auto eye = Creature(row);
        ASSERT_TRUE(eye);
        ASSERT_TRUE(Stand_In_Reach(eye->Tile, 200));
        Shot(side + "_enemy_eye.png");
        const std::vector<std::string> shots = {"end_sequence", "victory", "epilogue", "score", "title"};
        Script({{2, "type abcdefghijklmn"},
                {5, "shot " + side + "_end_sequence.png"},
                {16, "shot " + side + "_victory.png"},
                {30, "type \\n"},
                {130, "shot " + side + "_epilogue.png"},
                {135, "type \\e\\e"},
                {140, "shot " + side + "_score.png"},
                {150, "keydown 27"},
                {152, "keyup 27"},
                {185, "shot " + side + "_title.png"},
                {185, "move 300 530"},
                {186, "buttondown 1"},
                {187, "buttonup 1"}},
               work_.path());
        // A blade: the Flame Eye shrugs off fire, and the kill must show on the score.
        Trauma(*eye, eye->Current_HP + 100, DAMAGE_SLASH, 1, 0);
        ASSERT_EQ(eye->Action, ACTION_DYING);
        EXPECT_THROW(Death(*eye), TQuitProgram) << "Quit clicked on the title screen";
        End_Script();
        for (const std::string& name : shots) Keep(side + "_" + name + ".png");
        EXPECT_FALSE(Player) << "the game was cleared for the title screen";
    }

    // A shot of this run's folder.
    std::shared_ptr<plat::Pixmap> Load(const std::string& name) {
        return plat::LoadPixmapPNG((work_.path() / name).string());
    }
};

// Whether a bright, near-white or golden pixel lies in the box.
bool Bright_In(const plat::Pixmap& p, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = p.ReadPixel(x, y);
            if (((c >> 16) & 255) > 200 && ((c >> 8) & 255) > 180) return true;
        }
    return false;
}

TEST_F(EndingRun, ForEruborTheFlameEyeSlainEndsTheGameWithEruborsEnding) {
    Choose("e", "erubor");
    EXPECT_EQ(Sys.Quest[QUEST_FINAL_SIDE], FINAL_SIDE_ERUBOR);
    EXPECT_EQ(Player->Tile, 8753);
    Waves("erubor");
    // The hero's own eye slain changes nothing.
    Parse_Script("special_event 18", 0, 0, 1);
    ASSERT_TRUE(Player);
    EXPECT_EQ(Story_Events_Run(), (std::vector<int32_t>{17, 280, 281, 282, 283, 18}));
    Slay(41, "erubor");
    const auto victory = Load("erubor_victory.png");
    const auto epilogue = Load("erubor_epilogue.png");
    const auto score = Load("erubor_score.png");
    const auto title = Load("erubor_title.png");
    ASSERT_TRUE(victory && epilogue && score && title);
    EXPECT_TRUE(Bright_In(*victory, 300, 300, 720, 360)) << "the victory box's text";
    EXPECT_EQ(epilogue->ReadPixel(20, 140) & 0xffffffu, 0x010101u) << "the epilogue's upper band";
    EXPECT_TRUE(Bright_In(*epilogue, 100, 40, 924, 110)) << "its first caption";
    EXPECT_TRUE(Bright_In(*score, 400, 511, 624, 535)) << "the final score";
    EXPECT_TRUE(Bright_In(*title, 40, 40, 260, 120)) << "the title screen's name";
}

TEST_F(EndingRun, ForMalkurTheEtherEyeSlainEndsTheGameWithMalkursEnding) {
    Choose("m", "malkur");
    EXPECT_EQ(Sys.Quest[QUEST_FINAL_SIDE], FINAL_SIDE_MALKUR);
    EXPECT_EQ(Player->Tile, 16161);
    // The waves are as for Erubor's side (the final battle's suite has their sides): here the last
    // one is called at once.
    Sys.Quest[280] = 0;
    Sys.Quest[283] = 1;
    EXPECT_EQ(Wave(283, "malkur_wave283.png"), 1);
    Slay(140, "malkur");
    const auto epilogue = Load("malkur_epilogue.png");
    ASSERT_TRUE(epilogue);
    EXPECT_TRUE(Bright_In(*epilogue, 100, 40, 924, 110)) << "Malkur's first caption";
}

}  // namespace
