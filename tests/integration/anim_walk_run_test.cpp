// The player's steps in a scripted run of the real program on the sample game: a step west by the
// walking key, the world view caught mid-slide and after the step, then steps by the held left
// button. The shots stay in the test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS
// names a folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

// The run and its readings. The suite AnimRun is shared by several files, each with helpers of
// its own, so its tests are plain ones and the run is an object of the test.
class TWalkRun : public ProgramRun {
public:
    TWalkRun() : ProgramRun("quendrith_anim_walk") { SetUp(); }
    ~TWalkRun() override { TearDown(); }
    void TestBody() override {}
    using ProgramRun::Dump;
    using ProgramRun::Run;
    using ProgramRun::Shot;
    const std::string& Errors() const { return err_; }

    // The column of a dump's player line ("player <tile> <x> <y>").
    int Column(const std::string& dump) {
        std::istringstream in(Dump(dump)["player"]);
        int tile = 0, x = -1;
        in >> tile >> x;
        return x;
    }
    int Turns(const std::string& dump) {
        std::istringstream in(Dump(dump)["game_clock"]);
        int days = 0, minute = 0, turns = -1;
        in >> days >> minute >> turns;
        return turns;
    }
    // The share of the pixels of a strip of the world view below the hero (trees and grass, no
    // pointer) in `before` that `after` shows `shift` pixels further right.
    static double Moved_Right(const plat::Pixmap& before, const plat::Pixmap& after, int shift) {
        int same = 0, all = 0;
        for (int y = 470; y < 540; y += 2) {
            for (int x = 20; x + shift < 690; x += 3) {
                ++all;
                same += (before.ReadPixel(x, y) & 0xFFFFFF) == (after.ReadPixel(x + shift, y) & 0xFFFFFF);
            }
        }
        return double(same) / all;
    }
};

// The hero is first put on the path below the well by the developer's move (developer mode, then
// Space moves him onto the tile under the pointer), clear of the home's walls.
constexpr const char* kOnThePath =
    "12 move 380 440\n"
    "20 keydown 8\n"
    "20 keydown 34\n"
    "22 keyup 34\n"
    "22 keyup 8\n"
    "24 keydown 32\n"
    "25 keyup 32\n"
    "28 move 600 40\n";

TEST(AnimRun, ViewSlidesUnderTheWalkingHero) {
    TWalkRun r;
    ASSERT_EQ(r.Run(Via_New_Game(std::string(kOnThePath) + "40 shot rest.png\n"
                                                           "40 dump rest.txt\n"
                                                           "41 keydown 100\n"  // the walking key west (keypad 4)
                                                           "43 keyup 100\n"
                                                           "58 shot mid.png\n"
                                                           "58 dump mid.txt\n"
                                                           "80 shot after.png\n"
                                                           "80 dump after.txt\n"
                                                           "90 move 150 303\n"  // straight west of the hero
                                                           "92 buttondown 1\n"
                                                           "150 buttonup 1\n"
                                                           "200 shot held.png\n"
                                                           "200 dump held.txt\n"
                                                           "300 quit\n"
                                                           "310 type e\n")),
              0)
        << r.Errors();
    EXPECT_EQ(r.Dump("rest.txt")["player"], "12861 61 128");

    // Mid-slide: still on the old tile, no round spent yet; the world has slid part of a column
    // to the right under the hero.
    EXPECT_EQ(r.Dump("mid.txt")["player"], "12861 61 128");
    EXPECT_EQ(r.Turns("mid.txt"), r.Turns("rest.txt"));
    auto rest = r.Shot("rest.png");
    auto mid = r.Shot("mid.png");
    auto after = r.Shot("after.png");
    ASSERT_TRUE(rest && mid && after);
    EXPECT_LT(TWalkRun::Moved_Right(*rest, *mid, 0), 0.5);
    int best = 0;
    for (int s = 2; s < 64; s += 2)
        if (TWalkRun::Moved_Right(*rest, *mid, s) > TWalkRun::Moved_Right(*rest, *mid, best)) best = s;
    EXPECT_GT(TWalkRun::Moved_Right(*rest, *mid, best), 0.8) << best;

    // After the step: one column west, the round spent and the turn closed; the picture is the
    // old one a whole column (64 pixels) to the right.
    EXPECT_EQ(r.Dump("after.txt")["player"], "12860 60 128");
    EXPECT_EQ(r.Dump("after.txt")["stage"], "1");
    EXPECT_EQ(r.Turns("after.txt"), r.Turns("rest.txt") + 1);
    EXPECT_GT(TWalkRun::Moved_Right(*rest, *after, 64), 0.8);

    // The held button walks on, a step per round.
    const int steps = r.Turns("held.txt") - r.Turns("after.txt");
    EXPECT_GE(steps, 2);
    EXPECT_LT(r.Column("held.txt"), 60);
    ASSERT_TRUE(r.Shot("held.png"));
}

}  // namespace
