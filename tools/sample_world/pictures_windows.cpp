// The item windows' pictures: the inventory window, the equipment window with its warning frame,
// and the four container windows.
//
// Sizes and the places the game reads from them:
//   inventory_window.png 412 x 512: the grid of 8 x 10 cells of 50 pixels 6 pixels inside the
//     top-left corner (the game draws the inner grid lines; the picture gives the outer left, top
//     and right edges), the last cell golden for the gold amount.
//   paperdoll.png 270 x 500: a figure with the 13 equipment boxes (50 x 50) at the game's offsets
//     and the two equipment-set buttons at rows 445 to 488, columns 9 to 92 and 174 to 257.
//   warning_frame.png 64 x 64: a red rim drawn 7 pixels up and left of a box, around it.
//   container_chest.png, container_rock.png, container_remains.png, container_clam.png 250 x 132:
//     the slot grid of 4 x 2 cells at (26, 16), the close box in the top 19 rows of the right
//     19 columns and the take-all button below it down to row 38.
//   stats_window.png 280 x 510: the character statistics window's labels (the game draws the
//     numbers): the portrait frame at (10, 32), the attributes' names left of column 192 at rows
//     70 to 210, the combat values' names left of column 115 and the resistances' left of column
//     240 at rows 259 to 313, the skill list's panel from (26, 346) to (196, 498) with its scroll
//     arrows at rows 346 to 358 and 485 to 498 and its track between them in columns 200 to 210.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "items/paperdoll.h"
#include "pictures.h"
#include "pictures_core.h"
#include "pictures_windows.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"

namespace sample {

namespace {

const Rgb kWindowWood{92, 64, 40};
const Rgb kCellLeather{46, 36, 28};
const Rgb kEdgeGrey{65, 65, 65};
const Rgb kGoldCell{150, 118, 40};
const Rgb kCoin{232, 196, 80};

// A frame `t` pixels thick just inside the box, lit on its top and left edges.
void Rim(plat::Pixmap& pm, int x0, int y0, int w, int h, int t, Rgb c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int dl = x - x0, dr = x0 + w - 1 - x, dt = y - y0, db = y0 + h - 1 - y;
            const int d = std::min({dl, dr, dt, db});
            if (d >= t) continue;
            pm.WritePixel(x, y, Argb(Scale(c, (dl == d || dt == d) ? 1.3 : 0.65)));
        }
}

// A textured board filling the picture.
void Board(plat::Pixmap& pm, Rgb c, uint32_t seed) {
    for (int y = 0; y < pm.Height(); ++y)
        for (int x = 0; x < pm.Width(); ++x)
            pm.WritePixel(x, y, Argb(Scale(c, 0.85 + 0.3 * Noise(x / 2, y / 5, seed))));
    Rim(pm, 0, 0, pm.Width(), pm.Height(), 3, c);
}

// A digit 1 or 2 of a 3 x 5 block font, each block `s` pixels, its top-left corner at (x, y).
void Digit(plat::Pixmap& pm, int digit, int x, int y, int s, Rgb c) {
    static const char* const kOne[5] = {".#.", "##.", ".#.", ".#.", "###"};
    static const char* const kTwo[5] = {"##.", "..#", ".#.", "#..", "###"};
    const char* const* rows = digit == 1 ? kOne : kTwo;
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
            if (rows[r][k] == '#') FillRect(pm, x + k * s, y + r * s, s, s, c);
}

void MakeInventoryWindow(const std::string& gfx_dir) {
    constexpr int kFrame = 6, kCell = 50, kCols = 8, kRows = 10;
    plat::Pixmap pm(kFrame * 2 + kCols * kCell, kFrame * 2 + kRows * kCell);
    Board(pm, kWindowWood, 21);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const int x = kFrame + c * kCell, y = kFrame + r * kCell;
            const bool gold = r == kRows - 1 && c == kCols - 1;
            for (int py = y; py < y + kCell; ++py)
                for (int px = x; px < x + kCell; ++px) {
                    const double shade = 0.8 + 0.25 * Noise(px, py, 5) - 0.004 * std::hypot(px - x - 25, py - y - 25);
                    pm.WritePixel(px, py, Argb(Scale(gold ? kGoldCell : kCellLeather, shade)));
                }
        }
    // A little heap of coins above the gold amount.
    const int gx = kFrame + 7 * kCell + 25, gy = kFrame + 9 * kCell + 20;
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{-8, 6}, {8, 6}, {0, 2}, {-4, -4}, {5, -6}}) {
        BlendEllipse(pm, gx + dx, gy + dy, 8, 5, Scale(kCoin, 0.6), 1.0);
        BlendEllipse(pm, gx + dx, gy + dy - 1, 7, 4, kCoin, 1.0);
    }
    // The grid's outer left, top and right edges; the game draws the lines between the cells.
    const int right = kFrame + kCols * kCell - 1;
    FillRect(pm, kFrame, kFrame, kCols * kCell, 1, kEdgeGrey);
    FillRect(pm, kFrame, kFrame, 1, kRows * kCell, kEdgeGrey);
    FillRect(pm, right, kFrame, 1, kRows * kCell, kEdgeGrey);
    SavePicture(pm, gfx_dir + "inventory_window.png");
}

