// The character editor's choice grid: sex, origin and axiom with their bonuses, first portraits,
// star bursts and sound; the class and the title number; the title-granted skill and the skill
// point balance it keeps (or overdraws); the grid locked while the dice roll and in a level-up.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "char_editor_fixture.h"
#include "creatures/experience.h"
#include "frontend/char_editor.h"
#include "model/entity.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "world/screen_effects.h"

namespace {

// The button centres on screen with the editor at rest: the sex, origin, axiom and class columns,
// and the rows of values 1 to 5.
constexpr int kColumnX[4] = {177, 282, 389, 493};
constexpr int kRowY[5] = {185, 205, 225, 245, 265};

struct Burst {
    int32_t kind, x, y, value;
    bool operator==(const Burst&) const = default;
};

class CharEditorChoices : public CharEditor {
protected:
    void SetUp() override {
        CharEditor::SetUp();
        // A stopped clock: every sound played stays on its channel, so channels count the plays.
        plat::SetAudioClock([] { return int64_t(0); });
        ASSERT_TRUE(plat::SetAudioDriver("Null"));
        Set_Screen_FX_Recorder([this](int32_t kind, int32_t x, int32_t y, int32_t value) {
            bursts_.push_back({kind, x, y, value});
        });
    }
    void TearDown() override {
        Set_Screen_FX_Recorder(nullptr);
        plat::ShutdownAudio();
        plat::SetAudioClock(nullptr);
        CharEditor::TearDown();
    }

    // A left click on the button of `value` (1 to 5) in column 0 (sex) to 3 (class); returns the
    // number of sounds it played, and leaves its bursts in bursts_ (emptied first).
    int Click(int column, int value) {
        bursts_.clear();
        plat::FeedMouseMove(kColumnX[column], kRowY[value - 1]);
        Frame();
        const int before = plat::GetAudioStats().channels;
        plat::FeedButton(1, true);
        Frame();
        const int sounds = plat::GetAudioStats().channels - before;
        plat::FeedButton(1, false);
        Frame();
        return sounds;
    }
    static std::array<int32_t, 8> Gender() {
        const TCharEd& e = *CharEd;
        return {e.STR_GEN_BONUS, e.DEX_GEN_BONUS, e.END_GEN_BONUS, e.SPD_GEN_BONUS,
                e.INT_GEN_BONUS, e.WIS_GEN_BONUS, e.PER_GEN_BONUS, e.CON_GEN_BONUS};
    }
    static std::array<int32_t, 8> Origin() {
        const TCharEd& e = *CharEd;
        return {e.STR_ORIG_BONUS, e.DEX_ORIG_BONUS, e.END_ORIG_BONUS, e.SPD_ORIG_BONUS,
                e.INT_ORIG_BONUS, e.WIS_ORIG_BONUS, e.PER_ORIG_BONUS, e.CON_ORIG_BONUS};
    }
    // The burst a choice gives at its button's centre.
    static Burst At(int column, int value) { return {12, kColumnX[column], kRowY[value - 1], 0}; }
    // The working skill levels and the points left.
    static int32_t Level(int32_t skill) { return CharEd->Known_Skill[size_t(skill)]; }
    static int32_t Points() { return Player->Available_Skill_Points; }

