// A world click while an item is held on the pointer: the powder keg is set down in front of the
// player, the potion poured out (the flask stays on the pointer) or the item thrown away for
// good. None of them costs a round; the same click then goes on with the rest of the world click.
#pragma once

#include <cstdint>

#include "game/main_loop.h"

// Sets the held powder keg down on the tile the player faces: "Powder Keg" plainly, "Fused
// Powder Keg" with its fuse lit; any other name sets nothing down. Either way the item leaves
// the pointer, the load is recomputed and pending input dropped. A tile that is not free (off the
// map, blocked, occupied, burning, a door) refuses with a line and keeps the keg held. Returns 0.
int32_t Set_Down_Powder_Keg();
// Asks whether to pour the held potion out; on "Yes" the same item becomes an "Empty Flask"
// (weight 0.1, icon 29, value 1, rarity 1, no script, its bonus amounts cleared), with the pour
// sound. Any other answer changes nothing. Returns 0.
int32_t Pour_Out_Potion();
// Asks whether to throw the held item away; on "Yes" a quest item (category 27, or Quest 1) is
// kept with a line and the notice sound, any other is released for good, its icons flying off
// the click position (click_x, click_y). Returns 0.
int32_t Discard_Held_Item(int32_t click_x, int32_t click_y);

// Runs the branch the player-input gate chose (TInputExit::PowderKeg, PourPotion or
// DiscardHeld); any other exit does nothing. Returns 0.
int32_t Held_Item_Branch(TInputExit branch, int32_t click_x, int32_t click_y);