// The figure the equipment boxes sit on: head, body, arms and legs in a dark stone grey.
void Figure(plat::Pixmap& pm) {
    const Rgb body{70, 72, 80};
    const Box all{0, 0, pm.Width(), pm.Height()};
    BlendEllipse(pm, 133, 62, 26, 30, body, 1.0);
    FillPolygon(pm, {{95, 100}, {171, 100}, {188, 130}, {176, 250}, {90, 250}, {78, 130}}, Solid(body), all);
    FillPolygon(pm, {{78, 130}, {95, 110}, {70, 240}, {52, 235}}, Solid(body), all);
    FillPolygon(pm, {{171, 110}, {188, 130}, {214, 235}, {196, 240}}, Solid(body), all);
    FillPolygon(pm, {{92, 250}, {132, 250}, {128, 430}, {100, 430}}, Solid(body), all);
    FillPolygon(pm, {{134, 250}, {174, 250}, {166, 430}, {138, 430}}, Solid(body), all);
}

void MakePaperdoll(const std::string& gfx_dir) {
    plat::Pixmap pm(270, 500);
    Board(pm, kWindowWood, 33);
    Figure(pm);
    for (const TEquipSlot& s : EQUIPMENT_SLOTS) {
        FillRect(pm, s.x, s.y, EQUIP_SLOT_BOX, EQUIP_SLOT_BOX, kCellLeather);
        Rim(pm, s.x, s.y, EQUIP_SLOT_BOX, EQUIP_SLOT_BOX, 2, {150, 130, 100});
    }
    const int top = LAYOUT_BUTTON_TOP, h = LAYOUT_BUTTON_BOTTOM - LAYOUT_BUTTON_TOP + 1;
    const int lefts[2] = {LAYOUT_BUTTON_1_LEFT, LAYOUT_BUTTON_2_LEFT};
    const int rights[2] = {LAYOUT_BUTTON_1_RIGHT, LAYOUT_BUTTON_2_RIGHT};
    for (int k = 0; k < 2; ++k) {
        const int w = rights[k] - lefts[k] + 1;
        FillRect(pm, lefts[k], top, w, h, {120, 90, 50});
        Rim(pm, lefts[k], top, w, h, 3, {170, 130, 70});
        Digit(pm, k + 1, lefts[k] + w / 2 - 6, top + h / 2 - 10, 4, {240, 224, 180});
    }
    SavePicture(pm, gfx_dir + PAPERDOLL_FILE);

    plat::Pixmap warn(64, 64);
    Rim(warn, 0, 0, 64, 64, 6, {220, 40, 30});
    SavePicture(warn, gfx_dir + WARNING_FRAME_FILE);
}

// One container window: its board, the slot cells, the close box (a cross) and the take-all
// button (an arrow down).
void MakeContainer(const std::string& gfx_dir, const char* name, Rgb board, Rgb cell, uint32_t seed) {
    constexpr int kW = 250, kH = 132, kGridX = 26, kGridY = 16, kStrip = 19;
    plat::Pixmap pm(kW, kH);
    Board(pm, board, seed);
    for (int k = 0; k < 8; ++k) {
        const int x = kGridX + 50 * (k % 4), y = kGridY + 50 * (k / 4);
        FillRect(pm, x, y, 50, 50, cell);
        Rim(pm, x, y, 50, 50, 1, Scale(cell, 1.6));
    }
    const int bx = kW - kStrip;
    FillRect(pm, bx, 1, kStrip - 1, kStrip - 1, {130, 40, 30});
    for (int i = 4; i < kStrip - 5; ++i) {
        pm.WritePixel(bx + i, 1 + i, Argb({240, 230, 220}));
        pm.WritePixel(bx + kStrip - 2 - i, 1 + i, Argb({240, 230, 220}));
    }
    FillRect(pm, bx, kStrip + 1, kStrip - 1, kStrip - 1, {50, 110, 50});
    const Box all{0, 0, kW, kH};
    FillPolygon(pm,
                {{bx + 6.0, kStrip + 4.0},
                 {bx + 12.0, kStrip + 4.0},
                 {bx + 12.0, kStrip + 10.0},
                 {bx + 15.0, kStrip + 10.0},
                 {bx + 9.0, kStrip + 16.0},
                 {bx + 3.0, kStrip + 10.0},
                 {bx + 6.0, kStrip + 10.0}},
                Solid({235, 235, 210}), all);
    SavePicture(pm, gfx_dir + name);
}

