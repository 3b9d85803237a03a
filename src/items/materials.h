// Material grades: the ladders of wood, metal and leather that a forged item is graded on.
#pragma once

#include <cstdint>

class TItem;

// Gives an item of a material a random grade near `level`: the grade's word goes in front of the
// name, and the grade scales Weight and Value, sets CondMax and adds a quality bonus to
// Base_Damage (weapons) or Base_AR. Under the rule Equipment degrades (bit 2 of `rules`) the item
// may start worn; without it, and always for thrown weapons, it never wears. An item without
// material is left alone, drawing nothing. Returns 0.
int32_t Apply_Material(TItem& item, int32_t level, int32_t rules);