    std::vector<Burst> bursts_;
};

constexpr int SEX = 0, ORIGIN = 1, AXIOM = 2, CLASS = 3;
constexpr int32_t DIVINATION = 2, ELEMENTAL = 3, MEDICINE = 12, PICK_LOCKS = 16, SKULLDUGGERY = 18, BOW = 22,
                  SWORDS = 25;

TEST_F(CharEditorChoices, SexGivesItsBonusAndFirstPortraitOnlyWhenItChanges) {
    Open_Rolled();
    ASSERT_TRUE(CharEd->snd_stat);
    EXPECT_EQ(Click(SEX, 1), 1);
    EXPECT_EQ(Player->Sex, 1);
    EXPECT_EQ(Gender(), (std::array<int32_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player->Portrait, 1);
    EXPECT_TRUE(CharEd->portrait);
    EXPECT_EQ(bursts_, std::vector<Burst>{At(SEX, 1)});
    EXPECT_EQ(bursts_[0], (Burst{12, 177, 185, 0}));

    // The same button again: no burst, no sound, a portrait chosen since stays.
    Player->Portrait = 4;
    EXPECT_EQ(Click(SEX, 1), 0);
    EXPECT_TRUE(bursts_.empty());
    EXPECT_EQ(Player->Portrait, 4);

    // Female after the custom picture: the bonus moves to dexterity and the first woman's
    // portrait replaces the picture.
    Player->Portrait = -1;
    CharEd->portrait.reset();
    EXPECT_EQ(Click(SEX, 2), 1);
    EXPECT_EQ(Gender(), (std::array<int32_t, 8>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Player->Portrait, 7);
    EXPECT_TRUE(CharEd->portrait);
    EXPECT_EQ(bursts_, std::vector<Burst>{At(SEX, 2)});

    // A missing picture leaves the editor without one, the number set all the same.
    GFXpath = (work_.path() / "nowhere").string() + "/";
    Click(SEX, 1);
    EXPECT_EQ(Player->Portrait, 1);
    EXPECT_FALSE(CharEd->portrait);
    EXPECT_EQ(Gender(), (std::array<int32_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CharEditorChoices, EachOriginReplacesTheWholeSetOfBonuses) {
    Open_Rolled();
    const std::array<int32_t, 8> bonuses[6] = {{},
                                               {0, 0, 2, 0, 0, 0, 0, 1},
                                               {1, 0, 0, 2, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 1, 2, 0},
                                               {0, 1, 0, 0, 0, 0, 0, 2},
                                               {0, 0, 0, 0, 1, 2, 0, 0}};
    for (int origin : {1, 4, 2, 5, 3, 1}) {
        SCOPED_TRACE(origin);
        EXPECT_EQ(Click(ORIGIN, origin), 1);
        EXPECT_EQ(Player->Origin, origin);
        EXPECT_EQ(Origin(), bonuses[origin]);
        EXPECT_EQ(bursts_, std::vector<Burst>{At(ORIGIN, origin)});
    }
    EXPECT_EQ(Click(ORIGIN, 1), 0);
    EXPECT_TRUE(bursts_.empty());
    // The shown strength adds the bonuses to the working value; the stored one waits for the exit.
    Click(SEX, 1);
    Click(ORIGIN, 2);
    EXPECT_EQ(CharEd->TMP_STR + CharEd->STR_GEN_BONUS + CharEd->STR_ORIG_BONUS, Player->ATTRIBUTE[1] + 2);
    EXPECT_EQ(CharEd->TMP_STR, Player->ATTRIBUTE[1]);
}

TEST_F(CharEditorChoices, AxiomAndClassMakeTheTitleNumberAndGrantTheTitleSkill) {
    Open_Rolled();
    Click(SEX, 1);
    // Axiom first: no class yet, no title.
    EXPECT_EQ(Click(AXIOM, 3), 1);
    EXPECT_EQ(bursts_, std::vector<Burst>{At(AXIOM, 3)});
    EXPECT_EQ(CharEd->CTN, 0);
    EXPECT_EQ(CharEd->TITLE_SKILL, 0);
    // The class completes it: "Rebel", Bow Weapons free.
    EXPECT_EQ(Click(CLASS, 2), 1);
    EXPECT_EQ(bursts_, std::vector<Burst>{At(CLASS, 2)});
    EXPECT_EQ(CharEd->CTN, 12);
    EXPECT_EQ(CharEd->PTN, 12);
    EXPECT_EQ(CharEd->TITLE_SKILL, BOW);
    EXPECT_EQ(Level(BOW), 1);
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(Class_Title(*Player), "Rebel");
    // A new axiom moves the granted level at once: "Artisan", Skullduggery.
    Click(AXIOM, 5);
    EXPECT_EQ(CharEd->CTN, 22);
    EXPECT_EQ(CharEd->TITLE_SKILL, SKULLDUGGERY);
    EXPECT_EQ(Level(SKULLDUGGERY), 1);
    EXPECT_EQ(Level(BOW), 0);
    EXPECT_EQ(Points(), 15);
    Frame();
    EXPECT_EQ(CharEd->kSkill_Sum, 1);
    EXPECT_EQ(CharEd->kSkill_List[1], SKULLDUGGERY);
    // Clicking the chosen class: nothing.
    EXPECT_EQ(Click(CLASS, 2), 0);
    EXPECT_TRUE(bursts_.empty());
    // The sex changes the title's form only.
    Click(SEX, 2);
    EXPECT_EQ(Class_Title(*Player), "Bard");
    EXPECT_EQ(CharEd->CTN, 22);
    EXPECT_EQ(Level(SKULLDUGGERY), 1);
    // The corners of the table.
    Click(AXIOM, 1);
    Click(CLASS, 5);
    EXPECT_EQ(CharEd->CTN, 5);
    Click(AXIOM, 5);
    EXPECT_EQ(CharEd->CTN, 25);
    EXPECT_EQ(CharEd->TITLE_SKILL, BOW);
    EXPECT_EQ(Points(), 15);
}

TEST_F(CharEditorChoices, ClassFirstThenAxiomGrantsOnTheAxiomClick) {
    Open_Rolled();
    Click(CLASS, 4);
    EXPECT_EQ(CharEd->CTN, 0);
    EXPECT_EQ(CharEd->TITLE_SKILL, 0);
    Click(AXIOM, 2);  // "True Druid"
    EXPECT_EQ(CharEd->CTN, 9);
    EXPECT_EQ(CharEd->TITLE_SKILL, MEDICINE);
    EXPECT_EQ(Level(MEDICINE), 1);
}

// Each case: the title before and after (axiom, class), the working levels set before the
// change, and what the change leaves.
TEST_F(CharEditorChoices, ATitleChangeMovesTheGrantedLevelAndKeepsTheBalance) {
    struct Case {
        const char* what;
        int axiom0, class0, axiom1, class1;
        std::vector<std::pair<int32_t, int32_t>> levels;  // skill, level, set after the first title
        int32_t points;                                   // points left before the change
        std::vector<std::pair<int32_t, int32_t>> after;   // skill, level
        int32_t points_after;
    };
    const Case cases[] = {
        {"the old skill at its granted level only leaves the list",
         1,
         1,
         1,
         2,
         {},
         15,
         {{SWORDS, 0}, {PICK_LOCKS, 1}},
         15},
        {"a learned skill gains the level and 2 points come back",
         1,
         1,
         1,
         2,
         {{PICK_LOCKS, 2}},
         11,
         {{SWORDS, 0}, {PICK_LOCKS, 3}},
         13},
        {"a skill at level 5 stays there and 3 points come back",
         1,
         1,
         1,
         2,
         {{PICK_LOCKS, 5}},
         8,
         {{PICK_LOCKS, 5}},
         11},
        {"the same skill again changes nothing", 3, 3, 3, 4, {{DIVINATION, 3}}, 13, {{DIVINATION, 3}}, 13},
        {"the same skill at level 5 ends at 4 with one point back",
         1,
         3,
         2,
         3,
         {{ELEMENTAL, 5}},
         11,
         {{ELEMENTAL, 4}},
         12},
        // Swords raised to 3 for 2 points, the other 13 spent: Pick Locks free, Swords at 2
        // pays its first level again.
        {"the old skill kept beyond its grant overdraws",
         1,
         1,
         1,
         2,
         {{SWORDS, 3}, {1, 5}, {4, 4}},
         0,
         {{SWORDS, 2}, {PICK_LOCKS, 1}},
         -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Rolled();
        Click(AXIOM, c.axiom0);
        Click(CLASS, c.class0);
        for (const auto& [skill, level] : c.levels) CharEd->Known_Skill[size_t(skill)] = level;
        Player->Available_Skill_Points = c.points;
        if (c.axiom1 != c.axiom0) Click(AXIOM, c.axiom1);
        if (c.class1 != c.class0) Click(CLASS, c.class1);
        EXPECT_EQ(CharEd->CTN, (c.axiom1 - 1) * 5 + c.class1);
        for (const auto& [skill, level] : c.after) EXPECT_EQ(Level(skill), level) << skill;
        EXPECT_EQ(Points(), c.points_after);
        TCharEd::Destroy();
    }
}

TEST_F(CharEditorChoices, TheGridTakesNoChoiceWhileTheDiceRoll) {
    // During the opening roll.
    TCharEd::NewCharEd(1);
    Frame();
    Frame();
    ASSERT_EQ(CharEd->ReRoll, 1);
    Click(AXIOM, 1);
    EXPECT_EQ(Player->Axiom, 0);
    EXPECT_TRUE(bursts_.empty());
    for (int i = 0; i < 20 && CharEd->ReRoll == 1; ++i) Frame();
    ASSERT_EQ(CharEd->ReRoll, 0);

    // During a roll from the dice, after its first frame has cleared the choices: an axiom and
    // a class taken now would grant a level that no later title change takes back.
    Click(SEX, 2);
    CharEd->ReRoll = 1;
    Frame();
    ASSERT_EQ(Player->Sex, 0);
    Click(AXIOM, 1);
    EXPECT_EQ(Click(CLASS, 1), 0);
    EXPECT_EQ(Player->Axiom, 0);
    EXPECT_EQ(Player->Class, 0);
    EXPECT_TRUE(bursts_.empty());
    for (int i = 0; i < 20 && CharEd->ReRoll == 1; ++i) Frame();
    ASSERT_EQ(CharEd->ReRoll, 0);
    EXPECT_EQ(Level(SWORDS), 0);
    EXPECT_EQ(Points(), 15);
    // Once the roll is over the grid answers again.
    Click(AXIOM, 1);
    Click(CLASS, 1);
    EXPECT_EQ(CharEd->TITLE_SKILL, SWORDS);
    EXPECT_EQ(Level(SWORDS), 1);
}

TEST_F(CharEditorChoices, ALevelUpLocksTheGridAndItsConsequences) {
    Player = std::make_shared<TEntity>();
    Player->Sex = 1;
    Player->Origin = 2;
    Player->Axiom = 2;
    Player->Class = 2;
    Player->Portrait = 3;
    Player->SKILL[10] = 2;
    Player->Current_XP = 1200;
    Player->Current_Level = 1;
    TCharEd::NewCharEd(0);
    const int32_t skill = CharEd->TITLE_SKILL;
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(Click(column, 2), 0);
        EXPECT_TRUE(bursts_.empty());
    }
    EXPECT_EQ((std::array<int32_t, 4>{Player->Sex, Player->Origin, Player->Axiom, Player->Class}),
              (std::array<int32_t, 4>{1, 2, 2, 2}));
    EXPECT_EQ(Player->Portrait, 3);
    EXPECT_EQ(Gender(), (std::array<int32_t, 8>{}));
    EXPECT_EQ(Origin(), (std::array<int32_t, 8>{}));
    EXPECT_EQ(CharEd->CTN, 0);
    EXPECT_EQ(CharEd->PTN, 0);
    EXPECT_EQ(CharEd->TITLE_SKILL, skill);
    EXPECT_EQ(Level(10), 2);
    EXPECT_EQ(Points(), 3);
}

}  // namespace
