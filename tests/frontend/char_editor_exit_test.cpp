// Leaving the character editor: the exit checks and what a confirmed hero gets, the level-up
// gains, selling points back, the slide-off, the premade keys, the typed name and the help key.
#include "creatures/experience.h"
#include "frontend/char_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "char_editor_fixture.h"
#include "core/message_log.h"
#include "core/sound_requests.h"
#include "frontend/front_music.h"
#include "model/entity.h"
#include "platform/input.h"
#include "ui/message_box.h"

namespace {

// The boxes the editor shows, each "text|button1|button2", answered by `answer` (by default the
// first button of a box of one button and the second of two).
struct BoxLog {
    std::vector<std::string> shown;
    std::function<int32_t(const std::string& text)> answer;
    BoxLog() {
        Set_MSGBox_Answer([this](const std::string& text, const std::string& b1, const std::string& b2) {
            shown.push_back(text + "|" + b1 + "|" + b2);
            if (answer) return answer(text);
            return b2 == "XXX" ? 1 : 2;
        });
    }
    ~BoxLog() { Set_MSGBox_Answer(nullptr); }
    // The first characters of each box shown.
    std::vector<std::string> Starts(size_t chars) const {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.substr(0, chars));
        return out;
    }
};

// The named sound effects played, in order.
std::vector<std::string> g_sfx;
int32_t Record_Sfx(const std::string& name) {
    g_sfx.push_back(name);
    return 0;
}

class CharEditorExit : public CharEditor {
protected:
    void SetUp() override {
        CharEditor::SetUp();
        g_sfx.clear();
        TSoundRequestPlayers players;
        players.sfx = Record_Sfx;
        Set_Sound_Request_Players(players);
    }
    void TearDown() override {
        Set_Sound_Request_Players(TSoundRequestPlayers());
        CharEditor::TearDown();
    }
    // A finish request answered in the next update, as the exit button asks it.
    static void Ask_To_Leave() {
        CharEd->EscEnd = 1;
        Frame();
    }
    // A rolled new character with every choice and a name, nothing left to spend.
    static void Open_Complete() {
        Open_Rolled();
        Player->Sex = 1;
        Player->Origin = 2;
        Player->Axiom = 3;
        Player->Class = 1;
        Player->Name = "Ann";
        Player->Available_Attribute_Points = 0;
        Player->Available_Skill_Points = 0;
    }
    // A right press with the pointer on skill `skill` of the available list (scrolled to the
    // top), the list's selection set as its hover sets it.
    static void Sell_Back(int32_t skill) {
        CharEd->Avail_Skills_Hnd = 0;
        plat::FeedMouseMove(160, 370 + 15 * (skill - 1));
        CharEd->Selected_aSkill = skill;
        Frame();
        plat::FeedButton(2, true);
        CharEd->Selected_aSkill = skill;
        Frame();
        plat::FeedButton(2, false);
        Frame();
    }
};

