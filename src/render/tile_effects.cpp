#include "render/tile_effects.h"

#include <algorithm>
#include <memory>

#include "core/random.h"
#include "creatures/projectiles.h"
#include "model/entity.h"
#include "platform/draw.h"
#include "render/startup_assets.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"

namespace {

// The firefly fades in by this much per step up to full opacity, then out by the smaller step,
// its alpha running on from 1 towards 2 while the shown value mirrors it.
constexpr float FIREFLY_FADE_IN = 0.02f;
constexpr float FIREFLY_FADE_OUT = 0.01f;
constexpr float FIREFLY_END = 1.99f;
// Digits of a particle's text: the first stands this far right of the cell, each next one 4
// pixels further (the 5-pixel digits overlap by a column).
constexpr int32_t DIGITS_X = 22;
constexpr int32_t DIGIT_PITCH = 4;

// Motion of one step, in this order: gravity into the vertical speed, then the new speeds.
void Advance(Tfx& p) {
    p.Yspeed += p.Gravity;
    p.FX_OriginX += p.Xspeed;
    p.FX_OriginY += p.Yspeed;
    p.alpha += p.Alpha_Tick;
    p.Rotation += p.Rotation_Tick;
    p.Scale += p.Scale_Tick;
}

// The alpha the particle is drawn with; the firefly's fade changes its alpha on the way.
float Drawing_Alpha(Tfx& p) {
    float shown = p.alpha;
    if (p.Bitmap != FX_BITMAP_FIREFLY) return shown;
    if (p.alpha < 1.0f) {
        p.alpha += FIREFLY_FADE_IN;
        shown = p.alpha;
    }
    if (p.alpha > 1.0f && p.alpha < 2.0f) {
        p.alpha += FIREFLY_FADE_OUT;
        shown = 2.0f - p.alpha;
    }
    return shown;
}

void Draw_Particle(const Tfx& p, int32_t x, int32_t y) {
    if (!p.text.empty()) {
        plat::SetColor(255, 255, 255);
        for (size_t i = 0; i < p.text.size(); ++i) {
            const char ch = p.text[i];
            const int32_t digit = ch >= '0' && ch <= '9' ? ch - '0' : 0;
            const int32_t dx = DIGITS_X + DIGIT_PITCH * static_cast<int32_t>(i + 1);
            plat::DrawImage(MiniNumbers, static_cast<float>(x + dx), static_cast<float>(y) + p.FX_OriginY, digit);
        }
        return;
    }
    // A picture index outside the table draws nothing.
    if (p.Bitmap < 0 || p.Bitmap >= FX_BITMAP_COUNT) return;
    plat::DrawImage(FX_Bitmap[static_cast<size_t>(p.Bitmap)], static_cast<float>(x) + p.FX_OriginX + 32.0f,
                    static_cast<float>(y) + p.FX_OriginY, 0);
}

// One drawn step of a particle of tile t; true when it expires.
bool Particle_Step(Tfx& p, const TTile& cell, int32_t x, int32_t y) {
    Advance(p);
    const float shown = Drawing_Alpha(p);
    float scale = p.Scale;
    if (p.Sparkle == 1 && Rand(1, 2) == 1) scale = p.Scale - 0.5f * p.Scale;
    if (p.Glow != 0) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetColor(255, 255, 255);
    } else {
        plat::SetBlend(plat::ALPHABLEND);
        plat::SetColor(std::min(p.cR, ARGB_Red(cell.Shader)), std::min(p.cG, ARGB_Green(cell.Shader)),
                       std::min(p.cB, ARGB_Blue(cell.Shader)));
    }
    plat::SetAlpha(shown);
    plat::SetRotation(p.Rotation);
    plat::SetScale(scale, scale);
    Draw_Particle(p, x, y);
    return p.Age > p.Death || p.Scale < 0 || p.alpha < 0 || (p.Bitmap == FX_BITMAP_FIREFLY && p.alpha > FIREFLY_END);
}

// The tile whose light bit the projectile set gives it back when the projectile leaves it; a bit
// the tile had of its own stays.
void Release_Light(TLinePlot& p) {
    if (p.Glow != 0 && p.Lit_Tile == p.CurrentTile) ClearBit(Map_Tile[p.CurrentTile].Light, p.Glow);
    p.Lit_Tile = -1;
}

