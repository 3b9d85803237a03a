// The black cover over the world view: the one fade loop of the scripts and the inn.
#pragma once

#include <cstdint>
#include <functional>

// The change of Sys.ScreenFade each frame, in single precision.
inline constexpr float SCREEN_FADE_STEP = 0.02f;

// Presents game frames, changing Sys.ScreenFade by `step` after each one, while the value stays
// below 1 (a positive step) or above 0 (a negative one); at least one frame. Returns the number
// of frames presented. The end value is not set: the caller decides.
int32_t Run_Screen_Fade(float step);

// Draws and presents one game frame of a fade; a test replaces it to count the frames and see
// the value each shows. An empty function brings the real frame back.
void Set_Fade_Frame(std::function<void()> frame);

// Sys.ScreenFade back to 0 (a fade-out left by a script must not black out the next game) and the
// frame replacement dropped.
void Reset_Screen_Fade();
