// The intro: a timed slideshow inside a window frame between the launcher and the title screen
// (the maker's logo, the title logo, three paintings and a credits strip over the title music),
// ended early by a typed key or a mouse button.
#pragma once

#include <cstdint>

// The first frame whose clock is past this ends the intro with its music still playing.
inline constexpr int32_t INTRO_END_MS = 40500;

// What moves in the intro: opacities, drifts and the growth of the second painting.
struct TIntroLayers {
    float logo_alpha = 0.0f;
    float title_alpha = 0.0f;
    float painting1_alpha = 0.0f;
    float painting1_x = 175.0f;
    float painting2_alpha = 0.0f;
    float painting2_scale = 0.75f;
    float painting3_alpha = 0.0f;
    float painting3_x = 0.0f;  // set from the third painting's width when the intro starts
    float credits_alpha = 0.0f;
};

// One frame's steps at `elapsed` ms of the intro's clock: the first painting's drift, then the
// timeline's fades and drifts, each window's bounds strict.
void Intro_Step(TIntroLayers& layers, int32_t elapsed);

// Plays the intro unless left shift is held as it starts. A key or button ends it with the music
// faded out; the end of its timeline leaves the title music playing for the title screen. A
// missing picture is told on standard error and left out. Returns 0.
int32_t Intro();
