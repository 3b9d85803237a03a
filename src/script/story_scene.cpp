/*
 * Forwards the scenes' frame requests to the view player and turns the viewing glass off on reset.
 */
#include "script/story_scene.h"

#include "core/view_requests.h"

void Present_Scene_Frame() {
    Request_View(TViewMoment::SCENE_FRAME);
}

void Flip_Scene_Frame() {
    Request_View(TViewMoment::SCENE_FLIP);
}

void Reset_Story_Scene_Globals() {
    Reset_Viewing_Glass();
}
