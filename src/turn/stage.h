// The turn's stages and its close: the player's stage (1) gives way to the creatures' stage (2)
// once the player's rounds of the turn are spent, and the creatures' stage hands the turn back
// through the end-of-turn upkeep.
#pragma once

#include <cstdint>
#include <memory>

#include "core/tlist.h"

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

// The walk of a stage's pass over a list (the creatures' pass over Entity_List): every element
// once, in list order, null elements passed over. The walk settles whether a following element
// exists before the current element's turn runs: an element appended during the turn of the
// last one waits for the next pass, while one appended during an earlier turn is reached in this
// pass. An element removed during the pass before its turn is not visited (TList keeps removed
// nodes linked while an iteration runs, so stepping on from the current one is safe).
template <typename T, typename Turn>
void Stage_Walk(TList<T>& list, Turn&& turn) {
    auto it = list.begin();
    const auto end = list.end();
    while (it != end) {
        bool last = false;
        {
            auto next = it;
            ++next;
            last = next == end;
        }
        const std::shared_ptr<T> current = *it;  // kept alive for its whole turn
        if (current) turn(current);
        if (last) break;
        ++it;
    }
}
