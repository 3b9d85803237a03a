// What the recipes of the named map effects share: a fresh particle on a tile, its append to
// FX_List, sine and cosine in degrees, and the two families of recipes kept in their own files
// (the spark, debris, steam and splash effects; the blast, ring, flare, sparkle and shower
// effects). Only the spawner (world/effects.cpp) runs the recipes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "world/effects.h"

namespace effect_recipe {

// A fresh particle bound to the tile; the recipe fills it and appends it with Emit.
std::shared_ptr<Tfx> Particle(int32_t tile);
void Emit(const std::shared_ptr<Tfx>& fx);
double Sin(double degrees);
double Cos(double degrees);

// Runs the recipe of a spark, debris, steam or splash name ("Power" to "Footsplash"); false for
// any other name.
bool Run_Spark_Recipe(const std::string& name, int32_t tile, int32_t variant);
// Runs the recipe of a blast, ring, flare, sparkle or shower name ("Blast" to "Shower"); false
// for any other name.
bool Run_Flare_Recipe(const std::string& name, int32_t tile, int32_t variant);

}  // namespace effect_recipe
