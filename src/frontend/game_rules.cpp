#include "frontend/game_rules.h"

int32_t SetGameRules() { return 0; }
