// The intro's and the final score screen's pictures. Sizes and the places the game reads from them:
//   window_frame.png 1024 x 384: the upper half of the intro's frame (a border along the top and
//     the sides, clear inside); the game draws it again upside down for the lower half.
//   tarnwick_games.png 480 x 160 and title_logo_intro.png 720 x 200: drawn by their centre at
//     (512, 378).
//   concept1.png 1200 x 768 at (175, 0), drifting left; concept2.png 1024 x 768 by its centre at
//     (512, 384), scaled 0.75 to 0.8; concept3.png 1200 x 768 with its right edge on the screen's
//     at first, drifting right.
//   intro_credits.png 600 x 600: three cells of 600 x 200 one below the other, drawn at (424, 0),
//     (0, 568) and (504, 40).
//   final_score.png 1024 x 768: the score screen's backdrop: a panel for the table (labels end at
//     x 541, values from 551, rows from y 215), the challenge block (y 373 to 488), the final score
//     (y 511) and the play record's captions beside its values (x 435 and 764, rows from y 613).
//   tw_certified.png 1024 x 768: the overlay, clear but for a seal in the lower right corner,
//     drawn tinted over the whole screen.
//   end_sequence1.png to end_sequence14.png 800 x 600: the end sequence's slides, drawn centred
//     on (512, 378); the fourth and the sixth leave a 64 x 64 window for the hero's portrait at
//     (262, 219) on the screen, that is (150, 141) in the slide.
//   The epilogue: epi_1.png 1024 x 1500, the sky, drawn from y -732 and panned down to 0;
//     epi_2.png 1024 x 500 (bottom on y 660) and epi_3.png 801 x 468 (bottom on y 618), the two
//     pictures; end_text_erubor.png and end_text_malkur.png 1024 x 900, six captions of
//     1024 x 150 one below the other, drawn in the upper band; pak.png 1024 x 60 at y 680, the
//     prompt; end_starfield.png 1200 x 1200 by its centre at (512, 378), turning.
#include "ending_assets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "draw.h"
#include "options_assets.h"
#include "pictures.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

const Rgb kEndingGold{230, 196, 110};
const Rgb kDarkGold{120, 92, 40};
const Rgb kPale{236, 230, 214};

void Write_Centred(plat::Pixmap& pm, plat::Font& font, const std::string& text, int cx, int y, Rgb c) {
    Print(pm, font, text, cx - font.TextWidth(text) / 2, y, c);
}
void Write_Right(plat::Pixmap& pm, plat::Font& font, const std::string& text, int right, int y, Rgb c) {
    Print(pm, font, text, right - font.TextWidth(text), y, c);
}

void Box_Frame(plat::Pixmap& pm, int x0, int y0, int w, int h, int t, Rgb c) {
    FillRect(pm, x0, y0, w, t, c);
    FillRect(pm, x0, y0 + h - t, w, t, c);
    FillRect(pm, x0, y0, t, h, c);
    FillRect(pm, x0 + w - t, y0, t, h, c);
}

// A landscape: sky from `high` to `low`, a ridge line of hills and a darker ground below it.
void Landscape(plat::Pixmap& pm, Rgb high, Rgb low, Rgb hills, double ridge_y, double wave, uint32_t seed) {
    for (int y = 0; y < pm.Height(); ++y)
        for (int x = 0; x < pm.Width(); ++x) {
            const double ridge = ridge_y + wave * std::sin(x / 97.0 + seed) + 0.4 * wave * std::sin(x / 29.0);
            Rgb c = Mix(high, low, double(y) / ridge);
            if (y > ridge)
                c = Scale(Mix(hills, {10, 10, 14}, (y - ridge) / 300.0), 0.85 + 0.3 * Noise(x / 4, y / 4, seed));
            pm.WritePixel(x, y, Argb(c));
        }
}

void Window_Frame(const std::string& gfx_dir) {
    plat::Pixmap pm(1024, 384);
    FillRect(pm, 0, 0, 1024, 14, kDarkGold);
    FillRect(pm, 0, 0, 14, 384, kDarkGold);
    FillRect(pm, 1010, 0, 14, 384, kDarkGold);
    FillRect(pm, 0, 4, 1024, 3, kEndingGold);
    FillRect(pm, 4, 0, 3, 384, kEndingGold);
    FillRect(pm, 1017, 0, 3, 384, kEndingGold);
    for (const int cx : {24, 1000}) BlendEllipse(pm, cx, 24, 18, 18, kEndingGold, 1.0);
    SavePicture(pm, gfx_dir + "window_frame.png");
}

