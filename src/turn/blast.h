// Explosions: the turn engine's hazard behind Blast (world/blast.h).
#pragma once

#include <cstdint>

// The explosion of Blast (world/blast.h describes it), without the test probe. Returns 0.
int32_t Blast_At(int32_t tile, int32_t power);

// The share of a blast of `power` at the truncated distance from its centre: the whole power at
// 0, then 0.9, 0.8, 0.5, 0.3, 0.2, 0.1 and 0.05 of it at 45, 64, 90, 101, 128, 135 and 143
// (single-precision factors, truncated); 0 at any other distance.
int32_t Blast_Falloff(int32_t distance, int32_t power);
