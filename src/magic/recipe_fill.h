// Filling the alchemy mixer from a known recipe of its recipe page: the recipe's text names its
// two reagents by keywords, each found in the player's inventory by its full item name; with both
// found, a flask where the recipe needs one and an empty mixer, one unit of each moves into the
// reagent slots (and a flask into the vessel slot).
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TMixer;

// One row of the reagent keywords: the word searched for in a recipe's text (letter case
// counting, anywhere in the text) and the item name looked up in the inventory. The word may be a
// part of the name, so that a text may shorten it ("Mandrake Rt.") or run it together
// ("Willowbark").
struct TReagentKeyword {
    const char* keyword;
    const char* item;
};
inline constexpr int32_t REAGENT_KEYWORD_COUNT = 21;
// In the order they are searched: the first reagent of a fill is the one whose row comes first.
extern const std::array<TReagentKeyword, REAGENT_KEYWORD_COUNT> Reagent_Keywords;

// The words of a recipe text that make its product a flask's: a recipe holding any of them needs
// an "Empty Flask" as its vessel.
inline constexpr std::array<const char*, 6> Product_Words = {"Brew", "Potion", "Elixir", "Serum", "Demon", "Flask"};

// What the reagent look-up of one fill found: two inventory slots (0 for a reagent the text does
// not name or the inventory lacks) and whether the fill is refused.
struct TRecipeReagents {
    std::array<int32_t, 2> slot{};
    bool failed = false;
};

// The reagents of recipe `recipe` (its text in Recipe_Description) in PInv. A missing one logs
// "One or more ingredients ... not found ..." once, in colour 1, and refuses the fill. A text
// naming more than two keywords keeps the first two.
TRecipeReagents Recipe_Reagents(int32_t recipe);
// True when `text` holds a product word.
bool Recipe_Needs_Flask(const std::string& text);

// The fill for recipe `recipe` on `mixer`: the reagent look-up, then the flask (a recipe that
// needs one is refused, silently, without an "Empty Flask" in the inventory), then one line in
// colour 1 for each occupied mixer slot. Unless refused, each reagent slot of the mixer gets a new
// item of its reagent's name and the inventory gives up one unit of it; a recipe that needs a
// flask gets one the same way into the vessel slot, else the player is told to add the vessel.
// Plays no sound, passes no time and leaves the held item alone. Returns 0.
int32_t Recipe_Fill(TMixer& mixer, int32_t recipe);
