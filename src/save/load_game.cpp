#include "save/load_game.h"

// Loading comes with the saved games; until then the running game stays.
int32_t Load_Game() {
    return 0;
}
