// Services the interface bar calls: the inactive quest journal and quick travel, whose screens
// come later (each does the least that keeps the game running), and the level-up editor.
#pragma once

#include <cstdint>

// The journal of finished and abandoned quests; returns when closed. For now not shown.
int32_t Quest_Journal_Inactive();
// Travels to the quick-travel point of the focus code (code - 29). For now nothing happens.
int32_t QuickTravel(int32_t code);
// The level-up, only while the hero's experience reaches a level above the current one: the
// character editor over the game frame under a black veil that fades in by 0.02 a frame, then
// out by 0.03 once the editor has closed; the sound engine waits meanwhile (level_up_editor.cpp).
// Returns 0.
int32_t Level_Up_Editor();
