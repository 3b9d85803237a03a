#include "game/death_sequence.h"

#include "game/clear_game.h"
#include "game/least_new_game.h"

int32_t Death_Sequence() {
    // The next game starts from a cleared one: clock, progress, rules and the working folder.
    Clear_Game();
    return Start_Game_From_Front_End();
}
