// The timed actions of the player and the creatures, advanced once per pass of the main loop.
#pragma once

#include <cstdint>

// One pass over the running actions; returns 0. A walking step plays out as the view slides and
// ends with its round (turn/walk_slide.cpp). For now the other actions do not play out: a player
// action that spends a round (a melee blow, a thrown weapon, a bow or wand shot, a cast) ends at
// once, recording what it was for the noise the player makes, and hands the round to
// Advance_Stage; the player's recoil from a blow just ends. Of the creatures' actions only a
// ranged creature whose missile has arrived (ActionStage 10) acts: its missile strikes, and it is
// idle again.
int32_t Animation_Controller();
