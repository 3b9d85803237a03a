// A world click while an item is held on the pointer: the powder keg is set down, the potion
// poured out or the item thrown away. Until those come, each keeps the item on the pointer and
// changes nothing; the same click then goes on with the rest of the world click.
#pragma once

#include <cstdint>

#include "game/main_loop.h"

// Sets the held powder keg down on the tile in front of the player. Returns 0.
int32_t Set_Down_Powder_Keg();
// Offers to pour the held potion out, leaving an empty flask on the pointer. Returns 0.
int32_t Pour_Out_Potion();
// Offers to throw the held item away for good; its icons fly off the click position
// (click_x, click_y). Returns 0.
int32_t Discard_Held_Item(int32_t click_x, int32_t click_y);

// Runs the branch the player-input gate chose (TInputExit::PowderKeg, PourPotion or
// DiscardHeld); any other exit does nothing. Returns 0.
int32_t Held_Item_Branch(TInputExit branch, int32_t click_x, int32_t click_y);