void Logos(const std::string& gfx_dir) {
    auto fancy = Embedded_Font("kelt.ttf", 64);
    auto plain = Embedded_Font("tw.ttf", 22);
    plat::Pixmap maker(480, 160);
    Write_Centred(maker, *fancy, "Tarnwick", 240, 20, kEndingGold);
    Write_Centred(maker, *plain, "G  A  M  E  S", 240, 110, kPale);
    SavePicture(maker, gfx_dir + "tarnwick_games.png");

    plat::Pixmap title(720, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 720; ++x) {
            const double d = std::hypot((x - 360) / 360.0, (y - 100) / 100.0);
            if (d < 1.0) title.WritePixel(x, y, Argb({90, 40, 20}, int(120 * (1.0 - d))));
        }
    Write_Centred(title, *fancy, "Orvelian", 360, 20, kEndingGold);
    Write_Centred(title, *Embedded_Font("kelt.ttf", 44), "Quendrith", 360, 110, kPale);
    SavePicture(title, gfx_dir + "title_logo_intro.png");
}

void Paintings(const std::string& gfx_dir) {
    // The Weeping Mountain at dusk, its bell tower lit.
    plat::Pixmap one(1200, 768);
    Landscape(one, {30, 30, 70}, {200, 110, 90}, {50, 44, 60}, 470, 40, 3);
    for (int y = 150; y < 480; ++y) {
        const double half = (y - 150) * 0.9;
        for (int x = int(600 - half); x < int(600 + half); ++x)
            if (x >= 0 && x < 1200) one.WritePixel(x, y, Argb(Scale({70, 64, 80}, 0.8 + 0.3 * Noise(x / 3, y / 3, 5))));
    }
    FillRect(one, 590, 120, 20, 36, {90, 80, 70});
    BlendEllipse(one, 600, 132, 6, 8, {255, 210, 120}, 1.0);
    SavePicture(one, gfx_dir + "concept1.png");

    // The valley village under snow.
    plat::Pixmap two(1024, 768);
    Landscape(two, {120, 150, 190}, {220, 226, 236}, {210, 214, 226}, 430, 25, 9);
    for (int k = 0; k < 7; ++k) {
        const int x = 170 + 110 * k, y = 470 + 18 * (k % 3);
        FillRect(two, x, y, 70, 50, {96, 70, 52});
        for (int r = 0; r < 30; ++r) FillRect(two, x + 29 - r, y - 30 + r, 2 * r + 12, 1, {230, 232, 240});
        FillRect(two, x + 28, y + 20, 14, 16, {255, 200, 110});
    }
    SavePicture(two, gfx_dir + "concept2.png");

    // The two crosses over the broken sky.
    plat::Pixmap three(1200, 768);
    Landscape(three, {20, 10, 30}, {120, 40, 70}, {30, 24, 34}, 560, 30, 14);
    for (const int cx : {420, 780}) {
        const Rgb glow = cx < 600 ? Rgb{255, 170, 110} : Rgb{170, 130, 255};
        BlendEllipse(three, cx, 300, 120, 120, glow, 0.25);
        FillRect(three, cx - 10, 200, 20, 200, glow);
        FillRect(three, cx - 60, 260, 120, 20, glow);
    }
    SavePicture(three, gfx_dir + "concept3.png");
}

void Intro_Credits(const std::string& gfx_dir) {
    auto head = Embedded_Font("kelt.ttf", 30);
    auto body = Embedded_Font("tw.ttf", 16);
    plat::Pixmap pm(600, 600);
    const char* const cells[3][3] = {{"Orvelian: Quendrith", "a small world of its own", "made for this game"},
                                     {"Pictures", "drawn by the sample-world tool", ""},
                                     {"Music", "synthesised note by note", "Thank you for playing"}};
    for (int k = 0; k < 3; ++k) {
        Write_Centred(pm, *head, cells[k][0], 300, 200 * k + 50, kEndingGold);
        Write_Centred(pm, *body, cells[k][1], 300, 200 * k + 100, kPale);
        Write_Centred(pm, *body, cells[k][2], 300, 200 * k + 126, kPale);
    }
    SavePicture(pm, gfx_dir + "intro_credits.png");
}

