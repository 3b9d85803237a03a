/*
 * Defines the one shared instance of each effect and particle list.
 */
#include "render/effects.h"

TList<TSparkElement> TSparkElement::SparkList;
TList<TScreenFX> TScreenFX::List;
TList<Tfx> FX_List;
TList<TLinePlot> Projectile_List;
TList<TSmoke> smoke_list;
