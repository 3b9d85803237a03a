/*
 * Checks the player, then each non-null listed creature, and stops at the first that is not idle.
 */
#include "turn/activity.h"

#include "model/entity.h"

int32_t AnyActivity() {
    if (Player && Player->Action != ACTION_IDLE) return 1;
    for (const auto& creature : Entity_List) {
        if (creature && creature->Action != ACTION_IDLE) return 1;
    }
    return 0;
}
