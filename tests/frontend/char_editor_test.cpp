// The character editor's record, its opening in both modes, its help texts, the attribute roll,
// the pointer focus, premade heroes, the slide-off and the abort.
#include "frontend/char_editor.h"
#include "creatures/experience.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "char_editor_fixture.h"
#include "core/fatal.h"
#include "frontend/front_music.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "platform/input.h"
#include "support/damaged_files.h"
#include "ui/message_box.h"

namespace {

TEST_F(CharEditor, ANewRecordHoldsItsFirstValuesAndLayout) {
    TCharEd ed;
    EXPECT_EQ(ed.QuickLoad, "XXX");
    EXPECT_EQ(ed.NewCharacter, 0);
    EXPECT_EQ(ed.ceFocus, 0);
    EXPECT_EQ(ed.Pointer_Style, 0);
    EXPECT_EQ(ed.TitleDrop, 60.0f);
    EXPECT_EQ(ed.slide_endtime, 1024);
    EXPECT_EQ(ed.slide_distance, 1024.0f);
    EXPECT_EQ(ed.RollLoop, 0);
    EXPECT_EQ(ed.ceX, 112);
    EXPECT_EQ(ed.ceY, 84);
    EXPECT_TRUE(ed.PreviousTitle.empty() && ed.TextBlock.empty());
    EXPECT_EQ(ed.Dice, std::vector<int32_t>(9, 0));
    EXPECT_EQ(ed.Known_Skill, std::vector<int32_t>(27, 0));
    EXPECT_EQ(ed.kSkill_List, std::vector<int32_t>(27, 0));
    EXPECT_TRUE(ed.char_ed && ed.char_ed_top && ed.rules_standin && ed.chicklet && ed.attr_hl && ed.gembars);
    EXPECT_FALSE(ed.Cursor || ed.glw_dice || ed.portrait || ed.HelpMsg || ed.HelpOverlay);
    EXPECT_FALSE(ed.Big_Font || ed.Stats_Font || ed.Window_Font || ed.Title_Font);
    EXPECT_FALSE(ed.SFX_Scribble1 || ed.SFX_Scribble2 || ed.SFX_Dice);

    EXPECT_EQ((std::vector<int32_t>{ed.Row_0, ed.Row_1, ed.Row_2, ed.Row_3, ed.Row_4}),
              (std::vector<int32_t>{173, 193, 213, 233, 253}));
    EXPECT_EQ((std::vector<int32_t>{ed.aR_0, ed.aR_1, ed.aR_2, ed.aR_3, ed.aR_4, ed.aR_5, ed.aR_6, ed.aR_7}),
              (std::vector<int32_t>{184, 210, 236, 262, 288, 314, 340, 366}));
    EXPECT_EQ((std::vector<int32_t>{ed.scrollx_1, ed.scrollx_2, ed.scrolly_1, ed.scrolly_2}),
              (std::vector<int32_t>{327, 601, 365, 503}));
    // The constructor's first columns are never read: the drawing sets them every frame.
    EXPECT_EQ(ed.Col_0, 128);
    EXPECT_EQ(ed.Col_3, 439);
    ed.Draw();
    EXPECT_EQ((std::vector<int32_t>{ed.Col_0, ed.Col_1, ed.Col_2, ed.Col_3}),
              (std::vector<int32_t>{125, 230, 337, 441}));
}

TEST_F(CharEditor, AMissingPictureIsFatalNamingItAMissingSoundIsSilent) {
    const std::string gfx = GFXpath;
    GFXpath = (work_.path() / "nowhere").string() + "/";
    try {
        TCharEd ed;
        ADD_FAILURE() << "the editor opened without its pictures";
    } catch (const TFatalError& e) {
        EXPECT_NE(std::string(e.what()).find("ch_ed_qx.png"), std::string::npos) << e.what();
    }
    GFXpath = gfx;
    SNDpath = (work_.path() / "nowhere").string() + "/";
    MUSpath = SNDpath;
    TCharEd::NewCharEd(1);
    ASSERT_TRUE(CharEd);
    EXPECT_FALSE(CharEd->snd_stat || CharEd->SFX_Dice || Title_Track);
    CharEd->Draw();
    CharEd->Update();
}

TEST_F(CharEditor, ANewCharacterGetsAFreshHeroFontsMusicAndHelp) {
    Player = std::make_shared<TEntity>();
    Player->Name = "Old";
    TCharEd::NewCharEd(1);
    ASSERT_TRUE(CharEd);
    EXPECT_EQ(Sys.CharEdOpen, 1);
    EXPECT_TRUE(Player->Name.empty());
    ASSERT_TRUE(PInv);
    for (const auto& item : PInv->Item) EXPECT_TRUE(item);
    EXPECT_EQ(CharEd->NewCharacter, 1);
    EXPECT_EQ(CharEd->ReRoll, 1);
    EXPECT_EQ(Pointer->Style, 9);
    EXPECT_TRUE(CharEd->Big_Font && CharEd->Stats_Font && CharEd->Window_Font && CharEd->Title_Font);
    EXPECT_TRUE(CharEd->glw_dice && CharEd->Cursor && CharEd->HelpMsg && CharEd->HelpOverlay);
    EXPECT_TRUE(Title_Track && Title_Channel);
    EXPECT_EQ(Title_Channel->Volume(), 0.8f);
    // The sample help file: 66 lines, one per focus code; line 40 is empty.
    ASSERT_EQ(CharEd->TextBlock.size(), 66u);
    EXPECT_TRUE(CharEd->TextBlock[39].empty());
    EXPECT_NE(CharEd->TextBlock[40].find("Alchemy"), std::string::npos);

    TCharEd::Destroy();
    EXPECT_FALSE(CharEd);
    EXPECT_EQ(Sys.CharEdOpen, 0);
    // The music is the caller's to stop.
    EXPECT_TRUE(Title_Channel);
}

TEST_F(CharEditor, ALevelUpGrantsPointsAndTakesTheTitleSkillByText) {
    struct Case {
        int32_t sex, axiom, cls, portrait, xp;
        int32_t gained, skill;
        bool picture;
    };
    const Case cases[] = {
        {1, 2, 2, 0, 2000, 2, 2, false},    // Shadowlark: Divination, not the creation table's 10
        {2, 2, 2, 3, 1000, 1, 10, true},    // Phantom has no row: the creation table's skill
        {1, 5, 2, 4, 1500, 1, 18, true},    // Artisan has no row either
        {2, 5, 2, -5, 1000, 1, 11, false},  // Bard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axiom * 10 + c.cls);
        Player = std::make_shared<TEntity>();
        Player->Sex = c.sex;
        Player->Axiom = c.axiom;
        Player->Class = c.cls;
        Player->Portrait = c.portrait;
        Player->Current_XP = c.xp;
        Player->Current_Level = 1;
        Player->SKILL[5] = 4;
        Player->ATTRIBUTE[3] = 13;
        Player->Available_Attribute_Points = 1;
        TCharEd::NewCharEd(0);
        const TCharEd& ed = *CharEd;
        EXPECT_EQ(ed.LevelsGained, c.gained);
        EXPECT_EQ(Player->Available_Attribute_Points, 1 + 3 * c.gained);
        EXPECT_EQ(Player->Available_Skill_Points, 3 * c.gained);
        EXPECT_EQ(Player->Current_Level, 1 + c.gained);
        EXPECT_EQ(ed.TITLE_SKILL, c.skill);
        EXPECT_EQ(ed.PreviousTitle, Class_Title(*Player));
        EXPECT_EQ(ed.Known_Skill[5], 4);
        EXPECT_EQ(ed.TMP_END, 13);
        EXPECT_EQ(ed.PreviousAxiom, c.axiom);
        EXPECT_EQ(bool(ed.portrait), c.picture);
        EXPECT_EQ(ed.ReRoll, 0);
        EXPECT_FALSE(ed.HelpMsg || ed.Cursor);
        TCharEd::Destroy();
    }
}

TEST_F(CharEditor, HelpTextsComeFromTheRightFolderWithTheirLineEnds) {
    const auto app = work_.path() / "app";
    const auto data = work_.path() / "data";
    DATpath = data.string() + "/";
    Write(data / "char_ed_text.txt", "one\r\ntwo\rstill two\n\nfour\n");
    Write(app / "deutsch" / "char_ed_text.txt", std::string("\xFF\xFE"
                                                            "e\0i\0n\0\n\0\xE4\0",
                                                            13));
    Write(app / "english" / "char_ed_text.txt", "never read\n");

    // English reads only the data folder; CR LF and LF read alike; no empty last line.
    EXPECT_EQ(Read_Help_Texts("english", app.string()),
              (std::vector<std::string>{"one", "two\rstill two", "", "four"}));
    // Another language takes its own folder first, here in UTF-16 with its mark.
    EXPECT_EQ(Read_Help_Texts("deutsch", app.string()), (std::vector<std::string>{"ein", "\xC3\xA4"}));
    // Without a language folder, or with an empty language, the data folder's file.
    EXPECT_EQ(Read_Help_Texts("", app.string()).size(), 4u);
    // A file without a mark is one byte per character.
    Write(data / "char_ed_text.txt", "caf\xE9");
    EXPECT_EQ(Read_Help_Texts("english", app.string()), (std::vector<std::string>{"caf\xC3\xA9"}));
    // No file anywhere: the editor opens without help.
    std::filesystem::remove(data / "char_ed_text.txt");
    EXPECT_TRUE(Read_Help_Texts("english", app.string()).empty());
    TCharEd::NewCharEd(1);
    ASSERT_TRUE(CharEd);
    EXPECT_TRUE(CharEd->TextBlock.empty());
}

TEST_F(CharEditor, AnUnusableHelpFileIsToldWithItsReason) {
    const auto app = work_.path() / "app";
    const auto data = work_.path() / "data";
    DATpath = data.string() + "/";
    for (const DamagedFile& d : Damaged_Files(plat::DataKind::Text)) {
        Make_Damaged(data / "char_ed_text.txt", d.kind, plat::DataKind::Text);
        Expect_Told(DATpath + "char_ed_text.txt: " + d.reason, d.name,
                    [&] { EXPECT_TRUE(Read_Help_Texts("english", app.string()).empty()); });
        // A language folder's file that holds no text is told, and the data folder's read instead.
        Make_Damaged(app / "deutsch" / "char_ed_text.txt", d.kind, plat::DataKind::Text);
        std::filesystem::remove(data / "char_ed_text.txt");
        Write(data / "char_ed_text.txt", "help\n");
        Expect_Told((app / "deutsch" / "char_ed_text.txt").string() + ": " + d.reason, d.name,
                    [&] { EXPECT_EQ(Read_Help_Texts("deutsch", app.string()), std::vector<std::string>{"help"}); });
    }
}

TEST_F(CharEditor, TheOpeningRollTakesTwentyFramesAndARerollNineteen) {
    TCharEd::NewCharEd(1);
    int rolling = 0;
    while (CharEd->ReRoll == 1 && rolling < 100) {
        Frame();
        if (CharEd->ReRoll == 1) ++rolling;
    }
    EXPECT_EQ(rolling, 20);
    EXPECT_EQ(CharEd->RollLoop, 1);
    for (int a = 1; a <= 8; ++a) {
        EXPECT_GE(Player->ATTRIBUTE[size_t(a)], 7);
        EXPECT_LE(Player->ATTRIBUTE[size_t(a)], 14);
        EXPECT_EQ(CharEd->Working_Attribute(a), Player->ATTRIBUTE[size_t(a)]);
    }
    EXPECT_EQ(Player->Available_Attribute_Points, 20);
    EXPECT_EQ(Player->Available_Skill_Points, 15);

    // A re-roll from the dice clears the choices on its first frame.
    Player->Sex = 2;
    Player->Class = 3;
    CharEd->Known_Skill[4] = 2;
    CharEd->ReRoll = 1;
    Frame();
    EXPECT_EQ(Player->Sex, 0);
    EXPECT_EQ(Player->Class, 0);
    EXPECT_EQ(CharEd->Known_Skill[4], 0);
    rolling = 1;
    while (CharEd->ReRoll == 1 && rolling < 100) {
        Frame();
        if (CharEd->ReRoll == 1) ++rolling;
    }
    EXPECT_EQ(rolling, 19);
}

TEST_F(CharEditor, ThePointerFocusFollowsTheBandsOfTheChoicesAndAttributes) {
    struct Case {
        int x, y;
        int32_t new_character, level_up;
    };
    const Case cases[] = {
        {230, 180, 1, 32},                       // on Col_1: still the sex column
        {125, 180, 0, 0},                        // on Col_0: outside the block
        {545, 180, 0, 0},                        // on Col_3 + 104
        {200, 193, 1, 32},                       // Row_1 belongs to option 1
        {200, 194, 2, 32},  {300, 272, 7, 32},   // the fifth band ends at 272
        {300, 273, 0, 0},   {300, 160, 19, 32},  // the origin heading
        {500, 171, 0, 32},                       // between the heading and the first option
        {150, 240, 0, 32},                       // the sex column below option 2
        {450, 200, 14, 32}, {693, 182, 23, 23}, {693, 181, 0, 0},   {867, 389, 30, 30},
        {868, 300, 0, 0},   {692, 300, 0, 0},   {800, 390, 0, 0},   {327, 370, 67, 67},  // the scroll arrows
        {327, 505, 68, 68}, {601, 370, 69, 69}, {601, 505, 70, 70}, {590, 290, 31, 31},  // the custom portrait
        {600, 200, 22, 33},                                                              // the portrait
        {800, 430, 35, 35},                                                              // the counters
        {380, 400, 36, 36}, {200, 310, 37, 37},                                          // the title line
        {720, 130, 38, 34},                                                              // the dice
        {700, 500, 39, 39},                                                              // the finish
        {160, 367, 41, 41},                    // the first and the tenth row of the available skills
        {160, 514, 50, 50}, {430, 367, 0, 0},  // no known skill
    };
    for (int32_t mode : {1, 0}) {
        if (mode == 0) Player->Current_XP = 0;
        TCharEd::NewCharEd(mode);
        CharEd->ReRoll = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
            plat::FeedMouseMove(c.x, c.y);
            Frame();
            EXPECT_EQ(CharEd->ceFocus, mode ? c.new_character : c.level_up);
        }
    }
    // The known-skill thumb: 124 pixels tall with no known skill, 62 with 11.
    EXPECT_EQ(CharEd->kSkill_Scroll_H, 124.0f);
    for (int s = 1; s <= 11; ++s) CharEd->Known_Skill[size_t(s)] = 1;
    Frame();
    EXPECT_EQ(CharEd->kSkill_Sum, 11);
    EXPECT_EQ(CharEd->kSkill_List[11], 11);
    EXPECT_EQ(CharEd->kSkill_Scroll_H, 62.0f);
}

