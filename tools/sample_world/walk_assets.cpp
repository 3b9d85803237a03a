// The sample world's walking grounds and splash sounds (walk_assets.h).
#include "walk_assets.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "sample_world.h"
#include "synth.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

// The hollow: its centre cell and the rings by screen distance (a straight step is 64).
constexpr int32_t kCentreX = 46, kCentreY = 112;
constexpr double kSwampRing = 80;
constexpr double kForestRing = 170;
constexpr double kMeadowRing = 250;
constexpr double kBushRing = 210;
// The grounds: the zone's grass, then the hollow's meadow and forest floor.
constexpr int32_t kGrassFirst = 1, kGrassLast = 4;
constexpr int32_t kMeadowFirst = 5;
constexpr int32_t kForestFirst = 9;
// The bushes round the swamp, one of each rustling kind.
constexpr std::array<int32_t, 6> kBushes = {98, 129, 130, 131, 132, 133};

double Dist(int32_t x, int32_t y) {
    const double dx = Cell_X(x, y) - Cell_X(kCentreX, kCentreY), dy = Cell_Y(y) - Cell_Y(kCentreY);
    return std::sqrt(dx * dx + 4 * dy * dy);
}

// Grass with no special object and no creature on it; `bare`: nothing stands on it at all.
bool Grass_Cell(const SampleZone& zone, int32_t x, int32_t y, bool bare) {
    const TTile& c = zone.Map.Tiles[size_t(y * MAP_COLUMNS + x)];
    for (const TZone_Creature& k : zone.Creatures)
        if (k.X == x && k.Y == y) return false;
    if (bare && (c.Obj != 0 || c.Barrier != BARRIER_OPEN)) return false;
    return c.Base >= kGrassFirst && c.Base <= kGrassLast && c.Tile_Code == 0;
}

// A splash: a wet slap of noise with a low gulp under it.
Samples Splash(double smooth, double gulp, uint32_t seed) {
    Samples s = Silence(0.3);
    AddNoise(s, 0, 0.25, 1.0, {0.01, 14}, smooth, seed);
    AddTone(s, 0.02, 0.12, gulp, 0.35, {0.005, 25});
    Normalise(s, 0.5);
    return s;
}

}  // namespace

void MakeWalkSounds(const std::string& sound_dir) {
    WriteWholeFile(sound_dir + "step_water1.wav", EncodeWav(Splash(0.35, 420, 901)));
    WriteWholeFile(sound_dir + "step_water2.wav", EncodeWav(Splash(0.4, 380, 902)));
    WriteWholeFile(sound_dir + "step_mud1.wav", EncodeWav(Splash(0.85, 150, 903)));
    WriteWholeFile(sound_dir + "step_mud2.wav", EncodeWav(Splash(0.9, 130, 904)));
}

SampleZone WithWalkGrounds(SampleZone zone) {
    std::vector<std::pair<int32_t, int32_t>> ring;
    for (int32_t y = kCentreY - 10; y <= kCentreY + 10; ++y) {
        for (int32_t x = kCentreX - 6; x <= kCentreX + 6; ++x) {
            const double d = Dist(x, y);
            // Trees may stand on the forest floor and the meadow, never in the swamp.
            const bool bare = Grass_Cell(zone, x, y, true);
            if (!Grass_Cell(zone, x, y, d < kSwampRing)) continue;
            TTile& c = zone.Map.Tiles[size_t(y * MAP_COLUMNS + x)];
            const int32_t pick = (x * 7 + y * 3) & 3;
            if (d < kSwampRing)
                c.Base = BASE_SWAMP;
            else if (d < kForestRing)
                c.Base = kForestFirst + pick;
            else if (d < kMeadowRing)
                c.Base = kMeadowFirst + pick;
            if (d >= kForestRing && d < kBushRing + 20 && bare) ring.emplace_back(x, y);
        }
    }
    // The bushes spread round the forest's edge, walkable.
    const size_t step = ring.size() / kBushes.size();
    for (size_t i = 0; i < kBushes.size() && step > 0; ++i) {
        const auto [x, y] = ring[i * step];
        TTile& c = zone.Map.Tiles[size_t(y * MAP_COLUMNS + x)];
        c.Obj = kBushes[i];
        c.Barrier = BARRIER_OPEN;
    }
    return zone;
}

}  // namespace sample
