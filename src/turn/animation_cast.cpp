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

void Anim_Player_Walk_Pace(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_WALK) Anim_End_Player_Action_At_Once();
}
