// What each casting level of a spell asks: the realm skill and the mana, with the fortified-mana
// half, at the levels and difficulties the table holds and at those only scripts or damaged data
// give.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "model/spell.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

namespace {

class SpellCostsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Game_State(); }
    void TearDown() override { Reset_Game_State(); }

    static TSpell Of(int32_t difficulty) {
        TSpell s;
        s.Difficulty = difficulty;
        return s;
    }
};

TEST_F(SpellCostsTest, SkillRequirementByDifficultyAndLevel) {
    const int32_t rows[][7] = {{1, 1, 3, 5, 7, 9, 11},
                               {3, 5, 8, 11, 14, 17, 20},
                               {5, 11, 15, 19, 23, 27, 31},
                               // Every other difficulty asks what difficulty 1 asks.
                               {0, 1, 3, 5, 7, 9, 11},
                               {2, 1, 3, 5, 7, 9, 11},
                               {4, 1, 3, 5, 7, 9, 11},
                               {-3, 1, 3, 5, 7, 9, 11}};
    for (const auto& row : rows) {
        for (int32_t level = 1; level <= 6; ++level) EXPECT_EQ(Of(row[0]).Skill_Req(level), row[level]) << row[0];
    }
    // Outside levels 1 to 6 the nearest level's entry: nothing beyond the table is read.
    EXPECT_EQ(Of(5).Skill_Req(0), 11);
    EXPECT_EQ(Of(5).Skill_Req(INT_MIN), 11);
    EXPECT_EQ(Of(5).Skill_Req(7), 31);
    EXPECT_EQ(Of(3).Skill_Req(INT_MAX), 20);
}

TEST_F(SpellCostsTest, ManaCostByDifficultyAndLevel) {
    struct Row {
        int32_t difficulty;
        int32_t cost[6];    // levels 1 to 6
        int32_t halved[6];  // the same under fortified mana
    };
    const Row rows[] = {
        {1, {2, 4, 6, 7, 8, 9}, {1, 2, 3, 3, 4, 4}},
        // 0.03 x level x base: 0.18, 0.72, 1.62, 2.88, 4.5, 6.48 rounded half up; 1 more off at 6.
        {3, {6, 11, 16, 21, 25, 29}, {3, 5, 8, 10, 12, 14}},
        // 0.3, 1.2, 2.7, 4.8, 7.5, 10.8.
        {5, {10, 19, 27, 35, 42, 49}, {5, 9, 13, 17, 21, 24}},
        {0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Difficulty 2 takes the percentage rule, not difficulty 1's steps: 0.12, 0.48, 1.08, 1.92, 3, 4.32.
        {2, {4, 8, 11, 14, 17, 20}, {2, 4, 5, 7, 8, 10}},
    };
    Player = std::make_shared<TEntity>();
    for (const Row& row : rows) {
        const TSpell s = Of(row.difficulty);
        for (int32_t level = 1; level <= 6; ++level) {
            Player->Effect[EFFECT_FORT_MANA] = 0;
            EXPECT_EQ(s.Mana_Cost(level), row.cost[level - 1]) << row.difficulty << " at " << level;
            Player->Effect[EFFECT_FORT_MANA] = 3;
            EXPECT_EQ(s.Mana_Cost(level), row.halved[level - 1]) << row.difficulty << " at " << level;
        }
    }
}

TEST_F(SpellCostsTest, ManaCostOutsideTheSixLevels) {
    // No player: nothing halves.
    EXPECT_EQ(Of(3).Mana_Cost(6), 29);
    // Above level 6 the rules run on unchanged: difficulty 1 costs 2 x level, difficulty 3 loses
    // its extra point only at level 6.
    EXPECT_EQ(Of(1).Mana_Cost(7), 14);
    EXPECT_EQ(Of(1).Mana_Cost(10), 20);
    EXPECT_EQ(Of(3).Mana_Cost(7), 33);   // 42 - 8.82 rounded
    EXPECT_EQ(Of(5).Mana_Cost(10), 70);  // 100 - 30
    // Level 0 from a script costs nothing; negative levels cost negative amounts.
    EXPECT_EQ(Of(5).Mana_Cost(0), 0);
    EXPECT_EQ(Of(1).Mana_Cost(-2), -4);
    // The fortified-mana test reads the player whoever casts: a creature's spell halves too.
    Player = std::make_shared<TEntity>();
    Player->Effect[EFFECT_FORT_MANA] = -1;
    EXPECT_EQ(Of(1).Mana_Cost(4), 3);
    // Difficulties no table should hold stay 32-bit arithmetic and never fault.
    for (int32_t d : {INT_MAX, INT_MIN, 1 << 30, -(1 << 29)}) {
        for (int32_t level : {1, 6, INT_MAX, INT_MIN}) (void)Of(d).Mana_Cost(level);
    }
}

}  // namespace
