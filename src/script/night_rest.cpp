/*
 * Shared checks for any bed: a logged, sounded refusal while poison outlasts hit points, and the
 * turns left before the day count wraps.
 */
#include "script/night_rest.h"

#include "core/message_log.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "turn/stage.h"

bool Poisoned_Refusal() {
    // A tie lets the player sleep.
    if (Player->Effect[EFFECT_POISONED] <= Player->Current_HP) return false;
    Add_Message(
        "You are poisoned and may not live through the night. You need to rid your bloostream of "
        "toxins before sleeping.",
        1);
    Play_Notice();
    return true;
}

int32_t Turns_Until_Morning() {
    return TURNS_PER_DAY - Sys.TGTurns % TURNS_PER_DAY;
}
