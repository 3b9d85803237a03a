// The numbered story events.
#pragma once

#include <cstdint>

// Runs story event n. Event 5 (the Crux of Terra lifted) sets the story flag
// QUEST_FLAG_CRUX_LIFTED of Sys.Quest; its scene on the map comes with the story events
// themselves. Other events do nothing yet. Returns 0.
int32_t Special_Event(int32_t n, int32_t arg);
