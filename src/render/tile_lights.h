// The world pass's per-cell step for the visible light sources of a cell: a fire burning on its
// ground, a wall torch's flame, and the glows of wall lanterns and lamps, tinted by the colour of
// the cell's light. The light they throw on the cells around is in the cells' shades already.
#pragma once

#include <cstdint>

// Wall objects that show a light of their own: two lanterns, two torches and a lamp.
inline constexpr int32_t OBJ_WALL_LANTERN_A = 347;
inline constexpr int32_t OBJ_WALL_LANTERN_B = 348;
inline constexpr int32_t OBJ_WALL_TORCH_A = 349;
inline constexpr int32_t OBJ_WALL_TORCH_B = 350;
inline constexpr int32_t OBJ_WALL_LAMP = 351;

// Draws the light sources of tile t, whose view cell (c, r) with row shift s has its top-left
// corner at (x, y); x is one pixel right of the cell's grid place on the shaking cell, which only
// the ground fire follows. Nothing for an unlit cell. Runs in the light blending the overlays
// leave, draws its flames white and its glows in the tint of the cell's light (bits 4, 3, 2, 5, 7,
// 6 tested in that order, the last set one winning), and leaves that tint as the colour, alpha 1.
void Draw_Tile_Lights(int32_t t, int32_t x, int32_t y, int32_t c, int32_t r, int32_t s);

// The tint of a cell's light for its glows, packed 0xRRGGBB; white for bit 1 alone or no light.
int32_t Light_Glow_Tint(int32_t light);
