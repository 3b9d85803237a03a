#include "game/least_new_game.h"

#include "creatures/entity.h"
#include "frontend/title.h"
#include "resources/tw_framework.h"

int32_t Start_Game_From_Front_End() {
    Main_Menu();
    // The key that left the title (Enter, the combat-mode key) is no command of the game.
    FlushAll();
    // The stand-in title returns without a hero; a title that made one has started its game.
    if (!Player) Start_Sample_Game();
    return 0;
}
