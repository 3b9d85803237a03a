// The main loop in scripted runs of the real program on the sample game: the start zone at rest,
// turns passed with the pass-turn key, and clicks on the creatures near the start tile. Every
// run fails on a missing sound, on standard error or in the message log. The shots stay in the
// test's folder, copied for a reviewer when QUENDRITH_KEEP_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/system.h"
#include "platform/pixmap.h"
#include "support/developer_hurt.h"
#include "support/new_game_route.h"
#include "support/program_run.h"

namespace {

constexpr const char* kMissingSound = "Missing Sound";
constexpr const char* kPassLine = "You decide to stand passively for a moment...";

class TurnLoopRun : public ProgramRun {
protected:
    TurnLoopRun() : ProgramRun("quendrith_turn_loop") {}

    // Every "log" line of a dump, newest first.
    std::vector<std::string> Log(const std::string& name) {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("log ", 0) == 0) lines.push_back(line.substr(4));
        }
        return lines;
    }
    int Count(const std::vector<std::string>& lines, const std::string& text) {
        return int(std::count(lines.begin(), lines.end(), text));
    }
    bool Any_Containing(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Runs the new-game route, then the script of play (its frames counted as if a single key
    // press in frame 5 had started the game), and fails on a missing sound anywhere the run
    // reports it.
    void Run_Clean(const std::string& script, const std::vector<std::string>& dumps) {
        ASSERT_EQ(Run(New_Game_Route() + Shift_Frames(script, 0, NEW_GAME_SHIFT)), 0) << err_;
        EXPECT_EQ(err_.find(kMissingSound), std::string::npos) << err_;
        for (const std::string& d : dumps) {
            EXPECT_FALSE(Any_Containing(Log(d), kMissingSound)) << d;
        }
    }
    // The turns of a dump's game clock (its third value).
    int Turns(const std::string& name) {
        std::istringstream in(Dump(name)["game_clock"]);
        int days = 0, minute = 0, turns = -1;
        in >> days >> minute >> turns;
        return turns;
    }
};

// The new-game route starts the sample game. Leaving asks "Quitting so soon?"; "e" answers Exit.
constexpr const char* kStart = "10 move 600 40\n";
constexpr const char* kLeave =
    "200 quit\n"
    "210 type e\n";

TEST_F(TurnLoopRun, TheStartZoneAtRest) {
    Run_Clean(std::string(kStart) +
                  "30 shot rest.png\n"
                  "30 dump rest.txt\n"
                  "120 dump later.txt\n" +
                  kLeave,
              {"rest.txt", "later.txt"});

    auto rest = Dump("rest.txt");
    EXPECT_EQ(rest["screen"], "game");
    EXPECT_EQ(rest["zone"], "weeping_mountain");
    EXPECT_EQ(rest["player"].rfind("11960 ", 0), 0u) << rest["player"];
    EXPECT_EQ(rest["stage"], "1");
    // The new game's first turn's upkeep has run: the clock stands at 1.
    EXPECT_EQ(Turns("rest.txt"), 1);
    // Ninety frames of no input: the player's stage waits, the clock stands, the hero stays.
    auto later = Dump("later.txt");
    EXPECT_EQ(later["stage"], "1");
    EXPECT_EQ(later["game_clock"], rest["game_clock"]);
    EXPECT_EQ(later["player"], rest["player"]);
    EXPECT_EQ(later["hp"], rest["hp"]);

    // The picture: grass in the world view (away from the pointer) and the hero's figure above
    // the start tile.
    auto shot = Shot("rest.png");
    ASSERT_TRUE(shot);
    int r = 0, g = 0, b = 0;
    Channels(*shot, 650, 120, r, g, b);
    EXPECT_GT(g, r);
    EXPECT_GT(g, b);
    bool figure = false;
    const uint32_t floor = shot->ReadPixel(352, 300) & 0xFFFFFF;
    for (int y = 260; y < 300 && !figure; ++y) {
        for (int x = 340; x < 365 && !figure; ++x) {
            Channels(*shot, x, y, r, g, b);
            figure = (shot->ReadPixel(x, y) & 0xFFFFFF) != floor && !(g > r && g > b);
        }
    }
    EXPECT_TRUE(figure);
}

// Three turns passed with the space bar, each more than ten ticks after the one before: every
// turn hands the stage to the creatures and back, and the clock moves on by one. Each pass is
// read from a dump taken soon after it: the creatures' fights of the following frames fill the
// dump's tail of the log.
TEST_F(TurnLoopRun, ThreePassedTurns) {
    Run_Clean(std::string(kStart) +
                  "30 dump before.txt\n"
                  "40 type \\s\n"
                  "45 dump pass1.txt\n"
                  "60 type \\s\n"
                  "65 dump pass2.txt\n"
                  "80 type \\s\n"
                  "85 dump pass3.txt\n"
                  "100 shot turns.png\n"
                  "100 dump turns.txt\n" +
                  kLeave,
              {"before.txt", "pass1.txt", "pass2.txt", "pass3.txt", "turns.txt"});

    EXPECT_EQ(Turns("turns.txt"), Turns("before.txt") + 3);
    auto turns = Dump("turns.txt");
    EXPECT_EQ(turns["stage"], "1");
    EXPECT_EQ(turns["player"], Dump("before.txt")["player"]);
    EXPECT_EQ(Count(Log("before.txt"), kPassLine), 0);
    EXPECT_EQ(Count(Log("pass1.txt"), kPassLine), 1);
    EXPECT_EQ(Turns("pass1.txt"), Turns("before.txt") + 1);
    EXPECT_EQ(Turns("pass2.txt"), Turns("before.txt") + 2);
    EXPECT_EQ(Turns("pass3.txt"), Turns("before.txt") + 3);
    ASSERT_TRUE(Shot("turns.png"));
}

// Sixty turns of a new game passed with the space bar: nobody at the start is killed meanwhile
// (the bandit by the well once killed the villager about six turns in; moved behind the home, he
// still wandered to her within thirty), so "The True Healer" is still open and nobody has fallen
// in the log.
TEST_F(TurnLoopRun, SixtyTurnsLeaveTheTrueHealerOpen) {
    std::string script = std::string(kStart) + "30 dump before.txt\n";
    constexpr int kTurns = 60;
    for (int turn = 0; turn < kTurns; ++turn) script += std::to_string(40 + 20 * turn) + " type \\s\n";
    const int after = 40 + 20 * kTurns + 20;
    script += std::to_string(after) + " dump after.txt\n" + std::to_string(after + 200) + " quit\n" +
              std::to_string(after + 210) + " type e\n";
    Run_Clean(script, {"before.txt", "after.txt"});

    EXPECT_EQ(Turns("after.txt"), Turns("before.txt") + kTurns);
    const int64_t challenges = std::stoll(Dump("after.txt")["challenges"]);
    EXPECT_NE(challenges & (1 << CHALLENGE_TRUE_HEALER), 0) << challenges;
    EXPECT_EQ(challenges, std::stoll(Dump("before.txt")["challenges"]));
    EXPECT_FALSE(Any_Containing(Log("after.txt"), "dies")) << Read("after.txt");
}

// The neutral villager (kind 50) four columns east of the start tile on its row, 256 away, seen
// at (608, 290): a click asks for a talk from too far away.
TEST_F(TurnLoopRun, ClickOnTheVillager) {
    Run_Clean(std::string(kStart) +
                  "20 move 608 290\n"
                  "30 dump over.txt\n"
                  "31 buttondown 1\n"
                  "33 buttonup 1\n"
                  "40 shot villager.png\n"
                  "40 dump villager.txt\n" +
                  kLeave,
              {"villager.txt"});

    EXPECT_EQ(Dump("over.txt")["HL_Entity"], "50");
    const auto log = Log("villager.txt");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "You are too far away to speak.");
    EXPECT_EQ(Dump("villager.txt")["stage"], "1");
    ASSERT_TRUE(Shot("villager.png"));
}

