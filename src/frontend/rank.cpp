#include "frontend/rank.h"

int32_t Rank() {
    return 0;
}
