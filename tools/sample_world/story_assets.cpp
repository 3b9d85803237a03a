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

Samples Chord(const std::vector<double>& notes, double step, double length, double amp) {
    Samples s = Silence(length + step * double(notes.size()) + 0.1);
    for (size_t i = 0; i < notes.size(); ++i) AddTone(s, step * double(i), length, notes[i], amp, {0.01, 2.5}, {0.3, 0.1});
    Normalise(s, 0.5);
    return s;
}

Samples Rustle(double length, uint32_t seed) {
    Samples s = Silence(length + 0.05);
    AddNoise(s, 0, length, 0.6, {0.01, 8.0}, 0.3, seed);
    Normalise(s, 0.4);
    return s;
}

Samples Clank(double freq) {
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
            const int edge = std::min({x, y, kSheetW - 1 - x, kSheetH - 1 - y});
            const Rgb base = edge < 4 ? kEdge : kPaper;
            sheet.WritePixel(x, y, Argb(Scale(base, 0.94 + 0.08 * Noise(x / 5, y / 3, 91))));
        }
    SavePicture(sheet, gfx_dir + "note_sheet.png");
}

void MakeStorySounds(const std::string& sound_dir) {
    WriteWholeFile(sound_dir + "sfx_narration.wav", EncodeWav(Chord({220.0, 277.18, 329.63}, 0.15, 1.2, 0.3)));
    WriteWholeFile(sound_dir + "2_pagesound.wav", EncodeWav(Rustle(0.25, 41)));
    WriteWholeFile(sound_dir + "sfx_lever.wav", EncodeWav(Clank(180.0)));
}

}  // namespace sample