TEST_F(CharEditor, PressesRaiseAndGiveBackAttributePointsScrollAndRollAgain) {
    Open_Rolled();
    auto press = [](int button, int x, int y) {
        plat::FeedMouseMove(x, y);
        Frame();  // the focus of the element under the pointer
        plat::FeedButton(button, true);
        Frame();
        plat::FeedButton(button, false);
        Frame();
    };
    const int32_t rolled = Player->ATTRIBUTE[2];
    press(1, 700, 215);  // dexterity
    EXPECT_EQ(CharEd->TMP_DEX, rolled + 1);
    EXPECT_EQ(Player->Available_Attribute_Points, 19);
    press(2, 700, 215);
    press(2, 700, 215);  // at the roll: refused
    EXPECT_EQ(CharEd->TMP_DEX, rolled);
    EXPECT_EQ(Player->Available_Attribute_Points, 20);
    Player->Available_Attribute_Points = 0;
    press(1, 700, 215);
    EXPECT_EQ(CharEd->TMP_DEX, rolled);

    press(1, 327, 370);  // already at the top
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 0);
    for (int i = 0; i < 20; ++i) press(1, 327, 505);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 16);
    press(1, 327, 370);
    EXPECT_EQ(CharEd->Avail_Skills_Hnd, 15);

    press(1, 720, 130);
    EXPECT_EQ(CharEd->ReRoll, 1);
    EXPECT_EQ(Player->Available_Attribute_Points, 20);
}

