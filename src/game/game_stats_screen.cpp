#include "game/game_stats_screen.h"

int32_t Game_Stats_Screen() { return 0; }