void Final_Score_Backdrop(const std::string& gfx_dir) {
    auto small = Embedded_Font("tw.ttf", 14);
    auto head = Embedded_Font("kelt.ttf", 36);
    plat::Pixmap pm(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            pm.WritePixel(
                x, y, Argb(Scale(Mix({34, 26, 44}, {14, 12, 20}, y / 767.0), 0.85 + 0.3 * Noise(x / 3, y / 3, 77))));
    Write_Centred(pm, *head, "The Tale Is Told", 512, 30, kEndingGold);
    // The score table's panel and the hero's plate above it.
    FillRect(pm, 180, 80, 664, 64, {20, 18, 30}, 255);
    Box_Frame(pm, 180, 80, 664, 64, 2, kDarkGold);
    FillRect(pm, 300, 200, 424, 170, {24, 20, 34}, 255);
    Box_Frame(pm, 300, 200, 424, 170, 2, kDarkGold);
    FillRect(pm, 200, 368, 624, 128, {28, 22, 30}, 255);
    Box_Frame(pm, 200, 368, 624, 128, 2, kDarkGold);
    FillRect(pm, 300, 504, 424, 40, {50, 36, 24}, 255);
    Box_Frame(pm, 300, 504, 424, 40, 2, kEndingGold);
    // The play record: a caption beside each of its values.
    FillRect(pm, 60, 600, 904, 160, {20, 18, 30}, 255);
    Box_Frame(pm, 60, 600, 904, 160, 2, kDarkGold);
    const char* left[] = {
        "Time played:", "Turns taken:", "Days passed:", "Hardest blow:", "Creatures slain:", "Slain by arrows:"};
    const char* right[] = {"Slain by spells:",    "Crushed by portcullis:", "Best lock picked:",
                           "Best trap disarmed:", "Quests completed:",      "Secret areas found:"};
    for (int k = 0; k < 6; ++k) {
        Write_Right(pm, *small, left[k], 425, 613 + 24 * k, {170, 160, 140});
        Write_Right(pm, *small, right[k], 754, 613 + 24 * k, {170, 160, 140});
    }
    SavePicture(pm, gfx_dir + "final_score.png");

    plat::Pixmap overlay(1024, 768);
    for (int y = 672; y < 752; ++y)
        for (int x = 928; x < 1008; ++x) {
            const double d = std::hypot(x - 968.0, y - 712.0);
            if (d < 40.0 && (d > 34.0 || d < 28.0))
                overlay.WritePixel(x, y, Argb({255, 255, 255}, d < 28.0 ? 120 : 255));
        }
    Write_Centred(overlay, *Embedded_Font("tw.ttf", 13), "SEAL", 968, 704, {40, 40, 60});
    SavePicture(overlay, gfx_dir + "tw_certified.png");
}

// ---- The end sequence ----------------------------------------------------------------------

const char* const kEndLines[14] = {
    "The last echo of the bell fades over the valley.",
    "The two crosses lie quiet, warm and cold, side by side.",
    "Rockhammer wakes to a morning without wolves.",
    "Your name is carved beside the elder's door.",
    "Old Tobin tells the tale at the inn, a little taller each night.",
    "A stranger no longer: the mountain knows you now.",
    "Then the sky above the Weeping Mountain opens once more...",
    "...and light pours down like rain.",
    "It gathers over the valley,",
    "over the woods and the old mine,",
    "over every road you walked,",
    "and comes to rest on the mountain's peak.",
    "Where it settles, a new bell hangs in the tower.",
    "The end. Thank you for playing.",
};

void End_Sequence_Slides(const std::string& gfx_dir) {
    auto line = Embedded_Font("tw.ttf", 20);
    for (int k = 0; k < 14; ++k) {
        plat::Pixmap pm(800, 600);
        const double t = k / 13.0;
        Landscape(pm, Mix({20, 24, 60}, {120, 150, 200}, t), Mix({150, 80, 90}, {230, 220, 200}, t),
                  Mix({40, 36, 50}, {70, 90, 70}, t), 380 + 20 * std::sin(k), 30, uint32_t(100 + k));
        Box_Frame(pm, 0, 0, 800, 600, 4, kDarkGold);
        FillRect(pm, 40, 500, 720, 60, {10, 10, 16}, 200);
        Write_Centred(pm, *line, kEndLines[k], 400, 518, kPale);
        if (k == 3 || k == 5) Box_Frame(pm, 146, 137, 72, 72, 4, kEndingGold);
        SavePicture(pm, gfx_dir + "end_sequence" + std::to_string(k + 1) + ".png");
    }
}

// ---- The epilogue --------------------------------------------------------------------------

const char* const kCaptions[2][6] = {
    {"The bell of the Weeping Mountain rings out over a freed valley.",
     "Its warm cross is raised in Rockhammer's square, and the wolves keep to the woods.",
     "The old mine is sealed, and the bandits go home to their fields.",
     "Travellers come again along the mountain road.",
     "Years pass, and the stranger who came in a blast becomes a tale.",
     "And high above, the two crosses rest, warm beside cold."},
    {"The bell of the Weeping Mountain falls silent for good.",
     "Its cold cross hangs in the old mine, and the valley learns to fear the dark.",
     "The bandits bow to a new master, and the woods grow thick and still.",
     "Few travellers dare the mountain road now.",
     "Years pass, and the stranger who came in a blast becomes a warning.",
     "And high above, the two crosses rest, cold beside warm."}};

void Epilogue_Pictures(const std::string& gfx_dir) {
    plat::Pixmap sky(1024, 1500);
    for (int y = 0; y < 1500; ++y)
        for (int x = 0; x < 1024; ++x) {
            const double t = y / 1499.0;
            Rgb c = Mix({8, 10, 30}, {230, 150, 110}, t * t);
            if (Noise(x, y, 31) > 0.9985 && y < 900) c = {230, 230, 240};
            sky.WritePixel(x, y, Argb(c));
        }
    SavePicture(sky, gfx_dir + "epi_1.png");

    plat::Pixmap two(1024, 500);
    Landscape(two, {0, 0, 0}, {0, 0, 0}, {60, 70, 56}, 260, 35, 61);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 1024; ++x)
            if (y < 260 + 35 * std::sin(x / 97.0 + 61) + 14 * std::sin(x / 29.0)) two.WritePixel(x, y, 0);
    for (int k = 0; k < 5; ++k) {
        const int x = 300 + 90 * k, y = 330;
        FillRect(two, x, y, 60, 44, {110, 80, 56});
        for (int r = 0; r < 26; ++r) FillRect(two, x + 24 - r, y - 26 + r, 2 * r + 12, 1, {150, 60, 40});
    }
    SavePicture(two, gfx_dir + "epi_2.png");

    plat::Pixmap three(801, 468);
    for (int y = 0; y < 468; ++y) {
        const double half = std::max(0.0, (y - 60) * 0.9);
        for (int x = int(400 - half); x < int(400 + half) && x < 801; ++x)
            if (x >= 0) three.WritePixel(x, y, Argb(Scale({80, 72, 90}, 0.8 + 0.3 * Noise(x / 3, y / 3, 63))));
    }
    FillRect(three, 390, 30, 22, 40, {120, 100, 80});
    BlendEllipse(three, 401, 44, 7, 9, {255, 220, 140}, 1.0);
    SavePicture(three, gfx_dir + "epi_3.png");

    auto font = Embedded_Font("tw.ttf", 22);
    const char* const files[2] = {"end_text_erubor.png", "end_text_malkur.png"};
    for (int side = 0; side < 2; ++side) {
        plat::Pixmap strip(1024, 900);
        for (int k = 0; k < 6; ++k) Write_Centred(strip, *font, kCaptions[side][k], 512, 150 * k + 62, kPale);
        SavePicture(strip, gfx_dir + files[side]);
    }

    plat::Pixmap prompt(1024, 60);
    Write_Centred(prompt, *Embedded_Font("tw.ttf", 16), "Press any key to go on; Escape ends the tale.", 512, 20,
                  kEndingGold);
    SavePicture(prompt, gfx_dir + "pak.png");

    plat::Pixmap stars(1200, 1200);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1200; ++x) {
            const double n = Noise(x, y, 97);
            if (n > 0.997) stars.WritePixel(x, y, Argb({240, 240, 255}, int(160 + 95 * (n - 0.997) / 0.003)));
        }
    SavePicture(stars, gfx_dir + "end_starfield.png");
}

}  // namespace