TEST_F(CharEditorExit, OneRefusalPerAttemptInTheOrderOfTheRows) {
    Open_Rolled();
    BoxLog boxes;
    const std::vector<std::function<void()>> fixes = {
        [] { Player->Available_Skill_Points = 0; },
        [] { Player->Sex = 2; },
        [] { Player->Origin = 1; },
        [] { Player->Axiom = 4; },
        [] { Player->Class = 2; },
        [] { Player->Name = "   "; },  // blanks only are still no name
        [] { Player->Name = " Ann"; },
    };
    const std::vector<std::string> expected = {
        "Because your Character's Title has changed ^after",
        "You must choose your Character's ^Gender",
        "You must choose your Character's ^Origin",
        "You must choose your Character's ^Axiom",
        "You must choose your Character's ^Classification",
        "You must enter your Character's ^Name",
        "You must enter your Character's ^Name",
    };
    Player->Available_Skill_Points = -1;
    const int32_t str = CharEd->TMP_STR;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        boxes.shown.clear();
        Ask_To_Leave();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].substr(0, expected[i].size()), expected[i]);
        EXPECT_NE(boxes.shown[0].find("|Ok|XXX"), std::string::npos);
        EXPECT_EQ(CharEd->EscEnd, 0);
        EXPECT_EQ(CharEd->slideoff, 0);
        fixes[i]();
    }
    EXPECT_EQ(CharEd->TMP_STR, str);
    EXPECT_EQ(Player->GROSS_HP, 0);

    // Points left: "Go Back" on the skill box shows nothing more.
    Player->Available_Skill_Points = 2;
    Player->Available_Attribute_Points = 1;
    boxes.shown.clear();
    boxes.answer = [](const std::string&) { return 1; };
    Ask_To_Leave();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].substr(0, 30), "You still have ^Skill ^Points ");
    EXPECT_NE(boxes.shown[0].find("|Go Back|Save 'em"), std::string::npos);
    // "Save 'em" leads to the attribute box; Escape there goes on like its second button, and
    // "No" (here Escape) on the last question writes nothing.
    boxes.shown.clear();
    boxes.answer = [](const std::string& text) { return text.find("^Skill") != std::string::npos ? 2 : 0; };
    Ask_To_Leave();
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[1].substr(0, 34), "You still have ^Attribute ^Points ");
    EXPECT_EQ(boxes.shown[2], "Ready to exit the Character Editor?|Yes|No");
    EXPECT_EQ(CharEd->slideoff, 0);
    EXPECT_EQ(CharEd->EscEnd, 0);
    EXPECT_EQ(Player->GROSS_HP, 0);
    EXPECT_EQ(Player->Available_Skill_Points, 2);
}

TEST_F(CharEditorExit, CastersBelowFifteenInTheirAttributeAreWarned) {
    struct Case {
        int32_t cls, intelligence, wisdom;
        bool warned;
    };
    // The shown value counts the origin bonus: 12 + 2 is 14, 13 + 2 is 15.
    const Case cases[] = {
        {3, 12, 20, true}, {3, 13, 7, false}, {4, 20, 12, true}, {4, 7, 13, false}, {1, 7, 7, false}, {5, 7, 7, false},
    };
    Open_Complete();
    BoxLog boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls * 100 + c.intelligence);
        Player->Class = c.cls;
        CharEd->TMP_INT = c.intelligence;
        CharEd->TMP_WIS = c.wisdom;
        CharEd->INT_ORIG_BONUS = 2;
        CharEd->WIS_ORIG_BONUS = 2;
        boxes.shown.clear();
        // "Go Back" on a warning, "No" on the last question.
        boxes.answer = [](const std::string& text) { return text.rfind("Ready", 0) == 0 ? 2 : 1; };
        Ask_To_Leave();
        ASSERT_FALSE(boxes.shown.empty());
        const std::string first = boxes.shown[0];
        EXPECT_EQ(first.rfind("You have chosen to be a ", 0) == 0, c.warned) << first;
        if (c.warned) {
            EXPECT_EQ(boxes.shown.size(), 1u);  // "Go Back" ends the attempt
            EXPECT_NE(first.find(c.cls == 3 ? "*Intelligence" : "*Wisdom"), std::string::npos);
            EXPECT_NE(first.find("|Go Back|Continue"), std::string::npos);
        }
    }
    // "Continue" goes on to the last question.
    Player->Class = 3;
    CharEd->TMP_INT = 7;
    boxes.shown.clear();
    boxes.answer = [](const std::string&) { return 2; };
    Ask_To_Leave();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1], "Ready to exit the Character Editor?|Yes|No");
}

