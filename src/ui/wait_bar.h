// The loading bar shown while a zone or the music loads: a small bar in the screen's top-left
// corner that grows one step with each call, so the player sees progress although no other frame
// is drawn during the load.
#pragma once

#include <cstdint>

// The calls that fill the bar; the last one of a load draws it full and starts the next load's
// bar empty again.
inline constexpr int32_t WAIT_BAR_STEPS = 8;

// Draws the bar for the current step (`Sys.barpos`) over whatever the frame holds, advances the
// step (after the full bar back to 0) and presents the frame at once with a plain flip (no screen
// effects, pointer or pacing). Leaves the drawing colour orange. Returns 0.
int32_t WaitBar();

// For a load given up after its bar began (a zone that cannot be written or read): the step back
// to 0, so the next load's bar starts empty.
void Abandon_Loading_Bar();
