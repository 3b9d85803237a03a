// The sample world's death screen: pictures and music.
#include "death_assets.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/embedded_fonts.h"
#include "platform/font.h"

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {
namespace {

constexpr int kStarfieldW = 1024, kStarfieldH = 768;
constexpr int kTextW = 600, kTextH = 160;

// Black sky with scattered stars of a few sizes and tints, a faint band of haze across it.
// Stars near the top and bottom edges may be cut; the haze joins across them.
void MakeStarfield(const std::string& gfx_dir) {
    plat::Pixmap pm(kStarfieldW, kStarfieldH);
    for (int y = 0; y < kStarfieldH; ++y)
        for (int x = 0; x < kStarfieldW; ++x) {
            // A slanted band that repeats every picture height, so that the picture drawn twice,
            // one copy below the other, shows no seam.
            const double wave = 0.5 + 0.5 * std::cos(2.0 * 3.14159265358979 * (y - 0.6 * x) / kStarfieldH);
            const double band = std::pow(wave, 6.0);
            const double haze = band * (0.5 + 0.5 * Noise(x / 3, (y % kStarfieldH) / 3, 71));
            pm.WritePixel(x, y, Argb(Rgb{int(18 * haze), int(14 * haze), int(34 * haze)}));
        }
    for (int k = 0; k < 900; ++k) {
        const double x = Noise(k, 1, 72) * kStarfieldW, y = Noise(k, 2, 73) * kStarfieldH;
        const double size = Noise(k, 3, 74);
        const double tint = Noise(k, 4, 75);
        const Rgb c = tint < 0.2 ? Rgb{255, 220, 180} : tint < 0.35 ? Rgb{180, 200, 255} : Rgb{240, 240, 250};
        if (size > 0.97)
            BlendEllipse(pm, x, y, 2.0, 2.0, c, 0.95);
        else if (size > 0.8)
            BlendEllipse(pm, x, y, 1.1, 1.1, c, 0.8);
        else
            Blend(pm, int(x), int(y), c, 0.35 + 0.5 * size);
    }
    SavePicture(pm, gfx_dir + "starfield.png");
}

// Lays colour c over the pixel at the given coverage, transparent pixels included: the ink's
// alpha adds to the pixel's own.
void Ink(plat::Pixmap& pm, int x, int y, Rgb c, double coverage) {
    const uint32_t old = pm.ReadPixel(x, y);
    const double under_a = (old >> 24) / 255.0;
    const double a = coverage + under_a * (1.0 - coverage);
    if (a <= 0.0) return;
    const Rgb under{int(old >> 16 & 0xFF), int(old >> 8 & 0xFF), int(old & 0xFF)};
    const Rgb mixed = Mix(under, c, coverage / a);
    pm.WritePixel(x, y, Argb(mixed, int(std::lround(a * 255.0))));
}

// Inks a line of text into the picture, centred on x, its top at y.
void Ink_Centred(plat::Pixmap& pm, plat::Font& font, const std::string& text, int cx, int y, Rgb c) {
    For_Each_Text_Pixel(pm, font, text, cx - font.TextWidth(text) / 2, y,
                        [&](int px, int py, uint8_t a) { Ink(pm, px, py, c, a / 255.0); });
}

// One picture per axiom: the heading in red and the axiom's farewell below it.
void MakeDeathTexts(const std::string& gfx_dir) {
    plat::RegisterEmbeddedFonts();
    const auto heading = Embedded_Font("kelt.ttf", 44);
    const auto line = Embedded_Font("tw.ttf", 18);
    const char* farewells[] = {
        "No god awaits you. Only the quiet dark remains.",          // Atheistic
        "Your body returns to the soil, your breath to the wind.",  // Druidic
        "You fell with honour. The light takes you home.",          // Virtuous
        "The shadows you served now come to claim their due.",      // Nefarious
        "Whatever lies beyond, you go now to meet it.",             // Agnostic
        "Your journey ends here, far from home.",                   // no axiom
    };
    for (int k = 0; k < 6; ++k) {
        plat::Pixmap pm(kTextW, kTextH);
        pm.SetHasAlpha(true);
        for (int y = 0; y < kTextH; ++y)
            for (int x = 0; x < kTextW; ++x) pm.WritePixel(x, y, 0u);
        Ink_Centred(pm, *heading, "You Have Died", kTextW / 2, 20, Rgb{200, 30, 24});
        for (int x = 120; x < kTextW - 120; ++x) Ink(pm, x, 92, Rgb{150, 120, 80}, 0.8);
        Ink_Centred(pm, *line, farewells[k], kTextW / 2, 108, Rgb{225, 215, 195});
        SavePicture(pm, gfx_dir + "deathtext" + std::to_string(k + 1) + ".png");
    }
}

// A slow lament in a minor key: soft low notes over a held drone, about eight seconds.
void MakeDeathMusic(const std::string& music_dir) {
    const double beat = 0.8;
    const int notes[] = {57, 60, 64, 62, 60, 59, 57, 0, 52, 57};
    Samples s = Silence(beat * 10 + 2.0);
    AddTone(s, 0, beat * 10 + 1.5, 110.0, 0.25, {0.8, 0.15}, {0.2});
    double t = 0;
    for (int n : notes) {
        if (n > 0) AddTone(s, t, beat * 1.8, 440.0 * std::pow(2.0, (n - 69) / 12.0), 0.45, {0.03, 1.2}, {0.3, 0.1});
        t += beat;
    }
    Normalise(s, 0.7);
    WriteWholeFile(music_dir + "death.wav", EncodeWav(s));
}

}  // namespace

void MakeDeathAssets(const std::string& gfx_dir, const std::string& music_dir) {
    MakeStarfield(gfx_dir);
    MakeDeathTexts(gfx_dir);
    MakeDeathMusic(music_dir);
}

}  // namespace sample
