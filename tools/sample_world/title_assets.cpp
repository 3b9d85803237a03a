// The launcher's and the title screen's pictures and sounds.
//
// Sizes and the places the game reads from them:
//   launchscreen.png 500 x 480: the launcher window. Value boxes round x 142 (at least 70-206, as
//     wide as "Full Screen 1024x768" needs) and round x 327 (at least 236-418, as wide as
//     "16-bit (Thousands of colors)" needs), rows
//     y 289-314 and 356-382 (the game prints the values centred on x 142 and 327); the launch
//     button at x 105-395, y 414-449.
//   launchgame_glow.png 314 x 62: drawn at (93, 401) over the launch button.
//   menu_screen.png 1024 x 768 (sky and plain), title_clouds.png 1024 x 200, title_range.png
//     1024 x 520 (bottom on the screen's bottom), title_hero.png 260 x 600 at (613, 167),
//     title_logo.png 520 x 120 at (30, 30), title_fire.png 24 x 24, title_smoke.png 64 x 64,
//     title_flare.png 160 x 100 (centred on the crater at (606, 419)).
//   mainmenu.png 384 x 480: 10 cells of 384 x 48, top to bottom; cells 0, 1, 3, 4 the labels
//     New Game, Load Game, Credits, Quit; cells 5, 6, 8, 9 the same highlighted.
//   title_credits.png 512 x 1108: 2 cells of 512 x 554 (the page and a blank one).
//   credit_fade.png 640 x 1: one dark row, drawn once for every screen row.
#include "title_assets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// Noise smoothed between the corners of cells of `cell` pixels, repeating every `period` pixels
// across: soft texture for clouds that wrap.
double Smooth_Noise(double x, double y, int cell, int period, uint32_t seed) {
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const int columns = period / cell;
    const int x0 = ix % columns, x1 = (ix + 1) % columns;
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = Noise(x0, iy, seed) * (1 - sx) + Noise(x1, iy, seed) * sx;
    const double bottom = Noise(x0, iy + 1, seed) * (1 - sx) + Noise(x1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

void Print_Centred(plat::Pixmap& pm, plat::Font& font, const std::string& text, int centre, int y, Rgb c) {
    Print(pm, font, text, centre - font.TextWidth(text) / 2, y, c);
}

// A soft round spot: colour c, opacity falling from the centre to the rim.
plat::Pixmap Spot(int w, int h, Rgb c, double power) {
    plat::Pixmap pm(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            const double a = d >= 1.0 ? 0.0 : std::pow(1.0 - d, power);
            pm.WritePixel(x, y, Argb(c, int(a * 255)));
        }
    return pm;
}

void Launch_Screen(const std::string& gfx_dir) {
    auto big = Embedded_Font("kelt.ttf", 34);
    auto small = Embedded_Font("tw.ttf", 14);
    plat::Pixmap pm(500, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 500; ++x)
            pm.WritePixel(x, y, Argb(Mix({26, 22, 34}, {58, 40, 36}, y / 480.0 + 0.15 * Noise(x / 5, y / 5, 401))));
    Print_Centred(pm, *big, "Orvelian Quendrith", 250, 60, {230, 190, 110});
    Print_Centred(pm, *small, "Choose your settings, then launch the game.", 250, 140, {190, 180, 170});
    const Rgb box{16, 14, 20}, rim{120, 96, 60};
    // The room left and right of the longest value in its box: the two columns' longest values
    // stand only some ten pixels apart.
    constexpr int kBoxPad = 3;
    // The left boxes are wide enough for the longest value the game centres in them (the launcher
    // prints in this font and size), still clear of the right column.
    const int left_w = std::max(137, small->TextWidth("Full Screen 1024x768") + 2 * kBoxPad);
    const int left_x = 142 - left_w / 2;
    // The right boxes round x 327, wide enough for a driver name shortened to 150 pixels and for
    // the longer colour-depth name.
    const int right_w = std::max(183, small->TextWidth("16-bit (Thousands of colors)") + 2 * kBoxPad);
    const int right_x = 327 - right_w / 2;
    if (left_x + left_w + 2 > right_x)
        throw SampleError("launchscreen.png: the boxes overlap (" + std::to_string(left_x + left_w) + " and " +
                          std::to_string(right_x) + ")");
    for (const Box& b : {Box{left_x, 289, left_w, 26}, Box{right_x, 289, right_w, 26}, Box{right_x, 356, right_w, 27},
                         Box{left_x, 356, left_w, 27}}) {
        FillRect(pm, b.x - 1, b.y - 1, b.w + 2, b.h + 2, rim);
        FillRect(pm, b.x, b.y, b.w, b.h, box);
    }
    Print(pm, *small, "Renderer", left_x + 4, 268, {170, 150, 120});
    Print(pm, *small, "Colour depth", right_x + 4, 268, {170, 150, 120});
    Print(pm, *small, "Screen mode", left_x + 4, 335, {170, 150, 120});
    Print(pm, *small, "Sound driver", right_x + 4, 335, {170, 150, 120});
    // The launch button: a stone slab.
    FillRect(pm, 105, 414, 291, 36, {98, 90, 84});
    FillRect(pm, 105, 414, 291, 2, {150, 140, 130});
    FillRect(pm, 105, 448, 291, 2, {50, 46, 42});
    Print_Centred(pm, *Embedded_Font("kelt.ttf", 22), "Launch", 250, 418, {245, 225, 170});
    SavePicture(pm, gfx_dir + "launchscreen.png");

    plat::Pixmap glow(314, 62);
    for (int y = 0; y < 62; ++y)
        for (int x = 0; x < 314; ++x) {
            const double edge = std::min({x, y, 313 - x, 61 - y}) / 12.0;
            glow.WritePixel(x, y, Argb({255, 200, 90}, int(std::clamp(1.0 - edge, 0.0, 1.0) * 200)));
        }
    SavePicture(glow, gfx_dir + "launchgame_glow.png");
}

void Title_Picture(const std::string& gfx_dir) {
    plat::Pixmap back(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) back.WritePixel(x, y, Argb(Mix({20, 18, 44}, {150, 70, 52}, y / 560.0)));
    SavePicture(back, gfx_dir + "menu_screen.png");

    plat::Pixmap clouds(1024, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1024; ++x) {
            // The picture wraps: its right edge meets its left.
            const double n = Smooth_Noise(x, y, 64, 1024, 17) * 0.65 + Smooth_Noise(x, y, 16, 1024, 18) * 0.35;
            const double a = std::clamp((n - 0.45) * 2.5, 0.0, 1.0) * (1.0 - y / 200.0);
            clouds.WritePixel(x, y, Argb({150, 140, 160}, int(a * 160)));
        }
    SavePicture(clouds, gfx_dir + "title_clouds.png");

    // The range: dark peaks, the volcano's crater at (606, 419) of the screen, which is (606, 171)
    // of this picture standing on the bottom edge.
    plat::Pixmap range(1024, 520);
    FillShadedPolygon(range,
                      {{0, 520},
                       {0, 300},
                       {150, 230},
                       {300, 290},
                       {450, 220},
                       {560, 180},
                       {590, 172},
                       {622, 172},
                       {660, 190},
                       {800, 270},
                       {920, 220},
                       {1024, 260},
                       {1024, 520}},
                      {52, 40, 42}, 0.25, {0, 0, 1024, 520});
    for (int x = 592; x < 620; ++x) FillRect(range, x, 172, 1, 3, {200, 70, 30});
    SavePicture(range, gfx_dir + "title_range.png");

    plat::Pixmap hero(260, 600);
    FillShadedPolygon(
        hero, {{130, 20}, {160, 60}, {170, 160}, {230, 300}, {200, 580}, {60, 580}, {30, 300}, {90, 160}, {100, 60}},
        {34, 30, 40}, 0.3, {0, 0, 260, 600});
    BlendEllipse(hero, 130, 60, 28, 34, {70, 58, 60}, 1.0);
    FillRect(hero, 210, 120, 8, 440, {150, 150, 160});
    SavePicture(hero, gfx_dir + "title_hero.png");

    plat::Pixmap logo(520, 120);
    Print(logo, *Embedded_Font("kelt.ttf", 64), "Quendrith", 20, 10, {235, 200, 120});
    Print(logo, *Embedded_Font("celtic.ttf", 20), "Orvelian", 24, 88, {200, 170, 120});
    SavePicture(logo, gfx_dir + "title_logo.png");

    SavePicture(Spot(24, 24, {255, 150, 50}, 1.5), gfx_dir + "title_fire.png");
    SavePicture(Spot(64, 64, {90, 84, 84}, 1.2), gfx_dir + "title_smoke.png");
    SavePicture(Spot(160, 100, {255, 110, 40}, 2.0), gfx_dir + "title_flare.png");
}

void Menu_Strip(const std::string& gfx_dir) {
    auto font = Embedded_Font("kelt.ttf", 30);
    plat::Pixmap pm(384, 480);
    const char* labels[] = {"New Game", "Load Game", "", "Credits", "Quit"};
    for (int cell = 0; cell < 10; ++cell) {
        const std::string label = labels[cell % 5];
        if (label.empty()) continue;
        const bool lit = cell >= 5;
        if (lit) {
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 384; ++x) {
                    const double d = std::abs(x - 192) / 192.0;
                    pm.WritePixel(x, cell * 48 + y, Argb({255, 160, 60}, int((1.0 - d) * 70)));
                }
        }
        Print_Centred(pm, *font, label, 192, cell * 48 + 6, lit ? Rgb{255, 236, 170} : Rgb{190, 170, 140});
    }
    SavePicture(pm, gfx_dir + "mainmenu.png");
}

void Credits(const std::string& gfx_dir) {
    auto head = Embedded_Font("kelt.ttf", 30);
    auto body = Embedded_Font("tw.ttf", 14);
    plat::Pixmap pm(512, 1108);
    FillRect(pm, 0, 0, 512, 554, {36, 30, 26}, 235);
    FillRect(pm, 0, 0, 512, 3, {160, 130, 80});
    FillRect(pm, 0, 551, 512, 3, {160, 130, 80});
    Print_Centred(pm, *head, "Credits", 256, 30, {240, 210, 140});
    const char* lines[] = {"Quendrith, the sample world",
                           "",
                           "Pictures drawn by the sample-world tool",
                           "Sounds and music synthesised from tones",
                           "Tables, quests and tales written by hand",
                           "",
                           "Thank you for playing."};
    int y = 110;
    for (const char* line : lines) {
        Print_Centred(pm, *body, line, 256, y, {220, 210, 190});
        y += 26;
    }
    SavePicture(pm, gfx_dir + "title_credits.png");

    plat::Pixmap fade(640, 1);
    for (int x = 0; x < 640; ++x) {
        const double d = std::abs(x - 320) / 320.0;
        fade.WritePixel(x, 0, Argb({0, 0, 0}, int((1.0 - d * d) * 190)));
    }
    SavePicture(fade, gfx_dir + "credit_fade.png");
}

}  // namespace

