// The blast, ring, flare, sparkle and shower effects of the spawner: one-picture blasts and
// nimbuses, teleport stars, damage flames and snowflakes, stun stars, flares and the sparkle and
// shower fountains. Every particle glows (light blending, the picture's own colours). Each draws
// from the game's one generator in the order its fields are set here.
#include <limits>
#include <string>

#include "core/random.h"
#include "world/effect_recipes.h"

namespace effect_recipe {

namespace {

// The star a variant names: 1 red, 2 green, 3 blue, 4 white; with `mixed`, 5 green or blue,
// 6 blue or white and 7 red, green or blue, each one draw. Any other variant leaves the picture
// as it is (the one-pixel point).
void Star_Choice(Tfx& fx, int32_t variant, bool mixed) {
    if (variant >= 1 && variant <= 4) fx.Bitmap = FX_RED_STAR + variant - 1;
    if (!mixed) return;
    if (variant == 5)
        fx.Bitmap = Rand(7, 8);
    else if (variant == 6)
        fx.Bitmap = Rand(8, 9);
    else if (variant == 7)
        fx.Bitmap = Rand(6, 8);
}

std::shared_ptr<Tfx> Glowing(int32_t tile) {
    auto fx = Particle(tile);
    fx->Glow = 1;
    return fx;
}

// The effects of one picture and no draw.
struct TSingle {
    int32_t bitmap;
    float scale, scale_tick, alpha, alpha_tick;
    int32_t death;
    float origin_y;
};

void Single(int32_t tile, const TSingle& k) {
    auto fx = Glowing(tile);
    fx->Bitmap = k.bitmap;
    fx->Scale = k.scale;
    fx->Scale_Tick = k.scale_tick;
    fx->alpha = k.alpha;
    fx->Alpha_Tick = k.alpha_tick;
    fx->Death = k.death;
    fx->FX_OriginY = k.origin_y;
    Emit(fx);
}

constexpr TSingle BLAST = {FX_BLAST, 0.15f, 0.25f, 1.7f, -0.13f, 40, 0};
constexpr TSingle FIREBALL = {FX_BLAST, 1.2f, -0.075f, 1.5f, -0.07f, 50, 0};
constexpr TSingle FIRERING = {FX_FIRERING, 0, 0.05f, 1.6f, -0.1f, 30, 0};
constexpr TSingle BUBBLE = {FX_NIMBUS, 1, 0.05f, 0.8f, -0.05f, 30, -7};
constexpr TSingle COMPRESS = {FX_NIMBUS, 1, -0.05f, 0.8f, -0.05f, 30, 0};
constexpr TSingle DIVINE_LIGHT = {FX_DIVINE, 3, 0, 1, -0.025f, 60, 0};
constexpr TSingle TRAP_BLAST = {FX_GROUND_BLAST, 0.7f, 0.05f, 1.4f, -0.2f, 20, 0};

// The life of "Sonic" by its variant, 1 to 6; any other variant lives 0 frames.
constexpr int32_t SONIC_LIFE[] = {15, 18, 21, 24, 27, 30};

void Sonic(int32_t tile, int32_t variant) {
    const float life = variant >= 1 && variant <= 6 ? float(SONIC_LIFE[variant - 1]) : 0.0f;
    auto fx = Glowing(tile);
    fx->Bitmap = FX_NIMBUS;
    // A life of 0 fades out at once: the particle goes at the end of its first frame, unseen.
    fx->Alpha_Tick = life > 0 ? float(-1.0 / double(life)) : -std::numeric_limits<float>::infinity();
    fx->Scale = 0.6f;
    fx->Scale_Tick = 0.15f;
    fx->Death = int32_t(life);
    Emit(fx);
}

void Port(int32_t tile) {
    for (int32_t i = 1; i <= 20; ++i) {
        auto fx = Glowing(tile);
        fx->Bitmap = Rand(6, 8);
        fx->FX_OriginX = float(Rand(1, 16) - 8);
        fx->FX_OriginY = float(Rand(1, 30) - 15);
        fx->Scale = 0.5f;
        fx->Scale_Tick = -0.02f;
        fx->Birth = Rand(1, 50);
        fx->Death = fx->Birth + 25;
        fx->Rotation_Tick = float(Rnd(-0.5, 0.5));
        Emit(fx);
    }
}

// Snowflakes tossed up (freezing) or flames rising (fire), one every `step` frames.
void Damage_Puffs(int32_t tile, bool freezing) {
    for (int32_t i = 1; i <= 8; ++i) {
        auto fx = Glowing(tile);
        if (freezing) {
            fx->Bitmap = FX_SNOWFLAKE;
            fx->Yspeed = -0.5f;
            fx->Xspeed = float(Rnd(-0.5, 0.5));
            fx->FX_OriginX = float(Rand(1, 12) - 6);
            fx->FX_OriginY = float(Rand(1, 6) - 3);
            fx->Gravity = 0.03f;
            fx->Alpha_Tick = -0.02f;
            fx->Birth = 3 * i;
            fx->Death = fx->Birth + 30;
        } else {
            fx->Bitmap = FX_BLAST;
            fx->Yspeed = -1.0f;
            fx->FX_OriginX = float(Rand(1, 8) - 4);
            fx->FX_OriginY = float(Rand(1, 16) - 8);
            fx->Scale = 0.3f;
            fx->Scale_Tick = -0.015f;
            fx->Birth = 2 * i;
            fx->Death = fx->Birth + 20;
        }
        fx->Rotation_Tick = float(Rnd(-0.5, 0.5));
        Emit(fx);
    }
}

void Stunned(int32_t tile) {
    for (int32_t i = 1; i <= 30; ++i) {
        auto fx = Glowing(tile);
        fx->Bitmap = FX_RED_STAR;
        fx->Scale = 0.2f;
        fx->FX_OriginX = float(Rand(1, 40) - 20);
        fx->FX_OriginY = float(Rand(1, 40) - 20);
        fx->Rotation_Tick = 8.0f;
        fx->Alpha_Tick = -0.04f;
        fx->Birth = Rand(1, 130);
        fx->Death = fx->Birth + 25;
        Emit(fx);
    }
}

void Flare(int32_t tile, int32_t variant) {
    auto star = Glowing(tile);
    Star_Choice(*star, variant, false);
    star->Rotation_Tick = 2.0f;
    star->Scale = 1.3f;
    star->Scale_Tick = -0.03f;
    star->Alpha_Tick = -0.02f;
    star->Death = 50;
    Emit(star);
    auto ring = Glowing(tile);
    ring->Bitmap = FX_FLARE_RING;
    ring->Scale = 0.1f;
    ring->Scale_Tick = 0.07f;
    ring->Death = 70;
    ring->alpha = 1.1f;
    ring->Alpha_Tick = -0.04f;
    Emit(ring);
}

void Flare_Burst(int32_t tile, int32_t variant) {
    auto fx = Glowing(tile);
    Star_Choice(*fx, variant, false);
    fx->Rotation_Tick = 5.0f;
    fx->Scale = 0.5f;
    fx->Scale_Tick = 0.05f;
    fx->Death = 70;
    fx->alpha = 2.0f;
    fx->Alpha_Tick = -0.085f;
    Emit(fx);
}

// Small stars drifting up from around the tile ("Sparkles") or down from above it ("Shower").
void Drifting_Stars(int32_t tile, int32_t variant, bool down) {
    for (int32_t i = 1; i <= 20; ++i) {
        const float d = float(Rnd(0, 360));
        const float s = float(Rnd(0, 0.14));
        auto fx = Glowing(tile);
        Star_Choice(*fx, variant, true);
        if (down) {
            fx->FX_OriginX = float(Rand(-16, 16));
            fx->FX_OriginY = float(Rand(-25, -15));
        } else {
            fx->FX_OriginX = float(Rand(1, 16) - 8);
            fx->FX_OriginY = float(Rand(1, 30) - 15);
        }
        fx->Xspeed = float(double(s) * Cos(d));
        fx->Yspeed = float(down ? Rnd(0.1, 0.75) : Rnd(-1, -0.5));
        fx->Scale = 0.15f;
        fx->Scale_Tick = down ? -0.002f : -0.001f;
        fx->Birth = Rand(1, 50);
        fx->Death = fx->Birth + (down ? 40 + Rand(1, 20) : 25);
        fx->Rotation_Tick = float(Rnd(-0.5, 0.5));
        Emit(fx);
    }
}

// A fountain from just below the tile: 1 blue and yellow sparks, 2 red and blue stars; any
// other variant throws one-pixel points that do not shrink.
void Secret_Shower(int32_t tile, int32_t variant) {
    for (int32_t i = 1; i <= 40; ++i) {
        auto fx = Glowing(tile);
        if (variant == 1) {
            fx->Bitmap = Rand(FX_BLUE_SPARK, FX_YELLOW_SPARK);
            fx->Scale = float(1 + Rnd(0, 0.2));
            fx->Scale_Tick = -0.008f;
        } else if (variant == 2) {
            fx->Bitmap = Rand(1, 2) == 1 ? FX_RED_STAR : FX_BLUE_STAR;
            fx->Scale = float(0.3 + Rnd(0, 0.1));
            fx->Scale_Tick = -0.008f;
        }
        fx->Sparkle = Rand(0, 1);
        fx->FX_OriginX = float(Rand(1, 5) - 3);
        fx->FX_OriginY = 10.0f;
        fx->Gravity = 0.1f;
        fx->Yspeed = float(Rnd(-6, -3));
        fx->Xspeed = float(Rnd(-1, 1));
        fx->Birth = Rand(1, 20);
        fx->Death = i + 100;
        fx->Rotation_Tick = float(Rnd(-2, 2));
        Emit(fx);
    }
}

}  // namespace

bool Run_Flare_Recipe(const std::string& name, int32_t tile, int32_t variant) {
    if (name == "Blast")
        Single(tile, BLAST);
    else if (name == "Fireball")
        Single(tile, FIREBALL);
    else if (name == "Firering")
        Single(tile, FIRERING);
    else if (name == "Bubble")
        Single(tile, BUBBLE);
    else if (name == "Compress")
        Single(tile, COMPRESS);
    else if (name == "Sonic")
        Sonic(tile, variant);
    else if (name == "Divine Light")
        Single(tile, DIVINE_LIGHT);
    else if (name == "Port")
        Port(tile);
    else if (name == "FreezeDamage")
        Damage_Puffs(tile, true);
    else if (name == "FireDamage")
        Damage_Puffs(tile, false);
    else if (name == "Stunned")
        Stunned(tile);
    else if (name == "Flare")
        Flare(tile, variant);
    else if (name == "Trap Blast")
        Single(tile, TRAP_BLAST);
    else if (name == "Flare Burst")
        Flare_Burst(tile, variant);
    else if (name == "Sparkles")
        Drifting_Stars(tile, variant, false);
    else if (name == "Secret Shower")
        Secret_Shower(tile, variant);
    else if (name == "Shower")
        Drifting_Stars(tile, variant, true);
    else
        return false;
    return true;
}

}  // namespace effect_recipe
