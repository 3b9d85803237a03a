#include "save/save_game.h"

// Saving comes with the saved games; until then nothing is written.
int32_t Save_Game(int32_t /*quick*/) {
    return 0;
}
