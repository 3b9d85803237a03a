/*
 * Runs one animation pass by calling each timeline in a fixed order, taking the player's ticks
 * since its Event_Point once up front.
 */
#include "turn/animation.h"

#include "core/system.h"
#include "model/entity.h"
#include "resources/tw_framework.h"
#include "turn/animation_steps.h"

int32_t Anim_Ticks_Now() {
    // Reads 0 while the 60 Hz timer is absent.
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}
int32_t Anim_Ticks_10hz() {
    return Sys._10hz ? Sys._10hz->Ticks() : 0;
}

bool Anim_Aims_At_Object(const TEntity& p) {
    return CheckBit(p.FLAG, EFLAG_BASH) != 0;
}

int32_t Animation_Controller(const int32_t& left_button) {
    Anim_Fireflies();
    // With no player this is 0, and every player timeline gets this same value.
    const int32_t elapsed = Player ? Anim_Ticks_Now() - Player->Event_Point : 0;
    Anim_Player_Idle_Frames(left_button);
    Anim_Player_Melee(elapsed);
    Anim_Player_Bow(elapsed);
    Anim_Player_Wand(elapsed);
    Anim_Player_Ranged(elapsed);
    Anim_Player_Cast(elapsed);
    Anim_Player_Hit(elapsed);
    Anim_Player_Walk_Pace(elapsed);
    const bool step_done = Anim_View_Slide();
    Anim_Step_End(step_done, left_button);
    Anim_Creature_Pass();
    Anim_End_Object_Shake();
    return 0;
}
