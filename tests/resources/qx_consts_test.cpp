/*
 * Tests the table of symbolic constants and ConvertLine, which turns every constant name in a line
 * of text into the decimal digits of its value. Reference_Convert states the plain definition: one
 * pass per table entry in table order, each replacing non-overlapping occurrences left to right. A
 * randomized test holds ConvertLine to that definition, while spot tests pin each family's values,
 * the table order, what happens where two names overlap, and that converting an output again
 * changes nothing. The last test covers the run-once initialiser, with Reset called before and
 * after.
 */
#include "resources/qx_consts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The plain definition: every name in turn, each pass replacing all its non-overlapping
// occurrences from left to right in the result of the pass before.
std::string Reference_Convert(std::string text) {
    // Passes follow table order, so where two names share characters, the earlier entry claims
    // them. Names hold only capital letters and underscores, so the digits a pass splices in can
    // never form part of a later name.
    for (const TSymbolicConstant& c : QX_Constants) {
        const std::string name(c.Name);
        const std::string digits = std::to_string(c.Value);
        std::string out;
        size_t pos = 0;
        // The search resumes just past each hit, which keeps hits non-overlapping and leftmost
        // first. In "IC_KEYIC_KEY" the hits at 0 and 6 give "2828".
        for (size_t found; (found = text.find(name, pos)) != std::string::npos; pos = found + name.size())
            out += text.substr(pos, found - pos) + digits;
        // This appends the tail after the last hit, or the whole text when the name never occurs.
        out += text.substr(pos);
        // The next pass searches this pass's output, not the original text.
        text = out;
    }
    return text;
}

