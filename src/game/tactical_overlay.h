// The closing steps of a pass of the main loop after the hover steps: the walk lock released by
// either Alt key, and the tactical overlay drawn while Tab is held (the pointer's map position and
// its distance from the hero, the ten quick-spell slots, a reticle on the tile under the pointer
// and every creature of the zone as a translucent marker). They read the game and draw; the only
// state they change is the walk lock and the cursor style.
#pragma once

#include <cstdint>
#include <string>

// Held Left Alt or Right Alt turns the walk lock off (Sys.ConstWalk 0), in every pass whatever
// the stage, the windows or the held item; the key stays held and consumes nothing.
void Release_Walk_Lock();

// While the poll found Tab held (Sys.CntlKey 9, so not with Left Ctrl nor F1 to F4): the normal
// cursor in place of the walk arrow when nothing is highlighted, then the position readout, the
// quick-spell rows, the reticle and the creature markers, and the list's header over them. Leaves
// GameFont, the colour (225, 60, 60), alpha blending and alpha 1. Nothing at all without Tab.
void Draw_Tactical_Overlay();

// The readout line for the pointer's tile and the hero's: "Area Coordinates: X=<column>  Y=<row>
// Distance: <feet>ft  <inches>in", the distance taken in double precision, turned into inches
// rounded once to single precision, both parts truncated.
std::string Tactical_Readout_Text(int32_t pointer_tile, int32_t player_tile);

// What quick-spell slot `slot` (1 to 10) of the hero shows: the spell, ", L-" and its level as
// stored, or "Not set" for an empty slot (and for a slot outside 1 to 10 or no hero).
std::string Quick_Spell_Slot_Text(int32_t slot);

// The top-left corner of the tile box that holds the frame pixel (x, y) on the view at rest: the
// 64 x 32 grid cell (divisions truncated toward zero), moved into the neighbouring row's box by
// the mouse map's corner code read at the remainders made positive.
struct TReticleCorner {
    int32_t x = 0;
    int32_t y = 0;
};
TReticleCorner Reticle_Corner(int32_t x, int32_t y);