// The hostile bandit (kind 52), beyond the sword's reach in a grove: a click tries the attack, which
// the trees between refuse in the log (the line of sight is looked at before the range); no turn
// passes. The bandit's post is far north of the home, so the hero first goes near it by two of the
// developer's moves (developer mode, then Space moves him onto the tile under the pointer).
TEST_F(TurnLoopRun, ClickOnTheHostileCreature) {
    Run_Clean(std::string(kStart) +
                  "12 move 600 60\n"
                  "20 keydown 8\n"
                  "20 keydown 34\n"
                  "22 keyup 34\n"
                  "22 keyup 8\n"
                  "24 keydown 32\n"
                  "25 keyup 32\n"
                  "28 move 420 120\n"
                  "30 keydown 32\n"
                  "31 keyup 32\n"
                  "34 move 548 168\n"
                  "36 dump over.txt\n"
                  "37 buttondown 1\n"
                  "39 buttonup 1\n"
                  "46 shot hostile.png\n"
                  "46 dump hostile.txt\n" +
                  kLeave,
              {"over.txt", "hostile.txt"});

    EXPECT_EQ(Dump("over.txt")["player"].rfind("9265 ", 0), 0u) << Dump("over.txt")["player"];
    EXPECT_EQ(Dump("over.txt")["HL_Entity"], "52");
    const auto log = Log("hostile.txt");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Your target is obscured!");
    EXPECT_EQ(Turns("hostile.txt"), Turns("over.txt"));
    EXPECT_EQ(Dump("hostile.txt")["stage"], "1");
    ASSERT_TRUE(Shot("hostile.png"));
}

