// Walking with the keys while the pointer rests on a creature, in a scripted run of the real program
// on the sample game: the step is held back for as long as a creature is under the pointer, and the
// frame shows why (the creature glows, the cursor is the talking one); with the pointer moved off
// it the same key walks. The shots stay in the test's folder, copied for a reviewer when
// QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

class WalkRun : public ProgramRun {
protected:
    WalkRun() : ProgramRun("quendrith_walk_run") {}

    int Turns(const std::string& name) {
        std::istringstream in(Dump(name)["game_clock"]);
        int days = 0, minute = 0, turns = -1;
        in >> days >> minute >> turns;
        return turns;
    }
};

// The neutral villager four columns east of the start tile is seen at (608, 290). The walking key
// north-west (keypad 7) held with the pointer on him takes no step and passes no turn; the cursor
// is the talking one (style 10) and his figure glows. With the pointer on the grass the same key
// walks one step north-west, the cursor the walking arrow again.
TEST_F(WalkRun, KeyWalkHeldBackWhileACreatureIsUnderThePointer) {
    ASSERT_EQ(Run(Via_New_Game("10 move 608 290\n"
                               "30 shot over.png\n"
                               "30 dump over.txt\n"
                               "31 keydown 103\n"
                               "61 keyup 103\n"
                               "90 dump held.txt\n"
                               "91 move 640 60\n"
                               "100 dump away.txt\n"
                               "101 keydown 103\n"
                               "103 keyup 103\n"
                               "150 dump walked.txt\n"
                               "200 quit\n"
                               "210 type e\n")),
              0)
        << err_;

    auto over = Dump("over.txt");
    ASSERT_EQ(over["HL_Entity"], "50");
    EXPECT_EQ(over["pointer"], "1 10");
    ASSERT_EQ(over["player"].rfind("11960 ", 0), 0u) << over["player"];
    auto held = Dump("held.txt");
    EXPECT_EQ(held["player"], over["player"]);
    EXPECT_EQ(Turns("held.txt"), Turns("over.txt"));

    auto away = Dump("away.txt");
    EXPECT_EQ(away["HL_Entity"], "-");
    EXPECT_EQ(away["pointer"].rfind("1 ", 0), 0u);
    EXPECT_NE(away["pointer"], "1 9");
    EXPECT_NE(away["pointer"], "1 10");
    auto walked = Dump("walked.txt");
    EXPECT_EQ(walked["player"].rfind("11860 ", 0), 0u) << walked["player"];
    EXPECT_EQ(Turns("walked.txt"), Turns("over.txt") + 1);

    ASSERT_TRUE(Shot("over.png"));
}

}  // namespace
