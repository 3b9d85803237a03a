#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/program_state.h"
#include "core/system.h"
#include "creatures/experience.h"
#include "model/entity.h"
#include "support/game_state.h"

namespace {

class ExperienceTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Reset_Game_State();
        MenuFlare.fill(0.0f);
    }

    // A level-1 player with the given experience.
    static TEntity Hero(int32_t xp) {
        TEntity e;
        e.Current_Level = 1;
        e.Current_XP = xp;
        return e;
    }
};

const std::string LEVEL_UP = "LEVEL UP! Click the flashing Level-Up icon to advance your level.";

TEST_F(ExperienceTest, GainAddsLogsAndSetsTheTiers) {
    TEntity e = Hero(900);
    EXPECT_EQ(Gain_Experience(e, 50.0f), 0);
    EXPECT_EQ(e.Current_XP, 950);
    EXPECT_EQ(e.Current_XP_Tier, 0);
    EXPECT_EQ(e.Next_XP_Tier, 1000);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+50 experience points."});
    EXPECT_EQ(Message_List.First()->mB, 260);  // colour 3
    EXPECT_EQ(Sys.Level_Notify, 0);
}

TEST_F(ExperienceTest, AllFourRulesAddFivePercentInSinglePrecision) {
    struct Case {
        int32_t rules, start;
        float amount;
        int32_t xp;
        std::string line;
    };
    const Case cases[] = {
        {30, 0, 100.0f, 104, "+104 experience points."},  // 100 x 1.05f = 104.999992
        {30, 0, 20.0f, 21, "+21 experience points."},
        {30, 0, 500.0f, 525, "+525 experience points."},
        // The sum is single precision too: 1000 + 104.999992 rounds to 1105.
        {30, 1000, 100.0f, 1105, "+104 experience points."},
        {14, 0, 100.0f, 100, "+100 experience points."},  // one rule off
        {0, 0, 100.0f, 100, "+100 experience points."},
    };
    for (const Case& c : cases) {
        Reset();
        Sys.Rules = c.rules;
        TEntity e = Hero(c.start);
        Gain_Experience(e, c.amount);
        EXPECT_EQ(e.Current_XP, c.xp) << c.rules << " " << c.start;
        EXPECT_EQ(Log_Lines().front(), c.line) << c.rules << " " << c.start;
    }
}

TEST_F(ExperienceTest, SmallZeroNegativeAndCappedAmounts) {
    TEntity e = Hero(10);
    Gain_Experience(e, 0.5f);  // logged as 0, adds nothing
    EXPECT_EQ(e.Current_XP, 10);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{"+0 experience points."});

    Reset();
    Gain_Experience(e, 0.0f);
    Gain_Experience(e, -25.0f);  // no floor at 0, no line
    EXPECT_EQ(e.Current_XP, -15);
    EXPECT_EQ(e.Current_XP_Tier, 0);
    EXPECT_EQ(e.Next_XP_Tier, 1000);
    EXPECT_TRUE(Log_Lines().empty());

    // The cap keeps 699999, the line still shows the whole amount.
    TEntity top = Hero(699999);
    top.Current_Level = 30;
    Gain_Experience(top, 100.0f);
    EXPECT_EQ(top.Current_XP, 699999);
    EXPECT_EQ(Log_Lines().back(), "+100 experience points.");

    // Amounts far outside the range of the experience stay defined, and the line names the
    // amount handed in, cut toward zero, however large: the float nearest 3e10, and a script's
    // largest reward (2147483647 becomes the float 2^31) with the bonus of all four rules.
    TEntity wild = Hero(0);
    wild.Current_Level = 30;
    Gain_Experience(wild, 3e10f);
    EXPECT_EQ(wild.Current_XP, 699999);
    EXPECT_EQ(Log_Lines().back(), "+30000001024 experience points.");
    Gain_Experience(wild, float(INT32_MAX));
    EXPECT_EQ(Log_Lines().back(), "+2147483648 experience points.");
    Sys.Rules = 30;
    Gain_Experience(wild, float(INT32_MAX));
    EXPECT_EQ(wild.Current_XP, 699999);
    EXPECT_EQ(Log_Lines().back(), "+2254857728 experience points.");
    Sys.Rules = 0;
    Gain_Experience(wild, -3e10f);
    EXPECT_EQ(wild.Current_XP, INT32_MIN);
}

