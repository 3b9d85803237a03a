// Putting the held item into an inventory slot, and the rounds owed for equipment changes.
#pragma once

#include <cstdint>

// A fresh left click with an item on the pointer over slot `slot` (1 to 103): puts the held
// item there under the slot's rules, combining, swapping or refusing. The rules live with the
// items, above this layer; they are reached through the placer that the game connects.
void Place_Held_Item(int32_t slot);

// The rules that put the held item into a slot; the game connects them at start-up. Until then a
// click places nothing.
using TSlotPlacer = void (*)(int32_t slot);
void Set_Slot_Placer(TSlotPlacer placer);

// Every pass, whatever the stage: pays the rounds still owed for equipment changes
// (Sys.Skip_Turns). With no hostile creature in the last frame the whole debt becomes game time at
// once (EndOfTurn). Otherwise one round every more than 30 ticks of the 60 Hz timer: the walk lock
// goes off, and while the player stands idle in the player's stage the round is logged ("Round
// used...[n]"), spent standing still (passive search of the cells around) and counted
// (Advance_Stage). True when such an interval was used up: the caller, which reads the keyboard,
// then flushes it.
bool Pay_Owed_Rounds();