void MakeEndingSounds(const std::string& sound_dir) {
    // A great door of light opening: a falling boom under a rising shimmer.
    Samples port = Silence(1.4);
    AddTone(port, 0, 1.4, 55, 0.8, {0.02, 2.5}, {0.5, 0.25});
    AddNoise(port, 0, 1.2, 0.4, {0.05, 3.0}, 0.6, 4242);
    for (int k = 0; k < 6; ++k) AddTone(port, 0.1 * k, 0.8, 440.0 * (1 + 0.25 * k), 0.15, {0.05, 4.0});
    Normalise(port, 0.7);
    WriteWholeFile(sound_dir + "bigport.wav", EncodeWav(port));
    // Energy gathering: a swelling hum that climbs.
    Samples energize = Silence(1.0);
    for (int k = 0; k < 10; ++k) AddTone(energize, 0.08 * k, 0.3, 220.0 * (1 + 0.15 * k), 0.3, {0.05, 6.0}, {0.3});
    Normalise(energize, 0.5);
    WriteWholeFile(sound_dir + "sfx_energize.wav", EncodeWav(energize));
    // The war horn of each wave of the final battle: a long low call that rises a fifth and holds.
    Samples horn = Silence(2.2);
    AddTone(horn, 0, 0.9, 110, 0.6, {0.15, 1.5}, {0.6, 0.4, 0.25});
    AddTone(horn, 0.7, 1.5, 165, 0.7, {0.1, 1.2}, {0.6, 0.4, 0.25});
    AddNoise(horn, 0, 2.2, 0.05, {0.2, 1.0}, 0.9, 777);
    Normalise(horn, 0.7);
    WriteWholeFile(sound_dir + "rand_warhorn.wav", EncodeWav(horn));
}

