/*
 * Resets this layer's globals, then those of the layers below in the same scope. Start-up images
 * and fonts are dropped only in the Program scope, so other scopes keep them loaded.
 */
#include "render/render_reset.h"

#include "render/game_images.h"
#include "render/game_screen.h"
#include "render/player_figure.h"
#include "render/right_panel.h"
#include "render/startup_assets.h"
#include "render/swirl_sparks.h"
#include "turn/turn_reset.h"

void Reset_Render_Layer(TResetScope scope) {
    Reset_Game_Screen_Globals();
    Reset_Right_Panel();
    Reset_Player_Figure_Globals();
    Reset_Swirl_Sparks();
    Reset_Turn_Layer(scope);
    if (scope != TResetScope::Program) return;
    Reset_Game_Images();
    Reset_Startup_Assets();
}