void Take_Light(TLinePlot& p) {
    TTile& cell = Map_Tile[p.CurrentTile];
    if (CheckBit(cell.Light, p.Glow) == 0) {
        SetBit(cell.Light, p.Glow);
        p.Lit_Tile = p.CurrentTile;
    }
}

// Up to Speed line steps; true when the line reached its end.
bool Line_Steps(TLinePlot& p) {
    for (int32_t i = 0; i < p.Speed; ++i) {
        p.x += p.XStep;
        p.error += p.DeltaError;
        if (2 * p.error > p.DeltaX) {
            p.y += p.YStep;
            p.error -= p.DeltaX;
        }
        if (p.x == p.EndX) return true;
    }
    return false;
}

// One projectile step: the line, arrival or the mark's move, the spin, the light and (when
// `draw`) the picture.
void Fly(const std::shared_ptr<TLinePlot>& shared, bool draw) {
    TLinePlot& p = *shared;
    p.Stepped_This_Frame = true;
    if (Line_Steps(p)) {
        if (p.OriginEnt) p.OriginEnt->ActionStage = STAGE_PROJECTILE_ARRIVED;
        ClearBit(Map_Tile[p.CurrentTile].Flag, TFLAG_PROJECTILE);
        Release_Light(p);
        Projectile_List.Remove(shared);
        return;
    }
    SetBit(Map_Tile[p.CurrentTile].Flag, TFLAG_PROJECTILE);
    const int32_t sx = p.Steep == 1 ? p.y : p.x;
    const int32_t sy = p.Steep == 1 ? p.x : p.y;
    const int32_t c = GetTileFromPixel(sx, sy);
    if (c != p.CurrentTile) {
        ClearBit(Map_Tile[p.CurrentTile].Flag, TFLAG_PROJECTILE);
        Release_Light(p);
        SetBit(Map_Tile[c].Flag, TFLAG_PROJECTILE);
        p.CurrentTile = c;
    }
    p.Angle = p.Angle + static_cast<float>(p.Rotation);
    if (p.Glow != 0) Take_Light(p);
    if (!draw) return;
    if (p.Glow != 0) {
        plat::SetColor(255, 255, 255);
        plat::SetBlend(plat::LIGHTBLEND);
    } else {
        const int32_t shade = Map_Tile[p.CurrentTile].Shader;
        plat::SetColor(ARGB_Red(shade), ARGB_Green(shade), ARGB_Blue(shade));
    }
    plat::SetRotation(p.Angle);
    // A picture that failed to load is not drawn; the flight goes on.
    if (p.GFXObj) plat::DrawImage(p.GFXObj, static_cast<float>(sx), static_cast<float>(sy - PROJECTILE_HEIGHT), 0);
    plat::SetRotation(0);
    plat::SetBlend(plat::ALPHABLEND);
}

}  // namespace

void Draw_Tile_Effects(int32_t t, int32_t x, int32_t y) {
    TTile& cell = Map_Tile[t];
    if (CheckBit(cell.Flag, TFLAG_PARTICLES) == 0) return;
    bool found = false;
    for (auto it = FX_List.begin(); it != FX_List.end(); ++it) {
        const std::shared_ptr<Tfx> p = *it;
        if (p->Tile != t) continue;
        found = true;
        if (p->Age < p->Birth) {
            ++p->Age;
            continue;
        }
        if (Particle_Step(*p, cell, x, y)) {
            FX_List.Remove(it);
            continue;
        }
        ++p->Age;
    }
    if (!found) ClearBit(cell.Flag, TFLAG_PARTICLES);
    plat::SetBlend(plat::ALPHABLEND);
    plat::SetAlpha(1.0f);
    plat::SetRotation(0);
    plat::SetScale(1.0f, 1.0f);
}

void Draw_Tile_Projectiles(int32_t t) {
    if (CheckBit(Map_Tile[t].Flag, TFLAG_PROJECTILE) == 0) return;
    for (const std::shared_ptr<TLinePlot>& p : Projectile_List) Fly(p, true);
}

void Step_Unvisited_Projectiles() {
    for (const std::shared_ptr<TLinePlot>& p : Projectile_List) {
        if (!p->Stepped_This_Frame) Fly(p, false);
    }
    for (const std::shared_ptr<TLinePlot>& p : Projectile_List) p->Stepped_This_Frame = false;
}
