/*
 * Pins down how Script_Tokens cuts a script line into tokens, how ConvertLine swaps named
 * constants, and how TextToInt reads numbers. The tests call these functions directly, with no
 * game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "script/script_tokens.h"

namespace {

// The tokens from slot 1 on.
std::vector<std::string> Tokens(const std::string& text) {
    // Slot 0 of the result is expected to hold an empty string, so the helper checks it and then
    // drops it.
    std::vector<std::string> t = Script_Tokens(text);
    EXPECT_EQ(t.at(0), "");
    return {t.begin() + 1, t.end()};
}

struct TTokenCase {
    std::string text;
    std::vector<std::string> tokens;
};

TEST(ScriptTokensTest, TextsCutIntoTokens) {
    // Spaces and ';' separate tokens and bare words are lower-cased. Brackets keep case and inner
    // spaces and split a word they touch. The first ')' ends a literal, so in "(A(B)C)" the C is
    // lower-cased. An unclosed '(' runs to the end, and a stray ')' acts as a separator. Tabs and
    // line endings do not split a word.
    const TTokenCase cases[] = {
        {"narrative 2", {"narrative", "2"}},
        {"quest 20 1 ; quest 13 9", {"quest", "20", "1", "quest", "13", "9"}},
        {"quest 20 1 quest 13 9", {"quest", "20", "1", "quest", "13", "9"}},
        {"quest 22 1 ; quest 13 -3", {"quest", "22", "1", "quest", "13", "-3"}},
        {"give_item (Ulgolek Branch)", {"give_item", "Ulgolek Branch"}},
        {"QUEST 20 1", {"quest", "20", "1"}},
        {"(Quest) 20 1", {"Quest", "20", "1"}},
        {"Alpha Beta;Gamma", {"alpha", "beta", "gamma"}},
        {"(Alpha Beta;Gamma)", {"Alpha Beta;Gamma"}},
        {"( two  words )", {" two  words "}},
        {"abc(Def)ghi", {"abc", "Def", "ghi"}},
        {"(A(B)C)", {"A", "B", "c"}},
        {"x () y", {"x", "y"}},
        {"x (Y z", {"x", "Y z"}},
        {"x) Y", {"x", "y"}},
        {"a;;b  c", {"a", "b", "c"}},
        {" ; ;  ", {}},
        {"()", {}},
        {"a\tB", {"a\tb"}},
        {"msg 1\r\n", {"msg", "1\r\n"}},
        {"move_player(8753)", {"move_player", "8753"}},
        {"\xC3\x80\xCE\xA9 (\xC3\x80)", {"\xC3\xA0\xCF\x89", "\xC3\x80"}},  // capitals beyond Latin
    };
    for (const TTokenCase& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(ScriptTokensTest, ConstantsAreReplacedOnlyInCapitalsBeforeLowerCasing) {
    // Replacement happens before lower-casing and matches only the capital form, so the lower-case
    // copy stays a word.
    EXPECT_EQ(Tokens(ConvertLine("x IC_KEY ic_key")), (std::vector<std::string>{"x", "28", "ic_key"}));
}

TEST(ScriptTokensTest, MalformedUtf8IsCopiedAndNeverSplitsOrOpensALiteral) {
    // An overlong "(" and a stray continuation byte stay inside the word as they are.
    const std::string word = std::string("a\xC0\xA8") + "\x80" + "B\xC3";
    // Only the ASCII 'B' is lower-cased; every other byte is kept as it is.
    EXPECT_EQ(Tokens(word), (std::vector<std::string>{std::string("a\xC0\xA8") + "\x80" + "b\xC3"}));
}

TEST(ScriptTokensTest, TheListGrowsPastFortyNineTokens) {
    std::string text;
    // 500 tokens, well past 49, must all be kept in order.
    for (int i = 0; i < 500; ++i) text += "w" + std::to_string(i) + " ";
    const std::vector<std::string> t = Tokens(text);
    ASSERT_EQ(t.size(), 500u);
    EXPECT_EQ(t.back(), "w499");
}

TEST(ScriptTokensTest, NumbersReadByTheTextToIntegerRule) {
    // A sign is optional, reading stops at the first character that does not fit, and text with no
    // digits gives 0. As the pairs show, a '$' prefix reads hexadecimal and '%' binary.
    const std::pair<const char*, int32_t> cases[] = {
        {"12", 12},  {"-3", -3},  {"+7", 7},  {"12abc", 12}, {"abc", 0}, {"", 0},
        {"$1f", 31}, {"%101", 5}, {"1.5", 1}, {"-0", 0},     {"$", 0},   {"-", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToInt(text), value) << text;
}

}  // namespace
