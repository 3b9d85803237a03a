// The alchemy recipe list: for each recipe index the product and its ingredients as the player
// reads them in the recipe book. The index is how the whole game knows a recipe (the player's
// known recipes, scripts that teach one, the player file). Built once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/system.h"

// Recipes 1 to 27 carry a text; entry 0 and 28 to 39 are empty and stand for no recipe. The
// list has as many entries (SYS_RECIPE_SIZE) as the player's known-recipe flags.
inline constexpr int32_t RECIPE_COUNT = 27;
extern std::array<std::string, SYS_RECIPE_SIZE> Recipe_Description;

// Fills the list. Start-up calls it once; calling it again writes the same texts.
void Init_Recipe_Descriptions();
// Empties the list, as before start-up.
void Reset_Recipe_Descriptions();

// The text of recipe n; the empty text for an index that is no recipe, inside the list or not.
const std::string& Recipe_Text(int32_t n);
// True when n is a recipe (its text is not empty).
bool Is_Recipe(int32_t n);

// The recipes a player knows, in increasing index, from the known-recipe flags (entry n for
// recipe n): an index counts only when its flag is exactly 1 and it is a recipe, so flags beyond
// the last recipe or outside the list never make a row of the recipe book.
std::vector<int32_t> Known_Recipe_List(std::span<const int32_t> known);
