// The inventory slot under the pointer, worked out once per pass right after the pointer poll.
#pragma once

#include <cstdint>

// 1 to 79 a pack cell of the open inventory window, 81 to 93 an equipment box, 94 to 103 a belt
// box, 0 for none.
int32_t Pack_Slot_Under_Pointer();
