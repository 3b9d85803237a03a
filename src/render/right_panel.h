// The right-hand panel beside the world view, the square from (714, 12) to (1014, 312): its
// parchment, then either the quick-travel list (while the interface mode asks for it) or the
// zone's automap with the player's marker and, for a good cartographer, red marks on the
// creatures near by.
#pragma once

#include <cstdint>

// The panel's corner, and the quick-travel list: its rows (one per destination) centred on x 865,
// 24 pixels apart from the first face at y 42; the pointer's focus code over row i is 30 + i.
inline constexpr int32_t PANEL_X = 714;
inline constexpr int32_t PANEL_Y = 12;
inline constexpr int32_t TRAVEL_ROW_CENTRE_X = 865;
inline constexpr int32_t TRAVEL_ROW_FIRST_Y = 42;
inline constexpr int32_t TRAVEL_ROW_PITCH = 24;
inline constexpr int32_t FOCUS_TRAVEL_ROW_FIRST = 30;
// The Cartography that shows the player's marker, and above which creatures are marked within
// this stored distance (not at it).
inline constexpr int32_t CARTOGRAPHY_PLAYER_MARK = 1;
inline constexpr int32_t CARTOGRAPHY_CREATURE_MARKS = 13;
inline constexpr int32_t CREATURE_MARK_DISTANCE = 800;

// The automap picture's offset from the panel's corner, as last placed: minus the player's
// column, and minus half the player's row.
extern int32_t AutoMapX;
extern int32_t AutoMapY;

// Draws the panel for this frame with the pointer's focus code `focus` (for the hovered row).
// Leaves the full-screen viewport as found; the colour and font are those it drew last.
void Draw_Right_Panel(int32_t focus);
// The quick-travel list alone, and the automap with its markers alone.
void Draw_Quick_Travel_List(int32_t focus);
void Draw_Automap();

// AutoMapX and AutoMapY back to 0.
void Reset_Right_Panel();
