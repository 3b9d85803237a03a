#include "world/effects.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "platform/image.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effect_recipes.h"
#include "world/map_cells.h"

TList<Tfx> FX_List;
TList<TLinePlot> Projectile_List;
TList<TSmoke> smoke_list;
std::array<std::shared_ptr<plat::Image>, FX_BITMAP_COUNT> FX_Bitmap;

std::shared_ptr<Tfx> Tfx::NewFX() {
    auto fx = std::make_shared<Tfx>();
    fx->alpha = 1.0f;
    fx->Scale = 1.0f;
    fx->cR = 255;
    fx->cG = 255;
    fx->cB = 255;
    return fx;
}

void Reset_Effect_Lists() {
    FX_List.Clear();
    Projectile_List.Clear();
    smoke_list.Clear();
}

void Reset_Effect_Pictures() {
    for (auto& image : FX_Bitmap) image.reset();
}

namespace {

// The source the game connects at start-up, and where the player stood and what it wielded when
// the effect being made asked it.
TEffectViewerSource Viewer_Source = nullptr;
TEffectViewer Viewer;

// The named effects appear only this many columns and rows either side of the player's tile.
constexpr int32_t EFFECT_WINDOW_COLUMNS = 8;
constexpr int32_t EFFECT_WINDOW_ROWS = 17;
// "Floatie" numbers made closer together than this many 60 Hz ticks are held back to this gap.
constexpr int32_t FLOATIE_GAP_TICKS = 18;

using effect_recipe::Cos;
using effect_recipe::Emit;
using effect_recipe::Particle;
using effect_recipe::Sin;

// Sets the speed from a direction in degrees and a speed, both held in single precision.
void Aim(Tfx& fx, float a, float s) {
    fx.Xspeed = float(double(s) * Cos(a));
    fx.Yspeed = float(double(s) * Sin(a));
}

bool LowDetail() {
    return Sys.GameOption[OPTION_DETAIL] != 0;
}

int32_t Ticks60() {
    return Sys._60hz ? Sys._60hz->Ticks() : 0;
}

// Colours particles by the smoke colour sets 1 to 8, drawing red, green, blue in that order;
// `grey7` is the green and blue of set 7. Any other set leaves the particle white.
void SmokeColour(Tfx& fx, int32_t set, int32_t grey7) {
    switch (set) {
    case 1:
        fx.cR = 0;
        fx.cG = 100 + Rand(1, 100);
        fx.cB = Rand(1, 100);
        break;
    case 2:
        fx.cR = 100 + Rand(1, 100);
        fx.cG = 50 + Rand(1, 100);
        fx.cB = 0;
        break;
    case 3:
        fx.cR = 80;
        fx.cG = 100 + Rand(1, 100);
        fx.cB = 150 + Rand(1, 100);
        break;
    case 4: fx.cR = fx.cG = fx.cB = 160 + Rand(1, 60); break;
    case 5: fx.cR = fx.cG = fx.cB = Rand(1, 50); break;
    case 6:
        fx.cR = 255;
        fx.cG = 255;
        fx.cB = 180 + Rand(1, 70);
        break;
    case 7:
        fx.cR = 200 + Rand(1, 55);
        fx.cG = grey7;
        fx.cB = grey7;
        break;
    case 8:
        fx.cR = 0;
        fx.cG = 100 + Rand(1, 100);
        fx.cB = 0;
        break;
    default: break;
    }
}

// Colours blood and gibs by the creature's blood: 1 red (red drawn from red_low to red_high),
// 2 green, 3 near-black (one grey for all three); any other kind leaves the particle white.
void BloodColour(Tfx& fx, int32_t kind, int32_t red_low, int32_t red_high) {
    switch (kind) {
    case 1:
        fx.cR = Rand(red_low, red_high);
        fx.cG = 0;
        fx.cB = 0;
        break;
    case 2:
        fx.cR = 0;
        fx.cG = Rand(150, 235);
        fx.cB = 0;
        break;
    case 3: fx.cR = fx.cG = fx.cB = Rand(10, 25); break;
    default: break;
    }
}

// Either side, 30 degrees about the horizontal: one draw picks the side, one the angle.
float SideAngle() {
    if (Rand(1, 2) == 1) return float(Rnd(-30, 30));
    return float(180 + Rnd(-30, 30));
}

void Chest_Open(int32_t tile, int32_t variant) {
    for (int32_t i = 1; i <= variant; ++i) {
        auto fx = Particle(tile);
        fx->Bitmap = 20;
        fx->Glow = 1;
        fx->FX_OriginX = float(Rand(1, 5) - 3);
        fx->FX_OriginY = -8.0f;
        fx->Gravity = 0.12f;
        fx->Yspeed = float(Rnd(-2, -1));
        fx->Xspeed = float(Rnd(-2, 2));
        fx->Scale = 1.0f;
        fx->Scale_Tick = -0.02f;
        fx->Birth = Rand(1, 3);
        fx->Death = i + 100;
        fx->alpha = 1.0f;
        fx->Rotation_Tick = float(Rnd(-5, 5));
        Emit(fx);
    }
}

void Spirit_Rise(int32_t tile) {
    for (int32_t i = 1; i <= 15; ++i) {
        auto fx = Particle(tile);
        fx->Bitmap = 30;
        fx->Glow = 1;
        fx->FX_OriginX = float(Rand(1, 16) - 8);
        fx->FX_OriginY = float(Rand(1, 30) - 30);
        fx->Yspeed = float(Rnd(-2, -0.5));
        fx->Scale = 1.5f;
        fx->Scale_Tick = -0.02f;
        fx->Alpha_Tick = 0.01f;
        fx->Birth = Rand(1, 25);
        fx->Death = fx->Birth + 100;
        fx->alpha = 0.0f;
        Emit(fx);
    }
}

// Three pictures turned at random, appearing `birth_step` frames apart and fading and growing
// or shrinking: the water drawn from a well (tinted) and the cloud of a killed trap (glowing).
struct TTrio {
    int32_t bitmap, glow;
    int32_t red, green;
    float alpha, alpha_tick, scale, scale_tick;
    int32_t birth_step, death_step, death_base;
};

void Turning_Trio(int32_t tile, const TTrio& k) {
    for (int32_t i = 0; i <= 2; ++i) {
        auto fx = Particle(tile);
        fx->Rotation = float(Rnd(0, 360));
        fx->Bitmap = k.bitmap;
        fx->Glow = k.glow;
        fx->cG = k.green;
        fx->cR = k.red;
        fx->alpha = k.alpha;
        fx->Alpha_Tick = k.alpha_tick;
        fx->Scale = k.scale;
        fx->Scale_Tick = k.scale_tick;
        fx->Birth = k.birth_step * i;
        fx->Death = k.death_step * i + k.death_base;
        Emit(fx);
    }
}

constexpr TTrio DRAW_WATER = {27, 0, 150, 210, 0.0f, 0.02f, 1.0f, -0.02f, 20, 20, 60};
constexpr TTrio TRAPKILL = {10, 1, 255, 255, 1.0f, -0.035f, 0.1f, 0.05f, 10, 20, 30};

// A picture of FX_Bitmap centred on the tile's column below its top corner; a variant that
// names no picture makes nothing.
void Attack_Message(int32_t tile, int32_t variant) {
    if (variant < 0 || variant >= FX_BITMAP_COUNT) return;
    auto fx = Particle(tile);
    fx->Bitmap = variant;
    fx->FX_OriginY = 22.0f;
    fx->FX_OriginX = float(-(plat::ImageWidth(FX_Bitmap[size_t(variant)]) / 2));
    fx->Alpha_Tick = -0.01f;
    fx->Death = 90;
    Emit(fx);
}

void Floatie(int32_t tile, int32_t variant) {
    auto fx = Particle(tile);
    fx->FX_OriginY = -5.0f;
    fx->Yspeed = -0.5f;
    fx->Alpha_Tick = -0.01f;
    fx->text = std::to_string(variant);
    const int32_t t = Ticks60();
    fx->Birth = t > Sys.LastFloatie + FLOATIE_GAP_TICKS ? 0 : FLOATIE_GAP_TICKS - (t - Sys.LastFloatie);
    fx->Death = 90;
    Emit(fx);
    Sys.LastFloatie = Ticks60();
}

void FireFly(int32_t tile) {
    auto fx = Particle(tile);
    fx->Bitmap = FX_BITMAP_FIREFLY;
    fx->Glow = 1;
    fx->FX_OriginX = float(Rand(1, 20) - 10);
    fx->FX_OriginY = float(Rand(1, 20) - 10);
    const float a = float(Rnd(0, 360));
    const float s = float(Rnd(0, 0.135));
    Aim(*fx, a, s);
    fx->Scale = 0.75f;
    fx->alpha = 0.01f;
    fx->Death = 200;
    Emit(fx);
}

// The smoke puffs: `count` puffs of "fx_element_smoke.png" drifting from a random spot in a
// square of `spread` pixels, shifted by `shift`, at a random speed up to `speed_max` in a random
// direction (the sideways part stretched by `x_stretch`), turning, fading and coloured by the
// smoke colour sets (`grey7` the green and blue of set 7). The low detail level makes none.
struct TPuffs {
    int32_t count;
    double speed_max;
    int32_t spread, shift;
    double x_stretch;
    float alpha, alpha_tick, scale;
    double turn;
    int32_t grey7;
    int32_t death;
};

void Smoke_Puffs(int32_t tile, int32_t variant, const TPuffs& p) {
    if (LowDetail()) return;
    for (int32_t i = 1; i <= p.count; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(Rnd(0, p.speed_max));
        auto fx = Particle(tile);
        fx->Bitmap = 2;
        fx->FX_OriginX = float(Rand(1, p.spread) - p.shift);
        fx->FX_OriginY = float(Rand(1, p.spread) - p.shift);
        fx->Xspeed = float(Cos(a) * double(s) * p.x_stretch);
        fx->Yspeed = float(Sin(a) * double(s));
        fx->alpha = p.alpha;
        fx->Alpha_Tick = p.alpha_tick;
        fx->Scale = p.scale;
        fx->Rotation_Tick = float(Rnd(-p.turn, p.turn));
        SmokeColour(*fx, variant, p.grey7);
        fx->Death = p.death;
        Emit(fx);
    }
}

constexpr TPuffs SMALL_SMOKE = {8, 0.1, 10, 6, 1, 1.0f, -0.003f, 0.3f, 1, 200, 400};
constexpr TPuffs COLORED_MIST = {8, 0.135, 16, 8, 8, 1.0f, -0.01f, 0.9f, 3, 150, 330};
constexpr TPuffs COLORED_SMOKE = {15, 0.135, 24, 12, 1, 0.6f, -0.0015f, 1.0f, 1, 150, 530};

void Becon(int32_t tile) {
    for (int32_t i = 1; i <= 30; ++i) {
        auto fx = Particle(tile);
        fx->Bitmap = 20;
        fx->Glow = 1;
        fx->FX_OriginX = float(Rand(1, 5) - 3);
        fx->FX_OriginY = 10.0f;
        fx->Yspeed = float(Rnd(-1.3, -0.7));
        fx->Scale = float(0.6 + Rnd(0, 0.2));
        fx->Alpha_Tick = -0.008f;
        fx->Birth = Rand(1, 180);
        fx->Death = fx->Birth + 100;
        fx->alpha = 1.0f;
        fx->Rotation_Tick = float(Rnd(-2, 2));
        Emit(fx);
    }
}

void Blood(int32_t tile, int32_t variant) {
    const float a = float(180 + Rnd(0, 180));
    for (int32_t i = 1; i <= 30; ++i) {
        const float s = float(0.05 + Rnd(0, 0.5));
        auto fx = Particle(tile);
        fx->Bitmap = 1;
        fx->Birth = Rand(1, 12);
        fx->Scale = float(Rnd(0.5, 1.25));
        fx->Rotation_Tick = float(Rnd(-2, 2));
        fx->Gravity = 0.02f;
        Aim(*fx, a, s);
        fx->Death = Rand(30, 60);
        BloodColour(*fx, variant, 70, 150);
        Emit(fx);
    }
}

void Gibs(int32_t tile, int32_t variant) {
    for (int32_t i = 1; i <= 20; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(0.3 + Rnd(0, 0.9));
        auto fx = Particle(tile);
        fx->Bitmap = 3;
        fx->alpha = 0.8f;
        fx->Scale = float(0.1 + Rnd(0, 0.55));
        fx->Rotation_Tick = float(Rnd(-3, 3));
        fx->Gravity = 0.02f;
        fx->Xspeed = float(double(s) * Cos(a));
        fx->Yspeed = float(double(s) * Sin(a) - 0.75);
        fx->Death = Rand(1, 50) + 25;
        BloodColour(*fx, variant, 150, 235);
        Emit(fx);
    }
    if (LowDetail()) return;
    for (int32_t i = 1; i <= 5; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(0.1 + Rnd(0, 0.15));
        auto fx = Particle(tile);
        fx->Bitmap = 2;
        fx->FX_OriginX = float(Rand(1, 12) - 6);
        fx->FX_OriginY = float(Rand(1, 12) - 6);
        Aim(*fx, a, s);
        fx->Scale = 0.65f;
        fx->Gravity = 0.01f;
        fx->alpha = 1.0f;
        fx->Alpha_Tick = float(-0.0075 + Rnd(-0.01, -0.001));
        fx->Rotation_Tick = float(Rnd(-1, 1));
        BloodColour(*fx, variant, 150, 235);
        fx->Death = 200;
        Emit(fx);
    }
}

// The star bursts: `count` stars of picture `bitmap` in waves of ten (Birth i div 10), each
// slower by 0.1 than the one before. `sideways` throws them either side instead of all round;
// `spread` is the random part of the speed; `electric` adds gravity and the sparkle.
struct TStarBurst {
    int32_t count;
    bool sideways;
    double base_speed;
    double spread;
    int32_t bitmap;
    double scale_spread;
    bool electric;
    int32_t death;
};

void Star_Burst(int32_t tile, const TStarBurst& b) {
    for (int32_t i = 1; i <= b.count; ++i) {
        const float a = b.sideways ? SideAngle() : float(Rnd(0, 360));
        auto fx = Particle(tile);
        fx->Birth = i / 10;
        const float s = float(b.base_speed + Rnd(0, b.spread) - 0.1 * i);
        fx->Bitmap = b.bitmap;
        fx->Glow = 1;
        fx->alpha = 1.0f;
        if (b.electric) fx->Gravity = 0.1f;
        fx->Scale = float((b.electric ? 0.05 : 0.1) + Rnd(0, b.scale_spread));
        fx->Scale_Tick = -0.01f;
        if (b.electric) fx->Sparkle = 1;
        Aim(*fx, a, s);
        fx->Death = b.death;
        Emit(fx);
    }
}

void Deflected_Projectile(int32_t tile, int32_t variant) {
    auto fx = Particle(tile);
    fx->Rotation_Tick = float(Rand(1, 2) == 1 ? Rand(7, 10) : Rand(-10, -7));
    fx->alpha = 1.0f;
    fx->Xspeed = float(Rnd(-2, 2));
    fx->Yspeed = float(Rnd(-1, 0));
    fx->Gravity = 0.03f;
    fx->Alpha_Tick = -0.015f;
    fx->Death = 100;
    const bool bow = variant == 0 && Viewer.Bow;
    if (variant == 7 || bow) {
        fx->Bitmap = 24;
        ADVANCED_SFX("2_arrow_deflect", tile);
    } else if (variant == 6) {
        fx->Bitmap = 25;
        ADVANCED_SFX("2_weapon_glance", tile);
    }
    Emit(fx);
}

void MagSparks(int32_t tile) {
    for (int32_t i = 1; i <= 30; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(0.5 + Rnd(0, 3));
        auto fx = Particle(tile);
        fx->Bitmap = Rand(7, 8);
        fx->Glow = 1;
        fx->alpha = 1.0f;
        fx->Scale = float(0.1 + Rnd(0, 0.1));
        fx->Scale_Tick = -0.004f;
        fx->Gravity = 0.02f;
        fx->Xspeed = float(double(s) * Cos(a));
        fx->Yspeed = float(double(s) * Sin(a) - 0.2);
        fx->Death = Rand(1, 15) + 45;
        Emit(fx);
    }
}

// Runs the recipe of the name; false for a name no recipe has.
bool Run_Recipe(const std::string& name, int32_t tile, int32_t variant) {
    if (name == "Chest Open")
        Chest_Open(tile, variant);
    else if (name == "Spirit Rise")
        Spirit_Rise(tile);
    else if (name == "Draw Water")
        Turning_Trio(tile, DRAW_WATER);
    else if (name == "Trapkill")
        Turning_Trio(tile, TRAPKILL);
    else if (name == "Attack Message")
        Attack_Message(tile, variant);
    else if (name == "Floatie")
        Floatie(tile, variant);
    else if (name == "FireFly")
        FireFly(tile);
    else if (name == "Small Smoke")
        Smoke_Puffs(tile, variant, SMALL_SMOKE);
    else if (name == "Colored Mist")
        Smoke_Puffs(tile, variant, COLORED_MIST);
    else if (name == "Colored Smoke")
        Smoke_Puffs(tile, variant, COLORED_SMOKE);
    else if (name == "Becon")
        Becon(tile);
    else if (name == "Blood")
        Blood(tile, variant);
    else if (name == "Gibs")
        Gibs(tile, variant);
    else if (name == "Electric")
        Star_Burst(tile, {40, true, 2, 4, 8, 0.2, true, 50});
    else if (name == "Enchanted") {
        Star_Burst(tile, {30, false, 1, 2, 7, 0.1, false, 40});
        SFX("2_featsmash");
    } else if (name == "Feat") {
        Star_Burst(tile, {30, true, 2, 3, 6, 0.1, false, 40});
        SFX("2_featsmash");
    } else if (name == "Deflected Projectile")
        Deflected_Projectile(tile, variant);
    else if (name == "MagSparks")
        MagSparks(tile);
    else
        return effect_recipe::Run_Spark_Recipe(name, tile, variant) ||
               effect_recipe::Run_Flare_Recipe(name, tile, variant);
    return true;
}

}  // namespace

