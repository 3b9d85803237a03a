#include "script/story_scene.h"

void Reset_Story_Scene_Globals() {
    Reset_Viewing_Glass();
}
