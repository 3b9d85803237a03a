// The playing tips, shown one after another in message boxes.
#pragma once

#include <cstdint>

// Shows the next playing tip, and the following ones while the player asks for them. Returns 0.
//
// For now no tip is shown: the call does nothing.
int32_t Display_Tip();
