// The player's pointer and key input in one pass of the main loop, after its input gate. The
// main loop calls these in this order; each runs on the pass's own InvSlot (the inventory slot
// under the pointer, 0 for none) and Incapacitated (1 while the player is paralysed or stunned).
//
// The input reaches every window, the interface and the items, so the steps are the game's glue
// (player_input.cpp and player_input_keys.cpp).
#pragma once

#include <cstdint>

// The farthest (in map pixels, as TEntity::Dist_To_Player) a peaceful character may stand to be
// spoken to by a click.
inline constexpr int32_t SPEAKING_DISTANCE = 200;
// A pass-turn press counts only once the 60 Hz tick count is past Sys.TurnDelay by more than
// this.
inline constexpr int32_t PASS_TURN_SPACING = 10;
// The step by which the developer keys change the player's light fall-off.
inline constexpr float DEV_FALLOFF_STEP = 0.01f;

// Keys of the input that no binding changes, besides those of platform/input.h: key codes tested
// held down.
inline constexpr int32_t KEY_HOME = 36;
inline constexpr int32_t KEY_INSERT = 45;
inline constexpr int32_t KEY_LEFT_ALT = 164;
inline constexpr int32_t KEY_RIGHT_ALT = 165;
inline constexpr int32_t KEY_SPACE = 32;
inline constexpr int32_t KEY_DIGIT_4 = 52;
inline constexpr int32_t KEY_LETTER_F = 70;
inline constexpr int32_t KEY_MINUS = 189;

// The rest of a world click, after any held-item branch: the forced action with left Shift,
// else the map click (object use, attack or conversation).
void World_Click_Rest();

// A fresh left click on a pack, equipment or belt slot (InvSlot above 0): takes the slot's item
// onto the pointer, or places the held item. Nothing for InvSlot 0.
void Slot_Click(int32_t InvSlot);

// The inventory slot under the pointer (turn/pack_slot.h, Pack_Slot_At): the pointer's focus and
// place and the inventory window's grid corner as they stand; 0 without a pointer.
int32_t Pack_Slot_Under_Pointer();

// A step of the player toward the pointer's walking direction (its Angle; none without a
// pointer): the player's walk reads the pointer and hands the step its direction.
void Walk_Toward_Pointer();

// The held left button, the right button and the middle button.
void Other_Pointer_Input(int32_t InvSlot);

// Every pass, gate or no gate: the walk lock, rounds still owed, keyboard walking, the window
// and shortcut keys, the keys that work while incapacitated, F1 to F4 and the developer keys.
void After_Player_Input(int32_t InvSlot, int32_t Incapacitated);

// The quick-spell keys of one pass: which digit keys are down, handed to the rule that chooses
// the readied slot (Quick_Spell_Keys, magic/quick_spells.h).
void Read_Quick_Spell_Keys();
