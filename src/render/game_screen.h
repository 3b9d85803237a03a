// The in-play frame: the world view, the right panel, the interface bar, the message log and
// the open windows.
//
// One call of Draw_Game_Screen draws the frame into the back buffer (it never presents) and on
// the way finds what lies under the pointer (HL_Tile, HL_Entity) and whether a creature that is
// not neutral is in view (Sys.EntityNearPlayer). The world view is drawn in two walks over the
// same view cells: the floor pass (light, ground, water, floor decals) and the object pass
// (blast rings, objects, walls, trees, creatures, the player, object decals).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "world/geometry.h"

class TEntity;

// The creature under the pointer, set by every frame drawing; none after a zone load.
extern std::shared_ptr<TEntity> HL_Entity;
// The tile of the map object under the pointer, set by every frame drawing; 0 when none.
extern int32_t HL_Tile;
// The screen position at which the cell in HL_Tile was drawn; meaningful only while HL_Tile is
// not 0 (never reset).
extern int32_t HL_X;
extern int32_t HL_Y;
// The walking slide of the view, MapSlideX and MapSlideY, lives with the view handle
// (world/geometry.h).

// Draws one complete in-play frame without presenting it, through the drawer the game gives at
// start-up (`Connect_Interface`: Draw_Whole_Game_Screen, game/game_screen.h): it gathers what the
// frame reads of the layers above this one (the pointer, the open windows, the worn cloak, the
// zone's pictures), draws the world view below and then the interface, and clears what lies under
// the pointer by the open windows. Returns 0. Does nothing while no game runs (no player,
// inventory or pointer), no frame is open to draw into, or no drawer is set.
int32_t Draw_Game_Screen();

using TGameScreenDrawer = int32_t (*)();
// Sets the drawer; calling it again replaces it. It is wiring: no reset drops it.
void Set_Game_Screen_Drawer(TGameScreenDrawer drawer);

// Plays the loop of a sound cell in view: local sound slot `slot` (1 to 19) of the cell at map
// (column, row); the sound engine sets it (Connect_Sound_Engine). It is wiring: no reset drops
// it; unset, the cells are silent.
using TTileSoundPlayer = void (*)(int32_t slot, int32_t column, int32_t row);
void Set_Tile_Sound_Player(TTileSoundPlayer player);

// What the world view reads of the layers above the game screen, gathered for each frame.
struct TFrameInputs {
    int32_t pointer_x = 0, pointer_y = 0;   // the pointer's screen position
    int32_t pointer_tile = 0;               // the map tile under it
    int32_t pointer_focus = 0;              // the pointer's focus code (what it is over)
    int32_t inventory_open = 0;             // the inventory window's flag (not 0 while open)
    bool side_window_open = false;          // the statistics or equipment window is open
    bool grid_key_held = false;             // the key that shows the tactical grid is held
    bool cloak_worn = false;                // the cloak slot holds an item
    int32_t weapon_value = 0;               // first bonus id of the item in the weapon slot
    std::shared_ptr<plat::Image> backdrop;  // the zone's parallax backdrop, or none
    // The zone's special images 1 to 4 (entry 0 unused); none when absent.
    std::array<std::shared_ptr<plat::Image>, 5> special;
    // The zone's cloud and fog pictures, or none.
    std::shared_ptr<plat::Image> cloud_map, fog_map;
};

// The world view of one frame: the frame's opening, the viewport and backdrop, the view shift,
// the lighting, the floor and object passes, and the viewport set back to the whole screen with
// the interface frame drawn over it. Sets HL_Tile, HL_X, HL_Y, HL_Entity and
// Sys.EntityNearPlayer. Needs Player.
void Draw_World_View(const TFrameInputs& in);
// The scripted fade: black over the world view (704 x 560 from the corner) at the opacity of
// Sys.ScreenFade, drawn while the world viewport still clips, so it never darkens the interface
// frame drawn after it. Nothing at 0 or below; leaves white at alpha 1.
void Draw_Screen_Fade();

// Every global of this file back to its starting state.
void Reset_Game_Screen_Globals();

// ---- Fixed figures of the world view --------------------------------------------------------

// The world viewport at the "High" and "Low" detail levels, and the panel mask that blacks out
// the automap's overhang into the world view.
inline constexpr int32_t WORLD_VIEW_W = 704;
inline constexpr int32_t WORLD_VIEW_H = 560;
inline constexpr int32_t LOW_DETAIL_BORDER = 96;
inline constexpr int32_t PANEL_MASK_X = 608;
inline constexpr int32_t PANEL_MASK_W = 96;
inline constexpr int32_t PANEL_MASK_H = 527;
// The whole screen.
inline constexpr int32_t SCREEN_W = 1024;
inline constexpr int32_t SCREEN_H = 768;
// How far the view slides right while the inventory window is open, and the columns it adds.
inline constexpr int32_t VIEW_SHIFT_MAX = 192;
inline constexpr int32_t VIEW_SHIFT_EXTRA_COLUMNS = 4;
// Ground codes: lava glows, swamp carries an overlay, codes above it are water.
inline constexpr int32_t GROUND_LAVA = 109;
inline constexpr int32_t GROUND_SWAMP = 110;
// Blast rings grow by this much at each visit of their cell.
inline constexpr float BLAST_RING_STEP = 0.03f;
// The reticle colours: neutral creatures, the others.
inline constexpr int32_t RETICLE_NEUTRAL_R = 80, RETICLE_NEUTRAL_G = 140, RETICLE_NEUTRAL_B = 255;
inline constexpr int32_t RETICLE_HOSTILE_R = 255, RETICLE_HOSTILE_G = 90, RETICLE_HOSTILE_B = 130;

// ---- Steps with fixed arithmetic (tests check them on their own) ----------------------------

// One step of the view shift: a fifth less, truncated (the single-precision 0.2 in double
// arithmetic, so 30 becomes 23).
int32_t View_Shift_Step(int32_t value);

// The developer colour of a tile, packed 0xRRGGBB, or -1 for none (developer mode `dev_mode` not
// 1, or neither a barrier of kind 1, 2 or 5 nor a shown flag bit): the barrier's red, green or
// blue, then each of the flag bits 4, 7, 8, 2, 9 and 10 that is set replacing it in that order.
// Bits 4 and 2 pulse one channel with `pulse` (0 to 1, truncated to 0 to 255).
int32_t Developer_Tile_Colour(int32_t dev_mode, int32_t barrier, int32_t flag, float pulse);

// The colour of a lava tile at 60 Hz tick `tick` on map row `map_row`, packed 0xRRGGBB.
int32_t Lava_Colour(int32_t tick, int32_t map_row);
