// The spell book and the alchemy mixer, drawn so that their controls lie where the game tests
// for them, and the sounds of the spells.
//
//   spell_tablet.png 300 x 340: the drag handle (1..22, 1..21), the close button (284.., 1..21),
//     the realm tab strip behind the tabs (39..81), the list page (14..276, 100..243), dark
//     under the book's light lettering, with its thumb track (283..292, 114..222) and its
//     arrows (281..295, 99..111 and 225..236), the level row (266..312) and the ready strip
//     (319 down).
//   sp_journal_buttons.png 300 x 84: two frames of 300 x 42, the Elemental tab (21..144) lit in
//     the first, the Divination tab (156..289) in the second.
//   spell_levels.png 276 x 46: six level buttons of 46 x 46, one to six pips.
//   mixer.png 220 x 221: the handle (0..24, 0..24), the close button (160..180, 0..24), the recipe
//     book (180..220), the vessel slot (67..113, 40..86), the reagent slots (30..76 and
//     102..148, 101..147) and the MIX button (22..151, 173..201).
//   recipe_page.png 400 x 221: the page of the recipe list with the list arrows at its right
//     edge (380..395 of the page, 12..25 and 195..210).
#include "magic_assets.h"

#include <algorithm>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

const Rgb kBookStone{96, 92, 110};
const Rgb kBookParchment{214, 196, 150};
const Rgb kPage{58, 44, 36};
const Rgb kBookGold{200, 160, 60};
const Rgb kRed{150, 40, 30};
const Rgb kBookDark{40, 30, 24};
const Rgb kBlue{70, 90, 170};
const Rgb kGreen{60, 130, 70};
const Rgb kBookWood{100, 70, 44};

// A textured fill with a lit rim, `rim` pixels thick.
void Panel(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb c, int rim, uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int d = std::min({x - x0, y - y0, x0 + w - 1 - x, y0 + h - 1 - y});
            Rgb p = Scale(c, 0.88 + 0.24 * Noise(x / 2, y / 3, seed));
            if (d < rim) p = Scale(c, (x - x0 == d || y - y0 == d) ? 1.35 : 0.6);
            if (x >= 0 && y >= 0 && x < pm.Width() && y < pm.Height()) pm.WritePixel(x, y, Argb(p));
        }
}

// An arrow pointing up (`up`) or down inside the box.
void Arrow_Head(plat::Pixmap& pm, int x0, int y0, int w, int h, bool up, Rgb c) {
    for (int r = 0; r < h; ++r) {
        const int row = up ? r : h - 1 - r;
        const int half = (w / 2) * (r + 1) / h;
        FillRect(pm, x0 + w / 2 - half, y0 + row, 2 * half + 1, 1, c);
    }
}

// An X in the box.
void Cross(plat::Pixmap& pm, int x0, int y0, int size, Rgb c) {
    for (int i = 0; i < size; ++i) {
        FillRect(pm, x0 + i, y0 + i, 2, 2, c);
        FillRect(pm, x0 + size - 1 - i, y0 + i, 2, 2, c);
    }
}

void MakeTablet(const std::string& gfx_dir) {
    plat::Pixmap pm(300, 340);
    Panel(pm, 0, 0, 300, 340, kBookStone, 4, 31);
    Panel(pm, 1, 1, 22, 21, kBookGold, 2, 32);  // drag handle
    Panel(pm, 284, 1, 15, 21, kRed, 2, 33);     // close button
    Cross(pm, 286, 5, 11, kBookDark);
    FillRect(pm, 8, 39, 284, 42, Scale(kBookStone, 0.7));  // behind the tabs
    Panel(pm, 12, 96, 266, 151, kPage, 3, 34);             // the list page
    FillRect(pm, 282, 113, 13, 111, Scale(kPage, 0.7));    // the thumb's track
    Panel(pm, 281, 99, 15, 13, kBookGold, 1, 35);
    Arrow_Head(pm, 283, 101, 11, 9, true, kBookDark);
    Panel(pm, 281, 225, 15, 12, kBookGold, 1, 36);
    Arrow_Head(pm, 283, 227, 11, 8, false, kBookDark);
    FillRect(pm, 10, 264, 280, 50, Scale(kBookStone, 0.75));  // the level row
    Panel(pm, 0, 319, 300, 21, kGreen, 3, 37);                // ready strip
    for (int i = 0; i < 5; ++i) FillRect(pm, 130 + 8 * i, 326, 5, 7, Scale(kGreen, 1.6));
    SavePicture(pm, gfx_dir + "spell_tablet.png");
}

void MakeTabs(const std::string& gfx_dir) {
    plat::Pixmap pm(300, 84);
    for (int f = 0; f < 2; ++f) {
        const int top = 42 * f;
        FillRect(pm, 0, top, 300, 42, kBookStone, 0);
        Panel(pm, 21, top + 2, 124, 28, f == 0 ? kRed : Scale(kRed, 0.5), 2, 41 + f);
        Panel(pm, 156, top + 2, 134, 28, f == 1 ? kBlue : Scale(kBlue, 0.5), 2, 43 + f);
        BlendEllipse(pm, 83, top + 16, 8, 8, Rgb{250, 150, 50}, 0.9);    // a flame for the elements
        BlendEllipse(pm, 223, top + 16, 8, 8, Rgb{230, 230, 255}, 0.9);  // a light for divination
    }
    SavePicture(pm, gfx_dir + "sp_journal_buttons.png");
}

