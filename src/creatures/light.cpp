// The light a creature carries: its colour and falloff from the lit sources, and the player's
// torch.
#include <array>
#include <cstdint>
#include <memory>

#include "creatures/light.h"

#include "core/sound_requests.h"
#include "core/system.h"
#include "core/view_requests.h"
#include "creatures/checks_search.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/geometry.h"
#include "world/screen_effects.h"

namespace {

struct Light_Source {
    int32_t bit;
    bool coloured;  // dark sight changes only the falloff
    int32_t r, g, b;
    float falloff;
};

// In the order they are applied: the last lit source's falloff wins, so dark sight beats all,
// then the lantern, the radiant item, the blue orb, the red flame and the torch.
constexpr std::array<Light_Source, 6> SOURCES = {{
    {LIGHT_TORCH, true, 200, 180, 160, 0.8f},
    {LIGHT_GRAVEFLAME, true, 240, 120, 60, 0.92f},
    {LIGHT_GUIDING_LIGHT, true, 50, 90, 230, 0.6f},
    {LIGHT_RADIANT, true, 15, 130, 80, 0.75f},
    {LIGHT_LANTERN, true, 230, 220, 210, 0.76f},
    {LIGHT_CATEYES, false, 0, 0, 0, 0.3f},
}};

// The new light shown, and hiding tested against the light the player now casts.
void Show_And_Test_Hiding() {
    Show_New_Light();
    if (Player) Check_HideInShadow(*Player);
}

}  // namespace

void Show_New_Light() {
    Request_View(TViewMoment::NEW_LIGHT);
    // Lit here as well: hiding and to-hit read the light whether or not a frame was shown.
    Light_Player_View();
}

TCarriedLight Carried_Light(const TEntity& e) {
    return {e.LightR, e.LightG, e.LightB, e.Light_Falloff};
}

int32_t Cat_Eyes_Boost(const TEntity& e) {
    return e.Effect[EFFECT_CATEYES] > 0 ? CAT_EYES_BOOST : 0;
}

TRenderWindow Working_Render_Window(const TRenderWindow& window, int32_t travel_dir, int32_t parity) {
    TRenderWindow w = window;
    switch (travel_dir) {
    case FACING_N: w.ymin -= 2; break;
    case FACING_S: w.ymax += 2; break;
    case FACING_E:
        if (parity == 0) {
            w.xmin += 1;
        } else {
            w.xmin += 2;
            w.xmax += 1;
        }
        break;
    case FACING_W:
        if (parity == 0) {
            w.xmax -= 1;
        } else {
            w.xmin += 1;
        }
        break;
    default: break;
    }
    return w;
}

void Light_Player_View() {
    if (!Player) return;
    const int32_t parity = Global_Map_HandleY & 1;
    Light_Pass(
        Carried_Light(*Player), Cat_Eyes_Boost(*Player),
        Working_Render_Window({Sys.RendXmin, Sys.RendXmax, Sys.RendYmin, Sys.RendYmax}, Player->Travel_Dir, parity));
}

int32_t Adjust_Light(TEntity& self) {
    self.LightR = 8;
    self.LightG = 10;
    self.LightB = 20;
    self.Light_Falloff = 0.72f;
    for (const Light_Source& s : SOURCES) {
        if (!CheckBit(self.Light, s.bit)) continue;
        if (s.coloured) {
            if (self.LightR < s.r) self.LightR = s.r;
            if (self.LightG < s.g) self.LightG = s.g;
            if (self.LightB < s.b) self.LightB = s.b;
        }
        self.Light_Falloff = s.falloff;
    }
    return 0;
}

int32_t TorchOn(TEntity& /*self*/) {
    SFX("SFX_TorchOn");
    if (!Player) return 0;
    const std::shared_ptr<TEntity> keep = Player;  // alive even if the frame clears the game
    SetBit(Player->Light, LIGHT_TORCH);
    Adjust_Light(*Player);
    TScreenFX::Create(SCREEN_FX_TORCH, 0, 0, 0);
    Overlay_Update();
    Show_And_Test_Hiding();
    return 0;
}

int32_t TorchOff(TEntity& /*self*/) {
    SFX("SFX_TorchOff");
    if (!Player) return 0;
    const std::shared_ptr<TEntity> keep = Player;
    ClearBit(Player->Light, LIGHT_TORCH);
    Adjust_Light(*Player);
    Overlay_Update();
    Show_And_Test_Hiding();
    return 0;
}
