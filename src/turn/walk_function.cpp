#include "turn/walk_function.h"

// The player's steps come with the walking rules; until then no step starts.
int32_t Walk_Function() {
    return 0;
}
