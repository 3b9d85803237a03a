/*
 * Tests the framework's small helpers. These cover the run-once initialiser, bit helpers on 32-bit
 * integers, dice built on the seeded generator, input flushing, line splitting, one-decimal
 * formatting, rounding, number parsing and its overflow check, packed ARGB colours, key-name
 * lookup, entry points that do nothing, and UTF-8 lead-byte lengths. Tests that depend on the
 * random generator or the clock fix the seed or switch to a virtual clock so results are exact.
 * DiceTest's TearDown restores both so that later tests are unaffected.
 */
#include "resources/tw_framework.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "platform/input.h"
#include "platform/timers.h"

namespace {

// No Reset is called first, so the framework may already be started; the test checks only the
// return value and the flag afterwards.
TEST(TwFramework, InitialiserRunsOnce) {
    EXPECT_EQ(Init_TW_Framework(), 0);
    EXPECT_TRUE(TW_Framework_Started());
    EXPECT_EQ(Init_TW_Framework(), 0);
    EXPECT_TRUE(TW_Framework_Started());
}

// ---- Bit flags ------------------------------------------------------------------------------

TEST(BitFunctions, CheckBitReadsOneBitWithoutSignExtension) {
    // 5 is binary 101, so bits 0 and 2 read 1 and bit 1 reads 0.
    EXPECT_EQ(CheckBit(5, 0), 1);
    EXPECT_EQ(CheckBit(5, 1), 0);
    EXPECT_EQ(CheckBit(5, 2), 1);
    // Bit 31 of a negative value reads as 1, not -1, so the result is not sign-extended.
    EXPECT_EQ(CheckBit(-1, 31), 1);
    EXPECT_EQ(CheckBit(INT32_MIN, 31), 1);
    EXPECT_EQ(CheckBit(INT32_MIN, 30), 0);
    EXPECT_EQ(CheckBit(INT32_MAX, 31), 0);
    // Bit numbers outside 0 to 31 read 0 rather than shifting out of range.
    EXPECT_EQ(CheckBit(-1, 32), 0);
    // A bit number of -1 or 32 reads 0.
    EXPECT_EQ(CheckBit(-1, -1), 0);
}

TEST(BitFunctions, SetClearToggleChangeOnlyTheirBit) {
    int32_t v = 5;
    // The helpers change their argument by reference and return 0.
    EXPECT_EQ(SetBit(v, 0), 0);
    EXPECT_EQ(v, 5);  // already set
    EXPECT_EQ(ClearBit(v, 1), 0);
    EXPECT_EQ(v, 5);  // already clear
    SetBit(v, 4);
    // 5 with bit 4 (16) set gives 21; clearing bit 0 then gives 20.
    EXPECT_EQ(v, 21);
    ClearBit(v, 0);
    EXPECT_EQ(v, 20);
    // 20 XOR 8 gives 28, and a second toggle restores 20.
    EXPECT_EQ(ToggleBit(v, 3), 0);
    EXPECT_EQ(v, 28);
    ToggleBit(v, 3);
    EXPECT_EQ(v, 20);

    int32_t sign = 0;
    // Bit 31 is the sign bit: setting it alone gives INT32_MIN, and clearing it from -1 gives
    // INT32_MAX.
    SetBit(sign, 31);
    EXPECT_EQ(sign, INT32_MIN);
    ToggleBit(sign, 31);
    EXPECT_EQ(sign, 0);
    int32_t all = -1;
    ClearBit(all, 31);
    EXPECT_EQ(all, INT32_MAX);

    int32_t untouched = 7;
    // Bit numbers outside 0 to 31 leave the value unchanged.
    SetBit(untouched, 40);
    ClearBit(untouched, -3);
    ToggleBit(untouched, 32);
    EXPECT_EQ(untouched, 7);
}

// ---- Dice -----------------------------------------------------------------------------------

class DiceTest : public ::testing::Test {
protected:
    // Tests here set fixed seeds and a virtual clock, so both are restored after each test.
    void TearDown() override {
        Reset_Random();
        plat::UseRealClock();
    }
};

TEST_F(DiceTest, RollDiceSumsOneRandPerDieInOrder) {
    // From seed 2024, Rand(1, 6) gives 2, 4, 4, 2, 3, ...
    SeedRnd(2024);
    // The first three draws, 2, 4 and 4, sum to 10.
    EXPECT_EQ(RollDice(3, 1, 6), 10);
    // Drawing 2, the fourth value of the sequence, shows that RollDice took exactly one draw per
    // die.
    EXPECT_EQ(Rand(1, 6), 2);  // the fourth of the sequence: exactly three were drawn

    SeedRnd(2024);
    // The same seed gives the same sum with the bounds swapped.
    EXPECT_EQ(RollDice(3, 6, 1), 10);  // bounds in either order

    SeedRnd(31337);
    EXPECT_EQ(RollDice(5, 1, 8), 22);

    // Every die ranged 1 to 1 shows 1, so four dice give 4 whatever the seed.
    EXPECT_EQ(RollDice(4, 1, 1), 4);
}

TEST_F(DiceTest, RollDiceWithNoDiceDrawsNothing) {
    SeedRnd(2024);
    EXPECT_EQ(RollDice(0, 1, 6), 0);
    EXPECT_EQ(RollDice(-3, 1, 6), 0);
    // Zero and negative counts return 0 and leave the seed as it was set.
    EXPECT_EQ(RndSeed(), 2024);
}

TEST_F(DiceTest, SeededRndDrawsFromTheSeedThenReseedsFromTheClock) {
    plat::UseVirtualClock(8000);
    SeedRnd(1);
    // Seed 555 yields 5 on 1 to 100. Afterwards the seed is not restored to 1: it is taken from
    // the clock, here the virtual 8000.
    EXPECT_EQ(SeededRnd(555, 1, 100), 5);
    EXPECT_EQ(RndSeed(), 8000);
}

// ---- Input ----------------------------------------------------------------------------------

TEST(FlushAllTest, DiscardsKeysButtonsWheelAndTypedCharacters) {
    // Input state is shared between tests, so it is cleared first and again at the end.
    plat::ResetInput();
    plat::FeedKey(65, true);
    plat::FeedKey(160, true);
    plat::FeedText("abc");
    plat::FeedButton(1, true);
    plat::FeedButton(2, true);
    plat::FeedWheel(3);
    ASSERT_TRUE(plat::KeyDown(65));
    ASSERT_TRUE(plat::MouseDown(1));

    // FlushAll returns 0 and empties keys held and hit, typed characters, buttons held and hit,
    // and the wheel.
    EXPECT_EQ(FlushAll(), 0);
    EXPECT_FALSE(plat::KeyDown(65));
    EXPECT_FALSE(plat::KeyDown(160));
    EXPECT_EQ(plat::KeyHit(65), 0);
    EXPECT_EQ(plat::GetChar(), 0);
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_FALSE(plat::MouseDown(2));
    EXPECT_EQ(plat::MouseHit(1), 0);
    EXPECT_EQ(plat::MouseZ(), 0);

    // Held keys stay up until pressed again.
    plat::FeedKey(65, true, true);
    EXPECT_FALSE(plat::KeyDown(65));
    // Releasing the key and pressing it again counts as a fresh press, so it reads as down once
    // more.
    plat::FeedKey(65, false);
    plat::FeedKey(65, true);
    EXPECT_TRUE(plat::KeyDown(65));

    EXPECT_EQ(FlushAll(), 0);  // with nothing pending too
    plat::ResetInput();
}

// ---- Text -----------------------------------------------------------------------------------

TEST(TextBlockToLinesTest, SplitsAtLineFeedsOnly) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\nb\n", {"a", "b"}},                // CR LF endings; a final break adds no line
        {"a\n\nb", {"a", "", "b"}},              // an empty line in the middle stays
        {"\n", {""}},                            // a lone line feed is one empty line
        {"a\rb", {"a\rb"}},                      // a CR without LF does not split and stays
        {"one whole line", {"one whole line"}},  // no line feed: the whole text
        {"", {}},                                // nothing: no lines
        {"\r\n", {""}},
        {"x\r\r\ny", {"x\r", "y"}},  // only the CR right before the LF goes
        {"a\n\n", {"a", ""}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
        // No wrapping by width, however long the line.
        {std::string(3000, 'w'), {std::string(3000, 'w')}},
    };
    // Each LF ends a line, and only a CR directly before it is dropped. A final break adds no
    // line, and empty text gives no lines. Embedded NUL bytes stay in place, since the strings
    // carry explicit lengths.
    for (const Case& c : cases) EXPECT_EQ(TextBlockToLines(c.text), c.lines) << c.text;
}