void MakeTitlePictures(const std::string& gfx_dir) {
    Launch_Screen(gfx_dir);
    Title_Picture(gfx_dir);
    Menu_Strip(gfx_dir);
    Credits(gfx_dir);
}

void MakeTitleSounds(const std::string& sound_dir) {
    // A stone slab pushed home: a low thud with grit.
    Samples stone = Silence(0.35);
    AddNoise(stone, 0, 0.35, 0.9, {0.002, 14}, 0.85, 29);
    AddTone(stone, 0, 0.3, 70, 0.6, {0.003, 12});
    Normalise(stone, 0.8);
    WriteWholeFile(sound_dir + "stone_button.wav", EncodeWav(stone));

    // The launcher's greeting: a rising fifth on a soft horn.
    Samples launch = Silence(1.6);
    AddTone(launch, 0.0, 0.8, 220, 0.5, {0.08, 1.5}, {0.4, 0.2});
    AddTone(launch, 0.5, 1.1, 330, 0.5, {0.08, 1.2}, {0.4, 0.2});
    Normalise(launch, 0.6);
    WriteWholeFile(sound_dir + "launch.wav", EncodeWav(launch));

    // The title's loop: wind over a low drone, four seconds that join without a click.
    Samples loop = Silence(4.0);
    AddNoise(loop, 0, 4.0, 0.5, {0.0, 0.0}, 0.97, 41);
    AddTone(loop, 0, 4.0, 55, 0.3, {0.0, 0.0}, {0.3});
    Normalise(loop, 0.5);
    WriteWholeFile(sound_dir + "quendrith_title_sound.wav", EncodeWav(loop));
}

}  // namespace sample
