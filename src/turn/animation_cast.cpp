// The player's spell cast, recoil from a blow and walking pace.
#include "creatures/entity.h"
#include "resources/qx_consts.h"
#include "turn/animation_steps.h"

void Anim_Player_Cast(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_CAST) Anim_End_Player_Action_At_Once();
}

void Anim_Player_Hit(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_HIT) Player->Action = ACTION_IDLE;
}

// Until the walking pace plays out: a step counts as a walk for the noise the player makes and
// the figure faces its way; the slide and the step end finish it.
void Anim_Player_Walk_Pace(int32_t /*elapsed*/) {
    if (!Player || Player->Action != ACTION_WALK) return;
    Player->ActionLastTurn = ACTION_WALK;
    if (Player->Travel_Dir >= 1 && Player->Travel_Dir <= 8) Player->Facing = Player->Travel_Dir;
}
