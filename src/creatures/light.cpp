// The light a creature carries: its colour and falloff from the lit sources, and the player's
// torch.
#include <array>
#include <cstdint>
#include <memory>

#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "render/equipment_overlay.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "world/effects.h"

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

constexpr int32_t SCREEN_FX_TORCH = 8;

// A frame drawn and presented at once, so that hiding is tested against the light the player
// now casts (the frame drawing leaves each tile's light level in LUM).
void Show_And_Test_Hiding() {
    Draw_Game_Screen();
    Sys.Xflip();
    // The frame may have asked to quit or otherwise replaced the game.
    if (Player) Player->Check_HideInShadow();
}

}  // namespace

int32_t TEntity::Adjust_Light() {
    LightR = 8;
    LightG = 10;
    LightB = 20;
    Light_Falloff = 0.72f;
    for (const Light_Source& s : SOURCES) {
        if (!CheckBit(Light, s.bit)) continue;
        if (s.coloured) {
            if (LightR < s.r) LightR = s.r;
            if (LightG < s.g) LightG = s.g;
            if (LightB < s.b) LightB = s.b;
        }
        Light_Falloff = s.falloff;
    }
    return 0;
}

int32_t TEntity::TorchOn() {
    SFX("SFX_TorchOn");
    if (!Player) return 0;
    const std::shared_ptr<TEntity> keep = Player;  // alive even if the frame clears the game
    SetBit(Player->Light, LIGHT_TORCH);
    Player->Adjust_Light();
    TScreenFX::Create(SCREEN_FX_TORCH, 0, 0, 0);
    Overlay_Update();
    Show_And_Test_Hiding();
    return 0;
}

int32_t TEntity::TorchOff() {
    SFX("SFX_TorchOff");
    if (!Player) return 0;
    const std::shared_ptr<TEntity> keep = Player;
    ClearBit(Player->Light, LIGHT_TORCH);
    Player->Adjust_Light();
    Overlay_Update();
    Show_And_Test_Hiding();
    return 0;
}
