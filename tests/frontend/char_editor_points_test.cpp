// The character editor's pointer regions at their edges, the skill lists' hover, wheel and
// arrows, the five-level notice, the costs and refusals of spending points, the portrait cycle
// and the player's own portrait.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "char_editor_fixture.h"
#include "core/program_state.h"
#include "frontend/char_editor.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

// Pointer rows of the two skill lists with the editor at rest: row r of either list.
int Row_Y(int r) {
    return 372 + 15 * r;
}
constexpr int AVAIL_X = 200;
constexpr int KNOWN_X = 450;

constexpr const char* LIMIT_TEXT = "You cannot raise any Skill more than 5 points per character level.";
constexpr const char* LEARN_TEXT =
    "You need ^3 ^Skill ^Points to learn a new skill. You do not have enough available Skill Points.";
constexpr const char* RAISE_TEXT =
    "You need at least ^1 ^available ^Skill ^Point in order to raise the level of this Skill.";

class CharEditorPoints : public CharEditor {
protected:
    void SetUp() override {
        CharEditor::SetUp();
        // The boxes answer at once and, as the real box does, use up the press that opened them.
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            boxes_.push_back(text);
            EXPECT_EQ(b1 + "|" + b2, "OK|XXX") << text;
            Pointer->ClearMouse();
            return 1;
        });
    }
    void TearDown() override {
        Set_MSGBox_Answer(nullptr);
        CharEditor::TearDown();
    }

    static void Hover(int x, int y) {
        plat::FeedMouseMove(x, y);
        Frame();
    }
    static void Wheel(int steps) {
        plat::FeedWheel(steps);
        Frame();
    }
    // A left press and its release, with a frame first for the element under the pointer.
    static void Press(int x, int y) {
        Hover(x, y);
        plat::FeedButton(1, true);
        Frame();
        plat::FeedButton(1, false);
        Frame();
    }
    // A rolled new character whose choices stay as the test sets them.
    static void Open_Hero(int32_t sex) {
        Open_Rolled();
        Player->Sex = sex;
        CharEd->PreviousSex = sex;
    }
    // A level-up of a hero two levels short of its experience.
    static void Open_Level_Up() {
        Player = std::make_shared<TEntity>();
        Player->Sex = 1;
        Player->Current_XP = 2000;
        Player->Current_Level = 1;
        TCharEd::NewCharEd(0);
        ASSERT_EQ(CharEd->LevelsGained, 2);
    }

    std::vector<std::string> boxes_;
};

TEST_F(CharEditorPoints, EachRegionEndsOnePixelInsideItsBounds) {
    struct Case {
        int x, y;
        int32_t new_character, level_up;
    };
    const Case cases[] = {
        // The scroll arrows of both lists.
        {326, 370, 0, 0},
        {327, 366, 67, 67},
        {339, 376, 67, 67},
        {340, 370, 0, 0},
        {327, 365, 0, 0},
        {327, 377, 0, 0},
        {333, 503, 0, 0},
        {333, 504, 68, 68},
        {333, 514, 68, 68},
        {333, 515, 0, 0},
        {601, 370, 69, 69},
        {613, 514, 70, 70},
        {614, 370, 0, 0},
        // The custom-portrait button, the same in both modes.
        {577, 285, 0, 0},
        {578, 285, 31, 31},
        {651, 285, 31, 31},
        {652, 285, 0, 0},
        {600, 274, 0, 0},
        {600, 275, 31, 31},
        {600, 298, 31, 31},
        // The portrait.
        {581, 200, 0, 0},
        {582, 195, 22, 33},
        {646, 258, 22, 33},
        {647, 200, 0, 0},
        {600, 259, 0, 0},
        // The two counters and the title line.
        {737, 408, 35, 35},
        {857, 456, 35, 35},
        {858, 430, 0, 0},
        {352, 376, 0, 0},
        {353, 376, 36, 36},
        {415, 445, 36, 36},
        {416, 400, 0, 0},
        {127, 310, 0, 0},
        {128, 299, 37, 37},
        {548, 321, 37, 37},
        {549, 310, 0, 0},
        // The dice.
        {691, 120, 0, 0},
        {692, 105, 38, 34},
        {762, 150, 38, 34},
        {763, 120, 0, 0},
        // The exit button's band has no right edge.
        {666, 500, 0, 0},
        {667, 500, 39, 39},
        {1012, 476, 0, 0},
        {1012, 477, 39, 39},
        {1012, 530, 39, 39},
        {1012, 531, 0, 0},
        // The available list's rows: row 0 is 14 pixels tall, the others 15.
        {150, 366, 0, 0},
        {151, 366, 41, 41},
        {321, 366, 41, 41},
        {322, 366, 0, 0},
        {200, 365, 0, 0},
        {200, 379, 41, 41},
        {200, 380, 42, 42},
        {200, 514, 50, 50},
        {200, 515, 0, 0},
        // The known list's rows: rows past its end select nothing.
        {424, 366, 0, 0},
        {425, 366, 43, 43},
        {595, 394, 45, 45},
        {596, 380, 0, 0},
        {450, 410, 0, 0},
    };
    for (int32_t mode : {1, 0}) {
        if (mode == 1) {
            Open_Rolled();
        } else {
            Open_Level_Up();
        }
        CharEd->Known_Skill[3] = 1;  // the known list: skills 3 and 5
        CharEd->Known_Skill[5] = 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
            Hover(c.x, c.y);
            EXPECT_EQ(CharEd->ceFocus, mode ? c.new_character : c.level_up);
            const bool skill_row = CharEd->ceFocus > 40 && CharEd->ceFocus <= 66;
            EXPECT_EQ(CharEd->Selected_aSkill + CharEd->Selected_kSkill, skill_row ? CharEd->ceFocus - 40 : 0);
        }
        // The rows move with the sliding origin.
        CharEd->ceX -= 100;
        Hover(250, 366);
        EXPECT_EQ(CharEd->ceFocus, 0);
        Hover(51, 366);
        EXPECT_EQ(CharEd->Selected_aSkill, 1);
    }
}

