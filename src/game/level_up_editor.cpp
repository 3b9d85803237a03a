// The level-up: the character editor over the game frame, which a black veil darkens while the
// editor fades in and lightens again once it has closed.
#include "core/system.h"
#include "creatures/experience.h"
#include "creatures/healing.h"
#include "frontend/char_editor.h"
#include "game/interface_bar_services.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "render/game_screen.h"
#include "sound/sound_engine.h"

namespace {

constexpr float VEIL_IN_STEP = 0.02f;
constexpr float VEIL_OUT_STEP = 0.03f;

void Veil(float alpha) {
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(alpha);
    plat::DrawRect(0, 0, 1024, 768);
    plat::SetColor(255, 255, 255);
}

}  // namespace

int32_t Level_Up_Editor() {
    if (!Player || Player->Current_Level >= Virtual_Level(*Player)) return 0;
    Sound.Pause_Sound();
    TCharEd::NewCharEd(0);
    float veil = 0.0f;
    while (CharEd) {
        plat::Cls();
        Draw_Game_Screen();
        Veil(veil);
        if (veil < 1.0f) veil += VEIL_IN_STEP;
        CharEd->Draw();
        CharEd->Update();
        Sys.Xflip();
    }
    while (veil > 0.0f && Player) {
        plat::Cls();
        Draw_Game_Screen();
        veil -= VEIL_OUT_STEP;
        Veil(veil);
        Sys.Xflip();
    }
    if (Player) AdjHeartBeat(*Player);
    Sound.Resume_Sound();
    return 0;
}
