// What a night's sleep shares wherever the player lies down (a room at the inn, the hero's own
// bed): the refusal for poison and the length of the night.
#pragma once

#include <cstdint>

// Whether poison bars the player from sleeping: more turns of poison left than hit points. A
// refusal is written and sounded.
bool Poisoned_Refusal();

// The turns from now to the next 8:00 in the morning: a whole day when it is 8:00 already.
int32_t Turns_Until_Morning();
