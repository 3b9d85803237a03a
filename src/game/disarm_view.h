// What the player sees of a trap being disarmed: the tumbler strip over the game view. The rules
// are in turn/disarm.*; they ask the question through the input requests and name the moments of
// the strip (core/view_requests.h), which the view player shows with the functions below.
#pragma once

#include <cstdint>

// The moments of the strip: put up (pictures and click loaded, each may be missing), one turn of
// the tumblers drawn over the game, presented and paused (a click: strip cell 1 and the click
// sound), the success burst at the highlighted object (or the trap's cell) with the held picture,
// and taken down (what was loaded released).
void Begin_Disarm_View(int32_t tile);
void Show_Tumbler_Turn(int32_t tile);
void Show_Tumbler_Click(int32_t tile);
void Show_Trap_Disarmed(int32_t tile);
void End_Disarm_View(int32_t tile);

// Drops the pictures and the click of an attempt cut short. Called by the game's reset.
void Reset_Disarm_View();
