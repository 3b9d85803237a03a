// Scripted story scenes.
#pragma once

#include <cstdint>

// 1 while the viewing-glass view of a scripted scene is shown (no pointer is drawn then); the
// scene sets it, the scene itself, the main loop and the player's walking set it back to 0.
extern int32_t ViewingGlassFX;

// Back to 0.
void Reset_Story_Scene_Globals();
