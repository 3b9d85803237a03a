#include "core/system.h"

#include <cmath>
#include <numbers>

#include "core/random.h"
#include "platform/graphics.h"
#include "platform/input.h"

TSystem Sys;
int32_t InGame = 0;
int32_t SkipIntro = 0;
int32_t Windowed = 0;
int32_t RefreshRate = 0;

TSystem::TSystem() : WalkMS(plat::MilliSecs()) {}

void Reset_System_Globals() {
    Sys = TSystem();
    SkipIntro = 0;
    Windowed = 0;
    RefreshRate = 0;
}

void Reset_In_Game() {
    InGame = 0;
}
