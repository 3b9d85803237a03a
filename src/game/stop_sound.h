// Silencing the sound engine before a load, an ending or the title screen.
#pragma once

#include <cstdint>

// Sound.Stop_Sound(): the heartbeat pauses, the footsteps, combat music, zone music, ambience
// and local loops stop. Returns 0.
int32_t Stop_Engine_Sound();
