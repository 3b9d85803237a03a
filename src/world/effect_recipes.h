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

// The pictures of FX_Bitmap the recipes name.
inline constexpr int32_t FX_ELEMENT = 1;
inline constexpr int32_t FX_ELEMENT_SMOKE = 2;
inline constexpr int32_t FX_BLAST = 4;
inline constexpr int32_t FX_DIVINE = 5;
inline constexpr int32_t FX_RED_STAR = 6;
inline constexpr int32_t FX_BLUE_STAR = 8;
inline constexpr int32_t FX_WHITE_STAR = 9;
inline constexpr int32_t FX_NIMBUS = 10;
inline constexpr int32_t FX_WOODGIB = 12;
inline constexpr int32_t FX_SNOWFLAKE = 13;
inline constexpr int32_t FX_FLARE_RING = 14;
inline constexpr int32_t FX_FIRERING = 16;
inline constexpr int32_t FX_BLUE_SPARK = 19;
inline constexpr int32_t FX_YELLOW_SPARK = 20;
inline constexpr int32_t FX_GROUND_BLAST = 23;
inline constexpr int32_t FX_SWIRL = 29;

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
