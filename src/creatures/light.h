// The player's light over the view: what the light pass (world/light_pass.h) reads of the player,
// and the pass itself run for the player's light now, so that rules read each cell's light level
// without drawing a frame.
#pragma once

#include <cstdint>

#include "world/light_pass.h"

class TEntity;

// The light the creature carries (Adjust_Light's colour and falloff).
TCarriedLight Carried_Light(const TEntity& e);
// The brightness "Cat's Eyes" adds while it runs on the creature, else 0.
int32_t Cat_Eyes_Boost(const TEntity& e);

// The render window adjusted by the player's travel direction (0 to 8) and the row parity of the
// view origin (0 or 1). The inventory window's extra columns are not included.
TRenderWindow Working_Render_Window(const TRenderWindow& window, int32_t travel_dir, int32_t parity);

// Lights the view's cells for the player's light now: the light pass over the working render
// window, as the next frame will light it. Nothing without a player.
void Light_Player_View();

// A new light shows at once (a view request, core/view_requests.h), then the view is lit for the
// player's light, so that hiding and to-hit read it whether or not a frame was shown.
void Show_New_Light();

// Puts out the player's torch (whichever creature is passed). Returns 0.
int32_t TorchOff(TEntity& self);
// Lights the player's torch (whichever creature is passed): sound, new light, one frame
// drawn and presented, then hiding is tested again. Returns 0.
int32_t TorchOn(TEntity& self);
// Sets the creature's light colour and fall-off from the light it carries. Returns 0.
int32_t Adjust_Light(TEntity& self);
