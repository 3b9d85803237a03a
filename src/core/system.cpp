/*
 * Defines the one system object and the launcher globals, and passes the frame end and the day
 * tint on to hooks the game sets; an unset hook makes either call return 0.
 */
#include "core/system.h"

#include <cmath>
#include <numbers>

#include "core/random.h"

TSystem Sys;
int32_t InGame = 0;
int32_t SkipIntro = 0;
int32_t Windowed = 0;
int32_t RefreshRate = 0;

namespace {

TSystemHooks hooks_;

}  // namespace

TSystem::TSystem() : WalkMS(plat::MilliSecs()) {
}

void Set_System_Hooks(const TSystemHooks& hooks) {
    hooks_ = hooks;
}

int32_t TSystem::Xflip() {
    return hooks_.Xflip ? hooks_.Xflip() : 0;
}

int32_t TSystem::Update_Map_Color() {
    return hooks_.Update_Map_Color ? hooks_.Update_Map_Color() : 0;
}

void Reset_System_Globals() {
    // A fresh object drops the old timers and stamps WalkMS with the clock at this moment.
    Sys = TSystem();
    SkipIntro = 0;
    Windowed = 0;
    RefreshRate = 0;
}

void Reset_In_Game() {
    InGame = 0;
}
