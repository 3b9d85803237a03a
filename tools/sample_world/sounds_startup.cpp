// The sounds that start-up loads beside the click: footsteps by ground, the hover and notice
// sounds of the interface, the heartbeat and the combat music loop.
#include <cmath>
#include <vector>

#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A footstep: a thud of filtered noise whose brightness and body tell the ground.
Samples Thump_Step(double smooth, double thump_freq, double length, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 0.9, {0.002, 28}, smooth, seed);
    AddTone(s, 0, length, thump_freq, 0.5, {0.002, 35});
    Normalise(s, 0.6);
    return s;
}

// Wood: a hollow knock with a short ring.
Samples WoodStep(double freq, uint32_t seed) {
    Samples s = Silence(0.16);
    AddNoise(s, 0, 0.05, 0.6, {0.001, 70}, 0.6, seed);
    AddTone(s, 0, 0.16, freq, 0.6, {0.001, 30}, {0.4, 0.2});
    Normalise(s, 0.6);
    return s;
}

// "sfx_mouse_hover.wav": a faint soft blip.
Samples Hover() {
    Samples s = Silence(0.06);
    AddTone(s, 0, 0.06, 1320, 0.5, {0.004, 60});
    Normalise(s, 0.35);
    return s;
}

// "sfx_notice.wav": two falling tones, a gentle warning.
Samples Notice() {
    Samples s = Silence(0.36);
    AddTone(s, 0, 0.16, 660, 0.6, {0.005, 10}, {0.3});
    AddTone(s, 0.16, 0.2, 494, 0.6, {0.005, 10}, {0.3});
    Normalise(s, 0.6);
    return s;
}

// "sfx_key_punch.wav": a short firm tap, the message box's button.
Samples KeyPunch() {
    Samples s = Silence(0.08);
    AddNoise(s, 0, 0.03, 0.7, {0.001, 90}, 0.4, 21);
    AddTone(s, 0, 0.08, 880, 0.4, {0.001, 50});
    Normalise(s, 0.5);
    return s;
}

// "heart.wav": one loop of a heartbeat, lub-dub and a rest, about 70 beats a minute.
Samples Heart() {
    Samples s = Silence(0.86);
    AddTone(s, 0.0, 0.14, 55, 1.0, {0.008, 25}, {0.5});
    AddTone(s, 0.22, 0.12, 48, 0.8, {0.008, 30}, {0.5});
    Normalise(s, 0.8);
    return s;
}

// "battle_loop.wav": a driving loop of low drums and a minor figure, four bars of 4/4 at
// 140 beats a minute, cut so that it loops without a gap.
Samples BattleLoop() {
    const double beat = 60.0 / 140.0;
    const int beats = 16;
    Samples s = Silence(beat * beats);
    const std::vector<double> figure = {220.0, 261.63, 246.94, 196.0};  // A, C, B, G
    for (int i = 0; i < beats; ++i) {
        const double t = i * beat;
        AddTone(s, t, beat * 0.9, 65.41, 0.9, {0.002, 12}, {0.6, 0.2});                 // drum
        AddNoise(s, t + beat / 2, beat / 3, 0.25, {0.001, 30}, 0.3, uint32_t(40 + i));  // off-beat hiss
        AddTone(s, t, beat * 0.45, figure[size_t(i / 4)], 0.35, {0.01, 4}, {0.5, 0.25});
        AddTone(s, t + beat / 2, beat * 0.45, figure[size_t(i / 4)] * 1.5, 0.25, {0.01, 4}, {0.4});
    }
    Normalise(s, 0.7);
    return s;
}

}  // namespace

void MakeStartupSounds(const std::string& sound_dir, const std::string& music_dir) {
    const struct {
        const char* name;
        Samples samples;
    } sounds[] = {
        {"step_hard1.wav", Thump_Step(0.2, 110, 0.12, 11)},
        {"step_hard2.wav", Thump_Step(0.25, 98, 0.12, 12)},
        {"step_soft1.wav", Thump_Step(0.8, 70, 0.16, 13)},
        {"step_soft2.wav", Thump_Step(0.82, 64, 0.16, 14)},
        {"step_dun1.wav", Thump_Step(0.45, 82, 0.22, 15)},
        {"step_dun2.wav", Thump_Step(0.5, 76, 0.22, 16)},
        {"step_wood1.wav", WoodStep(190, 17)},
        {"step_wood2.wav", WoodStep(172, 18)},
        {"sfx_mouse_hover.wav", Hover()},
        {"sfx_notice.wav", Notice()},
        {"sfx_key_punch.wav", KeyPunch()},
        {"heart.wav", Heart()},
    };
    for (const auto& sound : sounds) WriteWholeFile(sound_dir + sound.name, EncodeWav(sound.samples));
    WriteWholeFile(music_dir + "battle_loop.wav", EncodeWav(BattleLoop()));
}

}  // namespace sample
