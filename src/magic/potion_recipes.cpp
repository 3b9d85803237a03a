/*
 * Holds the potion recipe table and the look-up that turns a reagent code sum and an Alchemy skill
 * into a brewing result. The first recipe whose code sum matches decides the outcome, and a sum
 * that matches none keeps the default MIX_FAILED result with minimum 0.
 */
#include "magic/potion_recipes.h"

const std::array<TPotionRecipe, POTION_RECIPE_COUNT> Potion_Recipes = {{
    {258, 7, {{{1, "Healing Elixir I"}, {6, "Healing Elixir II"}, {14, "Healing Elixir III"}}}},
    {1040, 9, {{{1, "Mana Potion I"}, {6, "Mana Potion II"}, {14, "Mana Potion III"}}}},
    {8224, 12, {{{5, "Potion of Haste I"}, {10, "Potion of Haste II"}, {15, "Potion of Haste III"}}}},
    {5120, 5, {{{8, "Flask of Charm Cloud"}}}},
    {65538, 6, {{{12, "Flask of Toxic Aura"}}}},
    {129, 3, {{{4, "Demon Oil I"}, {10, "Demon Oil II"}, {15, "Demon Oil III"}}}},
    {513, 14, {{{6, "Potion of Leatherskin"}}}},
    {131076,
     8,
     {{{8, "Potion of Invisibility I"}, {14, "Potion of Invisibility II"}, {23, "Potion of Invisibility III"}}}},
    {5, 1, {{{1, "Cat's Eyes Brew"}}}},
    {33024, 4, {{{6, "Elixir of Cure Ailment"}}}},
    {4112, 13, {{{4, "Potion of Keensight"}}}},
    {16392, 16, {{{7, "Potion of Ogre Strength"}}}},
    {49152, 11, {{{9, "Potion of Greater Protection"}}}},
    {72, 2, {{{3, "Detox Serum"}}}},
    {2080, 15, {{{5, "Potion of Nimbleness"}}}},
    {8704, 10, {{{9, "Potion of Fortify Mana"}}}},
    {67584, 19, {{{17, "Potion of Stoneskin"}}}},
    {2176, 17, {{{12, "Potion of Predator Sight"}}}},
    {16640, 18, {{{17, "Potion of Restoration"}}}},
}};

TPotionMatch Match_Potion_Recipe(int32_t code_sum, int32_t skill) {
    TPotionMatch match;
    for (const TPotionRecipe& recipe : Potion_Recipes) {
        if (recipe.code_sum != code_sum) continue;
        // The first tier's skill is the recipe's minimum; in a one-product recipe the other two
        // tiers stay {0, nullptr}.
        match.min_skill = recipe.tiers[0].from_skill;
        if (skill < match.min_skill) {
            match.result = MIX_FIZZLE;
            return match;
        }
        // Every tier is checked with no early stop, and since tiers rise the last one the skill
        // reaches wins; the product check keeps empty tiers from overwriting it. For example, code
        // sum 258 at skill 7 passes tiers 1 and 6 and makes "Healing Elixir II", while at skill 0
        // the minimum check returns MIX_FIZZLE with minimum 1.
        for (const TRecipeTier& tier : recipe.tiers) {
            if (tier.product && skill >= tier.from_skill) match.product = tier.product;
        }
        match.result = MIX_PRODUCT;
        return match;
    }
    return match;
}