TEST_F(CharEditorExit, AConfirmedNewHeroGetsItsPointsAndTheEditorSlidesOffIn63Updates) {
    Open_Complete();
    // Shown endurance 12, strength 10 (8 and the sex bonus 2), perception 11, intelligence 13.
    CharEd->TMP_END = 12;
    CharEd->TMP_STR = 8;
    CharEd->STR_GEN_BONUS = 2;
    CharEd->TMP_PER = 11;
    CharEd->TMP_INT = 13;
    CharEd->Known_Skill[7] = 2;
    Player->Available_Skill_Points = 3;  // kept with "Save 'em"
    Sys.TotalSecs = 500;
    Sys.Level_Notify = 1;
    BoxLog boxes;
    boxes.answer = [](const std::string& text) { return text.rfind("Ready", 0) == 0 ? 1 : 2; };
    const std::shared_ptr<TCharEd> ed = CharEd;
    Ask_To_Leave();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Player->ATTRIBUTE[1], 10);
    EXPECT_EQ(Player->GROSS_HP, 34);
    EXPECT_EQ(Player->GROSS_MP, 35);
    EXPECT_EQ(Player->Hunger, 1000);
    EXPECT_EQ(Player->Thirst, 1000);
    EXPECT_EQ(Player->Current_Level, 1);
    EXPECT_EQ(Player->SKILL[7], 2);
    EXPECT_EQ(Player->Available_Skill_Points, 3);
    EXPECT_GT(Player->MAX_HP, 0);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Current_MP, Player->MAX_MP);
    EXPECT_EQ(g_sfx, std::vector<std::string>{"2_chared_slide"});
    EXPECT_EQ(Sys.TotalSecs, 0);
    EXPECT_EQ(Sys.Level_Notify, 0);
    EXPECT_EQ(ed->slideoff, 1);
    EXPECT_EQ(ed->EscEnd, 0);

    // The first update of the slide was the confirming one. A premade key during the slide
    // loads the premade over the confirmed hero, once, and the slide goes on.
    struct Step {
        int update, bump, shift;
    };
    const Step steps[] = {{1, 1, -1}, {32, 32, -528}, {33, 31, -559}, {62, 2, -1023}};
    size_t next = 0;
    EXPECT_EQ(ed->slidebump, 1);
    EXPECT_EQ(ed->ceX - 112, -1);
    plat::FeedKey(114, true);
    int update = 1;
    while (CharEd && update < 100) {
        Frame();
        ++update;
        while (next < std::size(steps) && steps[next].update < update) ++next;
        if (next < std::size(steps) && steps[next].update == update) {
            EXPECT_EQ(ed->slidebump, steps[next].bump) << update;
            EXPECT_EQ(ed->ceX - 112, steps[next].shift) << update;
        }
    }
    EXPECT_EQ(update, 63);
    EXPECT_EQ(ed->ceX - 112, -1024);
    EXPECT_EQ(ed->QuickLoad, "YYY");
    EXPECT_NE(Player->Name, "Ann");
    EXPECT_EQ(Player->Class, 3);  // the magick user of F3
    EXPECT_EQ(g_sfx, (std::vector<std::string>{"2_chared_slide", "2_chared_slide"}));
    // A finished new character leaves the editor music playing into the rules screen.
    EXPECT_TRUE(Title_Channel);
}

