#include "script/screen_fade.h"

#include "core/system.h"
#include "render/game_screen.h"

namespace {

std::function<void()> g_frame;

void Present_Frame() {
    if (g_frame) {
        g_frame();
        return;
    }
    Draw_Game_Screen();
    Sys.Xflip();
}

}  // namespace

int32_t Run_Screen_Fade(float step) {
    int32_t frames = 0;
    do {
        Present_Frame();
        ++frames;
        Sys.ScreenFade = Sys.ScreenFade + step;
    } while (step > 0.0f ? Sys.ScreenFade < 1.0f : Sys.ScreenFade > 0.0f);
    return frames;
}

void Set_Fade_Frame(std::function<void()> frame) {
    g_frame = std::move(frame);
}

void Reset_Screen_Fade() {
    Sys.ScreenFade = 0.0f;
    g_frame = nullptr;
}
