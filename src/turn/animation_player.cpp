// The player's idle images and melee, bow and wand timelines.
#include "creatures/entity.h"
#include "resources/qx_consts.h"
#include "turn/animation_steps.h"

void Anim_Fireflies() {}

void Anim_Player_Idle_Frames() {}

void Anim_Player_Melee(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_MELEE) Anim_End_Player_Action_At_Once();
}

void Anim_Player_Bow(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_BOW) Anim_End_Player_Action_At_Once();
}

void Anim_Player_Wand(int32_t /*elapsed*/) {
    if (Player && Player->Action == ACTION_WAND) Anim_End_Player_Action_At_Once();
}
