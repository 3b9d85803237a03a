#include "turn/player_input.h"

// Until the player's input is built, a pass reads no input of the player's.
void World_Click_Rest() {}

void Slot_Click(int32_t) {}

void Other_Pointer_Input(int32_t) {}

void After_Player_Input(int32_t, int32_t) {}
