// The sample world's pictures: what the floor numbers of the floor strip show, so that the zone
// maker can pick a floor by its look, and the picture makers that later pictures reuse.
#pragma once

#include <cstdint>
#include <string>

#include "draw.h"

namespace sample {

// The looks of the floor strip "iso_base.png". The game gives some floor numbers a meaning of
// their own (soft ground below 17 and at 20 and 28, wood at 33 to 39, sheltered floors at 33 to
// 80, lava 109, swamp 110, deep water 111 to 113, water above): each number is drawn to fit it.
enum class Ground {
    Grass,
    Meadow,
    Forest,
    Dirt,
    Path,
    Sand,
    Gravel,
    Cobble,
    Wood,
    Stone,
    Flagstone,
    Snow,
    Rock,
    Pit,
    Lava,
    Swamp,
    DeepWater,
    Water
};

// The look of floor number `base` (1 to 128; frame base - 1 of the strip).
Ground GroundOfBase(int base);

// Draws one floor diamond of the given look into the box (64 x 32 for the floor strip);
// `variant` varies the texture and tone between floors of the same look.
void DrawGround(plat::Pixmap& pm, const Box& box, Ground ground, uint32_t variant);

// Saves a picture into the graphics folder at compression level 9; throws SampleError on failure.
void SavePicture(const plat::Pixmap& pm, const std::string& path);

}  // namespace sample
