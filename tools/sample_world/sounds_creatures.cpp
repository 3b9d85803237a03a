// The creatures' own sounds: "<kind>_idle.wav", "<kind>_attack.wav", "<kind>_hurt.wav" and
// "<kind>_die.wav" for every kind, and the heavy steps of the bear and the skeleton. Each kind has
// a voice of its own: the wolf growls, the skeleton rattles, the deer bleats, the spider hisses,
// the bear roars, the wisp crackles, and the people grunt and cry in men's or women's voices.
// Also the sounds of the creatures' special abilities (blast, yell, battle-cry, gaze, poison).
#include <string>
#include <vector>

#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A voiced sound whose pitch glides from `from` to `to`, with a breath of noise (`rough`) that
// makes it a growl or a roar when high, and a wobble of `trill` steps.
Samples Voice(double from, double to, double length, double rough, double smooth, int trill, uint32_t seed) {
    Samples s = Silence(length);
    const int steps = 10;
    for (int i = 0; i < steps; ++i) {
        const double t = length * i / steps;
        double f = from + (to - from) * i / steps;
        if (trill > 0 && i % 2 == 1) f *= 1.08;
        AddTone(s, t, length / steps + 0.012, f, 0.6, {0.006, 2}, {0.7, 0.45, 0.25});
    }
    if (rough > 0) AddNoise(s, 0, length, rough, {0.02, 3}, smooth, seed);
    Normalise(s, 0.7);
    return s;
}

// Dry clicks of bone on bone, `count` of them, the last ones fading.
Samples Rattle(double length, int count, double pitch, uint32_t seed) {
    Samples s = Silence(length);
    for (int i = 0; i < count; ++i) {
        const double t = length * i / count * (0.8 + 0.2 * ((i * 7) % 3) / 2.0);
        AddNoise(s, t, 0.03, 1.0 - 0.5 * i / count, {0.0005, 120}, 0.2, seed + uint32_t(i));
        AddTone(s, t, 0.03, pitch * (1 + 0.13 * (i % 3)), 0.5, {0.0005, 90});
    }
    Normalise(s, 0.7);
    return s;
}

// A hiss: bright noise swelling and fading, over a low tone when `tone` is set.
Samples Hiss(double length, double smooth, double tone, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {length * 0.35, 3}, smooth, seed);
    if (tone > 0) AddTone(s, 0, length, tone, 0.25, {0.01, 6}, {0.5});
    Normalise(s, 0.6);
    return s;
}

// The wisp: a crackle of short pops over a fiery roar of dull noise.
Samples Crackle(double length, int pops, double roar, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, roar, {0.05, 4}, 0.85, seed);
    for (int i = 0; i < pops; ++i) {
        const double t = length * ((i * 37) % pops) / pops;
        AddNoise(s, t, 0.012, 0.9, {0.0005, 200}, 0.05, seed + 11 + uint32_t(i));
    }
    Normalise(s, 0.6);
    return s;
}

// A heavy footfall: a dull thump, with a clatter of bones for the skeleton.
Samples Step(double body, bool bones, uint32_t seed) {
    Samples s = Silence(0.3);
    AddNoise(s, 0, 0.2, 1.0, {0.002, 25}, 0.9, seed);
    AddTone(s, 0, 0.25, body, 0.8, {0.002, 18});
    if (bones)
        for (int i = 0; i < 3; ++i)
            AddNoise(s, 0.04 + 0.05 * i, 0.025, 0.5, {0.0005, 120}, 0.2, seed + 1 + uint32_t(i));
    Normalise(s, 0.7);
    return s;
}

// The four sounds of one kind of person: a voice at `pitch` (about 130 for a man, 240 for a woman).
void People(std::vector<std::pair<std::string, Samples>>& out, const std::string& k, double pitch, uint32_t seed) {
    out.push_back({k + "_idle.wav", Voice(pitch, pitch * 1.12, 0.3, 0.05, 0.6, 0, seed)});
    out.push_back({k + "_attack.wav", Voice(pitch * 1.2, pitch * 0.9, 0.25, 0.35, 0.4, 0, seed + 1)});
    out.push_back({k + "_hurt.wav", Voice(pitch * 1.6, pitch * 1.1, 0.28, 0.2, 0.5, 0, seed + 2)});
    out.push_back({k + "_die.wav", Voice(pitch * 1.4, pitch * 0.55, 0.7, 0.2, 0.6, 0, seed + 3)});
}

}  // namespace

