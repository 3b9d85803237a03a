// What a zone load opens beside the zone files: the fog and cloud layers and the local ambient
// sounds that cells of tile codes 30 to 48 call for.
#include <cmath>
#include <string>

#include "draw.h"
#include "pictures_core.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// Soft white blobs on transparency: the fog drifting over a zone and the clouds' shadows.
void SaveHaze(const std::string& path, int size, int blobs, uint32_t seed, double opacity) {
    plat::Pixmap pm(size, size);
    uint32_t r = seed;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        return double(r >> 8) / double(1u << 24);
    };
    for (int i = 0; i < blobs; ++i) {
        const double cx = size * (0.2 + 0.6 * next()), cy = size * (0.2 + 0.6 * next());
        const double rx = size * (0.12 + 0.18 * next()), ry = rx * (0.5 + 0.3 * next());
        BlendEllipse(pm, cx, cy, rx, ry, Rgb{255, 255, 255}, opacity);
    }
    SaveStrip(pm, path);
}

// One local ambient loop: a bed of filtered noise with a few tones that give it its character.
struct LocalSound {
    const char* file;
    double noise;        // loudness of the noise bed
    double smooth;       // 0 hiss .. 0.99 rumble
    double tone;         // base frequency of the tones, 0 for none
    int notes;           // how many tones
};

const LocalSound kLocalSounds[] = {
    {"local_tavern.wav", 0.15, 0.9, 220, 6},      {"local_temple.wav", 0.05, 0.95, 130, 3},
    {"local_gap_rumble.wav", 0.6, 0.99, 0, 0},    {"local_echo_trickle.wav", 0.1, 0.5, 880, 5},
    {"local_stream.wav", 0.5, 0.6, 0, 0},         {"local_river.wav", 0.7, 0.8, 0, 0},
    {"local_magick.wav", 0.05, 0.9, 660, 4},      {"local_blacksmith.wav", 0.1, 0.9, 1200, 4},
    {"local_swamp.wav", 0.3, 0.95, 180, 3},       {"local_town.wav", 0.3, 0.85, 300, 4},
    {"local_waterfall.wav", 0.8, 0.7, 0, 0},      {"local_grotto.wav", 0.2, 0.97, 990, 3},
    {"local_rift_wind.wav", 0.6, 0.97, 0, 0},     {"local_waves.wav", 0.6, 0.9, 0, 0},
    {"local_techie1.wav", 0.05, 0.5, 440, 8},     {"local_lava.wav", 0.5, 0.98, 60, 2},
    {"local_campfire.wav", 0.4, 0.3, 0, 0},       {"local_begging.wav", 0.1, 0.9, 250, 3},
    {"local_omentor.wav", 0.1, 0.95, 110, 2},
};

}  // namespace

void MakeZoneAssets(const std::string& gfx_dir, const std::string& sound_dir) {
    SaveHaze(gfx_dir + "atmo_fog.png", 512, 40, 17, 0.08);
    SaveHaze(gfx_dir + "cloud_a.png", 256, 14, 29, 0.12);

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
}

}  // namespace sample