TEST_F(CharEditorPoints, TheWheelAndTheArrowsScrollEachListOneRowWithinItsBounds) {
    Open_Rolled();
    // At the top the up arrow and a wheel step up change nothing.
    Press(333, 370);
    Hover(AVAIL_X, Row_Y(9));
    Wheel(1);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 0);
    // A wheel step selects the skill the row showed before the list moved.
    Hover(AVAIL_X, Row_Y(0));
    Wheel(-1);
    EXPECT_EQ(CharEd->Selected_aSkill, 1);
    EXPECT_EQ(CharEd->ceFocus, 41);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 1);
    Frame();
    EXPECT_EQ(CharEd->Selected_aSkill, 2);
    for (int i = 0; i < 20; ++i) Wheel(-1);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 16);
    Hover(AVAIL_X, Row_Y(9));
    EXPECT_EQ(CharEd->Selected_aSkill, 26);
    Press(333, 508);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 16);
    Press(333, 370);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 15);

    // Four known skills: rows 4 to 9 select nothing and the list does not scroll.
    for (int s : {2, 7, 9, 20}) CharEd->Known_Skill[size_t(s)] = 1;
    Hover(KNOWN_X, Row_Y(3));
    EXPECT_EQ(CharEd->Selected_kSkill, 20);
    Hover(KNOWN_X, Row_Y(4));
    EXPECT_EQ(CharEd->Selected_kSkill, 0);
    EXPECT_EQ(CharEd->ceFocus, 0);
    Press(607, 508);
    Hover(KNOWN_X, Row_Y(0));
    Wheel(-1);
    EXPECT_EQ(CharEd->Known_Skills_Hnd, 0);

    // Twelve known skills scroll two rows; once the list shrinks to five, the rows past its end
    // select nothing, and it scrolls up but no longer down.
    CharEd->Known_Skill[20] = 0;
    for (int s = 1; s <= 12; ++s) CharEd->Known_Skill[size_t(s)] = 1;
    for (int i = 0; i < 2; ++i) Press(607, 508);
    Hover(KNOWN_X, Row_Y(0));
    Wheel(-1);
    EXPECT_EQ(CharEd->Known_Skills_Hnd, 2);
    EXPECT_EQ(CharEd->Selected_kSkill, 3);
    for (int s = 6; s <= 26; ++s) CharEd->Known_Skill[size_t(s)] = 0;
    Hover(KNOWN_X, Row_Y(2));
    EXPECT_EQ(CharEd->Selected_kSkill, 5);
    Hover(KNOWN_X, Row_Y(3));
    EXPECT_EQ(CharEd->Selected_kSkill, 0);
    Press(607, 508);
    EXPECT_EQ(CharEd->Known_Skills_Hnd, 2);
    Hover(KNOWN_X, Row_Y(0));
    Wheel(1);
    EXPECT_EQ(CharEd->Known_Skills_Hnd, 1);
    Press(607, 370);
    EXPECT_EQ(CharEd->Known_Skills_Hnd, 0);
}