TEST_F(CharEditor, APremadeKeyLoadsTheHeroAndTheEditorSlidesOffIn63Frames) {
    Open_Rolled();
    plat::FeedKey(112, true);  // F1 and F5 together: the last wins
    plat::FeedKey(116, true);
    Frame();
    EXPECT_EQ(Player->Name, "Tobin");
    EXPECT_EQ(CharEd->QuickLoad, "YYY");
    EXPECT_EQ(CharEd->slideoff, 1);
    EXPECT_EQ(Pointer->Style, 0);
    // Held keys load nothing more.
    plat::FeedKey(114, true);
    const std::shared_ptr<TCharEd> ed = CharEd;
    int frames = 1;
    while (CharEd && frames < 200) {
        // The columns follow the sliding origin; the rows stay.
        CharEd->Draw();
        EXPECT_EQ(CharEd->Col_0, CharEd->ceX + 13);
        EXPECT_EQ(CharEd->Row_0, 173);
        CharEd->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 63);
    EXPECT_EQ(ed->ceX, -912);
    EXPECT_EQ(Player->Name, "Tobin");
    EXPECT_EQ(Sys.CharEdOpen, 0);
    // A finished new character leaves the editor music playing into the rules screen.
    EXPECT_TRUE(Title_Channel);
}

