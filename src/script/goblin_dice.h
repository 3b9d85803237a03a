// The twelve-sided gambling die of the dice game and of the script command that throws it.
#pragma once

#include <cstdint>

// The die's faces: every throw is 1 to GOBLIN_DIE_FACES, each equally likely.
inline constexpr int32_t GOBLIN_DIE_FACES = 12;

// One throw: plays the rattle, writes "Rolling....", a line of five decoy numbers (the last drawn
// first) and "You rolled a " with the result to the message log, and returns the result, the sixth
// draw of the game's random generator. Draws no frame and waits for nothing.
int32_t RollGoblinDice();