TEST_F(CharEditorPoints, ScrollPositionsOutsideTheirRangeSelectNoSkill) {
    Open_Rolled();
    for (int s = 1; s <= 26; ++s) CharEd->Known_Skill[size_t(s)] = 1;
    for (int32_t offset : {-40, -10, 17, 26, 1000}) {
        SCOPED_TRACE(offset);
        CharEd->Avail_Skills_Hnd = offset;
        CharEd->Known_Skills_Hnd = offset;
        for (int x : {AVAIL_X, KNOWN_X}) {
            Hover(x, Row_Y(9));
            EXPECT_EQ(CharEd->Selected_aSkill + CharEd->Selected_kSkill, 0);
            EXPECT_EQ(CharEd->ceFocus, 0);
        }
    }
    // Row 0 at offset -1 shows no skill; row 1 shows the first.
    Hover(AVAIL_X, Row_Y(1));
    CharEd->Avail_Skills_Hnd = -1;
    Frame();
    EXPECT_EQ(CharEd->Selected_aSkill, 1);
}

TEST_F(CharEditorPoints, ASixthLevelInOneOpeningGetsTheNoticeOnceInEitherList) {
    Open_Rolled();
    CharEd->Known_Skill[1] = 5;
    CharEd->Known_Skill[2] = 4;
    Player->Available_Skill_Points = 0;
    // Available list, with no points left: the notice is the only box; a held button adds none.
    Hover(AVAIL_X, Row_Y(0));
    plat::FeedButton(1, true);
    Frame();
    Frame();
    plat::FeedButton(1, false);
    Frame();
    EXPECT_EQ(boxes_, std::vector<std::string>{LIMIT_TEXT});
    EXPECT_EQ(CharEd->Known_Skill[1], 5);
    // Known list, with points.
    boxes_.clear();
    Player->Available_Skill_Points = 4;
    Press(KNOWN_X, Row_Y(0));
    EXPECT_EQ(boxes_, std::vector<std::string>{LIMIT_TEXT});
    EXPECT_EQ(Player->Available_Skill_Points, 4);
    // Skill 2 rises to its limit, then stops.
    boxes_.clear();
    Press(KNOWN_X, Row_Y(1));
    Press(KNOWN_X, Row_Y(1));
    EXPECT_EQ(CharEd->Known_Skill[2], 5);
    EXPECT_EQ(Player->Available_Skill_Points, 3);
    EXPECT_EQ(boxes_, std::vector<std::string>{LIMIT_TEXT});
    // Hovering without a press shows nothing.
    boxes_.clear();
    Hover(AVAIL_X, Row_Y(0));
    Frame();
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CharEditorPoints, ALevelUpLimitsASkillToFiveAboveItsLevelAtTheOpening) {
    Open_Level_Up();
    Player->SKILL[4] = 4;
    CharEd->Known_Skill[4] = 4;
    EXPECT_EQ(Player->Available_Skill_Points, 6);
    for (int i = 0; i < 6; ++i) Press(AVAIL_X, Row_Y(3));
    EXPECT_EQ(CharEd->Known_Skill[4], 9);
    EXPECT_EQ(Player->Available_Skill_Points, 1);
    EXPECT_EQ(boxes_, std::vector<std::string>{LIMIT_TEXT});
    EXPECT_EQ(Player->SKILL[4], 4);
}

