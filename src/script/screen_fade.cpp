/*
 * Runs the frame-by-frame fade of Sys.ScreenFade and clears it; from 0 with step 0.02, roughly 50
 * frames reach 1.
 */
#include "script/screen_fade.h"

#include "core/system.h"
#include "core/view_requests.h"

int32_t Run_Screen_Fade(float step) {
    int32_t frames = 0;
    do {
        Request_View(TViewMoment::FADE_FRAME);
        ++frames;
        Sys.ScreenFade = Sys.ScreenFade + step;
    } while (step > 0.0f ? Sys.ScreenFade < 1.0f : Sys.ScreenFade > 0.0f);
    return frames;
}

void Reset_Screen_Fade() {
    Sys.ScreenFade = 0.0f;
}
