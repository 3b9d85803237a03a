// The frames that fades and story scenes ask to be seen (core/view_requests.h), counted in place
// of shown: the value of the black cover each fade frame showed and, when asked, the scene frames
// drawn anew and those presented as they stood, each telling the virtual clock a frame went by (so
// a scene timed by the clock sees it move). Every other moment still goes to the game's view
// player. The game's reset connects its own player again.
#pragma once

#include <cstdint>
#include <vector>

#include "core/system.h"
#include "core/view_requests.h"
#include "game/view_player.h"
#include "platform/timers.h"

struct TShownFrames {
    bool scenes = false;       // the scene frames counted too, not shown
    std::vector<float> faded;  // Sys.ScreenFade as each fade frame showed it
    int32_t drawn = 0;         // scene frames drawn anew
    int32_t flipped = 0;       // scene frames presented as they stood
};
inline TShownFrames Shown_Frames;

inline void Count_Shown_Frames(bool scenes = false) {
    Shown_Frames = {};
    Shown_Frames.scenes = scenes;
    Set_View_Player([](TViewMoment moment, int32_t tile) {
        const bool scene = moment == TViewMoment::SCENE_FRAME || moment == TViewMoment::SCENE_FLIP;
        if (moment == TViewMoment::FADE_FRAME) {
            Shown_Frames.faded.push_back(Sys.ScreenFade);
        } else if (scene && Shown_Frames.scenes) {
            ++(moment == TViewMoment::SCENE_FRAME ? Shown_Frames.drawn : Shown_Frames.flipped);
            plat::OnFramePresented();
        } else {
            Play_View(moment, tile);
        }
    });
}
