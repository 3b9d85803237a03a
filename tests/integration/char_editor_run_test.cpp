// The character editor as a player meets it: New Game from the title, the editor after its roll
// with the help strip, a hovered skill with its coloured help line, the dice's help of several
// rows; a hero made by hand (choices, points, a learned skill, a refusal, the exit question, the
// slide-off) into play, its attributes, skills, hit and mana points in the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "creatures/experience.h"
#include "frontend/char_editor.h"
#include "game/check_menu_controls.h"
#include "model/entity.h"
#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/sample_game.h"

namespace {

// New Game is clicked in this frame; the title fades for about 200 frames, the editor opens and
// rolls for 20: from EDITOR on it stands rolled.
constexpr int64_t CLICK = 5;
constexpr int64_t EDITOR = 250;

class CharEditorRun : public ProgramRun {
protected:
    CharEditorRun() : ProgramRun("quendrith_char_editor_run") {}

    // "<frame> <command>" lines with frames counted from EDITOR.
    static std::string At(int64_t from_editor, const std::string& command) {
        return std::to_string(EDITOR + from_editor) + " " + command + "\n";
    }
    // A left click at (x, y): moved there a frame early, so the editor knows what lies under it.
    static std::string Click(int64_t from_editor, int x, int y) {
        return At(from_editor - 1, "move " + std::to_string(x) + " " + std::to_string(y)) +
               At(from_editor, "buttondown 1") + At(from_editor + 1, "buttonup 1");
    }
    static std::string Launch_And_New_Game() {
        return Launch_Click() + std::to_string(CLICK) + " move 300 380\n" + std::to_string(CLICK) + " buttondown 1\n" +
               std::to_string(CLICK + 1) + " buttonup 1\n";
    }

    // The sum of every channel of a rectangle.
    static int64_t Brightness(const plat::Pixmap& p, int x0, int y0, int x1, int y1) {
        int64_t sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int r, g, b;
                Channels(p, x, y, r, g, b);
                sum += r + g + b;
            }
        return sum;
    }
    // How many pixels of a rectangle are near the colour (within 40 on each channel).
    static int Near(const plat::Pixmap& p, int x0, int y0, int x1, int y1, int r, int g, int b) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int pr, pg, pb;
                Channels(p, x, y, pr, pg, pb);
                count += std::abs(pr - r) < 40 && std::abs(pg - g) < 40 && std::abs(pb - b) < 40;
            }
        return count;
    }
};

// The rolled editor with the help strip, a skill under the pointer (bar and blue help text) and
// the dice's help line, which runs over more than three rows.
TEST_F(CharEditorRun, TheRolledEditorItsHoverAndItsHelp) {
    const std::string run = Launch_And_New_Game() + At(0, "move 900 700") + At(2, "shot rolled.png") +
                            At(3, "move 200 400") + At(6, "shot skill_help.png") + At(7, "move 720 130") +
                            At(10, "shot dice_help.png") + At(11, "quit") + At(20, "type e");
    ASSERT_EQ(Run(run), 0) << err_;

    auto rolled = Shot("rolled.png");
    ASSERT_TRUE(rolled);
    // The counters: 20 attribute points and 15 skill points, in the pulse colour (blue-white).
    EXPECT_GT(Near(*rolled, 820, 416, 860, 448, 180, 200, 250), 20);
    EXPECT_GT(Near(*rolled, 360, 367, 400, 399, 180, 200, 250), 20);
    // Eight attribute values in green; the available list's names in white.
    EXPECT_GT(Near(*rolled, 835, 184, 865, 384, 100, 255, 120), 80);
    EXPECT_GT(Near(*rolled, 160, 366, 300, 514, 255, 255, 255), 200);
    // No help and no bar while the pointer rests on nothing.
    EXPECT_EQ(Near(*rolled, 150, 365, 322, 515, 0, 50, 160), 0);

    auto skill = Shot("skill_help.png");
    ASSERT_TRUE(skill);
    // The bar behind the third row (skill 3), and its help line with the name in blue.
    EXPECT_GT(Near(*skill, 151, 396, 321, 409, 0, 50, 160), 1000);
    EXPECT_EQ(Near(*skill, 151, 381, 321, 394, 0, 50, 160), 0);
    EXPECT_GT(Near(*skill, 147, 549, 230, 566, 140, 180, 255), 30);

    auto dice = Shot("dice_help.png");
    ASSERT_TRUE(dice);
    // The dice glow over the dice, and text on the sixth row of the help panel.
    EXPECT_GT(Brightness(*dice, 680, 90, 770, 160), Brightness(*rolled, 680, 90, 770, 160) * 11 / 10);
    EXPECT_GT(Near(*dice, 147, 634, 874, 651, 255, 255, 255), 50);
    EXPECT_EQ(Near(*skill, 147, 634, 874, 651, 255, 255, 255), 0);
}

