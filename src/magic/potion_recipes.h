// The potion recipes of the alchemy mixer: what an "Empty Flask" and two reagents brew. The two
// reagents' codes (each a power of two, BonusVal entry 2 of a reagent) add up to a code sum that
// names at most one recipe; the player's Alchemy skill decides whether it works and, for five of
// them, which of three tiers of the product it makes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Results of one MIX, as the mix results read them.
inline constexpr int32_t MIX_FAILED = 0;   // no recipe has the code sum: the failed mixture
inline constexpr int32_t MIX_FIZZLE = 1;   // the Alchemy skill is below the recipe's minimum
inline constexpr int32_t MIX_PRODUCT = 2;  // the product stands in the vessel slot
inline constexpr int32_t MIX_LANTERN_REFILLED = 3;
inline constexpr int32_t MIX_IMBUED_DAMAGE = 4;
inline constexpr int32_t MIX_IMBUED_TO_HIT = 5;
inline constexpr int32_t MIX_IMBUED_ARMOUR = 6;
inline constexpr int32_t MIX_ALREADY_IMBUED = 7;  // the vessel carries the recipe's bonus already
inline constexpr int32_t MIX_IMBUED_FIRE = 8;
inline constexpr int32_t MIX_IMBUED_FREEZE = 9;
inline constexpr int32_t MIX_IMBUED_POISON = 10;
inline constexpr int32_t MIX_OVERCHARGED = 11;  // the vessel has no free bonus entry left
inline constexpr int32_t MIX_FUSED_KEG = 12;

// One product of a recipe, made from `from_skill` up to the next tier's skill.
struct TRecipeTier {
    int32_t from_skill = 0;
    const char* product = nullptr;  // nullptr: no such tier
};

struct TPotionRecipe {
    int32_t code_sum;
    int32_t recipe;  // its index in Recipe_Description and the known-recipe flags
    // By rising skill; the first tier's skill is the recipe's minimum, the last tier is open.
    std::array<TRecipeTier, 3> tiers;
};

inline constexpr int32_t POTION_RECIPE_COUNT = 19;
// In the order they are tried (no two share a code sum, so the order changes nothing).
extern const std::array<TPotionRecipe, POTION_RECIPE_COUNT> Potion_Recipes;

// What a flask with reagents of code sum `code_sum` makes at Alchemy skill `skill`.
struct TPotionMatch {
    int32_t result = MIX_FAILED;
    int32_t min_skill = 0;  // the matching recipe's minimum; 0 when none matches
    std::string product;    // the item name to make; empty unless result is MIX_PRODUCT
};

// The recipe of `code_sum`: none gives MIX_FAILED with minimum 0; a skill below its minimum
// gives MIX_FIZZLE with that minimum; otherwise MIX_PRODUCT and the product of the highest tier
// whose skill the player has. Known recipes play no part: every recipe works.
TPotionMatch Match_Potion_Recipe(int32_t code_sum, int32_t skill);
