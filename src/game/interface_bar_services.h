// Services the interface bar calls whose screens come later: putting on a stored equipment
// configuration, the inactive quest journal, quick travel and the level-up editor. Each does the
// least that keeps the game running.
#pragma once

#include <cstdint>

// Puts on equipment configuration k + 1 (k 0 or 1); refusals are its own. For now nothing is
// changed. Returns 0.
int32_t SetLayout(int32_t k);
// The journal of finished and abandoned quests; returns when closed. For now not shown.
int32_t Quest_Journal_Inactive();
// Travels to the quick-travel point of the focus code (code - 29). For now nothing happens.
int32_t QuickTravel(int32_t code);
// The level-up editor with its fades; returns when the editor closes. For now not shown.
int32_t Level_Up_Editor();
