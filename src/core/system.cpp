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
