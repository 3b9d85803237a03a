// The spark, debris, steam and splash effects of the spawner: glowing bursts, the swirl, the
// vaporizing stars and smoke, frost, wood chips, dirt, floor steam and the splashes of wells and
// steps. Each draws from the game's one generator in the order its fields are set here.
#include <string>

#include "core/random.h"
#include "core/sound_requests.h"
#include "world/effect_recipes.h"

namespace effect_recipe {

namespace {

// The speed from a direction and a speed: sideways by (s + widen), down by s plus `lift`.
void Throw(Tfx& fx, float a, float s, double widen, double lift) {
    fx.Xspeed = float(Cos(a) * (double(s) + widen));
    fx.Yspeed = float(Sin(a) * double(s) + lift);
}

// A burst thrown all round: direction, speed s_base + Rnd(s_lo, s_hi), then the scale
// scale_base + scale_sign x Rnd(scale_lo, scale_hi), a drawn shrink when `drawn_shrink`, a drawn
// turn when `turn` is not 0, and the life death_base (+ Rand(1, death_rand) when that is not 0),
// in this order of draws.
struct TThrown {
    int32_t bitmap, glow;
    double s_base, s_lo, s_hi;
    double scale_base, scale_sign, scale_lo, scale_hi;
    bool drawn_shrink;
    double turn;
    float gravity;
    double lift;
    int32_t death_base, death_rand;
    int32_t green, blue;
};

void Thrown(int32_t tile, int32_t count, const TThrown& k) {
    for (int32_t i = 1; i <= count; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(k.s_base + Rnd(k.s_lo, k.s_hi));
        auto fx = Particle(tile);
        fx->Bitmap = k.bitmap;
        fx->Glow = k.glow;
        fx->Scale = float(k.scale_base + k.scale_sign * Rnd(k.scale_lo, k.scale_hi));
        if (k.drawn_shrink) fx->Scale_Tick = float(Rnd(-0.04, -0.01));
        if (k.turn != 0) fx->Rotation_Tick = float(Rnd(-k.turn, k.turn));
        fx->Gravity = k.gravity;
        Throw(*fx, a, s, 0, k.lift);
        fx->Death = k.death_base + (k.death_rand ? Rand(1, k.death_rand) : 0);
        fx->cG = k.green;
        fx->cB = k.blue;
        Emit(fx);
    }
}

constexpr TThrown SPARKS = {FX_BLAST, 1, 0.2, 0, 0.4, 0.05, 1, 0, 0.1, false, 0, 0.02f, -0.5, 45, 20, 255, 255};
constexpr TThrown BLAST_SPARKS = {FX_BLAST, 1, 0, 1, 2, 0.5, 1, 0, 0.2, true, 0, 0.05f, 0, 60, 0, 255, 255};
constexpr TThrown FROST = {FX_SNOWFLAKE, 0, 0.1, 0, 0.4, 0.4, 1, 0, 0.5, false, 2, 0.01f, -0.2, 65, 20, 255, 255};
constexpr TThrown BIG_WOOD_CHIPS = {FX_WOODGIB, 0,  0.6,   0,  0.3, 1,  1,   -0.3, 0.3,
                                    false,      10, 0.04f, -1, 50,  20, 200, 100};
constexpr TThrown WOOD_CHIPS = {FX_WOODGIB, 0, 0.3, 0, 0.4, 1, -1, 0, 0.6, false, 20, 0.04f, -0.6, 35, 20, 200, 100};

// Small drops or grains from one spot: direction, speed Rnd(0, s_hi), turn Rnd(-2, 2), life
// death_base + Rand(1, death_rand), in this order of draws; the sideways speed uses s + widen.
struct TDrops {
    double s_hi;
    float alpha_tick, gravity;
    double widen, lift;
    int32_t death_base, death_rand;
};

std::shared_ptr<Tfx> Drop(int32_t tile, const TDrops& k, float origin_x, float origin_y) {
    const float a = float(Rnd(0, 360));
    const float s = float(Rnd(0, k.s_hi));
    auto fx = Particle(tile);
    fx->Bitmap = FX_ELEMENT;
    fx->Alpha_Tick = k.alpha_tick;
    fx->Gravity = k.gravity;
    fx->Rotation_Tick = float(Rnd(-2, 2));
    fx->FX_OriginX = origin_x;
    fx->FX_OriginY = origin_y;
    Throw(*fx, a, s, k.widen, k.lift);
    fx->Death = k.death_base + Rand(1, k.death_rand);
    return fx;
}

constexpr TDrops DIRT = {0.33, 0, 0.025f, 0, -0.35, 10, 20};
constexpr TDrops WELLSPLASH = {0.4, -0.025f, 0.025f, 0.1, 0, 15, 15};
constexpr TDrops FOOTSPLASH = {0.43, -0.03f, 0.015f, 0.1, 0, 11, 17};

void Power(int32_t tile) {
    for (int32_t i = 1; i <= 30; ++i) {
        const float a = float(Rnd(0, 360));
        auto fx = Particle(tile);
        fx->Bitmap = FX_BLAST;
        fx->Glow = 1;
        fx->Alpha_Tick = -0.03f;
        fx->Scale = 0.1f;
        Throw(*fx, a, 1.5f, 0, 0);
        fx->Death = Rand(1, 20) + 20;
        Emit(fx);
    }
}

void Swirl(int32_t tile) {
    auto fx = Particle(tile);
    fx->Bitmap = FX_SWIRL;
    fx->Glow = 1;
    fx->Scale = 0.5f;
    fx->Scale_Tick = -0.003f;
    fx->Alpha_Tick = -0.006f;
    fx->Death = 100;
    fx->Rotation_Tick = 5.0f;
    Emit(fx);
}

void Vaporize(int32_t tile) {
    for (int32_t i = 1; i <= 30; ++i) {
        auto fx = Particle(tile);
        fx->Bitmap = FX_BLUE_STAR;
        fx->FX_OriginX = float(Rand(1, 32) - 16);
        fx->FX_OriginY = float(Rand(1, 24) - 12);
        fx->Glow = 1;
        fx->Scale = float(0.8 + Rnd(0, 0.2));
        fx->Scale_Tick = float(Rnd(-0.04, -0.01));
        fx->Gravity = -0.08f;
        fx->Death = 60;
        Emit(fx);
    }
    for (int32_t i = 1; i <= 8; ++i) {
        const float a = float(Rnd(0, 360));
        const float s = float(Rnd(0, 0.1));
        auto fx = Particle(tile);
        fx->Bitmap = FX_ELEMENT_SMOKE;
        fx->FX_OriginX = float(Rand(1, 10) - 6);
        fx->FX_OriginY = float(Rand(1, 10) - 6);
        Throw(*fx, a, s, 0, 0);
        fx->Alpha_Tick = -0.003f;
        fx->Scale = 0.3f;
        fx->Rotation_Tick = float(Rnd(-1, 1));
        fx->cR = fx->cG = fx->cB = Rand(1, 50) + 150;
        fx->Death = 400;
        Emit(fx);
    }
}

void Dirt(int32_t tile) {
    const float dx = float(Rand(1, 40) - 20);
    const float dy = float(Rand(1, 20) - 10);
    for (int32_t i = 1; i <= 30; ++i) {
        auto fx = Drop(tile, DIRT, dx, dy);
        fx->cR = 40;
        fx->cG = 20;
        fx->cB = 0;
        Emit(fx);
    }
}

void Floor_Steam(int32_t tile) {
    for (int32_t i = 1; i <= 20; ++i) {
        auto fx = Particle(tile);
        fx->Birth = Rand(1, 30);
        fx->Bitmap = FX_ELEMENT_SMOKE;
        fx->Scale = 0.01f;
        fx->Scale_Tick = 0.02f;
        fx->Alpha_Tick = -0.028f;
        fx->Gravity = 0.04f;
        fx->Rotation_Tick = float(Rnd(-2, 2));
        fx->FX_OriginX = float(Rand(1, 5) - 3);
        fx->FX_OriginY = 20.0f;
        fx->Xspeed = 0.0f;
        fx->Yspeed = -2.0f;
        fx->Death = 50;
        Emit(fx);
    }
}

void Wellsplash(int32_t tile) {
    for (int32_t i = 1; i <= 20; ++i) Emit(Drop(tile, WELLSPLASH, 0, 0));
}

// Swamp drops are dark green or brown, one draw each; lava drops glow; any other variant is water.
void Footsplash(int32_t tile, int32_t variant) {
    for (int32_t i = 1; i <= 30; ++i) {
        auto fx = Drop(tile, FOOTSPLASH, 0, 14);
        if (variant == SPLASH_MUD) {
            const bool green = Rand(1, 2) == 1;
            fx->cR = green ? 44 : 103;
            fx->cG = green ? 50 : 69;
            fx->cB = green ? 7 : 16;
        } else if (variant == SPLASH_LAVA) {
            fx->Glow = 1;
        }
        Emit(fx);
    }
    const bool first = Rand(1, 2) == 1;
    if (variant == SPLASH_MUD || variant == SPLASH_LAVA)
        ADVANCED_SFX(first ? "step_mud1" : "step_mud2", tile);
    else
        ADVANCED_SFX(first ? "Step_Water1" : "Step_Water2", tile);
}

}  // namespace

bool Run_Spark_Recipe(const std::string& name, int32_t tile, int32_t variant) {
    if (name == "Power")
        Power(tile);
    else if (name == "Sparks")
        Thrown(tile, 20, SPARKS);
    else if (name == "Swirl")
        Swirl(tile);
    else if (name == "Vaporize")
        Vaporize(tile);
    else if (name == "Blast Sparks")
        Thrown(tile, 30, BLAST_SPARKS);
    else if (name == "Frost")
        Thrown(tile, 15, FROST);
    else if (name == "Big Wood Chips")
        Thrown(tile, 12, BIG_WOOD_CHIPS);
    else if (name == "Wood Chips")
        Thrown(tile, 5, WOOD_CHIPS);
    else if (name == "Dirt")
        Dirt(tile);
    else if (name == "Floor Steam")
        Floor_Steam(tile);
    else if (name == "Wellsplash")
        Wellsplash(tile);
    else if (name == "Footsplash")
        Footsplash(tile, variant);
    else
        return false;
    return true;
}

}  // namespace effect_recipe