TEST_F(ExperienceTest, VirtualLevelAndTiersAtTheBounds) {
    struct Case {
        int32_t xp, level, tier, next;
    };
    const Case cases[] = {
        {-500, 1, 0, 1000},
        {0, 1, 0, 1000},
        {999, 1, 0, 1000},
        {1000, 2, 1000, 2000},
        {3499, 3, 2000, 3500},
        {3500, 4, 3500, 5000},
        {99999, 16, 80000, 100000},
        {499999, 29, 450000, 500000},
        {500000, 30, 500000, 9999999},
        {699999, 30, 500000, 9999999},
    };
    for (const Case& c : cases) {
        TEntity e = Hero(c.xp);
        e.Current_Level = 30;  // nothing to announce
        EXPECT_EQ(Virtual_Level(e), c.level) << c.xp;
        Gain_Experience(e, 0.0f);
        EXPECT_EQ(e.Current_XP_Tier, c.tier) << c.xp;
        EXPECT_EQ(e.Next_XP_Tier, c.next) << c.xp;
    }
    TEntity beyond = Hero(999999);
    EXPECT_EQ(Virtual_Level(beyond), 0);
    beyond.Current_XP = 999998;
    EXPECT_EQ(Virtual_Level(beyond), 30);
}

TEST_F(ExperienceTest, OneAnnouncementForEveryLevelWaiting) {
    TEntity e = Hero(900);
    Gain_Experience(e, 2700.0f);  // 3600: levels 2, 3 and 4 reached at once
    EXPECT_EQ(Virtual_Level(e), 4);
    EXPECT_EQ(e.Current_Level, 1);  // the level is taken in the editor
    EXPECT_EQ(Sys.Level_Notify, 1);
    EXPECT_EQ(MenuFlare[11], 1.0f);
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{"+2700 experience points.", LEVEL_UP}));
    EXPECT_EQ(Message_List.First()->mR, 222);  // colour 5
    EXPECT_EQ(e.Current_XP_Tier, 3500);
    EXPECT_EQ(e.Next_XP_Tier, 5000);

    MenuFlare[11] = 0.0f;
    Gain_Experience(e, 2000.0f);  // another level while one waits: no second announcement
    EXPECT_EQ(Log_Lines().back(), "+2000 experience points.");
    EXPECT_EQ(MenuFlare[11], 0.0f);

    // The editor grants them and clears the notice; the next level is announced again.
    e.Current_Level = Virtual_Level(e);
    Sys.Level_Notify = 0;
    Gain_Experience(e, 1500.0f);
    EXPECT_EQ(Log_Lines().back(), LEVEL_UP);
}

TEST_F(ExperienceTest, ZeroAnnouncesAWaitingLevelOnlyWhenNotYetAnnounced) {
    TEntity e = Hero(1500);
    Sys.Level_Notify = 1;  // set silently by a load
    Gain_Experience(e, 0.0f);
    EXPECT_TRUE(Log_Lines().empty());
    Sys.Level_Notify = 0;
    Gain_Experience(e, 0.0f);
    EXPECT_EQ(Log_Lines(), std::vector<std::string>{LEVEL_UP});
    EXPECT_EQ(Sys.Level_Notify, 1);
}

TEST_F(ExperienceTest, LevelTitles) {
    const std::pair<int32_t, std::string> cases[] = {
        {0, ""},  {1, "Layman"}, {13, "Headmaster Journeyman"}, {29, "Sanctus Zedus"}, {30, "Sanctus Incarnate"},
        {31, ""}, {-1, ""},
    };
    for (const auto& [level, title] : cases) {
        TEntity e;
        e.Current_Level = level;
        e.Current_XP = 999999;  // the title follows the level taken, not the experience
        EXPECT_EQ(Level_Title(e), title) << level;
    }
}

TEST_F(ExperienceTest, ClassTitles) {
    struct Case {
        int32_t axiom, cls, sex;
        std::string title;
    };
    const Case cases[] = {
        {1, 1, 1, "Mercenary"},
        {1, 1, 2, "Valkyrie"},
        {1, 3, 1, "Illusionist"},
        {1, 3, 2, "Illusionist"},
        {5, 2, 2, "Bard"},
        {5, 2, 1, "Artisan"},
        {2, 4, 1, "True Druid"},
        {3, 5, 2, "Warden"},
        {4, 3, 2, "Sorceress"},
        {5, 5, 2, "Huntress"},
        {0, 1, 1, ""},
        {1, 0, 1, ""},
        {1, 1, 0, ""},
        {1, 1, 3, ""},
    };
    for (const Case& c : cases) {
        TEntity e;
        e.Axiom = c.axiom;
        e.Class = c.cls;
        e.Sex = c.sex;
        EXPECT_EQ(Class_Title(e), c.title) << c.axiom << " " << c.cls << " " << c.sex;
    }
    // An unknown axiom adds nothing to the title number, an unknown class neither.
    TEntity odd;
    odd.Sex = 1;
    odd.Axiom = 6;  // turned to stone
    odd.Class = 2;
    EXPECT_EQ(Class_Title(odd), "Thief");
    odd.Axiom = 2;
    odd.Class = 9;
    EXPECT_EQ(Class_Title(odd), "Naturalist");  // number 5 + 0
}

}  // namespace
