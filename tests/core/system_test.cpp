/*
 * Tests the global system object: the values a fresh one holds, what a reset clears, the timers
 * and seed Init_System sets up, and SetSeed without the rule. Each test starts on a virtual clock
 * at 5000 ms with input, the system globals and the random generator reset, so clock readings and
 * seeds are exact numbers. Tear down undoes the same state and returns to the real clock.
 */
#include "core/system.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/random.h"
#include "platform/input.h"
#include "platform/timers.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The virtual clock starts at 5000 ms, so times the tests read are 5000 plus the delays
        // they make.
        plat::UseVirtualClock(5000);
        plat::ResetInput();
        Reset_System_Globals();
        Reset_Random();
    }
    void TearDown() override {
        Reset_System_Globals();
        Reset_Random();
        plat::ResetInput();
        // The real clock goes back last, after the resets, so code run after this fixture does not
        // keep the virtual one.
        plat::UseRealClock();
    }
};

TEST_F(SystemTest, FreshObjectHoldsTheConstructionValues) {
    // Delaying 250 ms before the reset makes the new object record 5000 + 250 = 5250 as its
    // WalkMS.
    plat::Delay(250);
    Reset_System_Globals();
    const TSystem& s = Sys;

    EXPECT_EQ(s.WalkMS, 5250);  // the clock when it was made
    EXPECT_EQ(s.NumberOfOptions, 11);
    // Twelve slots for eleven options: the top index, 11, is the option count.
    ASSERT_EQ(s.GameOption.size(), 12u);
    ASSERT_EQ(s.OptionText.size(), 12u);
    for (int32_t v : s.GameOption) EXPECT_EQ(v, 0);
    for (const std::string& t : s.OptionText) EXPECT_TRUE(t.empty());
    EXPECT_FALSE(s._60hz);
    EXPECT_FALSE(s._10hz);
    EXPECT_TRUE(s.SavePath.empty());
    EXPECT_TRUE(s.user_input.empty());

    const int32_t keys[] = {
        s.Key_Equip,  s.Key_Inventory, s.Key_SpellBook, s.Key_OpenAll,    s.Key_QuestJournal,
        s.Key_Stats,  s.Key_Torch,     s.Key_WalkLock,  s.Key_WalkN,      s.Key_WalkE,
        s.Key_WalkS,  s.Key_WalkW,     s.Key_WalkNE,    s.Key_WalkSE,     s.Key_WalkSW,
        s.Key_WalkNW, s.Key_ScreenCap, s.Key_Alchemy,   s.Key_CombatMode, s.Key_PassTurn,
        s.Key_Camp,   s.Key_GetAll,    s.Key_Layout1,   s.Key_Layout2,    s.Key_Gamestats,
    };
    for (int32_t k : keys) EXPECT_EQ(k, 0);

    EXPECT_EQ(s.RendXmin, 0);
    EXPECT_EQ(s.RendXmax, 0);
    EXPECT_EQ(s.RendYmin, 0);
    EXPECT_EQ(s.RendYmax, 0);
    EXPECT_EQ(s.STAGE, 0);
    EXPECT_EQ(s.Rules, 0);
    EXPECT_EQ(s.Challenges, 0);
    EXPECT_EQ(s.GUI_Mode, 0);
    EXPECT_EQ(s.Map_Coloration, 0);
    EXPECT_EQ(s.PulseAlpha, 0.0f);
    EXPECT_EQ(s.ScreenFade, 0.0f);

    // The tables: their lengths (index 0 unused where the top index is the length less one) and
    // all zero.
    EXPECT_EQ(s.GameStats.size(), 10u);
    EXPECT_EQ(s.Message.size(), 4u);
    EXPECT_EQ(s.Narrative_Exp.size(), 256u);
    EXPECT_EQ(s.Quest.size(), 301u);
    EXPECT_EQ(s.NPCHistory.size(), 100u);
    EXPECT_EQ(s.Spell.size(), 49u);
    EXPECT_EQ(s.Recipe.size(), 40u);
    for (int32_t v : s.Quest) EXPECT_EQ(v, 0);
    for (int32_t v : s.GameStats) EXPECT_EQ(v, 0);
}

TEST_F(SystemTest, ResetMakesTheObjectAfresh) {
    Sys.Init_System();
    // Index 300 and index 11 are the last slots of their tables, so the reset must clear the table
    // ends too.
    Sys.Quest[300] = 1;
    Sys.GameOption[11] = 1;
    Sys.Key_Inventory = 105;
    Sys.SavePath = "/somewhere/";
    Reset_System_Globals();
    EXPECT_EQ(Sys.Quest[300], 0);
    EXPECT_EQ(Sys.GameOption[11], 0);
    EXPECT_EQ(Sys.Key_Inventory, 0);
    EXPECT_TRUE(Sys.SavePath.empty());
    EXPECT_FALSE(Sys._60hz);
}

TEST_F(SystemTest, InitSystemMakesBothTimersAndSeedsFromTheClock) {
    plat::Delay(1234);
    Sys.Init_System();
    ASSERT_TRUE(Sys._60hz);
    ASSERT_TRUE(Sys._10hz);
    EXPECT_EQ(Sys._60hz->Hz(), 60.0);
    EXPECT_EQ(Sys._10hz->Hz(), 10.0);
    // The seed is the clock when Init_System ran: 5000 + 1234 = 6234.
    EXPECT_EQ(RndSeed(), 6234);

    plat::Delay(1000);
    // One second on the virtual clock yields exactly 60 ticks and 10 ticks.
    EXPECT_EQ(Sys._60hz->Ticks(), 60);
    EXPECT_EQ(Sys._10hz->Ticks(), 10);
}

TEST_F(SystemTest, SetSeedWithoutTheRuleLeavesTheGeneratorAlone) {
    SeedRnd(777);
    Sys.Seed = 1000;
    Sys.OldTileSeed = 55;
    Sys.SeedAttempt = 2;
    // Rules is 0 after the reset, so the generator stays at 777 and both seed counters keep their
    // values.
    Sys.SetSeed(1234);
    EXPECT_EQ(RndSeed(), 777);
    EXPECT_EQ(Sys.OldTileSeed, 55);
    EXPECT_EQ(Sys.SeedAttempt, 2);
}

}  // namespace
