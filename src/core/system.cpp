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

int32_t TSystem::Xflip() {
    // One typed character per frame; letters fold to lower case so bindings match either case.
    KeyPress = plat::GetChar();
    if (KeyPress >= 65 && KeyPress <= 90) KeyPress += 32;

    plat::Flip(true);

    // |sin(7 x ticks degrees)|: one pulse from 0 to 1 and back every 180 / 7 ticks.
    const double ticks = _60hz ? double(_60hz->Ticks()) : 0.0;
    PulseAlpha = float(std::fabs(std::sin(7.0 * ticks * std::numbers::pi / 180.0)));
    return 0;
}

float TSystem::FlickerAlpha(int32_t /*offset*/) {
    TorchFlicker = 1.0f;
    return TorchFlicker;
}

int32_t TSystem::Init_System() {
    _60hz = std::make_shared<plat::Timer>(60.0);
    _10hz = std::make_shared<plat::Timer>(10.0);
    SeedRnd(plat::MilliSecs());
    return 0;
}

int32_t TSystem::SetSeed(int32_t /*tile*/) {
    // The generator runs on untouched, as it must without the rule "Not-random"; the reseeding
    // under the rule comes with per-tile seeding.
    return 0;
}

int32_t TSystem::Update_Map_Color() {
    return 0;
}
