// The drawing of one screen effect particle (world/screen_effects.h) over the finished frame:
// an effect picture, an item icon with its backdrop and frame, or both, and the magic overlay of
// an item that carries bonuses.
#pragma once

#include <cstdint>

class TScreenFX;

// Draws `p` at its point in colour (r, g, b) with its alpha, scale and rotation: effect pictures
// other than the spring and the cog in light blending, icons in alpha blending, an icon's magic
// overlay in light blending, cycling with the 10 Hz timer. Leaves alpha 1, scale 1 and rotation
// 0; the colour, and the blend mode the particle ended in, stay. The game sets it as the screen
// effects' drawer.
void Draw_Screen_Particle(const TScreenFX& p, int32_t r, int32_t g, int32_t b);
