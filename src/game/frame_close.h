// The close of every pass of the main loop, after the player's input: the interface bar's
// controls, the game frame, the tooltip of the slot under the pointer, the cursor's style and the
// highlight of what lies under the pointer. The present follows.
#pragma once

#include <cstdint>

void Close_Frame(int32_t InvSlot);
