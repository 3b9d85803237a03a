// The contents of a map container, made the first time it is opened.
#pragma once

#include <cstdint>

// Turns what the zone map put in the slots of Selected_Ext_Tile into items. The loot level (Value)
// is settled first: 0 becomes 1, and -1 the player's level / 2.5 kept within 1 to 10. Then slot 0
// decides: "EMPTY" (any letter case) blanks slot 0; "RANDOM" (any letter case) blanks all eight
// slots, as the random contents are not rolled yet; anything else makes every slot that holds a
// bare name (a Description without a category) into that item at the loot level. Afterwards slot
// 0 holds no bare name, so the contents are made once. Nothing without a record. Returns 0.
int32_t Generate_Contents();
