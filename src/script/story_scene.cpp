#include "script/story_scene.h"

#include "core/system.h"
#include "render/game_screen.h"

namespace {

std::function<void(bool)> g_scene_frame;

}  // namespace

void Present_Scene_Frame() {
    if (g_scene_frame) {
        g_scene_frame(true);
        return;
    }
    Draw_Game_Screen();
    Sys.Xflip();
}

void Flip_Scene_Frame() {
    if (g_scene_frame) {
        g_scene_frame(false);
        return;
    }
    Sys.Xflip();
}

void Set_Scene_Frame(std::function<void(bool drawn)> frame) {
    g_scene_frame = std::move(frame);
}

void Reset_Story_Scene_Globals() {
    Reset_Viewing_Glass();
    g_scene_frame = nullptr;
}
