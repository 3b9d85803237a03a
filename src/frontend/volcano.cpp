/*
 * Steps, draws and culls the title screen's particles. Volcano_Pass draws each particle with its
 * rotation, its alpha and its kind's blend, then calls Update to move and fade it. It compacts the
 * list in place, so faded particles go and the rest keep their order.
 */
#include "frontend/volcano.h"

#include "platform/draw.h"

namespace {

constexpr float FIRE_FADE_IN = 0.1f;
constexpr float FIRE_FADE_OUT = 0.004f;
constexpr float SMOKE_FADE_IN = 0.01f;
constexpr float SMOKE_FADE_OUT = 0.0008f;
constexpr float SMOKE_GROWTH = 0.001f;
constexpr float PEAK_ALPHA = 1.0f;

void Draw_Particle(const volcano& p, const TVolcanoPictures& pictures) {
    plat::SetRotation(p.r);
    plat::SetAlpha(p.a);
    if (p.t == VOLCANO_FIRE) {
        plat::SetBlend(plat::LIGHTBLEND);
        plat::SetScale(1.0f, 1.0f);
        plat::DrawImage(pictures.fire, p.x, p.y);
    } else {
        plat::SetBlend(plat::ALPHABLEND);
        plat::SetScale(p.s, p.s);
        plat::DrawImage(pictures.smoke, p.x, p.y);
    }
}

}  // namespace

int32_t volcano::Update() {
    x += xs;
    y -= ys;
    r += rs;
    const bool fire = t == VOLCANO_FIRE;
    // Fire peaks after about 10 steps, then takes about 248 more to fall below 0.01. Smoke takes
    // about 100 steps in and 1238 out.
    if (f == 0) {
        a += fire ? FIRE_FADE_IN : SMOKE_FADE_IN;
        if (!(a < PEAK_ALPHA)) f = 1;
    } else {
        a -= fire ? FIRE_FADE_OUT : SMOKE_FADE_OUT;
    }
    if (!fire) s += SMOKE_GROWTH;
    return 0;
}

void Volcano_Pass(std::vector<volcano>& list, const TVolcanoPictures& pictures) {
    // Null pictures on both sides is the pre-fill: particles are stepped but not drawn.
    const bool draw = pictures.fire || pictures.smoke;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        volcano& p = list[i];
        if (draw) Draw_Particle(p, pictures);
        p.Update();
        if (p.a < VOLCANO_GONE_ALPHA) continue;
        // Survivors are copied down over the dropped slots, and resize then cuts off the tail.
        if (kept != i) list[kept] = p;
        ++kept;
    }
    list.resize(kept);
}
