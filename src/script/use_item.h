// Using an item of the player's inventory: its script runs and the use ends one of the player's
// rounds.
#pragma once

#include <cstdint>

// Uses the item in PInv slot `slot` (1 to 103; any other slot does nothing). An item the player
// cannot identify is refused ("This item is strange to you...", colour 3, the notice sound) and
// costs nothing. Otherwise its script, when it has one, runs at the player's tile with the slot
// as the item's slot and narratives allowed; then the player's values are recomputed and the
// round ends (Advance_Stage). Returns 0.
int32_t Use_Item(int32_t slot);
