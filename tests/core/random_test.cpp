#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// The expected values below were worked out apart from this code, with the same formulas
// in arbitrary-precision integers and IEEE doubles.

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_Random(); }
    void TearDown() override { Reset_Random(); }
};

TEST_F(RandomTest, RawSequenceIsTheMinimalStandardWithMultiplier48271) {
    SeedRnd(1);
    EXPECT_EQ(RndDraw(), 48271);
    EXPECT_EQ(RndDraw(), 182605794);
    EXPECT_EQ(RndDraw(), 1291394886);
    EXPECT_EQ(RndDraw(), 1914720637);
    EXPECT_EQ(RndDraw(), 2078669041);

    SeedRnd(12345);
    const std::vector<int32_t> expected = {595905495, 1558181227, 1498755989, 2021244883, 887213142};
    for (int32_t value : expected) EXPECT_EQ(RndDraw(), value);

    // The 10000th draw from seed 1 is the published check value of this generator; it passes
    // through states where a plain 32-bit product would overflow.
    SeedRnd(1);
    int32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = RndDraw();
    EXPECT_EQ(v, 399268537);
    EXPECT_EQ(RndSeed(), 399268537);
}

TEST_F(RandomTest, SeedRuleKeepsLow31BitsAndReplacesTheStuckSeeds) {
    struct Case {
        int32_t seed;
        int32_t state;
    };
    const Case cases[] = {
        {0, 4660},
        {2147483647, 4660},  // 2^31 - 1, the modulus
        {-1, 4660},          // low 31 bits all set: the modulus again
        {INT32_MIN, 4660},   // only the sign bit: 0
        {-100, 2147483548},  // sign bit cleared
        {2147483646, 2147483646},
        {1, 1},
        {4660, 4660},
    };
    for (const Case& c : cases) {
        SeedRnd(c.seed);
        EXPECT_EQ(RndSeed(), c.state) << "seed " << c.seed;
    }
    SeedRnd(-100);
    EXPECT_EQ(RndDraw(), 2142704818);

    // Unseeded, the generator starts as if seeded with 4660; reseeding restarts the sequence.
    Reset_Random();
    EXPECT_EQ(RndDraw(), 224942860);
    SeedRnd(0);
    EXPECT_EQ(RndDraw(), 224942860);
}

TEST_F(RandomTest, RealNumberFromTwoDrawsIsExact) {
    SeedRnd(12345);
    EXPECT_EQ(RndReal(), 0x1.c265ebcdff568p-4);
    EXPECT_EQ(RndReal(), 0x1.95533970f37fap-1);
    EXPECT_EQ(RndReal(), 0x1.4e1cc5786133ep-1);
    // Two draws each.
    SeedRnd(12345);
    for (int i = 0; i < 6; ++i) RndDraw();
    const int32_t after_six = RndSeed();
    SeedRnd(12345);
    for (int i = 0; i < 3; ++i) RndReal();
    EXPECT_EQ(RndSeed(), after_six);
}

TEST_F(RandomTest, RealNumberStaysBelowOne) {
    SeedRnd(99);
    for (int i = 0; i < 20000; ++i) {
        const double r = RndReal();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(RandomTest, RndScalesTheRealBetweenTheBoundsInEitherOrder) {
    SeedRnd(42);
    EXPECT_EQ(Rnd(-2, 2), -0x1.fc22115b7653cp+0);
    EXPECT_EQ(Rnd(-2, 2), -0x1.e41bcd1aca858p+0);
    EXPECT_EQ(Rnd(-2, 2), 0x1.dd6bd9bc5afc0p-2);

    SeedRnd(77);
    EXPECT_EQ(Rnd(0.6, 1.0), 0x1.349e2cd1a9f26p-1);
    SeedRnd(77);
    EXPECT_EQ(Rnd(1.0, 0.6), 0x1.349e2cd1a9f26p-1);
}

TEST_F(RandomTest, RandSequencesFromKnownSeeds) {
    SeedRnd(2024);
    const std::vector<int32_t> dice = {2, 4, 4, 2, 3, 6, 5, 2, 2, 3};
    for (int32_t value : dice) EXPECT_EQ(Rand(1, 6), value);
    // Swapped bounds give the same numbers.
    SeedRnd(2024);
    for (int32_t value : dice) EXPECT_EQ(Rand(6, 1), value);

    SeedRnd(99);
    const std::vector<int32_t> wide = {-99, -73, -38, 87, -78};
    for (int32_t value : wide) EXPECT_EQ(Rand(-100, 100), value);
}

TEST_F(RandomTest, RandEqualBoundsAndTheWholeIntegerRange) {
    SeedRnd(7);
    EXPECT_EQ(Rand(5, 5), 5);
    EXPECT_EQ(RndSeed(), 1278240558);  // one real (two draws) taken all the same

    SeedRnd(7);
    EXPECT_EQ(Rand(INT32_MIN, INT32_MAX), -2144780468);

    SeedRnd(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = Rand(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);  // both ends are reached
}

}  // namespace
