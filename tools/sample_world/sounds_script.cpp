// The sounds of the script keywords: a quest started and completed, a refusal, the healer's
// blessing, dropped loot, a keg set down and a fuse lit.
#include <string>
#include <vector>

#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// Notes rising (or falling) one after the other, the last held.
Samples Notes(const std::vector<double>& notes, double step, double peak) {
    Samples s = Silence(step * double(notes.size()) + 0.35);
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        AddTone(s, step * double(i), last ? step + 0.3 : step + 0.02, notes[i], 0.6, {0.004, last ? 4.0 : 9.0},
                {0.35, 0.15});
    }
    Normalise(s, peak);
    return s;
}

// A soft hiss with a low tone under it: a fuse catching, a keg set down on the ground.
Samples Thud(double length, double smooth, double tone, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {0.002, 14}, smooth, seed);
    if (tone > 0) AddTone(s, 0, length, tone, 0.6, {0.002, 16});
    Normalise(s, 0.65);
    return s;
}

}  // namespace

void MakeScriptSounds(const std::string& sound_dir) {
    struct Named {
        const char* name;
        Samples samples;
    };
    const std::vector<Named> sounds = {
        {"2_new_quest.wav", Notes({392.0, 523.25, 659.25}, 0.11, 0.55)},
        {"2_fin_quest.wav", Notes({523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.1, 0.6)},
        {"sfx_negative.wav", Notes({311.1, 233.1}, 0.16, 0.5)},
        {"sfx_bless.wav", Notes({659.25, 880.0, 1174.7, 1318.5}, 0.08, 0.45)},
        {"sfx_loot.wav", Notes({1046.5, 1568.0}, 0.06, 0.45)},
        {"2_keg_drop.wav", Thud(0.25, 0.8, 70, 201)},
        {"fuse.wav", Thud(0.9, 0.05, 0, 202)},
    };
    for (const auto& sound : sounds) WriteWholeFile(sound_dir + sound.name, EncodeWav(sound.samples));
}

}  // namespace sample
