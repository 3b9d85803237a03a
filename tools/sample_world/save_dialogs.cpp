// The save and load dialogs' pictures and the paper of the script's text-entry window, which the
// same quill writes on. The name entry's scribbling sounds are the character editor's
// (newgame_assets.cpp).
//
// Sizes and the places the game reads from them:
//   save_dialog.png, load_dialog.png 512 x 512: the slot list, 20 rows of 19 pixels from row 99
//     down to row 479, between columns 161 and 485 (the game draws the labels from column 167,
//     the date and time up to column 470 or 482); a title above it.
//   quill.png 14 x 22: the typing cursor, its nib at the bottom left.
//   input_paper.png 420 x 220: the text-entry sheet; the game writes the prompt 30 pixels below its
//     top and the typed text 95 pixels above its bottom, on the ruled line drawn there.
#include <algorithm>
#include <cmath>
#include <string>

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "save_dialogs.h"

namespace sample {

namespace {

const Rgb kDialogWood{78, 56, 38};
const Rgb kListPaper{30, 26, 24};
const Rgb kRowLine{52, 46, 40};
const Rgb kTitleGold{214, 178, 92};
constexpr int kDialogSize = 512;
constexpr int kListLeft = 161, kListRight = 485, kListTop = 99, kListBottom = 479, kRowStep = 19;

// Capital letters of a 5 x 7 block font, each block `s` pixels.
void Word(plat::Pixmap& pm, const std::string& word, int x, int y, int s, Rgb c) {
    struct Glyph {
        char ch;
        const char* rows[7];
    };
    static const Glyph kGlyphs[] = {
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    };
    for (char ch : word) {
        for (const Glyph& g : kGlyphs)
            if (g.ch == ch)
                for (int r = 0; r < 7; ++r)
                    for (int k = 0; k < 5; ++k)
                        if (g.rows[r][k] == '#') FillRect(pm, x + k * s, y + r * s, s, s, c);
        x += 6 * s;
    }
}

void Dialog(const std::string& path, const std::string& title, uint32_t seed) {
    plat::Pixmap pm(kDialogSize, kDialogSize);
    for (int y = 0; y < kDialogSize; ++y)
        for (int x = 0; x < kDialogSize; ++x)
            pm.WritePixel(x, y, Argb(Scale(kDialogWood, 0.85 + 0.3 * Noise(x / 3, y / 7, seed))));
    // A lit rim round the board.
    for (int y = 0; y < kDialogSize; ++y)
        for (int x = 0; x < kDialogSize; ++x) {
            const int d = std::min({x, y, kDialogSize - 1 - x, kDialogSize - 1 - y});
            if (d < 4) pm.WritePixel(x, y, Argb(Scale(kDialogWood, x == d || y == d ? 1.35 : 0.6)));
        }
    // The list: a dark panel with a faint line under every row.
    FillRect(pm, kListLeft - 2, kListTop - 2, kListRight - kListLeft + 4, kListBottom - kListTop + 4,
             Scale(kListPaper, 0.6));
    FillRect(pm, kListLeft, kListTop, kListRight - kListLeft, kListBottom - kListTop + 1, kListPaper);
    for (int row = 1; row < 20; ++row)
        FillRect(pm, kListLeft + 4, kListTop + row * kRowStep - 1, kListRight - kListLeft - 8, 1, kRowLine);
    // Slot numbers down the left of the list, as notches.
    for (int row = 0; row < 20; ++row)
        FillRect(pm, kListLeft - 14, kListTop + row * kRowStep + 7, 6, 5, Scale(kTitleGold, row == 0 ? 1.0 : 0.6));
    const int s = 4, width = static_cast<int>(title.size()) * 6 * s - s;
    Word(pm, title, (kDialogSize - width) / 2, 40, s, kTitleGold);
    SavePicture(pm, path);
}

// A quill: a pale feather leaning right, its dark nib at the bottom left.
void Quill(const std::string& path) {
    plat::Pixmap pm(14, 22);
    const Box all{0, 0, pm.Width(), pm.Height()};
    FillPolygon(pm, {{1, 21}, {3, 15}, {12, 0}, {13, 3}, {6, 17}}, Solid({236, 232, 220}), all);
    BlendLine(pm, {1.5, 20.5}, {12.5, 1.0}, {150, 140, 120}, 1.0);
    FillPolygon(pm, {{0, 22}, {1, 18}, {3, 19}}, Solid({30, 30, 40}), all);
    SavePicture(pm, path);
}

// The text-entry sheet: parchment darkening towards its edges, a ruled line under the typed text.
void Input_Paper(const std::string& path) {
    constexpr int kW = 420, kH = 220, kTextUp = 95, kTextHeight = 24, kMargin = 40;
    plat::Pixmap pm(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double edge = std::min({x, y, kW - 1 - x, kH - 1 - y}) / 24.0;
            const double shade = 0.78 + 0.22 * std::min(1.0, edge);
            pm.WritePixel(x, y, Argb(Rgb{int(232 * shade), int(214 * shade), int(170 * shade)}));
        }
    FillRect(pm, kMargin, kH - kTextUp + kTextHeight, kW - 2 * kMargin, 1, Rgb{150, 120, 90});
    SavePicture(pm, path);
}

}  // namespace

void MakeSaveDialogPictures(const std::string& gfx_dir) {
    Dialog(gfx_dir + "save_dialog.png", "SAVE GAME", 61);
    Dialog(gfx_dir + "load_dialog.png", "LOAD GAME", 62);
    Quill(gfx_dir + "quill.png");
    Input_Paper(gfx_dir + "input_paper.png");
}

}  // namespace sample