TEST_F(CharEditorPoints, SkillPointsBuyAFirstLevelForThreeAndEachFurtherForOne) {
    struct Case {
        const char* what;
        int32_t points, level, x;
        int32_t points_after, level_after, new_skill_fx;
        const char* box;
    };
    // Skill 6 on row 5 of the available list, or row 0 of the known list when learned.
    const Case cases[] = {
        {"learn with exactly 3", 3, 0, AVAIL_X, 0, 1, 6, nullptr},
        {"learn with 2", 2, 0, AVAIL_X, 2, 0, 0, LEARN_TEXT},
        {"raise with 2 from the available list", 2, 1, AVAIL_X, 1, 2, 0, nullptr},
        {"raise from the known list", 1, 3, KNOWN_X, 0, 4, 0, nullptr},
        {"raise with none", 0, 1, AVAIL_X, 0, 1, 0, RAISE_TEXT},
        {"overdrawn, available list", -2, 1, AVAIL_X, -2, 1, 0, RAISE_TEXT},
        {"overdrawn, known list", -2, 1, KNOWN_X, -2, 1, 0, RAISE_TEXT},
        {"overdrawn, learning", -2, 0, AVAIL_X, -2, 0, 0, LEARN_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Rolled();
        boxes_.clear();
        Player->Available_Skill_Points = c.points;
        CharEd->Known_Skill[6] = c.level;
        Press(c.x, c.x == AVAIL_X ? Row_Y(5) : Row_Y(0));
        EXPECT_EQ(Player->Available_Skill_Points, c.points_after);
        EXPECT_EQ(CharEd->Known_Skill[6], c.level_after);
        EXPECT_EQ(boxes_, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        // The mark of a new skill is drawn and cleared by the known list; unmarked it stays 0.
        if (c.new_skill_fx == 0) {
            EXPECT_EQ(CharEd->NewSkillFX, 0);
        }
        EXPECT_EQ(Player->SKILL[6], 0);
    }
    // The mark waits for the list's drawing; learning another replaces it.
    Open_Rolled();
    CharEd->NewSkillFX = 0;
    Player->Available_Skill_Points = 6;
    Hover(AVAIL_X, Row_Y(5));
    plat::FeedButton(1, true);
    CharEd->Update();
    EXPECT_EQ(CharEd->NewSkillFX, 6);
    plat::FeedButton(1, false);
    CharEd->Update();
    plat::FeedMouseMove(AVAIL_X, Row_Y(7));
    CharEd->Update();
    plat::FeedButton(1, true);
    CharEd->Update();
    EXPECT_EQ(CharEd->NewSkillFX, 8);
    EXPECT_EQ(Player->Available_Skill_Points, 0);
}

TEST_F(CharEditorPoints, AttributePointsGoOneAPressWithoutUpperBound) {
    Open_Rolled();
    const int32_t rolled = CharEd->TMP_CON;
    for (int i = 0; i < 21; ++i) Press(700, 370);  // concentration
    EXPECT_EQ(CharEd->TMP_CON, rolled + 20);
    EXPECT_EQ(Player->Available_Attribute_Points, 0);
    EXPECT_EQ(Player->ATTRIBUTE[8], rolled);
    // Refused without a box.
    EXPECT_TRUE(boxes_.empty());
    Player->Available_Attribute_Points = -1;
    Press(700, 190);
    EXPECT_EQ(Player->Available_Attribute_Points, -1);
}

TEST_F(CharEditorPoints, ThePortraitStepsThroughTheBuiltInPicturesOfTheSex) {
    struct Case {
        int32_t sex, number, next;
        bool picture;
    };
    const Case cases[] = {
        {1, 3, 4, true},  {1, 6, 1, true}, {1, 9, 1, true},  {1, -1, 1, true}, {1, 0, 1, true},
        {2, 12, 7, true}, {2, 7, 8, true}, {2, -1, 7, true}, {0, 0, 0, false}, {0, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sex) + ": " + std::to_string(c.number));
        Open_Hero(c.sex);
        Player->Portrait = c.number;
        Press(600, 200);
        EXPECT_EQ(Player->Portrait, c.next);
        EXPECT_EQ(bool(CharEd->portrait), c.picture);
    }
    // A new roll drops the picture and keeps the number; the next press with no sex chosen
    // shows that number's picture again.
    Press(720, 130);
    for (int i = 0; i < 25 && CharEd->ReRoll == 1; ++i) Frame();
    EXPECT_FALSE(CharEd->portrait);
    EXPECT_EQ(Player->Portrait, 5);
    Press(600, 200);
    EXPECT_EQ(Player->Portrait, 5);
    EXPECT_TRUE(CharEd->portrait);
    // A built-in picture that cannot be read shows nothing; the number moves all the same.
    Player->Sex = CharEd->PreviousSex = 1;
    const std::string gfx = GFXpath;
    GFXpath = (work_.path() / "nowhere").string() + "/";
    Press(600, 200);
    EXPECT_EQ(Player->Portrait, 6);
    EXPECT_FALSE(CharEd->portrait);
    GFXpath = gfx;
    // In a level-up the portrait is no target.
    Open_Level_Up();
    Player->Portrait = 2;
    Press(600, 200);
    EXPECT_EQ(Player->Portrait, 2);
}

// The player's own picture, written beside the test program (its application folder) for one
// test and removed after it.
class CustomPortrait : public CharEditorPoints {
protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(Custom_Portrait_Path(), ignored);
        CharEditorPoints::TearDown();
    }
    static void Write_Picture(const std::string& path, int w, int h) {
        plat::Pixmap picture(w, h);
        picture.Fill(0xFF336699u);
        ASSERT_TRUE(plat::SavePixmapPNG(picture, path));
    }
};

