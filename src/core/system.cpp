#include "core/system.h"

#include <cmath>
#include <numbers>

#include "core/random.h"
#include "platform/graphics.h"
#include "platform/input.h"

TSystem Sys;

TSystem::TSystem() : WalkMS(plat::MilliSecs()) {}

void Reset_System_Globals() {
    Sys = TSystem();
}

// ---- Entry points completed with frame presentation, set-up, tint and per-tile seeding --------
//
// Until those land, each does the least the frame loops and the rest of the game need.

float TSystem::FlickerAlpha(int32_t /*offset*/) {
    TorchFlicker = 1.0f;
    return TorchFlicker;
}

int32_t TSystem::SetSeed(int32_t /*tile*/) {
    // The generator runs on untouched, as it must without the rule "Not-random"; the reseeding
    // under the rule comes with per-tile seeding.
    return 0;
}

int32_t TSystem::Update_Map_Color() {
    return 0;
}
