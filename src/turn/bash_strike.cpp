/*
 * Keeps the bash rules set at start-up and runs them on a strike; without them it only clears the
 * player's bash bit and returns 0.
 */
#include "turn/bash_strike.h"

#include "model/entity.h"
#include "resources/tw_framework.h"

namespace {

TBashStrike g_strike = nullptr;

}  // namespace

void Set_Bash_Strike(TBashStrike strike) {
    g_strike = strike;
}

int Strike_Map_Object() {
    if (g_strike) return g_strike();
    if (Player) ClearBit(Player->FLAG, EFLAG_BASH);
    return 0;
}
