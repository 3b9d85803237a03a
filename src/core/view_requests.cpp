/*
 * Holds the view player and the overlay chooser as function pointers; each request calls its
 * pointer when set and otherwise does nothing.
 */
#include "core/view_requests.h"

namespace {

TViewPlayer g_view_player = nullptr;
TOverlayChooser g_overlay_chooser = nullptr;

}  // namespace

void Request_View(TViewMoment moment, int32_t tile) {
    if (g_view_player) g_view_player(moment, tile);
}

void Set_View_Player(TViewPlayer player) {
    g_view_player = player;
}

int32_t Overlay_Update() {
    if (g_overlay_chooser) g_overlay_chooser();
    return 0;
}

void Set_Overlay_Chooser(TOverlayChooser chooser) {
    g_overlay_chooser = chooser;
}
