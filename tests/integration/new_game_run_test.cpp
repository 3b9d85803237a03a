// The program's front end as a player meets it: the launcher and its "oqx.cfg", the title screen
// with fire, smoke and a highlighted entry, the credits, New Game into play, and a quick save
// loaded again from the title's Load Game in a second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

class NewGameRun : public ProgramRun {
protected:
    NewGameRun() : ProgramRun("quendrith_new_game_run") {}

    // The brightest channel sum of a square of pixels around (x, y).
    static int Brightest(const plat::Pixmap& p, int x, int y, int half) {
        int best = 0;
        for (int yy = y - half; yy <= y + half; ++yy)
            for (int xx = x - half; xx <= x + half; ++xx) {
                int r, g, b;
                Channels(p, xx, yy, r, g, b);
                best = std::max(best, r + g + b);
            }
        return best;
    }
};

// The launcher's first frame, its launch click (the settings written back), the title with the
// pointer resting on Load Game, the credits opened and closed by a key, then New Game into play.
TEST_F(NewGameRun, LauncherTitleCreditsAndPlay) {
    const std::string run = Sorted_Script(
        "0 shot launcher.png\n" + Launch_Click() +
        "5 move 300 430\n"
        "30 shot title.png\n"
        "30 dump title.txt\n"
        "31 move 300 480\n"
        "32 buttondown 1\n"
        "33 buttonup 1\n"
        "60 shot credits.png\n"
        "61 type x\n"
        "90 dump closed.txt\n" +
        New_Game_Click(100) + "200 shot leaving.png\n" +
        Shift_Frames("110 dump play.txt\n110 shot play.png\n111 quit\n120 type e\n", 101, NEW_GAME_SHIFT));
    ASSERT_EQ(Run(run), 0) << err_;

    auto launcher = Shot("launcher.png");
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->Width(), 500);
    EXPECT_EQ(launcher->Height(), 480);
    // The first run writes the launcher's settings: the defaults, with the silent driver of a
    // scripted run.
    EXPECT_EQ(Read("userdata/Tarnwick Games/Quendrith Saved Games/oqx.cfg"),
              "; Orvelian Quendrith Configuration file.\r\nrenderer=2\r\ncolordepth=32\r\naudiodriver=Null\r\n"
              "screenmode=0\r\nrefreshrate=60\r\n");

    auto title = Shot("title.png");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Width(), 1024);
    EXPECT_EQ(Dump("title.txt")["screen"], "title");
    // The crater glows (the flare adds light over the range's dark rock).
    EXPECT_GT(Brightest(*title, 606, 419, 4), 400);
    // Load Game is highlighted: its band is lit beside the label, New Game's is not.
    EXPECT_GT(Brightest(*title, 150, 430, 2), Brightest(*title, 150, 380, 2) + 30);

    auto credits = Shot("credits.png");
    ASSERT_TRUE(credits);
    int r, g, b;
    Channels(*credits, 512, 500, r, g, b);
    EXPECT_LT(r + g + b, 200);  // the page lies over the range
    EXPECT_EQ(Dump("closed.txt")["screen"], "title");

    ASSERT_TRUE(Shot("leaving.png"));
    auto play = Dump("play.txt");
    EXPECT_EQ(play["screen"], "game");
    EXPECT_EQ(play["zone"], "weeping_mountain");
    ASSERT_TRUE(Shot("play.png"));
}

// The launcher's controls: a held button changes the colour depth once; the screen mode; the
// sound-driver list, its first entry picked; then the launch writes them.
TEST_F(NewGameRun, LauncherControlsAreWrittenAtLaunch) {
    ASSERT_EQ(Run("0 move 300 300\n"
                  "1 buttondown 1\n"
                  "10 buttonup 1\n"
                  "11 move 140 370\n"
                  "12 buttondown 1\n"
                  "13 buttonup 1\n"
                  "14 move 300 370\n"
                  "15 buttondown 1\n"
                  "16 buttonup 1\n"
                  "20 shot drivers.png\n"
                  "21 move 20 149\n"
                  "22 buttondown 1\n"
                  "23 buttonup 1\n"
                  "24 move 600 160\n"
                  "25 buttondown 1\n"
                  "26 buttonup 1\n"
                  "28 shot changed.png\n"
                  "29 move 250 430\n"
                  "30 buttondown 1\n"
                  "31 buttonup 1\n"
                  "40 quit\n"),
              0)
        << err_;
    ASSERT_TRUE(Shot("drivers.png"));
    ASSERT_TRUE(Shot("changed.png"));
    // A press above the list picked nothing; the one on the first row picked it.
    EXPECT_EQ(Read("userdata/Tarnwick Games/Quendrith Saved Games/oqx.cfg"),
              "; Orvelian Quendrith Configuration file.\r\nrenderer=2\r\ncolordepth=16\r\naudiodriver=FreeAudio\r\n"
              "screenmode=1\r\nrefreshrate=60\r\n");
}

// Quit on the title ends the program at once, nothing asked, with status 0.
TEST_F(NewGameRun, QuitOnTheTitleEndsWithStatusZero) {
    EXPECT_EQ(Run(Launch_Click() + "10 move 300 530\n11 buttondown 1\n12 buttonup 1\n40 dump late.txt\n"), 0) << err_;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "late.txt"));
}

// An "oqx.cfg" that is a folder can be neither read nor written: the defaults are used, each
// failure is a line on standard error, and the game goes on to its title.
TEST_F(NewGameRun, AnUnusableConfigFileIsALineOnStandardError) {
    std::filesystem::create_directories(Saves() / "oqx.cfg");
    ASSERT_EQ(Run(Launch_Click() + "10 dump title.txt\n11 quit\n"), 0) << err_;
    EXPECT_NE(err_.find("could not be read"), std::string::npos) << err_;
    EXPECT_NE(err_.find("could not be written"), std::string::npos) << err_;
    EXPECT_EQ(Dump("title.txt")["screen"], "title");
}

// F2 saves the game into slot 1; a second run loads it from the title's Load Game.
TEST_F(NewGameRun, QuickSaveLoadedFromTheTitle) {
    ASSERT_EQ(
        Run(New_Game_Route() +
            Shift_Frames("20 keydown 113\n21 keyup 113\n40 dump saved.txt\n41 quit\n50 type e\n", 0, NEW_GAME_SHIFT)),
        0)
        << err_;
    EXPECT_EQ(Dump("saved.txt")["screen"], "game");
    ASSERT_TRUE(std::filesystem::exists(Saves() / "slot1" / "char"));

    ASSERT_EQ(Run(Launch_Click() + "10 move 300 430\n"
                                   "11 buttondown 1\n"
                                   "12 buttonup 1\n"
                                   "30 shot load_dialog.png\n"
                                   "31 move 500 236\n"
                                   "32 buttondown 1\n"
                                   "33 buttonup 1\n"
                                   "200 dump loaded.txt\n"
                                   "200 shot loaded.png\n"
                                   "201 quit\n"
                                   "210 type e\n"),
              0)
        << err_;
    ASSERT_TRUE(Shot("load_dialog.png"));
    auto loaded = Dump("loaded.txt");
    EXPECT_EQ(loaded["screen"], "game");  // InGame 1
    EXPECT_EQ(loaded["zone"], "weeping_mountain");
    EXPECT_EQ(loaded["stage"], "1");
    ASSERT_TRUE(Shot("loaded.png"));
}

}  // namespace