TEST_F(CharEditorExit, ALevelUpAddsItsClassGainsWithALogLineAndClosesAtOnce) {
    struct Case {
        int32_t cls, xp, levels;
        int32_t end, str, per, intelligence, wis;
        int32_t hp, mp;
    };
    const Case cases[] = {
        {1, 2000, 2, 14, 12, 11, 10, 7, 7, 5},   // (2 + 1) x 2 + 1, (2 + 1) x 2 - 1
        {4, 1000, 1, 9, 9, 9, 30, 9, 0, 2},      // (1 + 0) - 1, (1 + 0) + 1: wisdom, not intelligence
        {3, 1000, 1, 10, 10, 10, 10, 10, 2, 4},  // 3 - 1, 3 + 1
        {5, 1000, 1, 10, 10, 10, 30, 10, 4, 2},  // 3 + 1, 3 - 1: wisdom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Message_List.Clear();
        Player = std::make_shared<TEntity>();
        TEntity& hero = *Player;
        hero.Name = "Ilse";
        hero.Sex = 2;
        hero.Origin = 1;
        hero.Axiom = 3;
        hero.Class = c.cls;
        hero.Current_XP = c.xp;
        hero.Current_Level = 1;
        for (int a = 1; a <= 8; ++a) hero.ATTRIBUTE[size_t(a)] = 16;
        hero.ATTRIBUTE[1] = c.str;
        hero.ATTRIBUTE[3] = c.end;
        hero.ATTRIBUTE[5] = c.intelligence;
        hero.ATTRIBUTE[6] = c.wis;
        hero.ATTRIBUTE[7] = c.per;
        hero.GROSS_HP = 30;
        hero.GROSS_MP = 20;
        hero.Current_HP = 1;
        hero.SKILL[12] = 2;
        Sys.Level_Notify = 1;
        TCharEd::NewCharEd(0);
        CharEd->Known_Skill[12] = 3;
        BoxLog boxes;
        boxes.answer = [](const std::string& text) { return text.rfind("Ready", 0) == 0 ? 1 : 2; };
        plat::FeedChar(27);  // Escape asks to leave; the checks run in the next update
        Frame();
        ASSERT_TRUE(CharEd);
        EXPECT_TRUE(boxes.shown.empty());
        Frame();
        EXPECT_FALSE(CharEd);
        // The caster warnings apply to a level-up too ("Continue" here).
        std::vector<std::string> asked = {"You still have ^Skil", "You still have ^Attr"};
        if (c.cls == 3 || c.cls == 4) asked.push_back("You have chosen to b");
        asked.push_back("Ready to exit the Ch");
        EXPECT_EQ(boxes.Starts(20), asked);
        EXPECT_EQ(hero.GROSS_HP, 30 + c.hp);
        EXPECT_EQ(hero.GROSS_MP, 20 + c.mp);
        std::string log;
        for (const auto& line : Log_Lines()) log += line;
        EXPECT_EQ(log, "Ilse's maximum Hit Points have increased by " + std::to_string(c.hp) +
                           ". Maximum Mana Points have increased by " + std::to_string(c.mp));
        EXPECT_EQ(Message_List.First()->mR, 222);
        EXPECT_EQ(hero.Current_Level, 1 + c.levels);
        EXPECT_EQ(hero.SKILL[12], 3);
        EXPECT_EQ(hero.Current_HP, hero.MAX_HP);
        EXPECT_EQ(hero.Current_MP, hero.MAX_MP);
        EXPECT_EQ(Sys.Level_Notify, 0);
        EXPECT_FALSE(Title_Channel || Title_Track);
        EXPECT_TRUE(g_sfx.empty());
    }
}

TEST_F(CharEditorExit, SellingBackReturnsOneOneThreeAndKeepsFloorsAndTheTitleSkill) {
    Open_Rolled();
    BoxLog boxes;
    // Skill 3 learned here and raised to level 3 (3 + 1 + 1 points).
    CharEd->Known_Skill[3] = 3;
    Player->Available_Skill_Points = 10;
    std::vector<int32_t> back;
    for (int i = 0; i < 4; ++i) {
        const int32_t before = Player->Available_Skill_Points;
        Sell_Back(3);
        back.push_back(Player->Available_Skill_Points - before);
    }
    EXPECT_EQ(back, (std::vector<int32_t>{1, 1, 3, 0}));
    EXPECT_EQ(CharEd->Known_Skill[3], 0);

    // The title-granted level stays, with a box; a level above it goes.
    CharEd->TITLE_SKILL = 5;
    CharEd->Known_Skill[5] = 2;
    Sell_Back(5);
    EXPECT_EQ(CharEd->Known_Skill[5], 1);
    EXPECT_EQ(Player->Available_Skill_Points, 16);
    EXPECT_TRUE(boxes.shown.empty());
    Sell_Back(5);
    EXPECT_EQ(CharEd->Known_Skill[5], 1);
    EXPECT_EQ(Player->Available_Skill_Points, 16);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"You cannot sell back your Title-granted skill.|OK|XXX"});

    // A level-up's skills never fall below their level at opening: 3 points back only for a
    // skill learned in this level-up.
    TCharEd::Destroy();
    Player = std::make_shared<TEntity>();
    Player->Current_XP = 1000;
    Player->Current_Level = 1;
    Player->SKILL[2] = 2;
    TCharEd::NewCharEd(0);
    CharEd->Known_Skill[2] = 4;
    CharEd->Known_Skill[6] = 1;
    const int32_t start = Player->Available_Skill_Points;
    for (int i = 0; i < 3; ++i) Sell_Back(2);
    Sell_Back(6);
    EXPECT_EQ(CharEd->Known_Skill[2], 2);
    EXPECT_EQ(CharEd->Known_Skill[6], 0);
    EXPECT_EQ(Player->Available_Skill_Points, start + 1 + 1 + 3);
}

