#include "world/effects.h"

TList<TSparkElement> TSparkElement::SparkList;
TList<TScreenFX> TScreenFX::List;
TList<Tfx> FX_List;
TList<TLinePlot> Projectile_List;
TList<TSmoke> smoke_list;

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
    TSparkElement::SparkList.Clear();
}

void Reset_Screen_Effects() {
    TScreenFX::List.Clear();
}

int32_t TScreenFX::Draw() {
    // The particles' motion, fading and drawing come with the particles themselves.
    return 0;
}

int32_t TScreenFX::Create(int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/, int32_t /*value*/) {
    // Entry point: the kinds' particles come with the screen effects themselves.
    return 0;
}

int32_t Add_Effect(const std::string& /*name*/, int32_t /*tile*/, int32_t /*variant*/) {
    return 0;
}
