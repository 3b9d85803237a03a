// Putting the held item into an inventory slot, and the rounds owed for equipment changes.
#pragma once

#include <cstdint>

// A fresh left click with an item on the pointer over slot `slot` (1 to 103): puts the held
// item there under the slot's rules, combining, swapping or refusing.
void Place_Held_Item(int32_t slot);

// Every pass: spends the rounds still owed (Sys.Skip_Turns) for equipment changes.
void Pay_Owed_Rounds();