void Set_Effect_Viewer_Source(TEffectViewerSource source) {
    Viewer_Source = source;
}

int32_t Add_Effect(const std::string& name, int32_t tile, int32_t variant) {
    Viewer = TEffectViewer{};
    if (!Viewer_Source || !Viewer_Source(Viewer)) return 0;
    const int32_t column = tile % 100;
    const int32_t row = tile / 100;
    if (column < Viewer.X - EFFECT_WINDOW_COLUMNS) return 0;
    if (column > Viewer.X + EFFECT_WINDOW_COLUMNS) return 0;
    if (row < Viewer.Y - EFFECT_WINDOW_ROWS) return 0;
    if (row > Viewer.Y + EFFECT_WINDOW_ROWS) return 0;
    // A tile index off the map can pass the window near the zone's top or bottom edge.
    if (tile < 0 || tile >= MAP_TILES) return 0;
    SetBit(Map_Tile[size_t(tile)].Flag, TFLAG_PARTICLES);
    if (!Run_Recipe(name, tile, variant)) Add_Message(name + " effect not recognized!!", 2);
    return 0;
}

namespace effect_recipe {

double Sin(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180.0);
}
double Cos(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180.0);
}

std::shared_ptr<Tfx> Particle(int32_t tile) {
    auto fx = Tfx::NewFX();
    fx->Tile = tile;
    return fx;
}
void Emit(const std::shared_ptr<Tfx>& fx) {
    FX_List.AddLast(fx);
}

}  // namespace effect_recipe
