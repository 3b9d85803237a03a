// The potion recipes: each recipe's product at the edges of its tiers, the fizzle one point below
// its minimum, code sums no potion has, and agreement with the recipe texts and the sample items.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/recipes.h"
#include "magic/potion_recipes.h"
#include "model/master_items.h"
#include "resources/qx_consts.h"
#include "support/game_state.h"

namespace {

// Calls Match_Potion_Recipe, which returns the result, the recipe's minimum skill and the product
// name.
TPotionMatch Brew(int32_t code_sum, int32_t skill) {
    return Match_Potion_Recipe(code_sum, skill);
}

// Each case lists a recipe's minimum skill and the product at the first and last skill of each
// tier. For 258, 5 gives I, 6 gives II, 14 gives III, and 200 still gives III, so the top tier has
// no upper bound.
TEST(PotionRecipes, EachRecipeAtItsTierEdgesAndOneBelow) {
    struct Case {
        int32_t code_sum;
        int32_t min_skill;
        std::vector<std::pair<int32_t, std::string>> products;  // skill, product
    };
    const Case cases[] = {
        {258,
         1,
         {{1, "Healing Elixir I"},
          {5, "Healing Elixir I"},
          {6, "Healing Elixir II"},
          {13, "Healing Elixir II"},
          {14, "Healing Elixir III"},
          {200, "Healing Elixir III"}}},
        {1040, 1, {{5, "Mana Potion I"}, {6, "Mana Potion II"}, {13, "Mana Potion II"}, {14, "Mana Potion III"}}},
        {8224,
         5,
         {{5, "Potion of Haste I"},
          {9, "Potion of Haste I"},
          {10, "Potion of Haste II"},
          {14, "Potion of Haste II"},
          {15, "Potion of Haste III"}}},
        {5120, 8, {{8, "Flask of Charm Cloud"}, {40, "Flask of Charm Cloud"}}},
        {65538, 12, {{12, "Flask of Toxic Aura"}}},
        {129,
         4,
         {{4, "Demon Oil I"}, {9, "Demon Oil I"}, {10, "Demon Oil II"}, {14, "Demon Oil II"}, {15, "Demon Oil III"}}},
        {513, 6, {{6, "Potion of Leatherskin"}}},
        {131076,
         8,
         {{8, "Potion of Invisibility I"},
          {13, "Potion of Invisibility I"},
          {14, "Potion of Invisibility II"},
          {22, "Potion of Invisibility II"},
          {23, "Potion of Invisibility III"}}},
        {5, 1, {{1, "Cat's Eyes Brew"}}},
        {33024, 6, {{6, "Elixir of Cure Ailment"}}},
        {4112, 4, {{4, "Potion of Keensight"}}},
        {16392, 7, {{7, "Potion of Ogre Strength"}}},
        {49152, 9, {{9, "Potion of Greater Protection"}}},
        {72, 3, {{3, "Detox Serum"}}},
        {2080, 5, {{5, "Potion of Nimbleness"}}},
        {8704, 9, {{9, "Potion of Fortify Mana"}}},
        {67584, 17, {{17, "Potion of Stoneskin"}}},
        {2176, 12, {{12, "Potion of Predator Sight"}}},
        {16640, 17, {{17, "Potion of Restoration"}}},
    };
    // The table must cover every recipe, so a recipe added without a case fails here.
    ASSERT_EQ(std::size(cases), size_t(POTION_RECIPE_COUNT));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code_sum);
        for (const auto& [skill, product] : c.products) {
            const TPotionMatch m = Brew(c.code_sum, skill);
            EXPECT_EQ(m.result, MIX_PRODUCT) << skill;
            EXPECT_EQ(m.min_skill, c.min_skill) << skill;
            EXPECT_EQ(m.product, product) << skill;
        }
        // One point below the minimum, at zero and at a negative skill, the mix fizzles with an
        // empty product. The recipe's minimum is still reported.
        for (int32_t skill : {c.min_skill - 1, 0, -5}) {
            const TPotionMatch m = Brew(c.code_sum, skill);
            EXPECT_EQ(m.result, MIX_FIZZLE) << skill;
            EXPECT_EQ(m.min_skill, c.min_skill) << skill;
            EXPECT_EQ(m.product, "") << skill;
        }
    }
}

TEST(PotionRecipes, CodeSumsOfNoPotionFail) {
    // An imbuing recipe's reagents (Auricflax and Mercury), one reagent twice, none at all.
    for (int32_t sum : {524320, 4, 0, 257, -258}) {
        const TPotionMatch m = Brew(sum, 40);
        EXPECT_EQ(m.result, MIX_FAILED) << sum;
        EXPECT_EQ(m.min_skill, 0) << sum;
        EXPECT_EQ(m.product, "") << sum;
    }
}

