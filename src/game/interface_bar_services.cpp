/*
 * Both calls do nothing but return 0; QuickTravel ignores its argument.
 */
#include "game/interface_bar_services.h"

int32_t Quest_Journal_Inactive() { return 0; }
int32_t QuickTravel(int32_t) { return 0; }
