// Silencing the sound engine before a load, an ending or the title screen, until the music engine
// gives the engine its own Stop_Sound: every channel the engine holds stops (the heartbeat's is
// paused, so its upkeep can start it again).
#pragma once

#include <cstdint>

// Stops the combat music, the local loops and the latest footstep (dropping its channel) and
// pauses the heartbeat. Returns 0.
int32_t Stop_Engine_Sound();