TEST_F(CharEditorExit, TheNameTakesFifteenCharactersFromSpaceToZ) {
    Open_Rolled();
    auto type = [](const std::string& text) {
        for (const char c : text) {
            plat::FeedChar(static_cast<unsigned char>(c));
            Frame();
        }
    };
    plat::FeedChar(8);  // Backspace on an empty name
    Frame();
    type(" a{|}~Z");
    EXPECT_EQ(Player->Name, " aZ");
    plat::FeedChar(200);
    plat::FeedChar(9);
    Frame();
    Frame();
    type("^&*<pn>[x]0123456789");
    EXPECT_EQ(Player->Name, " aZ^&*<pn>[x]01");  // the 16th character is refused
    plat::FeedChar(8);
    Frame();
    EXPECT_EQ(Player->Name, " aZ^&*<pn>[x]0");
    EXPECT_EQ(g_sfx, std::vector<std::string>{"SFX_Pickup"});
}

TEST_F(CharEditorExit, F7HeldTogglesTheHelpOnce) {
    for (int32_t mode : {1, 0}) {
        SCOPED_TRACE(mode);
        if (mode == 0) {
            Player->Current_XP = 1000;
            Player->Current_Level = 1;
            TCharEd::NewCharEd(0);
        } else {
            Open_Rolled();
        }
        plat::FeedKey(118, true);
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(CharEd->HelpMode, 1);
        plat::FeedKey(118, false);
        Frame();
        plat::FeedKey(118, true);
        Frame();
        plat::FeedKey(118, false);
        EXPECT_EQ(CharEd->HelpMode, 0);
        if (mode == 0) {
            EXPECT_EQ(CharEd->helpfade2 + CharEd->helpfade3, 0.0f);
        }
    }
}

TEST_F(CharEditorExit, APremadeIsLoadedOnlyWhenItsFileReadsWhole) {
    // The sample world's ranger, then a damaged copy of it in a data folder of the test's own.
    Open_Rolled();
    std::ifstream in(DATpath + "ranger", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 100u);
    const auto data = work_.path() / "premades";
    DATpath = data.string() + "/";
    struct Case {
        const char* what;
        std::string bytes;
        bool write;
    };
    const Case cases[] = {
        {"missing", "", false},
        {"short", whole.substr(0, whole.size() / 2), true},
        {"empty", "", true},
        {"garbage", std::string(whole.size(), '\x7f'), true},
    };
    BoxLog boxes;
    Player->Name = "Ann";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(data / "ranger");
        if (c.write) Write(data / "ranger", c.bytes);
        boxes.shown.clear();
        plat::FeedKey(116, true);
        Frame();
        ASSERT_TRUE(CharEd);
        EXPECT_EQ(boxes.shown,
                  std::vector<std::string>{"The premade character \"ranger\" cannot be loaded: its file is "
                                           "missing or damaged.|Ok|XXX"});
        EXPECT_EQ(CharEd->QuickLoad, "XXX");
        EXPECT_EQ(CharEd->slideoff, 0);
        EXPECT_EQ(Player->Name, "Ann");
        EXPECT_EQ(Player->Sex, 0);
        // The key, still held, loads nothing more until it is pressed again.
        Frame();
        EXPECT_EQ(boxes.shown.size(), 1u);
        plat::FeedKey(116, false);
    }
    Write(data / "ranger", whole);
    plat::FeedKey(116, true);
    Frame();
    EXPECT_EQ(Player->Name, "Tobin");
    EXPECT_EQ(CharEd->QuickLoad, "YYY");
    EXPECT_EQ(g_sfx, std::vector<std::string>{"2_chared_slide"});
}

