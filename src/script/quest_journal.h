// The quest journal window, modal with frames of its own.
#pragma once

#include <cstdint>

// Shows the active quests until the player closes the journal. Returns 0.
//
// For now the journal is not shown: the call does nothing.
int32_t Quest_Journal_Active();
