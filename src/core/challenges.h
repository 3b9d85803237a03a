// The end-game challenges the player may keep intact through a whole game. They are bits of the
// system record that rules in every layer clear, so they live in core/.
#pragma once

#include <cstdint>

// Fails challenge n (bit n of Sys.Challenges) when it still stands; with the challenge-message
// option on, says so in the message log and plays "SFX_Negative". Returns 0.
int32_t FailChallenge(int32_t n);
