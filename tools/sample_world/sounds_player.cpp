// The sounds of blows, hurts and the hero's own moments: hits by kind of damage, the cries of
// pain, the feat shouts, the level-up fanfare and a few magical crackles.
#include <string>
#include <vector>

#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A blow: a thud of noise and a body tone; `smooth` dulls the noise (bludgeons) or leaves it
// sharp (blades).
Samples Hit(double length, double smooth, double body, double ring, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {0.001, 30}, smooth, seed);
    AddTone(s, 0, length, body, 0.7, {0.001, 22}, {0.3});
    if (ring > 0) AddTone(s, 0.005, length - 0.005, ring, 0.25, {0.002, 12}, {0.5, 0.2});
    Normalise(s, 0.75);
    return s;
}

// A cry: a voice-like tone with a falling pitch, made of steps of a rich harmonic tone.
Samples Cry(double from, double to, double length, double peak) {
    Samples s = Silence(length);
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
        const double t = length * i / steps, f = from + (to - from) * i / steps;
        AddTone(s, t, length / steps + 0.01, f, 0.6, {0.004, 3}, {0.6, 0.4, 0.25, 0.15});
    }
    Normalise(s, peak);
    return s;
}

// A crackle of electric or magic energy: bright noise with tones above it.
Samples Tone_Crackle(double length, double tone, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 0.8, {0.002, 5}, 0.1, seed);
    for (int i = 0; i < 5; ++i) AddTone(s, i * length / 6, length / 5, tone * (1 + 0.15 * i), 0.3, {0.002, 20});
    Normalise(s, 0.6);
    return s;
}

Samples Fanfare() {
    Samples s = Silence(0.9);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
        AddTone(s, 0.12 * i, i == 3 ? 0.54 : 0.14, notes[i], 0.6, {0.005, i == 3 ? 3.0 : 8.0}, {0.4, 0.2});
    Normalise(s, 0.6);
    return s;
}

Samples Sharp_Hiss(double length, double smooth, double tone, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {0.03, 4}, smooth, seed);
    if (tone > 0) AddTone(s, 0, length, tone, 0.3, {0.01, 5});
    Normalise(s, 0.6);
    return s;
}

}  // namespace

void MakePlayerSounds(const std::string& sound_dir) {
    struct Named {
        const char* name;
        Samples samples;
    };
    const std::vector<Named> sounds = {
        {"combat_hit1.wav", Hit(0.22, 0.2, 140, 900, 101)},
        {"combat_hit2.wav", Hit(0.2, 0.25, 120, 1100, 102)},
        {"combat_hit3.wav", Hit(0.24, 0.3, 160, 750, 103)},
        {"combat_hit5.wav", Hit(0.2, 0.8, 70, 0, 105)},
        {"combat_hit6.wav", Hit(0.24, 0.85, 60, 0, 106)},
        {"deep_hit.wav", Hit(0.3, 0.6, 55, 0, 107)},
        {"pierce_hit.wav", Hit(0.14, 0.1, 200, 1500, 108)},
        {"combat_arrow_hit.wav", Hit(0.12, 0.15, 240, 0, 109)},
        {"bite_hit.wav", Hit(0.16, 0.5, 110, 0, 110)},
        {"damage_fire.wav", Sharp_Hiss(0.45, 0.55, 0, 111)},
        {"sfx_freeze.wav", Tone_Crackle(0.4, 2400, 112)},
        {"sfx_entangle.wav", Sharp_Hiss(0.4, 0.8, 90, 113)},
        {"sfx_break.wav", Hit(0.35, 0.3, 90, 600, 114)},
        {"vaporize.wav", Sharp_Hiss(0.6, 0.2, 300, 115)},
        {"2_shock.wav", Tone_Crackle(0.35, 1800, 116)},
        {"energy.wav", Tone_Crackle(0.4, 700, 117)},
        {"sfx_hurt1.wav", Cry(260, 170, 0.3, 0.6)},
        {"sfx_hurt2.wav", Cry(230, 150, 0.36, 0.6)},
        {"sfx_hurt4.wav", Cry(520, 360, 0.3, 0.6)},
        {"sfx_hurt5.wav", Cry(470, 330, 0.34, 0.6)},
        {"2_m_feat.wav", Cry(160, 220, 0.4, 0.65)},
        {"2_f_feat.wav", Cry(360, 460, 0.4, 0.65)},
        {"sfx_level.wav", Fanfare()},
    };
    for (const auto& sound : sounds) WriteWholeFile(sound_dir + sound.name, EncodeWav(sound.samples));
}

}  // namespace sample
