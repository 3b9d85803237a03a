// What a zone load opens beside the zone files: the fog and cloud layers, the local ambient
// sounds that cells of tile codes 30 to 48 call for, the zones' ambient loops and random sounds,
// and the weather's loops and thunder. Also the land's sounds written into the zones' headers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures_core.h"
#include "sample_world.h"
#include "synth.h"
#include "zones.h"

namespace sample {

namespace {

// How a haze's blobs meet the picture's edges.
enum class HazeEdge {
    Faded,    // thinned to nothing well inside them: one picture drawn on its own, turned or scaled
    Wrapped,  // carried round to the far side: copies laid edge to edge meet without a seam
};

// The part of a faded haze's half-width, from its centre, where its cover starts thinning.
constexpr double kHazeFadeFrom = 0.55;

// How much of a faded haze's cover a pixel keeps: all of it near the centre, thinning smoothly
// to nothing at the circle that touches the picture's edges.
double HazeFade(int x, int y, int size) {
    const double half = size / 2.0;
    const double d = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
    const double t = std::clamp((1.0 - d) / (1.0 - kHazeFadeFrom), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Soft blobs on transparency: the fog drifting over a zone and the clouds passing over it. Each
// blob adds its opacity to the cover of the pixels it spans, thinning to nothing at its rim, and
// the cover is the picture's alpha (pixels under no blob stay clear). The colour runs from `top`
// at the picture's top row to `bottom` at its last: clouds are lit from above.
void SaveHaze(const std::string& path, int size, int blobs, uint32_t seed, double opacity, Rgb top, Rgb bottom,
              HazeEdge edge) {
    std::vector<double> cover(size_t(size) * size, 0.0);
    uint32_t r = seed;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        return double(r >> 8) / double(1u << 24);
    };
    for (int i = 0; i < blobs; ++i) {
        // A wrapped haze spreads its blobs over the whole picture, a faded one keeps them inside.
        const double span = edge == HazeEdge::Wrapped ? 1.0 : 0.6, from = (1.0 - span) / 2;
        const double cx = size * (from + span * next()), cy = size * (from + span * next());
        const double rx = size * (0.12 + 0.18 * next()), ry = rx * (0.5 + 0.3 * next());
        for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
            for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
                if (d >= 1.0) continue;
                int px = x, py = y;
                if (edge == HazeEdge::Wrapped) {
                    px = (x % size + size) % size;
                    py = (y % size + size) % size;
                } else if (x < 0 || y < 0 || x >= size || y >= size) {
                    continue;
                }
                cover[size_t(py) * size + px] += opacity * (1.0 - d);
            }
    }
    plat::Pixmap pm(size, size);
    for (int y = 0; y < size; ++y) {
        const Rgb colour = Mix(top, bottom, (y + 0.5) / size);
        for (int x = 0; x < size; ++x) {
            double c = std::min(1.0, cover[size_t(y) * size + x]);
            if (edge == HazeEdge::Faded) c *= HazeFade(x, y, size);
            const int alpha = int(std::lround(255.0 * c));
            if (alpha > 0) pm.WritePixel(x, y, Argb(colour, alpha));
        }
    }
    SaveStrip(pm, path);
}

// One local ambient loop: a bed of filtered noise with a few tones that give it its character.
struct LocalSound {
    const char* file;
    double noise;   // loudness of the noise bed
    double smooth;  // 0 hiss .. 0.99 rumble
    double tone;    // base frequency of the tones, 0 for none
    int notes;      // how many tones
};

const LocalSound kLocalSounds[] = {
    {"local_tavern.wav", 0.15, 0.9, 220, 6},   {"local_temple.wav", 0.05, 0.95, 130, 3},
    {"local_gap_rumble.wav", 0.6, 0.99, 0, 0}, {"local_echo_trickle.wav", 0.1, 0.5, 880, 5},
    {"local_stream.wav", 0.5, 0.6, 0, 0},      {"local_river.wav", 0.7, 0.8, 0, 0},
    {"local_magick.wav", 0.05, 0.9, 660, 4},   {"local_blacksmith.wav", 0.1, 0.9, 1200, 4},
    {"local_swamp.wav", 0.3, 0.95, 180, 3},    {"local_town.wav", 0.3, 0.85, 300, 4},
    {"local_waterfall.wav", 0.8, 0.7, 0, 0},   {"local_grotto.wav", 0.2, 0.97, 990, 3},
    {"local_rift_wind.wav", 0.6, 0.97, 0, 0},  {"local_waves.wav", 0.6, 0.9, 0, 0},
    {"local_techie1.wav", 0.05, 0.5, 440, 8},  {"local_lava.wav", 0.5, 0.98, 60, 2},
    {"local_campfire.wav", 0.4, 0.3, 0, 0},    {"local_begging.wav", 0.1, 0.9, 250, 3},
    {"local_omentor.wav", 0.1, 0.95, 110, 2},
};

// An ambient loop or a random sound: noise and tones as above, of its own length.
struct AmbientSound {
    const char* file;
    double seconds;
    double noise, smooth;
    double tone;
    int notes;
};

const AmbientSound kAmbientSounds[] = {
    {"atmos_day.wav", 4.0, 0.25, 0.9, 1900, 5},    // wind in the grass and birdsong
    {"atmos_night.wav", 4.0, 0.12, 0.6, 3800, 9},  // crickets
    {"atmos_cave.wav", 4.0, 0.2, 0.98, 1400, 2},   // the hollow hum of a mine, a drip
    {"atmos_rain.wav", 4.0, 0.7, 0.4, 0, 0},       // steady rain
    {"atmos_tstorm.wav", 4.0, 0.9, 0.5, 0, 0},     // driving rain
    {"rand_bird.wav", 1.0, 0.0, 0.0, 2400, 3},     // a bird's call
    {"rand_crow.wav", 1.0, 0.2, 0.7, 520, 2},      // a crow
    {"rand_drip.wav", 0.6, 0.0, 0.0, 1700, 1},     // water dripping
    {"rand_rockfall.wav", 1.2, 0.8, 0.95, 0, 0},   // a rattle of stones
};

// Thunder: a crack and a long low roll (the second one further off).
Samples Thunder(double crack, double length, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, 0.3, crack, Envelope{0.005, 8.0}, 0.3, seed);
    AddNoise(s, 0.1, length - 0.1, 0.9, Envelope{0.3, 1.2}, 0.985, seed + 1);
    Normalise(s, 0.8);
    return s;
}

// The coast's land sounds: a waterfall down the cliffs by the guild road and a campfire of
// driftwood by the shore.
constexpr int32_t kWaterfallCells[][2] = {{34, 60}, {34, 62}, {34, 64}};
constexpr int32_t kCampfireCell[2] = {42, 70};
constexpr int32_t kCodeWaterfall = 40;
constexpr int32_t kCodeCampfire = 46;

}  // namespace

