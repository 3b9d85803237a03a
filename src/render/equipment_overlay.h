// The pictures of the player's worn equipment drawn over the hero figure.
#pragma once

#include <cstdint>

// Chooses the player's equipment overlay pictures (helm, torso, legs, boots, weapon, shield,
// torch or lantern) from the worn items and the player's light. Returns 0.
//
// Nothing is drawn over the hero yet; the overlays come with the hero's drawing.
int32_t Overlay_Update();
