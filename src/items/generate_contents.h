// The contents of a map object opened for the first time.
#pragma once

#include <cstdint>

// Turns the bare item names the zone map left in the eight slots of Selected_Ext_Tile into items:
// "EMPTY" in slot 0 (any case) leaves slot 0 blank, "RANDOM" (any case) gives eight blank slots
// until the loot rolls come, any other name becomes that item made at the record's loot level
// (Value: 0 counts as 1, -1 as the player's level / 2.5 kept within 1 to 10). Returns 0.
int32_t Generate_Contents();
