#include "game/view_player.h"

#include <array>

#include "core/system.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "render/game_screen.h"

namespace {

struct TViewRow {
    TViewMoment moment;
    TViewPlay play;
};

// One row per moment, in the order of TViewMoment. The world view is drawn around the player:
// the moments that may come while none stands in the zone (a script's trap or blast, an effect
// on a creature) then show no frame, while "Supernova" and a repair come only from the player.
constexpr std::array<TViewRow, 8> kViewRows = {{
    // The light is seen before anything else happens.
    {TViewMoment::NEW_LIGHT, {1, 0, true}},
    // The blow lands on the picture of the swing: one frame before the damage.
    {TViewMoment::SWING_BLOW, {1, 0, true}},
    // A blast's changed object is seen before the blast reaches the next cell.
    {TViewMoment::OBJECT_BLASTED, {1, 0, true}},
    // The bomblets burst one by one, 50 ms apart, the pause kept even with nothing drawn.
    {TViewMoment::BOMBLET_BURST, {1, 50, true}},
    // Each fire burst and each blast but the last of the flask shows in its own frame.
    {TViewMoment::INCINERATOR_BURST, {1, 0, true}},
    // The spell's flare shows before its first hit.
    {TViewMoment::SUPERNOVA_FLARE, {1, 0, false}},
    // Each hit shows, 20 ms before the next.
    {TViewMoment::SUPERNOVA_HIT, {1, 20, false}},
    // The repaired item's pop plays out over 30 frames on the trade screen, taking no input.
    {TViewMoment::REPAIR_POP, {30, 0, false}},
}};

}  // namespace

TViewPlay View_Play(TViewMoment moment) {
    for (const TViewRow& row : kViewRows)
        if (row.moment == moment) return row.play;
    return {};
}

void Play_View(TViewMoment moment) {
    const TViewPlay play = View_Play(moment);
    if (!play.needs_player || Player) {
        for (int32_t f = 0; f < play.frames; ++f) {
            Draw_Game_Screen();
            Sys.Xflip();
        }
    }
    if (play.pause_ms > 0) plat::Delay(play.pause_ms);
}