// A hero made by hand: female, Islander, Druidic, Ranger (title and title-granted skill shown),
// every attribute point spent, three skills learned and two raised, a skill refused for want of
// points, a name typed, the exit question answered "Yes", the slide-off, then the rules, the
// prologue and play, whose dump carries the hero.
TEST_F(CharEditorRun, AHandMadeHeroIntoPlay) {
    std::string run = Launch_And_New_Game();
    int64_t f = 2;
    const auto click = [&](int x, int y) {
        run += Click(f, x, y);
        f += 3;
    };
    click(160, 200);  // female
    click(260, 225);  // Islander
    click(360, 200);  // Druidic
    click(470, 262);  // Ranger
    f += 3;
    run += At(f, "move 900 700") + At(f + 3, "shot choices.png");
    f += 6;
    for (int i = 0; i < 10; ++i) click(720, 196);  // strength
    for (int i = 0; i < 10; ++i) click(720, 300);  // intelligence
    click(200, 370);                               // Alchemy, Light Armor and Dodge learned
    click(200, 415);
    click(200, 475);
    for (int i = 0; i < 4; ++i) click(500, 371);  // Alchemy raised to 5
    run += At(f, "move 200 400") + At(f + 1, "buttondown 1") + At(f + 3, "shot refusal.png") + At(f + 4, "buttonup 1") +
           At(f + 6, "keydown 13") + At(f + 7, "keyup 13");
    f += 10;
    click(500, 386);  // Light Armor raised twice
    click(500, 386);
    // One letter a frame, as a hand types: the frame's present takes a character too.
    for (int i = 0; i < 4; ++i) run += At(f + i, std::string("type ") + "Mira"[i]);
    // The shot once the new skills' bursts have faded from over their badges.
    run += At(f + 6, "move 200 475") + At(f + 60, "shot points.png");
    f += 63;
    run += At(f, "move 720 500") + At(f + 1, "buttondown 1") + At(f + 2, "buttonup 1") +
           At(f + 5, "shot exit_question.png") + At(f + 7, "type y");
    f += 8;
    run += At(f + 30, "shot slide.png");
    const int64_t rules = EDITOR + f + 90;
    run += std::to_string(rules) + " move 800 550\n" + std::to_string(rules + 10) + " buttondown 1\n" +
           std::to_string(rules + 11) + " buttonup 1\n" + std::to_string(rules + 190) + " keydown 27\n" +
           std::to_string(rules + 191) + " keyup 27\n" + std::to_string(rules + 230) + " dump play.txt\n" +
           std::to_string(rules + 230) + " shot play.png\n" + std::to_string(rules + 231) + " quit\n" +
           std::to_string(rules + 240) + " type e\n";
    ASSERT_EQ(Run(Sorted_Script(run)), 0) << err_;

    // The choices marked in their columns' colours; the title and its skill written white.
    auto choices = Shot("choices.png");
    ASSERT_TRUE(choices);
    EXPECT_GT(Near(*choices, 126, 195, 228, 216, 110, 170, 255), 100);  // female
    EXPECT_GT(Near(*choices, 442, 255, 544, 276, 255, 120, 110), 100);  // ranger
    EXPECT_GT(Near(*choices, 182, 300, 260, 316, 255, 255, 255), 15);
    EXPECT_GT(Near(*choices, 385, 300, 460, 316, 255, 255, 255), 15);

    // Every point spent (both counters red), four known skills with their badges, the name.
    auto points = Shot("points.png");
    ASSERT_TRUE(points);
    EXPECT_GT(Near(*points, 820, 416, 860, 448, 255, 50, 50), 20);
    EXPECT_GT(Near(*points, 360, 367, 400, 399, 255, 50, 50), 20);
    EXPECT_GT(Near(*points, 207, 104, 260, 121, 255, 255, 255), 20);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Near(*points, 425, 366 + 15 * row, 445, 378 + 15 * row, 96, 44, 30) > 20, row < 4) << row;

    // The refusal and the exit question are boxes over the editor, which stays drawn behind.
    auto refusal = Shot("refusal.png");
    auto question = Shot("exit_question.png");
    ASSERT_TRUE(refusal && question);
    EXPECT_GT(Brightness(*refusal, 430, 420, 590, 470), Brightness(*points, 430, 420, 590, 470) * 3 / 2);
    EXPECT_GT(Brightness(*question, 430, 420, 590, 470), Brightness(*points, 430, 420, 590, 470) * 3 / 2);
    EXPECT_EQ(Brightness(*refusal, 700, 180, 860, 200), Brightness(*points, 700, 180, 860, 200));

    // Mid-slide the rules screen comes in from the right with its ticks.
    auto slide = Shot("slide.png");
    ASSERT_TRUE(slide);
    EXPECT_GT(Near(*slide, 690, 185, 730, 225, 80, 220, 90), 20);

    // In play the dump carries the hero: the title's free skill (9) beside the three learned and
    // raised, the attributes with the points spent, full hit and mana points.
    ASSERT_TRUE(Shot("play.png"));
    auto play = Dump("play.txt");
    EXPECT_EQ(play["screen"], "game");
    EXPECT_EQ(play["skills"], "5 0 0 3 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    std::istringstream attributes(play["attributes"]);
    std::vector<int> a{0};
    for (int v; attributes >> v;) a.push_back(v);
    ASSERT_EQ(a.size(), 9u) << play["attributes"];
    EXPECT_GE(a[1], 17);
    EXPECT_GE(a[5], 17);
    for (size_t k = 1; k <= 8; ++k) EXPECT_GE(a[k], 7) << k;
    for (const char* key : {"hp", "mp"}) {
        int current = 0, max = 0;
        std::istringstream(play[key]) >> current >> max;
        EXPECT_GT(max, 0) << key;
        EXPECT_EQ(current, max) << key;
    }
    EXPECT_NE(Read("play.txt").find("Mira, you wake"), std::string::npos);
}

