// The level-up editor, which the interface bar calls.
#pragma once

#include <cstdint>

// The level-up, only while the hero's experience reaches a level above the current one: the
// character editor over the game frame under a black veil that fades in by 0.02 a frame, then
// out by 0.03 once the editor has closed; the sound engine waits meanwhile (level_up_editor.cpp).
// Returns 0.
int32_t Level_Up_Editor();
