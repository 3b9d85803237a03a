#include "turn/player_camp.h"

// Resting comes with the camp's rules; until then the camp key does nothing.
int32_t Player_Camp() {
    return 0;
}
