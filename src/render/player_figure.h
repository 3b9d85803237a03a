// The player's figure in the object pass: the body at the player's view cell, shaded by its
// tile, see-through under invisibility and the chameleon effect, the statue of a hero turned to
// stone, and the worn layers over the body in the order of the facing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

// The hero's body sheet: 8 facing blocks of 27 cells of 64 x 64, handle (0, 32). Loaded when a
// game starts or a player file is read.
extern std::shared_ptr<plat::Image> Player_GFX;

// The worn layers: the kind of each (0 none) and its sheet, as the equipment overlay choice
// leaves them. The frame only reads them.
extern int32_t COL_Torso, COL_Legs, COL_Boots, COL_Helm, COL_Shield, COL_Weapon;
extern std::shared_ptr<plat::Image> OL_Torso, OL_Legs, OL_Boots, OL_Helm, OL_Shield, OL_Weapon;
// Cells per facing of the sheet in OL_Weapon: 27 for the bow, 20 for the others.
extern int32_t Weapon_Frames;

// Cells per facing of the body, cloak, torso, legs, boots and helm sheets, and of the off-hand
// sheet.
inline constexpr int32_t PLAYER_FACING_CELLS = 27;
inline constexpr int32_t SHIELD_FACING_CELLS = 20;
// The point at which the body and every layer are drawn (plus Sys.RendXOffset), and the statue's.
inline constexpr int32_t PLAYER_FIGURE_X = 321;
inline constexpr int32_t PLAYER_FIGURE_Y = 287;
inline constexpr int32_t PLAYER_STATUE_Y = 255;
// See-through alphas of invisibility and the chameleon effect.
inline constexpr float INVISIBLE_ALPHA = 0.3f;
inline constexpr float CHAMELEON_ALPHA = 0.6f;
// The inventory slot of the cloak.
inline constexpr int32_t CLOAK_SLOT = 83;

// The view cell at whose turn in the object pass the figure is drawn, for the player's step in
// progress (travel direction, vertical slide).
struct TViewCell {
    int32_t column = 0, row = 0;
};
TViewCell Player_View_Cell(int32_t travel_dir, int32_t slide_y);

// Draws the player's figure and its equipment layers, shaded by the player's tile; the cloak
// while `cloak_worn`.
void Draw_Player_Figure(bool cloak_worn);

// The lights the player's magic puts above its head, at fixed points beside the figure (plus
// Sys.RendXOffset): the red flame of bit LIGHT_GRAVEFLAME of `light` (an orange-tinted flame
// cell, cycling with the 10 Hz tick count `tick10`) and, over it, the blue orb of bit
// LIGHT_GUIDING_LIGHT (half size, turning a degree a tick), both in light blending. Always
// starts by setting alpha 1, which ends the figure's translucency. Leaves alpha blending after a
// light, white, scale 1 and rotation 0 after the orb; otherwise the state as it found it.
void Draw_Player_Lights(int32_t light, int32_t tick10);
inline constexpr int32_t PLAYER_LIGHTS_X = 350;
inline constexpr int32_t PLAYER_FLAME_Y = 245;
inline constexpr int32_t PLAYER_ORB_Y = 248;

// Every global of this file back to its starting state.
void Reset_Player_Figure_Globals();