TEST(PotionRecipes, RecipeTextsAndTheSampleReagentsAgree) {
    Reset_Game_State();
    // Init_Recipe_Descriptions fills the texts that Recipe_Text reads. The first Reset_Game_State
    // starts from a known state.
    Init_Recipe_Descriptions();
    // Each recipe is listed under the text of its own product and reagents.
    const std::map<int32_t, std::string> texts = {
        {258, "Healing Elixir (Willow Bark & Sulfur)"},
        {1040, "Mana Potion (Ambergris & Mandrake Root)"},
        {8224, "Potion of Haste (Dried Brainstem & Mercury)"},
        {5120, "Flask of Charm Cloud (Dwarvish Mellowleaf & Ambergris)"},
        {65538, "Flask of Toxic Aura (Black-spotted Shroom & Sulfur)"},
        {129, "Demon Oil (Corpse Ash & Brimstone)"},
        {513, "Potion of Leatherskin (Brimstone & Raven's Heart)"},
        {131076, "Invisibility Brew (Ectoplasm & Noximander Venom)"},
        {5, "Cat's Eyes Brew (Noximander Venom & Brimstone)"},
        {33024, "Elixir of Cure Ailment (Wormleaf & Willowbark)"},
        {4112, "Potion of Keensight (Dwarvish Mellowleaf & Mandrake Rt.)"},
        {16392, "Potion of Ogre Strength (Anise & Spider Silk)"},
        {49152, "Potion of Greater Protection (Anise & Wormleaf)"},
        {72, "Detox Serum (Belladonna & Spider Silk)"},
        {2080, "Potion of Nimbleness (Stinkroot & Mercury)"},
        {8704, "Potion of Fortify Mana (Dried Brainstem & Raven's Heart)"},
        {67584, "Potion of Stone Skin (Black-spotted Shroom & Stinkroot)"},
        {2176, "Potion of Predator Sight (Stinkroot & Corpse Ash)"},
        {16640, "Potion of Restoration (Anise & Willow Bark)"},
    };
    // Every recipe index is put in a set. A size equal to POTION_RECIPE_COUNT shows that no two
    // recipes share one.
    std::set<int32_t> recipes;
    for (const TPotionRecipe& r : Potion_Recipes) {
        EXPECT_EQ(Recipe_Text(r.recipe), texts.at(r.code_sum)) << r.code_sum;
        recipes.insert(r.recipe);
    }
    EXPECT_EQ(recipes.size(), size_t(POTION_RECIPE_COUNT));

    // The sample world's reagents carry codes whose sums are the recipes', and every product is
    // an item of its table.
    TSampleWorldPaths paths;
    Load_Master_Items();
    std::map<std::string, int32_t> code;
    std::set<std::string> items;
    // Collects every item description, and the code in BonusVal[2] of each reagent, keyed by
    // description.
    for (int32_t k = 1; k <= TOTAL_ITEMS; ++k) {
        items.insert(Master_Item[k]->Description);
        if (Master_Item[k]->Item_Category == IC_REAGENT)
            code[Master_Item[k]->Description] = Master_Item[k]->BonusVal[2];
    }
    const std::map<int32_t, std::pair<const char*, const char*>> reagents = {
        {258, {"Willow Bark", "Sulfur"}},
        {1040, {"Ambergris", "Mandrake Root"}},
        {8224, {"Dried Brainstem", "Mercury"}},
        {5120, {"Dwarvish Mellowleaf", "Ambergris"}},
        {65538, {"Black-spotted Shroom", "Sulfur"}},
        {129, {"Corpse Ash", "Brimstone"}},
        {513, {"Brimstone", "Raven's Heart"}},
        {131076, {"Ectoplasm", "Noximander Venom"}},
        {5, {"Noximander Venom", "Brimstone"}},
        {33024, {"Wormleaf", "Willow Bark"}},
        {4112, {"Dwarvish Mellowleaf", "Mandrake Root"}},
        {16392, {"Anise", "Spider Silk"}},
        {49152, {"Anise", "Wormleaf"}},
        {72, {"Belladonna", "Spider Silk"}},
        {2080, {"Stinkroot", "Mercury"}},
        {8704, {"Dried Brainstem", "Raven's Heart"}},
        {67584, {"Black-spotted Shroom", "Stinkroot"}},
        {2176, {"Stinkroot", "Corpse Ash"}},
        {16640, {"Anise", "Willow Bark"}},
    };
    // The two named reagents must exist and their codes must add up to the recipe's sum; for
    // example, Willow Bark plus Sulfur gives 258. Each tier product must also be the description
    // of some loaded item.
    for (const TPotionRecipe& r : Potion_Recipes) {
        const auto& [a, b] = reagents.at(r.code_sum);
        ASSERT_TRUE(code.count(a) && code.count(b)) << a << " & " << b;
        EXPECT_EQ(code[a] + code[b], r.code_sum) << a << " & " << b;
        for (const TRecipeTier& tier : r.tiers) {
            if (tier.product) {
                EXPECT_TRUE(items.count(tier.product)) << tier.product;
            }
        }
    }
    // Resets again so the loaded items and texts do not reach later tests.
    Reset_Game_State();
}

}  // namespace
