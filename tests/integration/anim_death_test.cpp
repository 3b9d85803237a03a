// The hero falls in a scripted run of the real program: the death screen's starfield, death text
// and prompt over the hidden game view, then a key back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/pixmap.h"
#include "support/developer_hurt.h"
#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

// The program run's set-up, folder and reading, for a plain test of the shared AnimRun suite.
class DeathRun : public ProgramRun {
public:
    DeathRun() : ProgramRun("quendrith_anim_death") { SetUp(); }
    ~DeathRun() override { TearDown(); }
    void TestBody() override {}
    using ProgramRun::Channels;
    using ProgramRun::Dump;
    using ProgramRun::Run;
    using ProgramRun::Shot;
    std::string Err() const { return err_; }
};

// A bright red pixel of the death text's heading inside the box.
bool Any_Red(const plat::Pixmap& shot, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int r = 0, g = 0, b = 0;
            DeathRun::Channels(shot, x, y, r, g, b);
            if (r > 150 && g < 90 && b < 90) return true;
        }
    return false;
}

// The brightest channel sum of the box.
int Brightest(const plat::Pixmap& shot, int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int r = 0, g = 0, b = 0;
            DeathRun::Channels(shot, x, y, r, g, b);
            best = std::max(best, r + g + b);
        }
    return best;
}

// Developer mode, then F4 hurts the hero a point a playing tip until his 30 points are gone
// (about frame 205). Some 640 ticks later the veil hides the game view under the starfield, the
// Virtuous hero's death text stands opaque in the middle and the prompt has begun to fade in.
TEST(AnimRun, HeroFallsIntoTheDeathScreen) {
    DeathRun run;
    ASSERT_EQ(run.Run(Via_New_Game("10 move 600 40\n"
                                   "18 shot alive.png\n" +
                                   Developer_Mode_Keys(20) + Developer_Hurt(25, 30) +
                                   "850 shot death.png\n"
                                   "850 dump death.txt\n"
                                   "860 type x\n"
                                   "880 dump title.txt\n"
                                   "890 quit\n")),
              0)
        << run.Err();
    EXPECT_EQ(run.Dump("death.txt")["screen"], "game");
    EXPECT_EQ(run.Dump("title.txt")["screen"], "title");

    auto alive = run.Shot("alive.png");
    auto shot = run.Shot("death.png");
    ASSERT_TRUE(alive && shot);
    int r = 0, g = 0, b = 0;
    // The grass of the world view (shot before developer mode colours the ground), hidden under
    // the veil.
    DeathRun::Channels(*alive, 650, 120, r, g, b);
    EXPECT_GT(g, r);
    DeathRun::Channels(*shot, 650, 120, r, g, b);
    EXPECT_LT(r + g + b, 120);
    // Stars over the dark: somewhere in the top band a star shines.
    EXPECT_GT(Brightest(*shot, 0, 0, 1024, 200), 400);
    // The death text (600 x 160) centred on (512, 378): its red heading in the upper half.
    EXPECT_TRUE(Any_Red(*shot, 212, 298, 812, 378));
    EXPECT_FALSE(Any_Red(*shot, 0, 500, 1024, 700));
    // The prompt fading in on y 740.
    EXPECT_GT(Brightest(*shot, 380, 740, 644, 760), 150);
}

}  // namespace
