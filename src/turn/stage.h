// The turn's stages and its close: the player's stage (1) gives way to the creatures' stage (2)
// once the player's rounds of the turn are spent, and the creatures' stage hands the turn back
// through the end-of-turn upkeep.
#pragma once

#include <cstdint>

// Ends one round; returns 0. Counts the round in Sys.RoundCount. In stage 1, moves to stage 2
// once the player's rounds are spent (RoundsPerTurn 1; 2 at the second round; 3 at the third;
// any other value never moves) and sets the player's NoiseRange from ActionLastTurn, Move
// Silently, Dexterity and the armour worn on torso, legs and boots. In stage 2, runs
// EndOfTurn(1) and goes back to stage 1 with RoundCount 0. Any other stage only counts.
int32_t Advance_Stage();

// Adds n turns to the game clock and runs one pass of the end-of-turn upkeep; returns 0. So far
// the upkeep clears the player's crime of this turn (FLAG bit 30) and counts down the seven feat
// cool-downs, a feat becoming ready on the turn its count reaches exactly 0. The rest of the
// upkeep (fires, weather, effect durations, regeneration, fuel, hazardous floors, hunger, thirst,
// timed quests) comes with the turn engine.
int32_t EndOfTurn(int32_t n);
