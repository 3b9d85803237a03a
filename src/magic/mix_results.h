// What a MIX of the alchemy mixer ends in, past its refusals: the recipes of the vessels that are
// no flask (weapons and armour imbued, a lantern refilled, a powder keg fused) and the carrying
// out of every result, with its lines, sounds and effects.
#pragma once

#include <array>
#include <cstdint>

class TMixer;
struct TMixWork;

// One imbuing recipe: the vessel kind it treats, the reagents' code sum that selects it, the
// Alchemy skill of its three tiers (the first its minimum), the bonus id it tests and writes, and
// the result of a success.
struct TImbuingRecipe {
    int32_t recipe;  // its index in Recipe_Description
    int32_t vessel_kind;
    int32_t code_sum;
    std::array<int32_t, 3> tier_from;
    int32_t bonus;
    int32_t success;
};
inline constexpr int32_t IMBUING_RECIPE_COUNT = 6;
// In the order they are tried.
extern const std::array<TImbuingRecipe, IMBUING_RECIPE_COUNT> Imbuing_Recipe_Table;

// The recipes of vessel kinds 2 to 5 (weapon, armour, "Lantern", "Powder Keg"): sets the mix
// result and, for an imbuing, the minimum skill, the lowest free bonus entry and the tier. A skill
// below the minimum (a fizzle) wins over a vessel without a free bonus entry (overcharged), which
// wins over one that carries the recipe's bonus already. Changes no item.
void Imbuing_Recipes(TMixer& mixer, TMixWork& work);
// Carries out a mix result: the failed mixture, the fizzle, the potion, the refilled lantern and
// the fused keg here, the imbuing results through Imbuing_Results. The failed mixture and the
// fizzle close the mixer (the vessel goes back to the pack when it was not used up); after that
// the mixer's record is not read again.
void Mix_Results(TMixer& mixer, const TMixWork& work);
// Carries out the imbuing results: a new bonus on the vessel, the refusal of one it carries
// already, and the overcharge that destroys the vessel, hurts the player and closes the mixer.
void Imbuing_Results(TMixer& mixer, const TMixWork& work);