SampleZone With_Land_Sounds(SampleZone zone) {
    TZone_Header& h = zone.Map.Header;
    if (zone.Name == "old_mine") {
        h.Map_Atmosphere_Day = "atmos_cave.wav";
        h.Map_RandSound1 = "rand_drip";
        h.Map_RandSound2 = "rand_rockfall";
        return zone;
    }
    h.Map_Atmosphere_Day = "atmos_day.wav";
    h.Map_Atmosphere_Night = "atmos_night.wav";
    h.Map_RandSound1 = "rand_bird";
    h.Map_RandSound2 = "rand_crow";
    if (zone.Name == "4950") {
        // Sea weather: rain and thunderstorms, fog off the water and clouds drifting over.
        h.Map_Flags |= (1 << 5) | (1 << 6) | (1 << 8);
        for (const auto& c : kWaterfallCells) zone.Map.Tiles[size_t(c[1] * 100 + c[0])].Tile_Code = kCodeWaterfall;
        zone.Map.Tiles[size_t(kCampfireCell[1] * 100 + kCampfireCell[0])].Tile_Code = kCodeCampfire;
    }
    return zone;
}

void MakeZoneAssets(const std::string& gfx_dir, const std::string& sound_dir) {
    // The fog is laid every 300 pixels over the view: a 300-pixel picture that wraps has no seams.
    const Rgb fog{235, 238, 242};
    SaveHaze(gfx_dir + "atmo_fog.png", 300, 40, 17, 0.12, fog, fog, HazeEdge::Wrapped);
    // Greyish-white clouds with greyer undersides: the zone's light tints them (dark blue by
    // night), the ending its sunset.
    SaveHaze(gfx_dir + "cloud_a.png", 256, 14, 29, 0.3, Rgb{238, 240, 244}, Rgb{168, 172, 184}, HazeEdge::Faded);

    uint32_t seed = 101;
    for (const LocalSound& l : kLocalSounds) {
        const double length = 2.0;
        Samples s = Silence(length);
        if (l.noise > 0) AddNoise(s, 0, length, l.noise, Envelope{0.2, 0.0}, l.smooth, seed++);
        for (int i = 0; i < l.notes; ++i) {
            const double start = length * i / (l.notes + 1);
            AddTone(s, start, 0.4, l.tone * (1.0 + 0.25 * (i % 3)), 0.3, Envelope{0.01, 4.0}, {0.3, 0.1});
        }
        Normalise(s, 0.5);
        WriteWholeFile(sound_dir + l.file, EncodeWav(s));
    }
    for (const AmbientSound& a : kAmbientSounds) {
        Samples s = Silence(a.seconds);
        if (a.noise > 0) AddNoise(s, 0, a.seconds, a.noise, Envelope{0.2, 0.0}, a.smooth, seed++);
        for (int i = 0; i < a.notes; ++i) {
            const double start = a.seconds * i / (a.notes + 1);
            AddTone(s, start, 0.25, a.tone * (1.0 + 0.12 * (i % 4)), 0.3, Envelope{0.01, 6.0}, {0.3, 0.1});
        }
        Normalise(s, 0.5);
        WriteWholeFile(sound_dir + a.file, EncodeWav(s));
    }
    WriteWholeFile(sound_dir + "thunder.wav", EncodeWav(Thunder(0.9, 3.0, 71)));
    WriteWholeFile(sound_dir + "thunder4.wav", EncodeWav(Thunder(0.3, 4.0, 73)));
}

}  // namespace sample
