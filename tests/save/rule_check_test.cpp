// The rule check before saving or loading: the hit point bound, one line per failing condition
// in order, the hostile-creature window, and a silent pass.
#include "save/rule_check.h"
#include "world/geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "support/game_state.h"

namespace {

// Each test starts from a reset game state with a test player and the view origin set, and the
// state is reset again afterwards so that flags, creatures and log lines never carry into the next
// test.
class RuleCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Game_State();
        Test_Player("Hero", 5050, 100);
        // This is the window's top-left corner. The window test expects columns 42 to 58 and rows
        // 32 to 74 to count, so moving it shifts those cases.
        Global_Map_HandleX = 42;
        Global_Map_HandleY = 32;
    }
    void TearDown() override { Reset_Game_State(); }

    // Puts a creature of that alignment and mobility on the tile of column and row.
    void Creature_At(int32_t column, int32_t row, int32_t alignment, int32_t mobility = 2) {
        // The tile index is row-major: column 50, row 40 gives 40 * MAP_COLUMNS + 50.
        auto e = Test_Creature("Wolf", row * MAP_COLUMNS + column, 10);
        e->Alignment = alignment;
        e->Mobility = mobility;
        Entity_List.AddLast(e);
    }
};

TEST_F(RuleCheckTest, HitPointBound) {
    struct Case {
        int32_t max_hp, current_hp, result;
    };
    // The cases pin the bound: hit points must exceed half the maximum (integer halving), but
    // never more than 15 are needed. 9 gives 4 failing and 5 passing; 31 gives 15 failing; 100
    // still passes at 16.
    for (const Case& c : {Case{30, 15, 0}, Case{30, 16, 1}, Case{31, 15, 0}, Case{31, 16, 1}, Case{100, 16, 1},
                          Case{100, 15, 0}, Case{9, 4, 0}, Case{9, 5, 1}}) {
        // The log is cleared per case so that Log_Lines holds only this call's message.
        Reset_Message_Log_Globals();
        Player->MAX_HP = c.max_hp;
        Player->Current_HP = c.current_hp;
        EXPECT_EQ(OkToLoadSave("save"), c.result) << c.max_hp << " " << c.current_hp;
        EXPECT_EQ(Log_Lines(), c.result ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Rule violation! Cannot save because your Hit "
                                                                   "Points are too low."});
    }
}

TEST_F(RuleCheckTest, OneLinePerFailingConditionInOrder) {
    Player->Current_HP = 10;
    // Five flags plus poison give six condition lines. Two flags each yield an injury line and two
    // yield a disease line, in the check's fixed order rather than the order the bits are set.
    for (int32_t bit : {EFLAG_INJURY_RIGHT, EFLAG_CURSED, EFLAG_TAPEWORMS, EFLAG_SHAMBLES, EFLAG_CONCUSSION})
        SetBit(Player->FLAG, bit);
    Player->Effect[EFFECT_POISONED] = 3;
    // Two hostile creatures and one angered creature inside the window still give a single hostile
    // line.
    Creature_At(50, 40, ALIGNMENT_HOSTILE);
    Creature_At(51, 40, ALIGNMENT_HOSTILE);
    Creature_At(52, 40, ALIGNMENT_ANGERED);
    EXPECT_EQ(OkToLoadSave("load"), 0);
    const std::string head = "Rule violation! Cannot load";
    EXPECT_EQ(Log_Lines(), (std::vector<std::string>{
                               head + " because your Hit Points are too low.",
                               head + " because you have a critical injury.",
                               head + " because you have a critical injury.",
                               head + " because you are cursed.",
                               head + " because you are diseased.",
                               head + " because you are diseased.",
                               head + " because you are poisoned.",
                               head + " because there are hostile creatures nearby.",
                           }));
}

TEST_F(RuleCheckTest, HostileCreaturesCountOnlyInTheViewWindow) {
    struct Case {
        const char* what;
        int32_t column, row, alignment, mobility;
        int32_t result;
    };
    // Mobility 0 or neutral alignment never blocks; angered with mobility 1 blocks like hostile.
    const Case cases[] = {
        {"hostile at the origin", 42, 32, ALIGNMENT_HOSTILE, 2, 0},
        {"angered in the last column and row", 58, 74, ALIGNMENT_ANGERED, 1, 0},
        {"one column beyond", 59, 40, ALIGNMENT_HOSTILE, 2, 1},
        {"one row beyond", 50, 75, ALIGNMENT_HOSTILE, 2, 1},
        {"one column before", 41, 40, ALIGNMENT_HOSTILE, 2, 1},
        {"neutral", 50, 40, ALIGNMENT_NEUTRAL, 2, 1},
        {"dead", 50, 40, ALIGNMENT_HOSTILE, 0, 1},
    };
    for (const Case& c : cases) {
        // The list is emptied each case so only that case's creature is judged.
        Entity_List.Clear();
        Reset_Message_Log_Globals();
        Creature_At(c.column, c.row, c.alignment, c.mobility);
        EXPECT_EQ(OkToLoadSave("save"), c.result) << c.what;
    }
}

// Full hit points with the hidden and starving flags pass, and a pass logs nothing.
TEST_F(RuleCheckTest, AllowedSilently) {
    Player->MAX_HP = 30;
    Player->Current_HP = 30;
    SetBit(Player->FLAG, EFLAG_HIDDEN);
    SetBit(Player->FLAG, EFLAG_STARVING);
    EXPECT_EQ(OkToLoadSave("save"), 1);
    EXPECT_TRUE(Log_Lines().empty());
}

}  // namespace