TEST(RoundTest, OneDecimalRoundedHalfUpOnTheExactFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding acts on the float's stored value, so 1.05f, stored just below 1.05, gives "1.0". A
    // carry can add a digit, as 9.96 giving "10.0" shows. Negative values, NaN and negative
    // infinity all give "0.0".
    const Case cases[] = {
        {3.14f, "3.1"},
        {0.25f, "0.3"},
        {9.96f, "10.0"},
        {123.456f, "123.5"},
        {1.05f, "1.0"},  // held as 1.0499999523
        {0.049f, "0.0"},
        {-2.5f, "0.0"},
        {0.0f, "0.0"},
        {0.05f, "0.1"},
        {2.0f, "2.0"},
        {0.375f, "0.4"},
        {3.125f, "3.1"},
        {99.95f, "99.9"},  // held as 99.949997
        {0.1f, "0.1"},
        {12.0f, "12.0"},
        {1000.04f, "1000.0"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
        {-std::numeric_limits<float>::infinity(), "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(round(c.value), c.text) << c.value;
}

// Positives round half-up and negatives truncate toward zero: -2.7 gives -2 and -0.6 gives 0. The
// stored value counts here too: 0.45f is just below 0.45 and gives 0.
TEST(FloatRoundTest, HalfUpForPositivesCutTowardZeroForNegatives) {
    struct Case {
        float value;
        int32_t result;
    };
    const Case cases[] = {
        {2.5f, 3},  {2.45f, 2},  {7.49f, 7},   {7.5f, 8},   {0.5f, 1},   {0.45f, 0},  // held as 0.44999999
        {0.0f, 0},  {13.0f, 13}, {-0.5f, 0},   {-2.5f, -2}, {-2.7f, -2}, {-3.7f, -3},
        {-0.6f, 0}, {-3.2f, -3}, {19.99f, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatRound(c.value), c.result) << c.value;
    EXPECT_EQ(FloatRound(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TextToIntTest, DecimalHexadecimalAndBinaryForms) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Leading whitespace is skipped, then an optional sign, then '$' for hex or '%' for binary.
    // Reading stops at the first character that is not a digit of that base, so "%102" reads
    // binary 10, which is 2. A space after the sign gives 0. Values wrap modulo 2^32: 4294967297
    // is 2^32 + 1 and gives 1.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+7", 7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"$1f", 31},
        {"$1F", 31},
        {"%101", 5},
        {"1.5", 1},
        {"4.5", 4},
        {"  \t42", 42},
        {"\r\n\v\f9", 9},
        {"-$10", -16},
        {"+%11", 3},
        {"$", 0},
        {"%", 0},
        {"-", 0},
        {"%102", 2},
        {"$fg", 15},
        {"12 apples", 12},
        {" - 5", 0},
        {"0042", 42},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"4294967297", 1},  // wraps in 32 bits
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToIntTest, FitsTellsANumberThatWouldWrap) {
    struct Case {
        const char* text;
        bool fits;
    };
    // Hex and binary fit in up to 32 bits regardless of sign, so "$FFFFFFFF" fits even though it
    // reads -1. Decimal fits only within the signed 32-bit range, and leading zeros do not count
    // toward the length.
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"2147483647", true},
        {"2147483648", false},
        {"-2147483648", true},
        {"-2147483649", false},
        {"+2147483648", false},
        {"99999999999x", false},
        {"0000000000012", true},
        {"$FFFFFFFF", true},
        {"$100000000", false},
        {"-$FFFFFFFF", true},
        {"%11111111111111111111111111111111", true},
        {"%111111111111111111111111111111111", false},
        {"12 99999999999", true},  // only the leading number is read
    };
    for (const Case& c : cases) EXPECT_EQ(TextToInt_Fits(c.text), c.fits) << '"' << c.text << '"';
}

// ---- Packed colours -------------------------------------------------------------------------

TEST(PackedColours, ComponentsAndCarry) {
    const int32_t c = ARGB_Color(255, 1, 2, 3);
    // Alpha 255 fills the top byte, sign bit included, so the packed value is negative.
    EXPECT_LT(c, 0);
    EXPECT_EQ(ARGB_Alpha(c), 255);
    EXPECT_EQ(ARGB_Red(c), 1);
    EXPECT_EQ(ARGB_Green(c), 2);
    EXPECT_EQ(ARGB_Blue(c), 3);

    // Components are added without masking. Blue 300 is 256 + 44, so it carries 1 into green,
    // giving blue 44 and green 2.
    const int32_t carried = ARGB_Color(0, 0, 1, 300);
    EXPECT_EQ(ARGB_Blue(carried), 44);
    EXPECT_EQ(ARGB_Green(carried), 2);
    EXPECT_EQ(ARGB_Color(0, 0, 0, -1), -1);  // a negative component borrows through all
}

// ---- Key names ------------------------------------------------------------------------------

TEST(GetKeyCodeTest, NamesOfTheConfigurationFile) {
    // Only exact lowercase names match. Letters give the code of their capital letter (a is 65, z
    // is 90), and f1 to f12 and keypad0 to keypad9 run consecutively from 112 and 96. Capitals,
    // spaces, numbers out of range and unknown names all give 0.
    struct Case {
        const char* name;
        int32_t code;
    };
    const Case cases[] = {
        {"arrowup", 38},
        {"arrowdown", 40},
        {"arrowleft", 37},
        {"arrowright", 39},
        {"tab", 9},
        {"space", 32},
        {"esc", 27},
        {"f1", 112},
        {"f10", 121},
        {"f12", 123},
        {"keypad0", 96},
        {"keypad8", 104},
        {"keypad9", 105},
        {"a", 65},
        {"q", 81},
        {"z", 90},
        // Anything else: 0.
        {"numpad8", 0},
        {"A", 0},
        {"F1", 0},
        {"f13", 0},
        {"f0", 0},
        {"", 0},
        {" a", 0},
        {"keypad10", 0},
        {"1", 0},
        {"enter", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetKeyCode(c.name), c.code) << c.name;
}

// ---- Nothing to do here ---------------------------------------------------------------------

TEST(TwFramework, EmptyEntryPointsAndRecords) {
    // These three entry points return 0. A default TTextLine has empty text and colour components
    // of zero.
    EXPECT_EQ(InitArrayofArray(), 0);
    EXPECT_EQ(SetCornerIcon(), 0);
    EXPECT_EQ(ccDetectVista(), 0);
    const TTextLine line;
    EXPECT_TRUE(line.TextLine.empty());
    EXPECT_EQ(line.mR + line.mG + line.mB, 0);
}

}  // namespace

namespace {

TEST(Utf8CharLength, ByTheLeadByte) {
    const struct {
        unsigned char lead;
        size_t length;
    } cases[] = {{'a', 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC3, 2}, {0xE2, 3}, {0xF0, 4}, {0xFF, 4}};
    for (const auto& c : cases) EXPECT_EQ(Utf8_Char_Length(c.lead), c.length) << int(c.lead);
}

}  // namespace
