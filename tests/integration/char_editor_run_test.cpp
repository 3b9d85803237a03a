// The character editor as a player meets it: New Game from the title, the editor after its roll
// with the help strip, a hovered skill with its coloured help line, the dice's help of several
// rows; a level-up fading in over the darkened game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "support/new_game_route.h"
#include "support/program_run.h"
#include "support/sample_game.h"
#include "creatures/entity.h"
#include "game/check_menu_controls.h"
#include "frontend/char_editor.h"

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
        return Launch_Click() + std::to_string(CLICK) + " move 300 380\n" + std::to_string(CLICK) +
               " buttondown 1\n" + std::to_string(CLICK + 1) + " buttonup 1\n";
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
    EXPECT_EQ(Player->Level_Title(), "Greenhorn");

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
        for (int x = 0; x < 1024; x += 3) differ += (fading->ReadPixel(x, y) & 0xffffffu) != (faded->ReadPixel(x, y) & 0xffffffu);
    EXPECT_GT(differ, 10000);
}

}  // namespace