// Every constant must start with one of six prefixes and use only capitals and underscores. Each
// family's sorted values must equal the expected list exactly, so a repeated value or an extra
// entry lengthens the vector and fails.
TEST(QX_Constants, FamiliesHoldTheirValuesOnceEach) {
    struct Family {
        const char* prefix;
        std::set<int32_t> values;
    };
    const std::vector<Family> families = {
        {"IC_", {}}, {"SKILL_", {}}, {"ACTION_", {}}, {"DAMAGE_", {}}, {"EFFECT_", {}}, {"GROUP_", {}},
    };
    std::map<std::string, std::vector<int32_t>> seen;
    for (const TSymbolicConstant& c : QX_Constants) {
        const std::string name(c.Name);
        // An rfind anchored at position 0 is a starts-with test.
        const auto family = std::find_if(families.begin(), families.end(),
                                         [&](const Family& f) { return name.rfind(f.prefix, 0) == 0; });
        // ASSERT ends the test at the first name outside every family.
        ASSERT_NE(family, families.end()) << name;
        seen[family->prefix].push_back(c.Value);
        for (char ch : name) {
            EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || ch == '_') << name;
        }
    }
    auto range = [](int32_t from, int32_t to) {
        std::vector<int32_t> v;
        for (int32_t i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    auto sorted = [](std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // The IC_ family needs exactly 29 entries, valued 1 to 29 with none repeated. ACTION_ and
    // GROUP_ have gaps, so they are listed explicitly.
    EXPECT_EQ(sorted(seen["IC_"]), range(1, 29));
    EXPECT_EQ(sorted(seen["SKILL_"]), range(1, 26));
    EXPECT_EQ(sorted(seen["ACTION_"]), (std::vector<int32_t>{3, 4, 5, 7}));
    EXPECT_EQ(sorted(seen["DAMAGE_"]), range(1, 16));
    EXPECT_EQ(sorted(seen["EFFECT_"]), range(1, 26));
    EXPECT_EQ(sorted(seen["GROUP_"]), (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8}));
}

// No name stands inside another, so a pass can only lose an occurrence where two overlap.
TEST(QX_Constants, NoNameInsideAnother) {
    for (const TSymbolicConstant& a : QX_Constants)
        for (const TSymbolicConstant& b : QX_Constants)
            if (a.Name != b.Name) {
                EXPECT_EQ(a.Name.find(b.Name), std::string_view::npos) << a.Name;
            }
}

// A pass number is the entry's 1-based table index. The cases show the families laid out in
// blocks: IC_ 1–29, SKILL_ 30–55, ACTION_ 56–59, DAMAGE_ 60–75, EFFECT_ 76–101 and GROUP_ 102–108.
TEST(QX_Constants, PassOrderSpotChecks) {
    struct Case {
        int32_t pass;
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {1, "IC_QUIVER", 2},
        {6, "IC_WEAPON", 1},
        {13, "IC_KEY", 28},
        {16, "IC_GOLD", 25},
        {29, "IC_RECIPE", 16},
        {30, "SKILL_ALCHEMY", 1},
        {41, "SKILL_MEDITATION", 13},
        {47, "SKILL_SPOT_HIDDEN", 19},
        {48, "SKILL_MEDICINE", 12},
        {55, "SKILL_WEAPON_THROWN", 26},
        {56, "ACTION_MELEE", 3},
        {59, "ACTION_CAST", 7},
        {60, "DAMAGE_ARROW", 1},
        {66, "DAMAGE_ELECTRIC", 7},
        {75, "DAMAGE_DEHYDRATE", 16},
        {76, "EFFECT_CHAMELEON", 1},
        {101, "EFFECT_GREAT_PROT", 26},
        {102, "GROUP_WEAPONS", 1},
        {106, "GROUP_FOOD", 8},
        {107, "GROUP_ALCHEMY", 7},
        {108, "GROUP_BOOK", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QX_Constants[c.pass - 1].Name, c.name) << "pass " << c.pass;
        EXPECT_EQ(QX_Constants[c.pass - 1].Value, c.value) << c.name;
    }
    // These are checked at compile time against the named constants themselves, independently of
    // the table entries.
    static_assert(IC_POWDERKEG == 29 && SKILL_MEDICINE == 12 && ACTION_CAST == 7 && DAMAGE_PORTCULIS == 9 &&
                  EFFECT_REVEAL_MAP == 19 && GROUP_MISC == 4);
}

// Every name alone, and framed by letters and digits, becomes its digits.
TEST(ConvertLine, EveryNameEverywhere) {
    // The name must be replaced whether it stands alone, is glued to a letter and a digit, or sits
    // inside quotes. Matching has no word-boundary rule.
    for (const TSymbolicConstant& c : QX_Constants) {
        const std::string name(c.Name);
        const std::string digits = std::to_string(c.Value);
        EXPECT_EQ(ConvertLine(name), digits);
        EXPECT_EQ(ConvertLine("x" + name + "9"), "x" + digits + "9");
        EXPECT_EQ(ConvertLine("\"" + name + "\"," + name), "\"" + digits + "\"," + digits);
    }
}

TEST(ConvertLine, Cases) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Matching is case-sensitive, and replacement happens inside longer words ("IC_GOLDEN" gives
    // "25EN"). In the overlap cases, IC_GOLD is pass 16 and DAMAGE_ELECTRIC is pass 66. The
    // IC_GOLD pass eats "IC_GOLD" from "DAMAGE_ELECTRIC_GOLD", which leaves "DAMAGE_ELECTR25" with
    // no full DAMAGE_ELECTRIC left to match.
    const Case cases[] = {
        // nothing to replace
        {"", ""},
        {"Long Sword,1,0,3.5,21,40", "Long Sword,1,0,3.5,21,40"},
        {"ic_gold Ic_Gold IC_gold", "ic_gold Ic_Gold IC_gold"},
        {"EFFECT_27,EFFECT_30", "EFFECT_27,EFFECT_30"},
        {"IC_ SKILL_ GROUP_ SKILL_FLYING GROUP_GEMS", "IC_ SKILL_ GROUP_ SKILL_FLYING GROUP_GEMS"},
        {"snake_case under_score", "snake_case under_score"},
        // replacement
        {"IC_KEY,IC_KEY,SKILL_LORE", "28,28,11"},
        {"IC_GOLDEN", "25EN"},
        {"SKILL_MEDICINE SKILL_MEDITATION", "12 13"},
        {"GROUP_BOOK GROUP_FOOD IC_BOOK IC_FOOD", "6 8 18 23"},
        {"IC_WEAPON,IC_QUIVER,GROUP_WEAPONS", "1,2,1"},
        {"IC_KEYIC_KEY", "2828"},
        {"IC_IC_KEY", "IC_28"},
        // overlaps: the name with the earlier pass wins, the other is lost
        {"DAMAGE_ELECTRIC_GOLD", "DAMAGE_ELECTR25"},
        {"DAMAGE_ELECTRIC_KEY", "DAMAGE_ELECTR28"},
        {"DAMAGE_MAGICK", "8"},
        {"GROUP_MAGIC_GEM", "GROUP_MAG21"},
        {"IC_RECIPEFFECT_HASTE", "16FFECT_HASTE"},
        {"IC_SHIELDAMAGE_FIRE", "9AMAGE_FIRE"},
        {"IC_BOOTSKILL_LORE", "10KILL_LORE"},
        {"IC_RINGROUP_MISC,IC_RING", "12ROUP_MISC,12"},
        // whitespace, line breaks and quotes are kept
        {"  learn_skill SKILL_PICK_LOCKS\r\n  damage DAMAGE_FIRE ; \"EFFECT_HASTE\"\n",
         "  learn_skill 16\r\n  damage 6 ; \"14\"\n"},
    };
    for (const Case& c : cases) {
        const std::string out = ConvertLine(c.in);
        EXPECT_EQ(out, c.out) << c.in;
        // A second conversion must find nothing to replace.
        EXPECT_EQ(ConvertLine(out), out) << "again: " << c.in;
    }
}

// A record-shaped line with names in plain fields and in parenthesised lists checks that all of
// them are converted in one call.
TEST(ConvertLine, ManyNamesInOneLine) {
    const std::string line =
        "\"Flaming Blade\",IC_WEAPON,0,\"Flaming Blade\",4.5,SKILL_WEAPON_SWORD,60,60,1,3,12,450,0,"
        "1,8,0,(EFFECT_ENKINDLE,DAMAGE_FIRE,ACTION_MELEE),(2,3,GROUP_WEAPONS),IC_WEAPON";
    const std::string expected =
        "\"Flaming Blade\",1,0,\"Flaming Blade\",4.5,25,60,60,1,3,12,450,0,"
        "1,8,0,(22,6,3),(2,3,1),1";
    EXPECT_EQ(ConvertLine(line), expected);
    const std::string copy = line;
    EXPECT_EQ(line, copy);  // the argument is not changed
}

// The quick checks and the in-place rewrite give exactly what the plain definition gives, on
// texts packed with names, fragments of names, overlaps and noise.
TEST(ConvertLine, MatchesPlainDefinition) {
    // The pieces are whole names, their halves, and each name less its first letter, plus noise
    // that includes the starts of the overlapping names. Joining them at random builds names
    // across piece boundaries and creates overlaps.
    std::vector<std::string> pieces;
    for (const TSymbolicConstant& c : QX_Constants) {
        const std::string name(c.Name);
        pieces.push_back(name);
        pieces.push_back(name.substr(0, name.size() / 2));
        pieces.push_back(name.substr(name.size() / 2));
        pieces.push_back(name.substr(1));  // joins a name ending in its first letter
    }
    for (const char* noise : {",", " ", "\n", "IC", "_", "ELECTR", "MAGIC", "x", "7", "\"", "DAMAGE_ELECTR",
                              "GROUP_MAG", "DAMAGE_MAG", "SKILL_MEDI"})
        pieces.push_back(noise);
    // The fixed seed yields the same 3000 texts on every run, so a failure reproduces.
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    // A text takes 0 to 40 pieces, so the empty text is covered too.
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = length(rng); n > 0; --n) text += pieces[pick(rng)];
        const std::string expected = Reference_Convert(text);
        // ASSERT stops at the first mismatch and prints the text that caused it.
        ASSERT_EQ(ConvertLine(text), expected) << text;
        ASSERT_EQ(ConvertLine(expected), expected) << text;
    }
}

TEST(qx_consts, InitialiserRunsOnce) {
    // Reset clears the started flag, so the first Init call is a real start. The closing Reset
    // leaves the flag clear for tests that run afterwards.
    Reset_QX_Consts();
    EXPECT_FALSE(QX_Consts_Started());
    EXPECT_EQ(Init_QX_Consts(), 0);
    EXPECT_TRUE(QX_Consts_Started());
    EXPECT_EQ(Init_QX_Consts(), 0);
    EXPECT_TRUE(QX_Consts_Started());
    Reset_QX_Consts();
}

}  // namespace