void MakeCreatureSounds(const std::string& sound_dir) {
    std::vector<std::pair<std::string, Samples>> sounds = {
        {"wolf_idle.wav", Voice(90, 80, 0.5, 0.8, 0.7, 1, 201)},
        {"wolf_attack.wav", Voice(150, 110, 0.3, 1.0, 0.5, 1, 202)},
        {"wolf_hurt.wav", Voice(900, 600, 0.25, 0.1, 0.5, 0, 203)},
        {"wolf_die.wav", Voice(700, 250, 0.7, 0.2, 0.5, 0, 204)},
        {"skeleton_idle.wav", Rattle(0.4, 5, 1300, 211)},
        {"skeleton_attack.wav", Rattle(0.3, 8, 1600, 212)},
        {"skeleton_hurt.wav", Rattle(0.25, 6, 1000, 213)},
        {"skeleton_die.wav", Rattle(0.8, 14, 900, 214)},
        {"skeleton_walk.wav", Step(80, true, 215)},
        {"deer_idle.wav", Voice(520, 480, 0.35, 0.05, 0.5, 2, 221)},
        {"deer_attack.wav", Voice(380, 300, 0.3, 0.4, 0.5, 0, 222)},
        {"deer_hurt.wav", Voice(700, 560, 0.3, 0.1, 0.5, 2, 223)},
        {"deer_die.wav", Voice(640, 260, 0.7, 0.1, 0.5, 2, 224)},
        {"spider_idle.wav", Hiss(0.4, 0.1, 0, 231)},
        {"spider_attack.wav", Hiss(0.25, 0.0, 1900, 232)},
        {"spider_hurt.wav", Hiss(0.2, 0.3, 2600, 233)},
        {"spider_die.wav", Hiss(0.6, 0.5, 600, 234)},
        {"bear_idle.wav", Voice(70, 60, 0.6, 0.6, 0.8, 1, 241)},
        {"bear_attack.wav", Voice(120, 80, 0.7, 1.2, 0.6, 0, 242)},
        {"bear_hurt.wav", Voice(200, 130, 0.35, 0.6, 0.6, 0, 243)},
        {"bear_die.wav", Voice(150, 50, 0.8, 0.8, 0.7, 0, 244)},
        {"bear_walk.wav", Step(55, false, 245)},
        {"wisp_idle.wav", Crackle(0.5, 6, 0.4, 251)},
        {"wisp_attack.wav", Crackle(0.4, 14, 1.0, 252)},
        {"wisp_hurt.wav", Crackle(0.25, 8, 0.3, 253)},
        {"wisp_die.wav", Crackle(0.7, 18, 0.8, 254)},
        // The special abilities' own sounds.
        {"phoenix_blast.wav", Crackle(0.6, 20, 1.2, 291)},
        {"harpy_yell.wav", Voice(1400, 900, 0.6, 0.3, 0.5, 3, 292)},
        {"bullfrog_battlecry.wav", Voice(85, 70, 0.8, 1.0, 0.8, 2, 293)},
        {"death_gaze.wav", Hiss(0.7, 0.6, 110, 294)},
        {"death_gaze2.wav", Voice(60, 40, 0.8, 0.4, 0.9, 0, 295)},
        {"sfx_poison.wav", Hiss(0.5, 0.4, 0, 296)},
        // The launch sounds of the flying kinds.
        {"proj_firedart.wav", Crackle(0.3, 10, 0.6, 297)},
        {"proj_arrow.wav", Hiss(0.2, 0.0, 2400, 298)},
        {"proj_fireball.wav", Crackle(0.5, 16, 1.0, 299)},
        // The effects of a blow: a feat or enchanted weapon striking home, a missile turned away.
        {"2_featsmash.wav", Crackle(0.35, 12, 0.9, 300)},
        {"2_arrow_deflect.wav", Hiss(0.15, 0.0, 3200, 301)},
        {"2_weapon_glance.wav", Hiss(0.12, 0.1, 2000, 302)},
    };
    People(sounds, "villager", 135, 261);
    People(sounds, "merchant", 115, 265);
    People(sounds, "bandit", 100, 269);
    People(sounds, "archer", 150, 273);
    People(sounds, "healer", 250, 277);
    People(sounds, "witch", 210, 281);
    for (const auto& [name, samples] : sounds) WriteWholeFile(sound_dir + name, EncodeWav(samples));
}

}  // namespace sample