TEST_F(CustomPortrait, OnlyASixtyFourSquarePictureInTheApplicationFolderIsTaken) {
    const std::string path = Custom_Portrait_Path();
    const std::string missing =
        "&mypic.png not found. Verify the filename is all lower-case and that it is placed in the ^root "
        "^folder of your Orvelian: Quendrith installation folder.";
    const std::string size =
        "The system has found a file called &mypic.png, however it doesn't appear to be the proper size. "
        "Verify that the image is ^64 ^x ^64 ^pixels in size.";
    std::filesystem::remove_all(path);
    Open_Hero(2);
    Player->Portrait = 8;
    Press(600, 200);
    ASSERT_EQ(Player->Portrait, 9);
    const auto shown = CharEd->portrait;

    // Missing: a picture in the data folder does not count.
    DATpath = (work_.path() / "data").string() + "/";
    std::filesystem::create_directories(DATpath);
    Write_Picture(DATpath + "mypic.png", 64, 64);
    // Wrong sizes, a damaged file and a folder of that name.
    const std::vector<std::pair<std::string, std::function<void()>>> refused = {
        {missing, [] {}},
        {size, [&] { Write_Picture(path, 64, 65); }},
        {size, [&] { Write_Picture(path, 128, 128); }},
        {size, [&] { Write(path, "\x89PNG\r\n\x1a\n damaged"); }},
        {size,
         [&] {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
    };
    for (const auto& [text, make] : refused) {
        make();
        boxes_.clear();
        Press(600, 285);
        EXPECT_EQ(boxes_, std::vector<std::string>{text});
        EXPECT_EQ(Player->Portrait, 9);
        EXPECT_EQ(CharEd->portrait, shown);
    }

    std::filesystem::remove_all(path);
    Write_Picture(path, 64, 64);
    boxes_.clear();
    Press(600, 285);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Player->Portrait, -1);
    ASSERT_TRUE(CharEd->portrait);
    EXPECT_NE(CharEd->portrait, shown);
    // The next portrait press gives the sex's first picture.
    Press(600, 200);
    EXPECT_EQ(Player->Portrait, 7);

    // A level-up takes it too.
    Open_Level_Up();
    Player->Portrait = 3;
    Press(600, 285);
    EXPECT_EQ(Player->Portrait, -1);
    EXPECT_TRUE(CharEd->portrait);
}

TEST_F(CharEditorPoints, TheDiceGlowLightsOverTheFrameOnlyForANewCharacter) {
    for (int32_t mode : {1, 0}) {
        SCOPED_TRACE(mode);
        if (mode == 1) {
            Open_Rolled();
        } else {
            Open_Level_Up();
        }
        for (int y : {104, 105}) {
            plat::FeedMouseMove(700, y);
            CharEd->Draw();
            plat::SetColor(10, 20, 30);
            plat::StartDrawRecording();
            CharEd->Update();
            const std::vector<plat::DrawCall> calls = plat::StopDrawRecording();
            const bool glow = mode == 1 && y == 105;
            ASSERT_EQ(calls.size(), glow ? 1u : 0u);
            if (glow) {
                EXPECT_EQ(calls[0].image, CharEd->glw_dice);
                EXPECT_EQ(calls[0].x, 688.0f);
                EXPECT_EQ(calls[0].y, 86.0f);
                EXPECT_EQ(calls[0].state.blend, plat::LIGHTBLEND);
                EXPECT_EQ(calls[0].state.alpha, 1.0f);
                EXPECT_EQ(calls[0].state.red + calls[0].state.green + calls[0].state.blue, 765);
            }
            EXPECT_EQ(plat::GetBlend(), plat::ALPHABLEND);
        }
    }
}

TEST_F(CharEditorPoints, TheExitButtonStartsTheExitChecksInTheSameFrame) {
    Open_Level_Up();
    // A complete hero with every point spent: the checks find nothing to refuse.
    Player->Name = "Ada";
    Player->Origin = Player->Axiom = Player->Class = 1;
    Player->Available_Attribute_Points = 0;
    Player->Available_Skill_Points = 0;
    Set_MSGBox_Answer([](const std::string&, const std::string&, const std::string&) {
        Pointer->ClearMouse();
        return 1;
    });
    Hover(1000, 500);
    plat::FeedButton(1, true);
    for (int i = 0; i < 3 && CharEd; ++i) Frame();
    EXPECT_FALSE(CharEd);
}

}  // namespace
