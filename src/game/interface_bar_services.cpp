#include "game/interface_bar_services.h"

#include "creatures/entity.h"

int32_t SetLayout(int32_t) { return 0; }
int32_t Quest_Journal_Inactive() { return 0; }
int32_t QuickTravel(int32_t) { return 0; }
int32_t AnyActivity() { return Player && Player->Action != ACTION_IDLE ? 1 : 0; }
