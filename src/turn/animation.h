// The timed actions of the player and the creatures, advanced once per pass of the main loop.
#pragma once

#include <cstdint>

// One pass over the running actions; returns 0. The player's melee swing and bow and wand shots
// play out tick by tick (animation_player.cpp, animation_shots.cpp) and end by handing the round
// to Advance_Stage; a walking step plays out as the view slides and ends with its round
// (walk_slide.cpp). The other player actions do not play out yet: one that spends a round (a
// thrown weapon, a cast) ends at once, recording what it was for the noise the player makes, and
// hands the round to Advance_Stage; the player's recoil from a blow just ends. Of the creatures'
// actions only a ranged creature whose missile has arrived (ActionStage 10) acts: its missile
// strikes, and it is idle again.
int32_t Animation_Controller();
