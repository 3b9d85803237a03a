#include "render/game_screen.h"

#include "creatures/entity.h"

std::shared_ptr<TEntity> HL_Entity;
int32_t HL_Tile = 0;
int32_t MapSlideX = 0;
int32_t MapSlideY = 0;

void Reset_Game_Screen_Globals() {
    HL_Entity.reset();
    HL_Tile = 0;
    MapSlideX = 0;
    MapSlideY = 0;
}

int32_t Draw_Game_Screen() {
    return 0;
}
