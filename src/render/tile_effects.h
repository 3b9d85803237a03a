// The world pass's per-cell steps for what moves over the map: the effect particles standing on a
// cell and the projectiles in flight. Both move only while the frame is drawn: a particle once per
// visit of its cell, a projectile once per visit of any cell that carries a projectile mark.
#pragma once

#include <cstdint>

// Steps, draws and expires the particles of FX_List that stand on tile t, whose view cell has its
// top-left corner at (x, y). Does nothing unless the cell has its particle mark; clears the mark
// when the list holds none of the cell's particles. Leaves alpha blending, alpha 1, rotation 0
// and scale 1 (the colour as the last draw left it) once past the mark test.
void Draw_Tile_Effects(int32_t t, int32_t x, int32_t y);

// When tile t has a projectile mark, steps and draws every projectile of Projectile_List once:
// its line advances by its speed, its mark (and light) follow it, and on arrival it tells its
// shooter (ActionStage 10) and leaves the list undrawn.
void Draw_Tile_Projectiles(int32_t t);

// After the world pass: steps once, undrawn, every projectile the pass did not step in this frame
// (its cell off the view, or its mark lost to another projectile sharing the cell), so that every
// flight ends whatever the view shows; then forgets which projectiles were stepped.
void Step_Unvisited_Projectiles();