// Death and the next game: developer mode (Backspace with Page Down), then F4 hurts the hero by
// a point a playing tip until he dies (about frame 205). The death screen takes no input for its
// first 120 ticks; a key typed after them clears the game and goes back to the title, where New
// Game starts the next game with the sample hero whole again.
TEST_F(TurnLoopRun, DeathStartsTheNextGameFromTheTitle) {
    Run_Clean(Sorted_Script(std::string(kStart) + Developer_Mode_Keys(20) +
                            "24 dump before.txt\n"
                            "40 dump hurt.txt\n" +
                            Developer_Hurt(25, 30)) +
                  "250 type x\n"
                  "300 dump dying.txt\n"
                  "350 type x\n"
                  "360 shot title.png\n"
                  "360 dump title.txt\n" +
                  New_Game_Click(370) + Shift_Frames("410 dump next.txt\n450 quit\n460 type e\n", 371, NEW_GAME_SHIFT),
              {"before.txt", "hurt.txt", "next.txt"});

    EXPECT_EQ(Dump("before.txt")["hp"], "30 30");
    EXPECT_EQ(Dump("hurt.txt")["hp"].rfind("30 ", 0), std::string::npos) << Dump("hurt.txt")["hp"];
    // The key typed at frame 250 fell in the screen's first ticks: the fallen hero is still shown.
    auto dying = Dump("dying.txt");
    EXPECT_EQ(dying["screen"], "game");
    EXPECT_LE(std::stoi(dying["hp"]), 0) << dying["hp"];
    EXPECT_EQ(Dump("title.txt")["screen"], "title");
    ASSERT_TRUE(Shot("title.png"));
    auto next = Dump("next.txt");
    EXPECT_EQ(next["screen"], "game");
    EXPECT_EQ(next["hp"], "30 30");
    EXPECT_EQ(next["stage"], "1");
    EXPECT_EQ(next["player"].rfind("11960 ", 0), 0u) << next["player"];
    EXPECT_EQ(Turns("next.txt"), 1);
}

}  // namespace
