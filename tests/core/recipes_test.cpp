/*
 * Checks the recipe text table and the queries built on it. The fixture loads the table before
 * each test and empties it afterwards, so every test starts from the same loaded state. Rows 1 to
 * 27 hold recipes and every other row is empty. Recipe_Text and Is_Recipe report no recipe for
 * indices outside the table, and Known_Recipe_List turns a flag array into the increasing indices
 * of the recipes learned.
 */
#include "core/recipes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class Recipes : public testing::Test {
protected:
    void SetUp() override { Init_Recipe_Descriptions(); }
    void TearDown() override { Reset_Recipe_Descriptions(); }
};

TEST_F(Recipes, SpotChecks) {
    // There are 40 slots but only rows 1 to 27 hold text; the loop at the end checks every empty
    // row from 28 to 39.
    ASSERT_EQ(Recipe_Description.size(), 40u);
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "Cat's Eyes Brew (Noximander Venom & Brimstone)"},
        {4, "Elixir of Cure Ailment (Wormleaf & Willowbark)"},
        {7, "Healing Elixir (Willow Bark & Sulfur)"},
        {10, "Potion of Fortify Mana (Dried Brainstem & Raven's Heart)"},
        {13, "Potion of Keensight (Dwarvish Mellowleaf & Mandrake Rt.)"},
        {19, "Potion of Stone Skin (Black-spotted Shroom & Stinkroot)"},
        {20, "Imbue ToHit (Auricflax & Mercury)"},
        {25, "Imbue with Poison (Black-spotted Shroom & Nox. Venom)"},
        {26, "Create Fused Keg (Cotton Wick, Sulfur & Powder Keg)"},
        {27, "Refill Lantern (Cotton Wick, Lamp Oil & Lantern)"},
        {28, ""},
        {39, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Recipe_Description[static_cast<size_t>(c.n)], c.text);
        EXPECT_EQ(Recipe_Text(c.n), c.text);
        // The empty rows 0, 28 and 39 count as no recipe here, just as indices outside the table
        // do.
        EXPECT_EQ(Is_Recipe(c.n), c.n >= 1 && c.n <= 27);
    }
    for (int32_t n = 28; n <= 39; ++n) EXPECT_EQ(Recipe_Description[static_cast<size_t>(n)], "") << n;
}

TEST_F(Recipes, IndicesOutsideTheListAreNoRecipe) {
    // Both int32 extremes are tried along with the indices just past each end of 0..39.
    for (const int32_t n : {INT32_MIN, -1, 40, 99, INT32_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Recipe_Text(n), "");
        EXPECT_FALSE(Is_Recipe(n));
    }
}

// The texts are read by the mixer's quick-mix for reagent and flask words; this checks every text
// against the form and the word counts the mixer relies on, which a misspelt reagent would break.
TEST_F(Recipes, EveryTextHasTheFormAndWordsTheMixerReads) {
    const char* const reagent_words[] = {"Mandrake",   "Brimstone", "Sulfur",   "Venom",  "Spider",  "Mercury",
                                         "Belladonna", "Ambergris", "Willow",   "Corpse", "Raven's", "Mellowleaf",
                                         "Brainstem",  "Stinkroot", "Wormleaf", "Anise",  "Shroom",  "Toadis",
                                         "Ectoplasm",  "Auricflax", "Wick"};
    const char* const flask_words[] = {"Brew", "Potion", "Elixir", "Serum", "Demon", "Flask"};
    for (int32_t n = 1; n <= 27; ++n) {
        SCOPED_TRACE(n);
        const std::string& text = Recipe_Description[static_cast<size_t>(n)];
        // "Product (A & B)" or, for the two rows that name a vessel, "Product (A, B & C)".
        const size_t open = text.find(" (");
        ASSERT_NE(open, std::string::npos);
        EXPECT_EQ(text.back(), ')');
        EXPECT_EQ(text.find('(', open + 2), std::string::npos);
        // This drops the " (" and the final ")". For "Healing Elixir (Willow Bark & Sulfur)", of
        // size 37, open is 14, so inside starts at 16 with length 20: "Willow Bark & Sulfur".
        const std::string inside = text.substr(open + 2, text.size() - open - 3);
        const size_t amp = inside.find(" & ");
        ASSERT_NE(amp, std::string::npos);
        // Searching again past the first " & " finds a second one, which no row may have.
        EXPECT_EQ(inside.find(" & ", amp + 1), std::string::npos);
        EXPECT_EQ(inside.find(", ") != std::string::npos, n >= 26);

        int32_t reagents = 0;
        for (const char* w : reagent_words) reagents += text.find(w) != std::string::npos ? 1 : 0;
        // Each word is counted once per text. Row 27 matches only Wick, because Lamp Oil and
        // Lantern are not in the list; row 26 matches Wick and Sulfur.
        EXPECT_EQ(reagents, n == 27 ? 1 : 2);
        // Toadis is in the word list, but no text may contain it.
        EXPECT_EQ(text.find("Toadis"), std::string::npos);

        bool flask = false;
        for (const char* w : flask_words) flask = flask || text.find(w) != std::string::npos;
        // Only rows 1 to 19 name a flask word; the Imbue and Create rows from 20 onward name none.
        EXPECT_EQ(flask, n <= 19);
    }
}

TEST_F(Recipes, KnownRecipeListTakesExactlyOneAndRecipesOnly) {
    std::array<int32_t, 40> known{};
    EXPECT_TRUE(Known_Recipe_List(known).empty());

    // Learned out of order, listed in increasing index.
    known[20] = 1;
    known[3] = 1;
    known[27] = 1;
    EXPECT_EQ(Known_Recipe_List(known), (std::vector<int32_t>{3, 20, 27}));

    // Only a flag of exactly 1 counts; entry 0 and entries past the last recipe are never listed.
    known[5] = 2;
    known[6] = -1;
    known[0] = 1;
    for (int32_t n = 28; n <= 39; ++n) known[static_cast<size_t>(n)] = 1;
    EXPECT_EQ(Known_Recipe_List(known), (std::vector<int32_t>{3, 20, 27}));

    // Everything marked (the developer key) lists exactly the 27 recipes.
    known.fill(1);
    const std::vector<int32_t> all = Known_Recipe_List(known);
    ASSERT_EQ(all.size(), 27u);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 27);
}

TEST_F(Recipes, KnownRecipeListStaysInsideShortAndLongFlagArrays) {
    std::vector<int32_t> flags(10, 1);
    // Ten flags reach only indices 0 to 9, and 0 is never listed, which leaves 1 to 9. An array of
    // 100 flags still stops at row 27.
    EXPECT_EQ(Known_Recipe_List(flags), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    flags.assign(100, 1);
    EXPECT_EQ(Known_Recipe_List(flags).size(), 27u);
    EXPECT_TRUE(Known_Recipe_List(std::span<const int32_t>()).empty());
}

TEST_F(Recipes, ResetEmptiesAndInitRestores) {
    Reset_Recipe_Descriptions();
    for (const auto& s : Recipe_Description) EXPECT_EQ(s, "");
    std::array<int32_t, 40> known{};
    known.fill(1);
    // With the table emptied, even a full set of flags lists nothing, so the result depends on the
    // loaded texts.
    EXPECT_TRUE(Known_Recipe_List(known).empty());
    Init_Recipe_Descriptions();
    // Loading the table twice must not add rows; the list is still 27 long.
    Init_Recipe_Descriptions();
    EXPECT_EQ(Recipe_Text(9), "Mana Potion (Ambergris & Mandrake Root)");
    EXPECT_EQ(Known_Recipe_List(known).size(), 27u);
}

}  // namespace
