// The player's pointer and key input in one pass of the main loop, after its input gate. The
// main loop calls these in this order; each runs on the pass's own InvSlot (the inventory slot
// under the pointer, 0 for none) and Incapacitated (1 while the player is paralysed or stunned).
#pragma once

#include <cstdint>

// The rest of a world click, after any held-item branch: the forced action with left Shift,
// else the map click (object use, attack or conversation).
void World_Click_Rest();

// A fresh left click on a pack, equipment or belt slot (InvSlot above 0): takes the slot's item
// onto the pointer, or places the held item. Nothing for InvSlot 0.
void Slot_Click(int32_t InvSlot);

// The held left button, the right button and the middle button.
void Other_Pointer_Input(int32_t InvSlot);

// Every pass, gate or no gate: the walk lock, rounds still owed, keyboard walking, the window
// and shortcut keys, the keys that work while incapacitated, F1 to F4 and the developer keys.
void After_Player_Input(int32_t InvSlot, int32_t Incapacitated);
