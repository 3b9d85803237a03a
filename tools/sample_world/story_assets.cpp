/*
 * Paints two parchment pictures pixel by pixel, each with a darker band round its border and
 * brightness varied by noise, and saves them as PNG files. It also synthesises three short story
 * sounds and writes them as WAV files. The paper and edge colours are shared by both pictures.
 */
#include "story_assets.h"

#include <algorithm>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

constexpr int kSheetW = 420, kSheetH = 560;
const Rgb kPaper{236, 228, 204};
const Rgb kEdge{176, 160, 120};

// Each note starts `step` after the one before and lasts `length`. The buffer fits the last note
// plus 0.1 s: for three notes with step 0.15 and length 1.2, it is 1.75 s long, and the last note
// runs from 0.3 to 1.5 s.
Samples Chord(const std::vector<double>& notes, double step, double length, double amp) {
    Samples s = Silence(length + step * double(notes.size()) + 0.1);
    for (size_t i = 0; i < notes.size(); ++i)
        AddTone(s, step * double(i), length, notes[i], amp, {0.01, 2.5}, {0.3, 0.1});
    Normalise(s, 0.5);
    return s;
}

Samples Rustle(double length, uint32_t seed) {
    Samples s = Silence(length + 0.05);
    AddNoise(s, 0, length, 0.6, {0.01, 8.0}, 0.3, seed);
    Normalise(s, 0.4);
    return s;
}

Samples Single_Clank(double freq) {
    Samples s = Silence(0.5);
    AddNoise(s, 0, 0.12, 0.5, {0.002, 20.0}, 0.5, 31);
    AddTone(s, 0.0, 0.4, freq, 0.4, {0.002, 6.0}, {0.5, 0.3, 0.2});
    Normalise(s, 0.55);
    return s;
}

}  // namespace

void MakeStoryPictures(const std::string& gfx_dir) {
    plat::Pixmap sheet(kSheetW, kSheetH);
    for (int y = 0; y < kSheetH; ++y)
        for (int x = 0; x < kSheetW; ++x) {
            // The pixel's distance to the nearest side, so the outer four pixels take the edge
            // colour.
            const int edge = std::min({x, y, kSheetW - 1 - x, kSheetH - 1 - y});
            const Rgb base = edge < 4 ? kEdge : kPaper;
            // Integer division makes each 5 by 3 block of pixels share one noise value.
            sheet.WritePixel(x, y, Argb(Scale(base, 0.94 + 0.08 * Noise(x / 5, y / 3, 91))));
        }
    SavePicture(sheet, gfx_dir + "note_sheet.png");

    // The ruin's old map: a parchment with the ruin's square, its gate and a cross by a corner,
    // shown whole over the world view.
    constexpr int kMapW = 360, kMapH = 280;
    const Rgb ink{70, 50, 30};
    plat::Pixmap map(kMapW, kMapH);
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
            const int edge = std::min({x, y, kMapW - 1 - x, kMapH - 1 - y});
            Rgb c = edge < 6 ? kEdge : kPaper;
            // Walls two pixels thick: rows 60–61 and 220–221 run from x 90 to 270, and columns
            // 90–91 and 269–270 run between them.
            const bool wall = (x >= 90 && x <= 270 && (y == 60 || y == 61 || y == 220 || y == 221)) ||
                              (y >= 60 && y <= 221 && (x == 90 || x == 91 || x == 269 || x == 270));
            // A 17 by 17 square on the top wall, hatched on every fourth diagonal.
            const bool gate = y >= 52 && y <= 68 && x >= 172 && x <= 188 && (x + y) % 4 == 0;
            const int cx = x - 250, cy = y - 200;  // the cross by the far corner
            // Both diagonals through (250, 200), eight pixels each way.
            const bool cross = (cx == cy || cx == -cy) && cx >= -8 && cx <= 8;
            if (wall || gate || cross) c = ink;
            map.WritePixel(x, y, Argb(Scale(c, 0.92 + 0.1 * Noise(x / 4, y / 4, 57))));
        }
    SavePicture(map, gfx_dir + "ruin_map.png");
}

void MakeStorySounds(const std::string& sound_dir) {
    WriteWholeFile(sound_dir + "sfx_narration.wav", EncodeWav(Chord({220.0, 277.18, 329.63}, 0.15, 1.2, 0.3)));
    WriteWholeFile(sound_dir + "2_pagesound.wav", EncodeWav(Rustle(0.25, 41)));
    WriteWholeFile(sound_dir + "sfx_lever.wav", EncodeWav(Single_Clank(180.0)));
}

}  // namespace sample