void MakeLevels(const std::string& gfx_dir) {
    plat::Pixmap pm(46 * 6, 46);
    for (int i = 0; i < 6; ++i) {
        Panel(pm, 46 * i, 0, 46, 46, kBookGold, 3, 50 + uint32_t(i));
        for (int p = 0; p <= i; ++p) {
            const int px = 46 * i + 8 + (p % 3) * 11, py = 10 + (p / 3) * 16;
            FillRect(pm, px, py, 8, 8, kBookDark);
        }
    }
    SavePicture(pm, gfx_dir + "spell_levels.png");
}

// An empty slot: a dark well with a lit rim.
void Slot(plat::Pixmap& pm, int x0, int y0, Rgb rim) {
    Panel(pm, x0, y0, 47, 47, rim, 2, 60);
    FillRect(pm, x0 + 3, y0 + 3, 41, 41, kBookDark);
}

void MakeMixer(const std::string& gfx_dir) {
    plat::Pixmap pm(220, 221);
    Panel(pm, 0, 0, 220, 221, kBookWood, 4, 61);
    Panel(pm, 1, 1, 23, 23, kBookGold, 2, 62);  // handle
    Panel(pm, 161, 1, 19, 23, kRed, 2, 63);     // close
    Cross(pm, 164, 6, 12, kBookDark);
    Panel(pm, 181, 1, 38, 218, Rgb{120, 40, 40}, 3, 64);  // the recipe book's spine
    for (int y = 20; y < 210; y += 24) FillRect(pm, 186, y, 28, 3, kBookGold);
    Slot(pm, 67, 40, kBookGold);  // vessel
    Slot(pm, 30, 101, kGreen);    // reagents
    Slot(pm, 102, 101, kGreen);
    Panel(pm, 23, 174, 128, 27, kGreen, 3, 65);  // MIX
    for (int i = 0; i < 3; ++i) FillRect(pm, 70 + 12 * i, 182, 8, 11, Scale(kGreen, 1.7));
    SavePicture(pm, gfx_dir + "mixer.png");
}

void MakeRecipePage(const std::string& gfx_dir) {
    plat::Pixmap pm(400, 221);
    Panel(pm, 0, 0, 400, 221, kBookParchment, 4, 70);
    for (int r = 0; r < 11; ++r) FillRect(pm, 8, 33 + 17 * r, 370, 1, Scale(kBookParchment, 0.8));
    Panel(pm, 380, 12, 16, 14, kBookWood, 1, 71);
    Arrow_Head(pm, 382, 14, 11, 10, true, kBookGold);
    Panel(pm, 380, 195, 16, 16, kBookWood, 1, 72);
    Arrow_Head(pm, 382, 198, 11, 10, false, kBookGold);
    SavePicture(pm, gfx_dir + "recipe_page.png");
}

// A rising shimmer of tones.
Samples Shimmer(double length, double from, double to, double peak) {
    Samples s = Silence(length);
    const int steps = 8;
    for (int i = 0; i < steps; ++i)
        AddTone(s, length * i / steps, length / 3, from + (to - from) * i / steps, 0.4, {0.01, 6}, {0.3});
    Normalise(s, peak);
    return s;
}

// A burst of noise with a low body.
Samples Burst(double length, double smooth, double body, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {0.002, 6}, smooth, seed);
    AddTone(s, 0, length, body, 0.6, {0.002, 8});
    Normalise(s, 0.7);
    return s;
}

}  // namespace

void MakeMagicPictures(const std::string& gfx_dir) {
    MakeTablet(gfx_dir);
    MakeTabs(gfx_dir);
    MakeLevels(gfx_dir);
    MakeMixer(gfx_dir);
    MakeRecipePage(gfx_dir);
}

void MakeMagicSounds(const std::string& sound_dir) {
    struct Named {
        const char* name;
        Samples samples;
    };
    const std::vector<Named> sounds = {
        {"sfx_magic.wav", Shimmer(0.6, 500, 1400, 0.5)},
        {"sfx_negative.wav", Shimmer(0.5, 500, 180, 0.5)},
        {"sfx_spellfail.wav", Shimmer(0.5, 900, 250, 0.45)},
        {"sfx_positive.wav", Shimmer(0.4, 600, 1200, 0.5)},
        {"sfx_potion.wav", Shimmer(0.45, 300, 700, 0.5)},
        {"2_pickup.wav", Burst(0.12, 0.5, 300, 201)},
        {"sfx_bash.wav", Burst(0.25, 0.7, 90, 202)},
        {"sfx_blast1.wav", Burst(0.9, 0.6, 55, 203)},
        {"sfx_fire_rush.wav", Burst(0.7, 0.3, 120, 204)},
        {"sfx_compress.wav", Burst(0.5, 0.85, 70, 205)},
        {"sfx_fleshboil.wav", Burst(0.6, 0.9, 140, 206)},
        {"ice_lance.wav", Shimmer(0.35, 2200, 1600, 0.45)},
        // The casting of each realm, the player's and the creatures'.
        {"cast_div.wav", Shimmer(0.7, 700, 1000, 0.45)},
        {"sfx_cast_elem.wav", Burst(0.6, 0.4, 200, 207)},
    };
    for (const auto& sound : sounds) WriteWholeFile(sound_dir + sound.name, EncodeWav(sound.samples));
}

}  // namespace sample
