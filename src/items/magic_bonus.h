// Magic bonuses: the outcomes a forged weapon or armour piece may get, by its level and a random
// variant.
#pragma once

#include <cstdint>

class TItem;

// Makes a freshly forged item of a material magic by its level and a random variant: a word in its
// name, bonus entries, and for some outcomes a factor on CondMax or Value; then a level above 1
// multiplies Value by level / 2. "Flimsy " lowers CondCurrent with CondMax. An item without
// material is left alone, drawing nothing. Returns 0.
int32_t ApplyBonus(TItem& item, int32_t level);
