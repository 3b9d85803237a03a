#include "script/story_scene.h"

int32_t ViewingGlassFX = 0;

void Reset_Story_Scene_Globals() {
    ViewingGlassFX = 0;
}
