// The black cover over the world view: the one fade loop of the scripts and the inn.
#pragma once

#include <cstdint>

// The change of Sys.ScreenFade each frame, in single precision.
inline constexpr float SCREEN_FADE_STEP = 0.02f;

// Shows frames of the fade, changing Sys.ScreenFade by `step` after each one, while the value stays
// below 1 (a positive step) or above 0 (a negative one); at least one frame. Each frame is asked of
// the view player (TViewMoment::FADE_FRAME, core/view_requests.h); unconnected, nothing is shown
// and the value steps all the same. Returns the number of frames. The end value is not set: the
// caller decides.
int32_t Run_Screen_Fade(float step);

// Sys.ScreenFade back to 0: a fade-out left by a script must not black out the next game.
void Reset_Screen_Fade();
