// The steps of one Animation_Controller pass, in the order the pass runs them. Each group of
// timelines lives in its own file; the pass itself (animation.cpp) only calls them in order, with
// no early exit, so a later step sees what an earlier step of the same pass changed.
#pragma once

#include <cstdint>

class TEntity;

// The 60 Hz and the 10 Hz tick counts now; 0 before the timer exists.
int32_t Anim_Ticks_Now();
int32_t Anim_Ticks_10hz();
// Whether the player's blow or shot goes at a map object (a bash) rather than a creature.
bool Anim_Aims_At_Object(const TEntity& p);

// Fireflies drifting over a zone that has them, at night.
void Anim_Fireflies();
// The player's standing images while idle and the left button is up.
void Anim_Player_Idle_Frames(int32_t left_button);

// The player's timelines. Each runs only while Player.Action holds its code when it is reached;
// `elapsed` is the player's elapsed ticks, taken once at the start of the pass.
void Anim_Player_Melee(int32_t elapsed);
void Anim_Player_Bow(int32_t elapsed);
void Anim_Player_Wand(int32_t elapsed);
void Anim_Player_Ranged(int32_t elapsed);
void Anim_Player_Cast(int32_t elapsed);
void Anim_Player_Hit(int32_t elapsed);
void Anim_Player_Walk_Pace(int32_t elapsed);

// The slide of the view toward the tile the player is stepping to; returns true in the pass in
// which the slide covers a whole step.
bool Anim_View_Slide();
// Ends a covered step: the player stands on the new tile and the round is spent. The left button,
// as the pass was handed it (Animation_Controller), is read after the arrival's scripts: held, the
// player walks on without a splash and without standing still.
void Anim_Step_End(bool step_done, const int32_t& left_button);

// Every creature's timeline, each timed from its own Event_Point.
void Anim_Creature_Pass();
// Ends the on-screen shake of a jolted map object.
void Anim_End_Object_Shake();
