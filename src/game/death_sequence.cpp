#include "game/death_sequence.h"

#include "core/system.h"
#include "game/game_reset.h"
#include "frontend/title.h"

int32_t Death_Sequence() {
    Reset_Game(TResetScope::Game);
    // Clearing a game also drops the interface modes.
    Sys.GUI_Mode = 0;
    return Main_Menu();
}