TEST_F(CharEditorExit, EachPremadeIsACompleteFirstLevelHero) {
    const char* names[] = {"Aldric", "Wren", "Maelis", "Ilse", "Tobin"};
    for (int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(names[k]);
        Open_Rolled();
        plat::FeedKey(112 + k, true);
        Frame();
        plat::FeedKey(112 + k, false);
        ASSERT_EQ(CharEd->QuickLoad, "YYY");
        const TEntity& hero = *Player;
        EXPECT_EQ(hero.Name, names[k]);
        EXPECT_EQ(hero.Class, k + 1);
        EXPECT_TRUE(hero.Sex >= 1 && hero.Sex <= 2 && hero.Origin >= 1 && hero.Origin <= 5 && hero.Axiom >= 1 &&
                    hero.Axiom <= 5);
        EXPECT_GT(hero.Portrait, 0);
        EXPECT_EQ(hero.Current_Level, 1);
        EXPECT_EQ(Virtual_Level(hero), 1);
        EXPECT_FALSE(Class_Title(hero).empty());
        for (int a = 1; a <= 8; ++a) EXPECT_GE(hero.ATTRIBUTE[size_t(a)], 7);
        EXPECT_GT(hero.MAX_HP, 0);
        EXPECT_EQ(hero.Current_HP, hero.MAX_HP);
        EXPECT_EQ(hero.Current_MP, hero.MAX_MP);
        EXPECT_EQ(hero.Hunger, 1000);
        EXPECT_EQ(hero.Thirst, 1000);
        int32_t known = 0;
        for (int s = 1; s <= 26; ++s) known += hero.SKILL[size_t(s)] > 0;
        EXPECT_GE(known, 5);
        TCharEd::Destroy();
    }
}

TEST_F(CharEditorExit, EscapeDuringTheSlideStillAbortsOnYes) {
    Open_Complete();
    BoxLog boxes;
    boxes.answer = [](const std::string&) { return 1; };
    Ask_To_Leave();
    ASSERT_EQ(CharEd->slideoff, 1);
    for (int i = 0; i < 5; ++i) Frame();
    plat::FeedChar(27);
    Frame();
    EXPECT_EQ(boxes.shown.back(), "Abort character and return to main menu?|Yes|No");
    EXPECT_FALSE(CharEd);
    EXPECT_FALSE(Player);
    EXPECT_FALSE(Title_Channel || Title_Track);
}

TEST_F(CharEditorExit, TheHelpFadesStepInSinglePrecision) {
    TCharEd::NewCharEd(1);
    // Fifty steps of 0.02 stay below 1, so a fade-in takes 51 and stops near 1.02.
    int steps = 0;
    for (float last = -1.0f; CharEd->helpfade1 != last && steps < 100; ++steps) {
        last = CharEd->helpfade1;
        Frame();
    }
    EXPECT_EQ(steps - 1, 51);
    EXPECT_NEAR(CharEd->helpfade1, 1.02f, 1e-4f);
    EXPECT_EQ(CharEd->helpfade2, CharEd->helpfade1);
    EXPECT_EQ(CharEd->helpfade3, 0.0f);
    // The overlay's mode: the strip fades out in 52 steps to near -0.02, the overlay in.
    CharEd->HelpMode = 1;
    steps = 0;
    for (float last = -1.0f; CharEd->helpfade2 != last && steps < 100; ++steps) {
        last = CharEd->helpfade2;
        Frame();
    }
    EXPECT_EQ(steps - 1, 52);
    EXPECT_NEAR(CharEd->helpfade2, -0.02f, 1e-4f);
    EXPECT_GT(CharEd->helpfade3, 1.0f);
}

}  // namespace
