// The final score: its rules as a table (components, challenges, difficulty), the play record's
// texts and shares, the challenge lines as the screen's font wraps them, and the screen itself:
// its picture and its way out.
#include "creatures/experience.h"
#include "frontend/rank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_stats.h"
#include "core/system.h"
#include "core/trap_lock_texts.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "support/front_screen.h"
#include "support/game_state.h"

namespace {

// Builds a loose item for the loot test, which relies on two fields: Combinable decides whether
// Value is multiplied by Quantity or counted once, and an empty Description makes the slot count
// as empty.
std::shared_ptr<TItem> Item(const std::string& name, int32_t value, int32_t combinable, int32_t quantity) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    item->Value = value;
    item->Combinable = combinable;
    item->Quantity = quantity;
    return item;
}

// Each test starts and ends on a reset game state, with a level-4 hero named Ada (sex 2, axiom 3,
// class 1) and the test inventory; the hero and level lines below are built from these four
// values.
class FinalScore : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Player = std::make_shared<TEntity>();
        Player->Name = "Ada";
        Player->Sex = 2;
        Player->Axiom = 3;
        Player->Class = 1;
        Player->Current_Level = 4;
        Test_Inventory();
    }
    void TearDown() override { Reset_Game_State(); }
};

// Points per mark, as the table expects: 100 experience gives 1 point, each full 5,000 gold gives
// 100, and a journal quest entry below 100 at value 9 gives 100. A skill of 20 or an attribute of
// 30 gives 100 each, a spell gives 10, and a secret area at quest entry 250 to 279 gives 100.
TEST_F(FinalScore, EachComponentCountsAtItsMark) {
    struct Case {
        const char* what;
        std::function<void()> set;
        size_t component;
        int32_t points;
    };
    const Case cases[] = {
        {"99 experience", [] { Player->Current_XP = 99; }, SCORE_EXPERIENCE, 0},
        {"100 experience", [] { Player->Current_XP = 100; }, SCORE_EXPERIENCE, 1},
        {"4,999 gold", [] { PInv->Gold = 4999; }, SCORE_LOOT, 0},
        {"5,000 gold", [] { PInv->Gold = 5000; }, SCORE_LOOT, 100},
        {"9,999 gold", [] { PInv->Gold = 9999; }, SCORE_LOOT, 100},
        {"10,000 gold", [] { PInv->Gold = 10000; }, SCORE_LOOT, 200},
        {"a quest finished before it was known", [] { Sys.Quest[7] = 10; }, SCORE_QUESTS, 0},
        {"a quest completed", [] { Sys.Quest[99] = 9; }, SCORE_QUESTS, 100},
        {"quest entry 100 is not a journal quest", [] { Sys.Quest[100] = 9; }, SCORE_QUESTS, 0},
        {"a skill of 19", [] { Player->SKILL[26] = 19; }, SCORE_SKILLS, 0},
        {"a skill of 20", [] { Player->SKILL[26] = 20; }, SCORE_SKILLS, 100},
        {"a raised net skill", [] { Player->NET_SKILL[5] = 40; }, SCORE_SKILLS, 0},
        {"an attribute of 29", [] { Player->ATTRIBUTE[1] = 29; }, SCORE_ATTRIBUTES, 0},
        {"two attributes of 30", [] { Player->ATTRIBUTE[1] = Player->ATTRIBUTE[8] = 30; }, SCORE_ATTRIBUTES, 200},
        {"three spells", [] { Sys.Spell[1] = Sys.Spell[25] = Sys.Spell[48] = 1; }, SCORE_SPELLS, 30},
        {"the first and the last secret area", [] { Sys.Quest[250] = Sys.Quest[279] = 1; }, SCORE_SECRETS, 200},
        {"entry 280 is no secret area", [] { Sys.Quest[280] = 1; }, SCORE_SECRETS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is called again for each case, because TearDown runs only once, after the whole
        // test. Without this, one case's change would carry into the next.
        SetUp();
        c.set();
        const TFinalScore s = Final_Score();
        // Every component except the one the case names must stay zero, so Base must equal that
        // component's points.
        for (size_t k = 0; k < SCORE_COMPONENTS; ++k) EXPECT_EQ(s.Component[k], k == c.component ? c.points : 0) << k;
        EXPECT_EQ(s.Base, c.points);
    }
}

// Slots 1 to 103 are counted and slot 0 is not. Here that gives 40 + 7 + 100 + 6 + 11 = 164.
TEST_F(FinalScore, LootCountsStacksGoldAndEveryCarriedSlotOnce) {
    PInv->Item[1] = Item("Arrow", 2, 1, 20);         // a stack: 40
    PInv->Item[80] = Item("Ring", 7, 1, 1);          // stackable, one piece: 7
    PInv->Item[86] = Item("Long Sword", 100, 0, 5);  // does not stack: its value once
    PInv->Item[103] = Item("Potion", 3, 1, 2);       // the last belt slot: 6
    PInv->Item[0] = Item("Not carried", 1000, 0, 1);
    PInv->Item[2] = Item("", 500, 0, 1);  // no name: an empty slot
    PInv->Gold = 11;
    EXPECT_EQ(Loot_Worth(*PInv), 40 + 7 + 100 + 6 + 11);
}

TEST_F(FinalScore, ChallengesAndDifficultyMakeTheFinalScore) {
    struct Case {
        int32_t base, challenges, rules;
        int32_t bonus, modifier, points, final;
    };
    // 0x3FFE sets bits 1 to 13, one for each challenge; bit 0 is left clear.
    const int32_t all = 0x3FFE;  // bits 1 to 13
    // Final is Base + Challenge_Bonus + Difficulty_Points, for example 1000 + 1350 + 199 = 2549.
    // The modifier is 10 for each set rule bit from 1 to 4, minus 20: four bits give +20, none
    // gives -20 and two give 0. The points for 20% of 1000 are expected to be 199, not 200. A base
    // of 0 keeps everything at 0.
    for (const Case c : {Case{19, 0b110, 0b110, 2, 0, 0, 21}, Case{1000, all, 0b11110, 1350, 20, 199, 2549},
                         Case{1000, all, 0, 1350, -20, -199, 2151}, Case{1000, 0, 0, 0, -20, -199, 801},
                         Case{1000, 0, 0b10010, 0, 0, 0, 1000}, Case{1000, 1 << 6, 0b100, 50, -10, -99, 951},
                         Case{12345, 0, 0b1110, 0, 10, 1234, 13579}, Case{0, all, 0b11110, 0, 20, 0, 0},
                         // Bit 0 and the bits above the challenges and the rules are not read.
                         Case{1000, 1 | (1 << 14), 1 | (1 << 5), 0, -20, -199, 801}}) {
        SCOPED_TRACE(c.base);
        SetUp();
        // Setting experience to 100 times the wanted base makes the experience component equal the
        // base. The ASSERT stops the case if anything else also adds points.
        Player->Current_XP = c.base * 100;
        Sys.Challenges = c.challenges;
        Sys.Rules = c.rules;
        const TFinalScore s = Final_Score();
        ASSERT_EQ(s.Base, c.base);
        EXPECT_EQ(s.Challenge_Bonus, c.bonus);
        EXPECT_EQ(s.Difficulty, c.modifier);
        EXPECT_EQ(s.Difficulty_Points, c.points);
        EXPECT_EQ(s.Final, c.final);
    }
}

// The hero line is the name, then " the ", then a title. With axiom 0 the title is empty but the
// trailing blank stays; level 31 likewise leaves "Level 31 ".
TEST_F(FinalScore, HeroAndLevelLinesKeepTheirBlanksWhenATitleIsMissing) {
    EXPECT_EQ(Final_Score().Hero_Line, "Ada the Lioness");
    EXPECT_EQ(Final_Score().Level_Line, "Level 4 " + Level_Title(*Player));
    Player->Axiom = 0;
    Player->Current_Level = 31;
    EXPECT_EQ(Final_Score().Hero_Line, "Ada the ");
    EXPECT_EQ(Final_Score().Level_Line, "Level 31 ");
}

// Init_Trap_Lock_Texts fills the names that the best lock and the best trap are looked up in. The
// first argument is seconds, rounded to tenths of an hour: 179 s gives 0.0 and 180 s gives 0.1.
// The second argument shows as "n/30" in entry 11.
TEST_F(FinalScore, PlayRecordShowsHoursSharesAndTheBestLockAndTrap) {
    Init_Trap_Lock_Texts();
    auto record = Play_Record_Texts(179, 0);
    EXPECT_EQ(record[0], "0.0 hours");
    // With no kills the shares read 0%, not a division by zero; a lock or trap of 0 reads "None".
    for (size_t k : {5u, 6u, 7u}) EXPECT_EQ(record[k], "0 (0%)");
    EXPECT_EQ(record[8], "None");
    EXPECT_EQ(record[9], "None");
    EXPECT_EQ(record[11], "0/30");
    EXPECT_EQ(Play_Record_Texts(180, 30)[0], "0.1 hours");
    EXPECT_EQ(Play_Record_Texts(3420, 30)[0], "0.9 hours");
    EXPECT_EQ(Play_Record_Texts(3599, 30)[11], "30/30");
    EXPECT_EQ(Play_Record_Texts(3599, 30)[0], "1.0 hours");

    Sys.TGTurns = 1500;
    Sys.TGDays = 1;
    Sys.GameStats[GAMESTAT_HARDEST_BLOW] = 31;
    Sys.GameStats[GAMESTAT_KILLS] = 10;
    Sys.GameStats[GAMESTAT_ARROW_KILLS] = 7;
    Sys.GameStats[GAMESTAT_PORTCULLIS_KILLS] = 1;
    Sys.GameStats[GAMESTAT_BEST_LOCK] = 5;
    Sys.GameStats[GAMESTAT_BEST_TRAP] = 10;
    Sys.GameStats[GAMESTAT_QUESTS_COMPLETED] = 3;
    record = Play_Record_Texts(0, 2);
    EXPECT_EQ(record[1], "1500 turns");
    EXPECT_EQ(record[2], "1 game days");
    EXPECT_EQ(record[3], "31");
    EXPECT_EQ(record[4], "10");
    EXPECT_EQ(record[5], "7 (69%)");  // the single-precision share falls just short of 70
    EXPECT_EQ(record[6], "0 (0%)");
    EXPECT_EQ(record[7], "1 (10%)");
    EXPECT_EQ(record[8], "\"a good iron lock\"");
    EXPECT_EQ(record[9], "\"" + Trap_Name[10] + "\"");
    EXPECT_EQ(record[10], "3");
    Sys.GameStats[GAMESTAT_KILLS] = 4;
    Sys.GameStats[GAMESTAT_ARROW_KILLS] = 1;
    // 1 arrow kill out of 4 kills gives 25%.
    EXPECT_EQ(Play_Record_Texts(0, 0)[5], "1 (25%)");
}

TEST_F(FinalScore, TheEscHintNamesTheCaptureKey) {
    EXPECT_EQ(Score_Esc_Hint('p'), "Press ESC to exit this screen. You can also capture this screen by pressing 'p'.");
    // The fixed text before the quoted key is 76 characters long, so the key part starts at that
    // offset.
    EXPECT_EQ(Score_Esc_Hint('k').substr(76), "'k'.");
}

// The challenge lines wrap in the screen's 14-pixel face.
TEST(FinalScoreLines, ChallengesWrapPastFourHundredSixtyPixels) {
    // The wrapping measures with plat::TextWidth, so a face must be set first. It is reset to
    // nullptr at the end so no other test draws with it.
    plat::RegisterEmbeddedFonts();
    auto face = plat::LoadFont("incbin::resources/unifont.ttf", 14, true);
    ASSERT_TRUE(face);
    plat::SetImageFont(face);
    // Every list ends with an empty line; with no challenge bits the first line says that none was
    // met.
    auto none = Score_Challenge_Lines(0);
    EXPECT_EQ(none[0], "You did not meet any of the challenge conditions.");
    EXPECT_EQ(none[1], "");
    auto last = Score_Challenge_Lines(1 << 13);
    EXPECT_EQ(last[0], " Jack Of All Trades (+10%)");
    EXPECT_EQ(last[1], "");
    // Entries are joined by three blanks. A line is closed only after an entry has taken it past
    // 460 pixels, and each following line starts with a blank.
    auto all = Score_Challenge_Lines(0x3FFE);
    EXPECT_EQ(all[0], "True Thief (+10%)   True Mage (+10%)   True Warrior (+10%)   True Ranger (+10%)  ");
    EXPECT_EQ(all[1].substr(0, 18), " True Healer (+10%");
    EXPECT_EQ(all[2].substr(0, 17), " Immaculate (+10%");
    EXPECT_EQ(all[3], " Jack Of All Trades (+10%)");
    EXPECT_EQ(all[4], "");
    // A line past the width holds the entry that carried it there.
    for (size_t k = 0; k < 3; ++k) EXPECT_GT(plat::TextWidth(all[k]), 460) << k;
    plat::SetImageFont(nullptr);
}

// With 100000 experience the base is 1000. Challenge bit 13 and the two rule bits give a
// difficulty modifier of 0, and 'p' is the capture key that the hint names.
class RankScreen : public FrontScreen {
protected:
    RankScreen() : FrontScreen("rank_screen") {}
    void SetUp() override {
        FrontScreen::SetUp();
        Player = std::make_shared<TEntity>();
        Player->Name = "Ada";
        Player->Sex = 2;
        Player->Axiom = 3;
        Player->Class = 1;
        Player->Current_Level = 4;
        Player->Current_XP = 100000;
        Test_Inventory();
        Sys.Challenges = 1 << 13;
        Sys.Rules = 0b110;
        Sys.Key_ScreenCap = 'p';
    }
};

TEST_F(RankScreen, DrawsUntilEscapeIsHeldAfterAFrameAndChangesNothing) {
    Sys.GameStats[GAMESTAT_KILLS] = 3;
    const auto stats = Sys.GameStats;
    // The script captures the screen on the second frame and holds escape from the third, so Rank
    // returns after exactly three presents.
    Run_Frame_Script({{2, "shot score.png"}, {3, "keydown 27"}}, work_.path().string());
    const int64_t start = plat::FramesPresented();
    EXPECT_EQ(Rank(), 0);
    // Escape, held from the third frame's present on, is seen at that frame's end.
    EXPECT_EQ(plat::FramesPresented() - start, 3);
    EXPECT_EQ(Sys.GameStats, stats);
    EXPECT_EQ(Pointer->Style, 0);
    auto shot = plat::LoadPixmapPNG((work_.path() / "score.png").string());
    ASSERT_TRUE(shot);
    // The final score line in white on the backdrop's plate (y 511 to 535).
    auto lit = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if ((shot->ReadPixel(x, y) & 0xffu) > 200 && ((shot->ReadPixel(x, y) >> 16) & 0xffu) > 200) return true;
        return false;
    };
    EXPECT_TRUE(lit(400, 511, 624, 535));
    // Nothing bright where no text or picture stands, left of the labels.
    EXPECT_FALSE(lit(40, 250, 120, 300));
}

}  // namespace
