// The front end's two slideshow ends, reached as a player reaches them: the final score screen
// from the village elder's question about the hero's tale (the score, the play record, Escape
// back into the conversation), and the intro between the launcher and the title screen in a
// scripted run that asks for it (its maker's logo, a key to end it, the title after it). The shots
// stay in the tests' folders, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_stats.h"
#include "core/system.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/pixmap.h"
#include "script/conversation_window.h"
#include "script/npc_interact.h"
#include "script/parse_script.h"
#include "support/program_run.h"
#include "support/sample_game.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TALE_QUESTION = "How will the bards tell my tale?";

// Whether a bright, near-white pixel lies in the box.
bool White_In(const plat::Pixmap& p, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t c = p.ReadPixel(x, y);
            if (((c >> 16) & 255) > 200 && ((c >> 8) & 255) > 200 && (c & 255) > 200) return true;
        }
    return false;
}

class ScoreRun : public SampleGame {
protected:
    ScoreRun() : SampleGame("score_run") {}
};

TEST_F(ScoreRun, TheEldersTaleShowsTheFinalScoreUntilEscape) {
    Parse_Script("map_port 5050 0", 0, 0, 1);
    ASSERT_EQ(Map_Filename, "5050");
    std::shared_ptr<TEntity> elder;
    for (const auto& e : Entity_List)
        if (e && e->ID == 100) elder = e;
    ASSERT_TRUE(elder);
    Player->Current_XP = 12345;
    Sys.GameStats[GAMESTAT_KILLS] = 10;
    Sys.GameStats[GAMESTAT_ARROW_KILLS] = 7;
    Sys.GameStats[GAMESTAT_BEST_LOCK] = 5;
    const auto stats = Sys.GameStats;
    int32_t pages = 0;
    bool asked = false;
    Set_Conversation_Chooser([&](const TConversationView& v) {
        ++pages;
        for (int32_t k = 1; k <= v.step->Response_Count && !asked; ++k)
            if (v.step->Dialogue_Text[size_t(k)] == TALE_QUESTION) {
                asked = true;
                return k;
            }
        return 0;
    });
    Script({{2, "shot score_screen.png"}, {3, "keydown 27"}}, work_.path());
    NPC_INTERACT(elder);
    End_Script();
    Set_Conversation_Chooser(nullptr);
    Keep("score_screen.png");
    EXPECT_TRUE(asked) << "the elder offers the question";
    EXPECT_EQ(pages, 2) << "the conversation goes on after the screen";
    EXPECT_EQ(Sys.GameStats, stats);
    auto shot = plat::LoadPixmapPNG((work_.path() / "score_screen.png").string());
    ASSERT_TRUE(shot);
    // The final score line, the hero line and the play record's first row are written.
    EXPECT_TRUE(White_In(*shot, 400, 511, 624, 535));
    EXPECT_TRUE(White_In(*shot, 435, 613, 520, 630));
}

class IntroRun : public ProgramRun {
protected:
    IntroRun() : ProgramRun("intro_run") {}
};

TEST_F(IntroRun, AScriptedRunPlaysTheIntroOnlyWhenAskedAndAKeyEndsIt) {
    extra_env_ = "QUENDRITH_INTRO=1";
    // The launch click; the intro's first frame is frame 4 and its logo is up by frame 320. The
    // key ends it: a black frame, the music's fade, a black frame, then the title screen.
    const std::string script =
        "0 move 250 430\n1 buttondown 1\n2 buttonup 1\n"
        "320 shot intro_logo.png\n321 type x\n360 shot intro_title.png\n"
        "360 dump d.txt\n361 quit\n";
    ASSERT_EQ(Run(script), 0) << err_;
    auto logo = Shot("intro_logo.png");
    auto title = Shot("intro_title.png");
    ASSERT_TRUE(logo && title);
    EXPECT_TRUE(White_In(*logo, 400, 300, 624, 460)) << "the maker's logo in the middle";
    EXPECT_NE(Read("d.txt").find("\nscreen title\n"), std::string::npos);
    // The same script without the setting meets the title screen at frame 4.
    extra_env_.clear();
    ASSERT_EQ(Run("0 move 250 430\n1 buttondown 1\n2 buttonup 1\n4 dump e.txt\n5 quit\n"), 0) << err_;
    EXPECT_NE(Read("e.txt").find("\nscreen title\n"), std::string::npos);
}

}  // namespace
