// The view player: how each moment a rule asks to be seen (core/view_requests.h) is shown. The
// game connects it at start-up (`Connect_Interface`), so a request is played at once, in the
// middle of the rule that made it, as whole game frames drawn and presented and a pause after.
#pragma once

#include <cstdint>

#include "core/view_requests.h"

// How one moment is shown: `frames` whole game frames, each drawn and presented, then a pause of
// `pause_ms` milliseconds. A moment that needs the player shows no frame while there is none
// (its pause is still kept). A moment with pictures of its own is shown by its `show` function
// instead, given the request's tile.
struct TViewPlay {
    int32_t frames = 0;
    int32_t pause_ms = 0;
    bool needs_player = false;
    void (*show)(int32_t tile) = nullptr;
};

// The way `moment` is shown; nothing for a moment outside the table.
TViewPlay View_Play(TViewMoment moment);

// Shows `moment` as View_Play gives it: the view player that the game connects.
void Play_View(TViewMoment moment, int32_t tile);
