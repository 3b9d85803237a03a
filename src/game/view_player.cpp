#include "game/view_player.h"

#include <array>

#include "core/system.h"
#include "game/disarm_view.h"
#include "model/entity.h"
#include "platform/timers.h"
#include "render/game_screen.h"

namespace {

struct TViewRow {
    TViewMoment moment;
    TViewPlay play;
};

// Presents the back buffer as a story scene drew it, without drawing the game anew.
void Flip_Frame(int32_t) {
    Sys.Xflip();
}

// One row per moment, in the order of TViewMoment. The world view is drawn around the player:
// the moments that may come while none stands in the zone (a script's trap or blast, an effect
// on a creature) then show no frame, while "Supernova" and a repair come only from the player.
// A fade and a story scene show their frames whether or not a player stands in the zone.
constexpr std::array<TViewRow, 16> kViewRows = {{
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
    // Each step of a fade shows the cover as it stands.
    {TViewMoment::FADE_FRAME, {1, 0, false}},
    // A story scene shows its changes one frame at a time, the game drawn anew or, over what the
    // scene drew itself, only presented.
    {TViewMoment::SCENE_FRAME, {1, 0, false}},
    {TViewMoment::SCENE_FLIP, {0, 0, false, &Flip_Frame}},
    // Disarming shows its tumbler strip over the game (game/disarm_view.h).
    {TViewMoment::DISARM_BEGIN, {0, 0, false, &Begin_Disarm_View}},
    {TViewMoment::DISARM_TURN, {0, 0, false, &Show_Tumbler_Turn}},
    {TViewMoment::DISARM_CLICK, {0, 0, false, &Show_Tumbler_Click}},
    {TViewMoment::TRAP_DISARMED, {0, 0, false, &Show_Trap_Disarmed}},
    {TViewMoment::DISARM_END, {0, 0, false, &End_Disarm_View}},
}};

}  // namespace

TViewPlay View_Play(TViewMoment moment) {
    for (const TViewRow& row : kViewRows)
        if (row.moment == moment) return row.play;
    return {};
}

void Play_View(TViewMoment moment, int32_t tile) {
    const TViewPlay play = View_Play(moment);
    if (play.show) {
        play.show(tile);
        return;
    }
    if (!play.needs_player || Player) {
        for (int32_t f = 0; f < play.frames; ++f) {
            Draw_Game_Screen();
            Sys.Xflip();
        }
    }
    if (play.pause_ms > 0) plat::Delay(play.pause_ms);
}
