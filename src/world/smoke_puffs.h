// The smoke puffs of the epilogue: a slow bank of cloud that drifts from off the left edge near
// the bottom of the screen to the right and slightly up, each puff slowly turning, until it
// passes the right edge. The puffs live in smoke_list (world/effects.h); the scene that shows
// them draws them.
#pragma once

#include <cstdint>
#include <memory>

#include "world/effects.h"

class TSmoke {
public:
    float ex = 0;        // x in pixels
    float ey = 0;        // y in pixels, before the scene's own vertical offset
    float rotate = 0;    // turn in degrees
    float rot_tick = 0;  // degrees added to rotate per step

    // A puff turned at random (Rnd(0, 360)); it is in no list until Update appends it.
    static std::shared_ptr<TSmoke> New();
    // Spawns at most one puff by the mode (1: on the 60 Hz tick count modulo 80 being 1; 2: on
    // Rand(1, 40) being 1; any other: never), then steps every puff, the new one included, and
    // drops those past x 1200. Returns 0.
    static int32_t Update(int32_t mode);
};

// Where a puff is born, how far it drifts per step and where it leaves the list.
inline constexpr float SMOKE_START_X = -200;
inline constexpr float SMOKE_START_Y = 750;
inline constexpr float SMOKE_DRIFT_X = 0.5f;
inline constexpr float SMOKE_RISE = 0.085f;
inline constexpr float SMOKE_END_X = 1200;
// Spawning by the clock: one puff when the 60 Hz tick count modulo this is 1.
inline constexpr int32_t SMOKE_CLOCK_PERIOD = 80;
// Spawning by chance: one puff when Rand(1, this) is 1.
inline constexpr int32_t SMOKE_CHANCE = 40;
