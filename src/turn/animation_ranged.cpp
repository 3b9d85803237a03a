// The player's thrown-weapon action, until its timeline plays out, and the shared way to end a
// player action at once.
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"
#include "turn/stage.h"

namespace {

// The action the player's last round counts as for the noise it makes; 0 for one that records
// nothing and leaves the earlier record.
int32_t Recorded_Action(int32_t action) {
    switch (action) {
        case ACTION_WALK: case ACTION_MELEE: case ACTION_BOW: case ACTION_CAST:
            return action;
        default:
            return 0;
    }
}

}  // namespace

void Anim_End_Player_Action_At_Once() {
    TEntity& p = *Player;
    if (const int32_t recorded = Recorded_Action(p.Action)) p.ActionLastTurn = recorded;
    p.Action = ACTION_IDLE;
    p.ActionStage = 0;
    // An attack on a map object that never struck is over as well.
    ClearBit(p.FLAG, EFLAG_BASH);
    Advance_Stage();
}

void Anim_Player_Ranged(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_RANGED) Anim_End_Player_Action_At_Once();
}