TEST_F(CharEditor, EscapeAbortsANewCharacterOnlyOnYes) {
    Open_Rolled();
    int answer = 2;
    Set_MSGBox_Answer([&](const std::string& text, const std::string& b1, const std::string& b2) {
        EXPECT_EQ(text + "|" + b1 + "|" + b2, "Abort character and return to main menu?|Yes|No");
        return answer;
    });
    plat::FeedChar(27);
    Frame();
    ASSERT_TRUE(CharEd);
    ASSERT_TRUE(Player);
    answer = 1;
    plat::FeedChar(27);
    Frame();
    EXPECT_FALSE(CharEd);
    EXPECT_FALSE(Player);
    EXPECT_FALSE(Title_Channel || Title_Track);
    Set_MSGBox_Answer(nullptr);
}

TEST_F(CharEditor, ALevelUpClosesAtOnceAndStopsItsMusic) {
    Player = std::make_shared<TEntity>();
    Player->Sex = 1;
    Player->Origin = Player->Axiom = Player->Class = 1;
    Player->Name = "Aldric";
    Player->Current_XP = 1200;
    Player->Current_Level = 1;
    Sys.Key_ScreenCap = 0;
    TCharEd::NewCharEd(0);
    plat::FeedKey(112, true);  // premades are for new characters only
    plat::FeedChar(27);
    Frame();
    ASSERT_TRUE(CharEd);
    EXPECT_EQ(CharEd->QuickLoad, DATpath + "fighter");
    EXPECT_EQ(CharEd->EscEnd, 1);
    // The points are kept for later ("Save 'em"), then "Yes".
    Set_MSGBox_Answer([](const std::string& text, const std::string&, const std::string&) {
        return text.rfind("Ready", 0) == 0 ? 1 : 2;
    });
    Frame();
    Set_MSGBox_Answer(nullptr);
    EXPECT_FALSE(CharEd);
    EXPECT_FALSE(Title_Channel);
    EXPECT_EQ(Player->Current_Level, 2);
}

