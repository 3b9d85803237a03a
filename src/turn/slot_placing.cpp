#include "turn/slot_placing.h"

// Until placing is built, the held item stays on the pointer and nothing is owed.
void Place_Held_Item(int32_t) {}

void Pay_Owed_Rounds() {}
