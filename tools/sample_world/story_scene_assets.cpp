// The pictures and sounds of the story scenes: Karamiklan's greeting (his backdrop, paws, head
// and eyes, his greeting and the chink of coins) and the sounds of the scenes that the other
// families lack (a rune's chime, distant thunder, a bell of thanks, a stone guardian's crash).
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "story_assets.h"
#include "synth.h"

namespace sample {

namespace {

const Rgb kFur{132, 96, 60}, kDarkFur{84, 58, 34}, kSceneGold{224, 186, 70}, kEye{250, 214, 90}, kPupil{20, 16, 10};

// Paints every pixel inside the ellipse, with an edge of a pixel's width smoothed.
void Ellipse(plat::Pixmap& pm, double cx, double cy, double rx, double ry, Rgb c, int alpha = 255) {
    for (int y = 0; y < pm.Height(); ++y)
        for (int x = 0; x < pm.Width(); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0) continue;
            const double shade = 0.85 + 0.15 * Noise(x / 3, y / 3, 77) - 0.25 * d;
            pm.WritePixel(x, y, Argb(Scale(c, shade), alpha));
        }
}

// The fence's backdrop: the game darkened all round, a lit arch where he leans over his counter.
plat::Pixmap Backdrop() {
    plat::Pixmap pm(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const double dx = (x - 360.0) / 420.0, dy = (y - 300.0) / 330.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            const int alpha = d < 0.8 ? 0 : int(std::min(1.0, (d - 0.8) * 2.5) * 235);
            pm.WritePixel(x, y, Argb({10, 8, 6}, alpha));
        }
    // The counter's edge under the paws.
    for (int y = 330; y < 352; ++y)
        for (int x = 120; x < 640; ++x) pm.WritePixel(x, y, Argb(Scale({110, 74, 40}, 0.8 + 0.2 * Noise(x / 6, y, 5))));
    return pm;
}

// A paw with a little heap of coins under it.
plat::Pixmap Paw(bool left) {
    plat::Pixmap pm(150, 90);
    Ellipse(pm, left ? 60 : 90, 40, 55, 30, kFur);
    for (int k = 0; k < 3; ++k) Ellipse(pm, (left ? 95 : 25) + (left ? 1 : -1) * 0, 25 + 14 * k, 14, 9, kDarkFur);
    for (int k = 0; k < 5; ++k) Ellipse(pm, 30 + 20 * k, 78, 11, 6, kSceneGold);
    return pm;
}

plat::Pixmap Head() {
    plat::Pixmap pm(260, 240);
    Ellipse(pm, 130, 130, 110, 100, kFur);
    Ellipse(pm, 50, 45, 32, 42, kDarkFur);  // ears
    Ellipse(pm, 210, 45, 32, 42, kDarkFur);
    Ellipse(pm, 130, 175, 42, 28, Scale(kFur, 1.25));  // muzzle
    Ellipse(pm, 130, 160, 12, 8, kPupil);
    return pm;
}

// The eyes alone, at the head's size, so that they show before the head fades in.
plat::Pixmap Eyes() {
    plat::Pixmap pm(260, 240);
    for (double x : {90.0, 170.0}) {
        Ellipse(pm, x, 115, 20, 13, kEye);
        Ellipse(pm, x, 115, 5, 12, kPupil);
    }
    return pm;
}

Samples Welcome_Purr() {
    // A low, purring "welcome": two gliding vowels.
    Samples s = Silence(1.3);
    AddTone(s, 0.0, 0.5, 140, 0.6, {0.03, 1.5}, {0.5, 0.35, 0.2});
    AddTone(s, 0.45, 0.7, 118, 0.6, {0.03, 1.2}, {0.5, 0.35, 0.2});
    AddNoise(s, 0.0, 1.1, 0.12, {0.05, 1.5}, 0.9, 61);
    Normalise(s, 0.6);
    return s;
}

Samples Coin_Jingle(uint32_t seed, double pitch) {
    Samples s = Silence(0.8);
    for (int k = 0; k < 6; ++k) AddTone(s, 0.09 * k, 0.2, pitch + 140 * ((k * 5 + int(seed)) % 4), 0.35, {0.001, 24});
    Normalise(s, 0.5);
    return s;
}

Samples Bell(double freq, double length) {
    Samples s = Silence(length + 0.1);
    AddTone(s, 0, length, freq, 0.6, {0.002, 2.5}, {0.0, 0.4, 0.0, 0.2});
    Normalise(s, 0.5);
    return s;
}

Samples Deep_Rumble(double length, uint32_t seed) {
    Samples s = Silence(length + 0.1);
    AddNoise(s, 0, length, 1.0, {0.2, 1.4}, 0.97, seed);
    AddTone(s, 0, length, 45, 0.4, {0.2, 1.4});
    Normalise(s, 0.6);
    return s;
}

}  // namespace

void MakeStorySceneAssets(const std::string& gfx_dir, const std::string& sound_dir) {
    SavePicture(Backdrop(), gfx_dir + "kam_back.png");
    SavePicture(Paw(false), gfx_dir + "kam_rpaw.png");
    SavePicture(Paw(true), gfx_dir + "kam_lpaw.png");
    SavePicture(Head(), gfx_dir + "kam_head.png");
    SavePicture(Eyes(), gfx_dir + "kam_eyes.png");
    WriteWholeFile(sound_dir + "kam_greet.wav", EncodeWav(Welcome_Purr()));
    WriteWholeFile(sound_dir + "lpaw_coins.wav", EncodeWav(Coin_Jingle(1, 2100)));
    WriteWholeFile(sound_dir + "rpaw_coins.wav", EncodeWav(Coin_Jingle(2, 2350)));
    WriteWholeFile(sound_dir + "3_magblip.wav", EncodeWav(Bell(1568.0, 0.25)));
    WriteWholeFile(sound_dir + "posi_bell.wav", EncodeWav(Bell(880.0, 1.2)));
    WriteWholeFile(sound_dir + "thunder5.wav", EncodeWav(Deep_Rumble(1.6, 93)));
    WriteWholeFile(sound_dir + "golem_die.wav", EncodeWav(Deep_Rumble(0.7, 94)));
}

}  // namespace sample
