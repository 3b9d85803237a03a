#include "render/game_screen.h"

int32_t Draw_Game_Screen() {
    return 0;
}