// A level-up over the sample game, opened from the interface bar's icon: half-way through its fade
// the editor and the darkened game share the screen; faded in, "Level 2 - Greenhorn" stands near
// the top, the name and title grey. Escape, the points kept ("Save 'em" twice) and "Yes" close it.
class CharEditorLevelUpRun : public SampleGame {
protected:
    CharEditorLevelUpRun() : SampleGame("char_editor_level_up_run") {}
    std::shared_ptr<plat::Pixmap> Load(const std::string& name) {
        Keep(name);
        return plat::LoadPixmapPNG((work_.path() / name).string());
    }
};

TEST_F(CharEditorLevelUpRun, TheEditorFadesInOverTheDarkenedGame) {
    Player->Current_XP = 1200;
    Script({{12, "shot levelup_fading.png"},
            {60, "shot levelup_faded.png"},
            {61, "type \\e"},
            {70, "type s"},
            {75, "type s"},
            {80, "type y"}},
           work_.path());
    Pointer->Focus = 23;
    Pointer->M1 = 1;
    Check_Menu_Controls();
    End_Script();
    EXPECT_FALSE(CharEd);
    EXPECT_EQ(Player->Current_Level, 2);
    EXPECT_EQ(Level_Title(*Player), "Greenhorn");

    auto fading = Load("levelup_fading.png");
    auto faded = Load("levelup_faded.png");
    ASSERT_TRUE(fading && faded);
    // Faded in, the editor's backdrop covers the game: the same pixels as the editor's own
    // picture would give do not depend on the game any more, and the heading is white near y 28.
    int heading = 0, differ = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 400; x < 624; ++x) heading += (faded->ReadPixel(x, y) & 0xffu) > 200;
    EXPECT_GT(heading, 50);
    for (int y = 150; y < 450; y += 3)
        for (int x = 0; x < 1024; x += 3)
            differ += (fading->ReadPixel(x, y) & 0xffffffu) != (faded->ReadPixel(x, y) & 0xffffffu);
    EXPECT_GT(differ, 10000);
}

}  // namespace
