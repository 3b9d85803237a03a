// The message log's record: the lines the game writes for the player, newest first. Rules in
// every layer write to it, so it lives in core/; drawing it is the interface's work (ui/).
#pragma once

#include <cstdint>
#include <string>

#include "core/tlist.h"
#include "resources/tw_framework.h"

// The message log of the running game (newest line first); its lines are TTextLine.
extern TList<TTextLine> Message_List;

// Puts the text at the front of the message log in the colour of the code: 1 (250, 180, 120),
// 2 (250, 100, 100), 3 (160, 160, 260), 4 (150, 250, 150), 5 (222, 222, 222), 6 (120, 120, 120),
// 7 (200, 90, 180), any other (0, 0, 0). Returns 0.
//
// The text is kept as one line for now; wrapping at the log's width in the game font comes with
// the log's drawing.
int32_t Add_Message(const std::string& text, int32_t colour);

// Empties the message log.
void Reset_Message_Log_Globals();