TEST(CharEditorHelp, TagsColourWordsBreakParagraphsAndWrapAtTheRowWidth) {
    // Ten pixels a character: a row holds 72 of them.
    const auto width = [](const std::string& text) { return int32_t(text.size()) * 10; };
    auto words = Layout_Help_Line("Plain <red>red words</> white<cr>next <pn>row", 147, 549, width);
    ASSERT_EQ(words.size(), 7u);
    EXPECT_EQ(words[0].Text, "Plain ");
    EXPECT_EQ(words[0].X, 147);
    EXPECT_EQ(words[0].Y, 549);
    EXPECT_EQ(words[0].G, 255);
    EXPECT_EQ(words[1].Text, "red ");
    EXPECT_EQ(words[1].X, 147 + 60);
    EXPECT_EQ((std::vector<int32_t>{words[1].R, words[1].G, words[1].B}), (std::vector<int32_t>{255, 100, 100}));
    EXPECT_EQ(words[2].Text, "words");
    // A blank after a tag is a word of its own, in the colour the tag set.
    EXPECT_EQ(words[3].Text, " ");
    EXPECT_EQ(words[3].B, 255);
    EXPECT_EQ(words[4].Text, "white");
    EXPECT_EQ(words[4].X, 147 + 160);
    // "<cr>" leaves an empty row; an unknown tag is swallowed without a trace.
    EXPECT_EQ(words[5].Text, "next ");
    EXPECT_EQ(words[5].X, 147);
    EXPECT_EQ(words[5].Y, 549 + 34);
    EXPECT_EQ(words[6].Text, "row");
    EXPECT_EQ(words[6].X, 147 + 50);

    // Only tags: nothing to draw. A "<" without its ">" swallows the rest.
    EXPECT_TRUE(Layout_Help_Line("<green></><blue>", 0, 0, width).empty());
    words = Layout_Help_Line("a > b <orange c d", 0, 0, width);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].Text, "> ");

    // A word that does not fit goes to the next row; one wider than a row by itself too,
    // leaving its row above empty.
    const std::string long_word(80, 'x');
    words = Layout_Help_Line(std::string(70, 'a') + " bb " + long_word + " c", 0, 0, width);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1].Y, 17);
    EXPECT_EQ(words[1].X, 0);
    EXPECT_EQ(words[2].Y, 34);
    EXPECT_EQ(words[3].Y, 51);
}

}  // namespace
