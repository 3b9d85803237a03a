// The developer panel: in developer mode the last thing the main loop draws in its frame, a column
// of plain diagnostics near the top-left corner in the small font, in white (the pointer's
// distance from the player, the clock, the player's and the pointer's cells, the zone, the game
// rules, whether a creature targets the player and the action of the player or of the creature
// under the pointer), then the O key's slow-down.
#pragma once

#include <cstdint>
#include <string>

class TEntity;

// Rows stand 14 pixels apart at x 20, counted from row 2; the rules text stands where row 9 would.
inline constexpr int32_t DEV_PANEL_X = 20;
inline constexpr int32_t DEV_PANEL_ROW_HEIGHT = 14;
inline constexpr int32_t DEV_PANEL_FIRST_ROW = 2;
inline constexpr int32_t DEV_PANEL_RULES_Y = 126;
// While O is held every developer-mode frame waits this long before it is presented.
inline constexpr int32_t KEY_LETTER_O = 79;
inline constexpr int32_t DEV_SLOW_FRAME_MS = 75;

// The game rules of `rules` (bits 1 to 4) as the panel lists them, joined without separators.
std::string Rules_Text(int32_t rules);

// The action line: the highlighted creature's name and its action (" Action = WALK") when there is
// one, else the player's ("Player Action = WALK"); empty for an action code outside 0 to 16.
std::string Action_Line(const TEntity* highlighted, int32_t player_action);

// The panel, only while Sys.DevMode is 1 and a game runs. Selects the small font and white and
// leaves them selected.
void Draw_Developer_Panel();

// While Sys.DevMode is 1 and O is held: the frame waits before it is presented.
void Developer_Frame_End();
