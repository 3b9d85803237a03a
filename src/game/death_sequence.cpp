#include "game/death_sequence.h"

#include "core/system.h"
#include "game/game_reset.h"
#include "game/least_new_game.h"

int32_t Death_Sequence() {
    Reset_Game(TResetScope::Game);
    // Clearing a game also drops the interface modes.
    Sys.GUI_Mode = 0;
    return Start_Game_From_Front_End();
}