void MakeEndingMusic(const std::string& music_dir) {
    // The ending: a slow rising phrase in D major; the credits: a harp's quiet round.
    WriteWholeFile(
        music_dir + "orvelian_ending.ogg",
        EncodeHarpOgg(
            {{62, 2}, {66, 1}, {69, 1}, {74, 3}, {73, 1}, {71, 2}, {69, 2}, {67, 1}, {66, 1}, {64, 2}, {62, 4}},
            {38, 43, 45, 38}, 0.5, "Orvelian ending"));
    WriteWholeFile(
        music_dir + "orvelian_harp.ogg",
        EncodeHarpOgg(
            {{69, 1}, {74, 1}, {76, 1}, {78, 2}, {76, 1}, {74, 1}, {73, 2}, {71, 1}, {69, 1}, {66, 2}, {69, 4}},
            {50, 45, 47, 50}, 0.45, "Orvelian harp"));
    // The battlefield: a grim march in D minor.
    WriteWholeFile(music_dir + "battlefield_march.ogg",
                   EncodeHarpOgg({{62, 1},
                                  {62, 0.5},
                                  {62, 0.5},
                                  {65, 1},
                                  {69, 1},
                                  {67, 1},
                                  {65, 1},
                                  {64, 1},
                                  {62, 1},
                                  {60, 1},
                                  {62, 0.5},
                                  {64, 0.5},
                                  {65, 1},
                                  {64, 1},
                                  {62, 2}},
                                 {38, 46, 41, 45}, 0.4, "The battle of the two kings"));
}

void MakeIntroAndScorePictures(const std::string& gfx_dir) {
    Window_Frame(gfx_dir);
    Logos(gfx_dir);
    Paintings(gfx_dir);
    Intro_Credits(gfx_dir);
    Final_Score_Backdrop(gfx_dir);
    End_Sequence_Slides(gfx_dir);
    Epilogue_Pictures(gfx_dir);
}

}  // namespace sample