// A label ending at column `right`, its top at y.
void Label(plat::Pixmap& pm, plat::Font& font, const std::string& text, int right, int y, Rgb c) {
    const int x = right - font.TextWidth(text);
    For_Each_Text_Pixel(pm, font, text, x, y, [&](int px, int py, uint8_t a) { Blend(pm, px, py, c, a / 255.0); });
}

void MakeStatsWindow(const std::string& gfx_dir) {
    constexpr int kW = 280, kH = 510;
    const Rgb parchment{196, 170, 120}, ink{60, 40, 20}, groove{90, 66, 40};
    plat::Pixmap pm(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) pm.WritePixel(x, y, Argb(Scale(parchment, 0.88 + 0.2 * Noise(x / 3, y / 2, 77))));
    Rim(pm, 0, 0, kW, kH, 4, kWindowWood);
    FillRect(pm, 4, 4, kW - 8, 22, Scale(parchment, 1.12));  // the name's band
    Rim(pm, 7, 29, 70, 70, 3, kWindowWood);                  // the portrait's frame
    plat::RegisterEmbeddedFonts();
    auto font = plat::LoadFont("incbin::resources/tw.ttf", 12, true);
    if (!font) throw SampleError("the embedded font tw.ttf cannot be opened");
    const char* const attributes[] = {"Strength",     "Dexterity", "Endurance",  "Speed",
                                      "Intelligence", "Wisdom",    "Perception", "Concentration"};
    for (int i = 0; i < 8; ++i) {
        FillRect(pm, 178, 68 + 20 * i, 28, 17, Scale(parchment, 0.7));
        Label(pm, *font, attributes[i], 174, 70 + 20 * i, ink);
    }
    Label(pm, *font, "Combat", 70, 238, ink);
    Label(pm, *font, "Resist", 225, 238, ink);
    const char* const combat[] = {"To-Hit", "Damage", "Armor", "Reduce"};
    const char* const resist[] = {"Element", "Toxin", "Magick", "Disease"};
    for (int i = 0; i < 4; ++i) {
        const int y = 259 + 18 * i;
        FillRect(pm, 100, y - 2, 30, 17, Scale(parchment, 0.7));
        FillRect(pm, 225, y - 2, 30, 17, Scale(parchment, 0.7));
        Label(pm, *font, combat[i], 96, y, ink);
        Label(pm, *font, resist[i], 221, y, ink);
    }
    Label(pm, *font, "+", 140, 277, ink);  // the bonus damage beside the damage
    Label(pm, *font, "Skills", 70, 328, ink);
    FillRect(pm, 24, 344, 174, 156, groove);
    FillRect(pm, 200, 359, 10, 126, Scale(groove, 0.7));  // the track
    FillPolygon(pm, {{199.0, 358.0}, {205.0, 347.0}, {211.0, 358.0}}, Solid(ink), Box{0, 0, kW, kH});
    FillPolygon(pm, {{199.0, 486.0}, {211.0, 486.0}, {205.0, 497.0}}, Solid(ink), Box{0, 0, kW, kH});
    SavePicture(pm, gfx_dir + "stats_window.png");
}

}  // namespace

void MakeItemWindowPictures(const std::string& gfx_dir) {
    MakeStatsWindow(gfx_dir);
    MakeInventoryWindow(gfx_dir);
    MakePaperdoll(gfx_dir);
    MakeContainer(gfx_dir, "container_chest.png", {110, 74, 40}, {50, 34, 22}, 41);
    MakeContainer(gfx_dir, "container_rock.png", {104, 104, 100}, {52, 52, 54}, 42);
    MakeContainer(gfx_dir, "container_remains.png", {120, 112, 90}, {60, 54, 44}, 43);
    MakeContainer(gfx_dir, "container_clam.png", {150, 120, 150}, {70, 60, 90}, 44);
}

}  // namespace sample
