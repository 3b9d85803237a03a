#include "turn/pack_slot.h"

// Until the inventory window exists, no slot lies under the pointer.
int32_t Pack_Slot_Under_Pointer() { return 0; }
