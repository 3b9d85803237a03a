// The close of every pass of the main loop, after the player's input: the interface bar's
// controls, the game frame, the tooltip of the slot under the pointer, the cursor's style and the
// highlight of what lies under the pointer. The present follows.
#pragma once

#include <cstdint>

class TEntity;

// A creature's cell stands this far above the point the frame recorded for it (its glow and its
// tactical marker).
inline constexpr int32_t CREATURE_RISE = 32;

// In this order: the interface bar's controls (Check_Menu_Controls), the whole game frame
// (Draw_Game_Screen), the plain tooltip of the inventory item in slot InvSlot when it is above 0,
// the cursor style, then the glow of the map object under the pointer (with the force-attack mark
// while Left Shift is held) or of the creature under it with the cursor for that creature and,
// with an attack cursor, its health bar, and in god mode the fight's challenge label
// (game/fight_estimate.h). After a glow the
// blending is set back to alpha blending at alpha 1, the colour left white; after a health bar the
// small font, alpha 1 and the bar's last colour stay set. Last, in every pass, the walk lock's
// release by an Alt key, while Tab is held the tactical overlay (game/tactical_overlay.h) and in
// developer mode the developer panel and the O key's slow-down (game/developer_panel.h).
void Close_Frame(int32_t InvSlot);

// The cursor style from what lies under the pointer: the walking direction `angle` over the world
// view (focus code 1), otherwise the normal cursor; the normal cursor too, wherever the pointer
// is, while the inventory window is open (`inventory_gui` not 0).
int32_t Frame_Cursor_Style(int32_t focus, int32_t angle, int32_t inventory_gui);

// The glow of the highlighted map object (HL_Tile, drawn at HL_X, HL_Y): nothing at all when
// HL_Tile is 0. Otherwise the normal cursor, white and light blending, and the cell's picture drawn
// once more by its tile code (object, wall, object decal or floor decal); a code with no picture
// gives the cursor the walking direction back and draws nothing, and so does a frame number that
// lies outside its strip. Leaves white and light blending set.
void Draw_Object_Highlight();

// The glow of the creature under the pointer (HL_Entity): its current cell drawn once more, in
// white and light blending at alpha 0.5, where the frame drew it (Pixel_X, Pixel_Y), over the
// interface too; then alpha blending at alpha 1, the colour left white. Nothing at all with no
// creature under the pointer; a creature without a sheet draws nothing but sets the state.
void Draw_Creature_Highlight();

// The cursor over a creature under the pointer, showing what a left click on it does: talk (10),
// the normal cursor over a charmed one, an attack (12, or 13 when `weapon_skill` is the bow's) on
// a hostile or angered creature or with the force-attack key held.
int32_t Creature_Cursor_Style(const TEntity& creature, int32_t force_attack, int32_t weapon_skill);

// With the force-attack key held (`force_attack` not 0) over the highlighted map object: its health
// bar in the object's floor cell (HL_X, HL_Y + 23) while its record has hit points left, and the
// attack cursor (the bow's with a bow in hand); the colour left white. Nothing without the key.
void Draw_Force_Attack_Mark(int32_t force_attack);

// With an attack cursor (`style` above 11) at the pointer (x, y): the creature's health as a red
// bar of 20 pixels at full health in a dark 22 x 4 frame 23 below the pointer (the frame alone at
// 0 hit points or fewer), and with a bow in hand the arrows of the quiver, with a thrown weapon its
// own number, in white in a dark box just above the frame. Leaves the small font selected.
void Draw_Target_Bar(int32_t style, const TEntity& creature, int32_t x, int32_t y);

// The attack cursor `style` (12 or 13) turned into its feat-ready form (16, or 17 for the bow's)
// while Left Shift is held and the skill feat of the wielded weapon is ready in `player_flag`
// (Fury Strike for bare hands or unarmed combat); any other style, or no Left Shift, as it is.
int32_t Feat_Cursor_Style(int32_t style, int32_t force_attack, int32_t player_flag, int32_t weapon_skill);
