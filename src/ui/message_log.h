// The message log's panel on the game screen: the two offsets through which new lines slide in
// and the player scrolls back. The log's lines and Add_Message are the record below the rules
// (core/message_log.h), included here so that the interface sees the whole log in one header.
#pragma once

#include <cstdint>

#include "core/message_log.h"

// One row of the panel, in pixels: each line a message adds pushes the panel down by one row.
inline constexpr int32_t MESSAGE_ROW_HEIGHT = 16;
// The farthest the player can scroll back: 52 rows, which brings the log's 60th line to the
// panel's top row.
inline constexpr int32_t MESSAGE_SCROLL_MAX = 832;
// How far the asked offset moves per frame while the left button is held on a scroll button.
inline constexpr int32_t MESSAGE_BUTTON_STEP = 4;
// How far the drawn offset follows the asked one per drawn frame.
inline constexpr int32_t MESSAGE_SLIDE_STEP = 4;
// A drawn offset this far down (nine rows back, or ten lines written before a slide ends) is
// cut to a single row's slide when a message comes.
inline constexpr int32_t MESSAGE_SLIDE_CUT = 160;

// The offset at which the log is drawn in this frame, 0 to 832: every line that many pixels
// lower than its place at rest.
extern int32_t Message_Scroller;
// The offset the player asked for, 0 (the newest lines) to 832, 16 per line back.
extern int32_t MSG_WINDOW_HANDLE;

// Connects the panel to the log, so that each message slides its lines in: the drawn offset
// goes down one row per line, the view returns to the newest lines, and a drawn offset of 160
// or more becomes 16. The game's wiring calls it (game/interface_wiring.h).
void Connect_Message_Panel();

// Moves the asked offset by `pixels` (positive goes back to older lines), kept within 0 to 832.
// The scroll buttons move it by 4 per frame, the wheel by 16 per step.
void Scroll_Message_Log(int32_t pixels);

// One drawn frame of the slide: the drawn offset moves 4 pixels toward the asked one.
void Ease_Message_Scroller();

// Both offsets back to 0. Clearing a game leaves them as they are; this is the program's reset.
void Reset_Message_Panel_Globals();
