// Putting on a stored equipment configuration: the player's two sets of the names worn in the
// equipment slots 81 to 93, recorded from the equipment window and switched to by the interface
// bar's buttons (or their keys). Each slot that changes owes one round, paid by the main loop.
#pragma once

#include <cstdint>

// The text of a layout entry for a slot that was empty when the set was recorded.
inline constexpr const char* LAYOUT_EMPTY_SLOT = "EMPTY";

// Puts on configuration set + 1 (set 0 or 1), slot by slot from 81 to 93, matching items by
// their exact name: a slot to be empty has its item taken off into the first free pack slot
// (1 to 79), a slot to hold another item exchanges it for the first one the player can identify
// (the free place for the one taken off from 1 to 79 or 103), an empty slot has the item put on.
// Items move whole, stacks and all; the belt and the other equipment slots are searched too.
//
// Refused in parry mode and while stunned (a line and the notice sound). An item not found
// leaves its slot as it is ("Unable to locate '<name>' in your inventory!") and the switch goes
// on; nowhere to put an item taken off ends the switch there ("SWAP FAILED! ..." and the notice),
// the slots done so far staying switched, with no rounds owed. Otherwise a shield slot filled
// puts a lit torch out, "This equipment swap takes <n> rounds..." is written, the last action
// becomes the swap, the player's values and overlays are recomputed and the n rounds, one per
// slot changed, are owed in Sys.Skip_Turns in place of any still owed. A set entry left empty (a
// damaged save) changes nothing in its slot. Returns 0.
int32_t SetLayout(int32_t set);
