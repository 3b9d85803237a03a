#include "game/least_new_game.h"

#include "creatures/entity.h"
#include "frontend/title.h"

int32_t Start_Game_From_Front_End() {
    Main_Menu();
    // The stand-in title returns without a hero; a title that made one has started its game.
    if (!Player) Start_Sample_Game();
    return 0;
}
