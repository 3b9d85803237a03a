// The new game's road. Sizes and the places the game reads from them:
//   ch_ed_qx.png 1024 x 768: the editor's backdrop at rest (origin 112, 84): the four choice
//     columns from x 125, 230, 337 and 441 (104 wide) with headings on y 155-168 and five rows of
//     20 from y 173; the portrait frame at (582, 194), 64 x 64, the custom-portrait button below
//     it (577-652, 274-299); the dice at (691-763, 104-151); the attribute rows from x 693 on y
//     184 + 26 k; the two skill lists (150-322 and 424-596 on y 365-515) with their scroll bars at
//     x 327 and 601; the skill points between them (352-416, 375-446), the attribute points
//     below the attributes (736-858, 407-457), the name field (from 207, 104) and the title line
//     (127-549, 298-322); the finish button (x 666 on, y 476-531); the help panel from (147, 549).
//   ched_top_qx.png 740 x 500: the top layer, drawn at (147, 178): clear but for gold bars on
//     the help panel's lower edge.
//   rules_standin.png 1024 x 768: the rules screen as it stands when the editor slides away.
//   ched_chicklet.png 22 x 13, attr_hl.png 18 x 26, glw_dice.png 80 x 60, gembars.png 5 cells of
//     104 x 25 (highlight, then the marks of sex, origin, axiom, class).
//   chared_help_msg.png two cells of 800 x 36 (one above the other), chared_help.png 1024 x 768.
//   game_rules_top.png 1024 x 768 with a clear window over x 312-712, y 132-600 for the gauge
//     "difficulty_rating.png" (400 x 640); the rules' rows on y 200-248, 248-298, 298-350 and
//     372-425 (ticks at x 108), the reset button (347-679, 651-725), the continue arrow (777-934,
//     503-607).
//   prologue pictures: the card 1024 x 360; the text pages, 8 cells of 1024 x 100 one below the
//     other; flare 256, crux 96 and its glow 128, orakur 320 (all drawn by their centre); the
//     backdrop 1024 x 600; the first scene and its glow 800 x 760 (held at x 800, y 700); the
//     second scenes 900 x 420 (centre).
#include "newgame_assets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "creatures/derived_values.h"
#include "model/entity.h"
#include "model/inventory.h"
#include "model/item.h"
#include "model/master_items.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "save/player_file.h"

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

const Rgb kInk{40, 30, 22};
const Rgb kNewGameGold{230, 196, 110};
const Rgb kNewGameParchment{186, 160, 118};
const Rgb kPanel{38, 32, 40};
const Rgb kNewGameStone{70, 68, 74};
const Rgb kNewGameWhite{240, 236, 228};

void Border(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb c) {
    FillRect(pm, x0, y0, w, 2, c);
    FillRect(pm, x0, y0 + h - 2, w, 2, c);
    FillRect(pm, x0, y0, 2, h, c);
    FillRect(pm, x0 + w - 2, y0, 2, h, c);
}

void Textured(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb c, uint32_t seed) {
    for (int y = std::max(0, y0); y < std::min(pm.Height(), y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(pm.Width(), x0 + w); ++x)
            pm.WritePixel(x, y, Argb(Scale(c, 0.85 + 0.3 * Noise(x / 3, y / 5, seed))));
}

std::shared_ptr<plat::Font> g_font, g_big;

// Prints a line of text in the small font with its top-left corner at (x, y).
void Print_Small(plat::Pixmap& pm, const std::string& text, int x, int y, Rgb c) {
    Print(pm, *g_font, text, x, y, c);
}
void Centred(plat::Pixmap& pm, plat::Font& font, const std::string& text, int cx, int y, Rgb c) {
    Print(pm, font, text, cx - font.TextWidth(text) / 2, y, c);
}

// A soft round glow of colour c, fully transparent at its rim.
plat::Pixmap Glow_Picture(int size, Rgb c, double power) {
    plat::Pixmap pm(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            if (d < 1.0) pm.WritePixel(x, y, Argb(c, int(255 * std::pow(1.0 - d, power))));
        }
    return pm;
}

// ---- The character editor ----------------------------------------------------------------

void Choice_Column(plat::Pixmap& pm, int x, const std::string& heading, const std::vector<std::string>& options) {
    Print_Small(pm, heading, x + 6, 154, kNewGameGold);
    for (size_t k = 0; k < options.size(); ++k) {
        const int y = 173 + 20 * int(k);
        FillRect(pm, x + 2, y + 3, 100, 19, Scale(kPanel, 1.3));
        Print_Small(pm, options[k], x + 10, y + 4, kNewGameWhite);
    }
}

void Skill_List(plat::Pixmap& pm, int x, int bar_x, const std::string& heading) {
    Print_Small(pm, heading, x, 341, kNewGameGold);
    FillRect(pm, x - 4, 359, 176, 160, Scale(kPanel, 0.7));
    Border(pm, x - 4, 359, 176, 160, Scale(kNewGameGold, 0.6));
    FillRect(pm, bar_x, 365, 12, 150, Scale(kPanel, 1.6));
    // The arrows fill their targets (x from bar_x to bar_x + 12, 11 rows from y 366 and 504).
    for (int row = 0; row < 11; ++row) {
        const int half = 1 + row * 5 / 10;
        FillRect(pm, bar_x + 6 - half, 366 + row, 2 * half + 1, 1, kNewGameGold);
        FillRect(pm, bar_x + 6 - half, 514 - row, 2 * half + 1, 1, kNewGameGold);
    }
}

void MakeEditorBackdrop(const std::string& gfx_dir) {
    plat::Pixmap pm(1024, 768);
    Textured(pm, 0, 0, 1024, 768, {24, 20, 26}, 71);
    Textured(pm, 112, 84, 800, 600, kPanel, 72);
    Border(pm, 112, 84, 800, 600, kNewGameGold);
    Centred(pm, *g_big, "Character Creation", 560, 96, kNewGameGold);
    Choice_Column(pm, 125, "Sex", {"Male", "Female"});
    Choice_Column(pm, 230, "Origin", {"Highlander", "Lowlander", "Islander", "Easterner", "Forester"});
    Choice_Column(pm, 337, "Axiom", {"Atheistic", "Druidic", "Virtuous", "Nefarious", "Agnostic"});
    Choice_Column(pm, 441, "Class", {"Fighter", "Rogue", "Magick User", "Healer", "Ranger"});
    // Portrait, custom-portrait button, dice.
    FillRect(pm, 580, 192, 68, 68, Scale(kPanel, 0.5));
    Border(pm, 578, 190, 72, 72, kNewGameGold);
    FillRect(pm, 578, 275, 74, 24, Scale(kNewGameStone, 1.2));
    Print_Small(pm, "Custom", 592, 279, kNewGameWhite);
    FillRect(pm, 697, 108, 30, 30, kNewGameWhite);
    FillRect(pm, 728, 118, 30, 30, Scale(kNewGameWhite, 0.85));
    for (const int dx : {705, 718, 736, 748}) FillRect(pm, dx, dx < 720 ? 118 : 128, 4, 4, kInk);
    // The attributes.
    const char* attributes[] = {"Strength",     "Dexterity", "Endurance",  "Speed",
                                "Intelligence", "Wisdom",    "Perception", "Concentration"};
    for (int k = 0; k < 8; ++k) {
        const int y = 184 + 26 * k;
        FillRect(pm, 693, y, 174, 24, Scale(kPanel, 1.25));
        Print_Small(pm, attributes[k], 700, y + 4, kNewGameWhite);
    }
    // The name, the title line (class title at 182, its skill at 385, y 300), the attribute
    // points (counter centred on 840, y 416) and the skill points between the lists (counter
    // centred on 380, y 367).
    // The name field reaches up over the frame's edge: the quill stands 38 pixels above the
    // name's line. The name (y 104, about 18 high) is written on a ruled line with room below.
    Print_Small(pm, "Name", 140, 106, kNewGameGold);
    FillRect(pm, 198, 62, 214, 76, Scale(kPanel, 0.6));
    Border(pm, 198, 62, 214, 76, Scale(kNewGameGold, 0.5));
    FillRect(pm, 205, 126, 200, 1, Scale(kNewGameGold, 0.35));
    FillRect(pm, 128, 297, 421, 26, Scale(kPanel, 0.6));
    Print_Small(pm, "Title", 134, 302, kNewGameGold);
    Print_Small(pm, "Grants", 334, 302, kNewGameGold);
    FillRect(pm, 693, 405, 174, 54, Scale(kPanel, 0.6));
    Border(pm, 693, 405, 174, 54, Scale(kNewGameGold, 0.5));
    Print_Small(pm, "Attribute", 702, 414, kNewGameGold);
    Print_Small(pm, "points", 702, 430, kNewGameGold);
    FillRect(pm, 350, 362, 68, 86, Scale(kPanel, 0.6));
    Border(pm, 350, 362, 68, 86, Scale(kNewGameGold, 0.5));
    Centred(pm, *g_font, "Skill", 384, 408, kNewGameGold);
    Centred(pm, *g_font, "points", 384, 424, kNewGameGold);
    Skill_List(pm, 150, 327, "Available skills");
    Skill_List(pm, 424, 601, "Known skills");
    // The finish button and the help panel.
    FillRect(pm, 670, 480, 230, 50, Scale(kNewGameStone, 1.1));
    Border(pm, 670, 480, 230, 50, kNewGameGold);
    Centred(pm, *g_big, "Begin the journey", 785, 494, kNewGameWhite);
    FillRect(pm, 140, 545, 744, 130, Scale(kPanel, 0.55));
    Border(pm, 140, 545, 744, 130, Scale(kNewGameGold, 0.5));
    SavePicture(pm, gfx_dir + "ch_ed_qx.png");

    // The top layer: clear but for gold bars on the help panel's lower edge, below the help
    // text's rows.
    plat::Pixmap top(740, 500);
    for (const int x : {0, 709}) FillRect(top, x, 497, 28, 3, kNewGameGold);
    SavePicture(top, gfx_dir + "ched_top_qx.png");
}

void MakeEditorParts(const std::string& gfx_dir) {
    // A dark badge in a gold rim, so that the white value on it reads.
    plat::Pixmap chick(22, 13);
    FillRect(chick, 0, 0, 22, 13, {96, 44, 30});
    Border(chick, 0, 0, 22, 13, kNewGameGold);
    SavePicture(chick, gfx_dir + "ched_chicklet.png");

    plat::Pixmap hl(18, 26);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 18; ++x)
            if (x < 18 - std::abs(y - 13) * 18 / 13) hl.WritePixel(x, y, Argb(kNewGameGold, 220));
    SavePicture(hl, gfx_dir + "attr_hl.png");

    SavePicture(Glow_Picture(80, {255, 230, 150}, 1.5), gfx_dir + "glw_dice.png");

    // Frame 0: the pointer's highlight; 1 to 4: the chosen sex, origin, axiom and class.
    plat::Pixmap bars(5 * 104, 25);
    const Rgb colours[5] = {{255, 255, 255}, {110, 170, 255}, {120, 230, 130}, {255, 210, 90}, {255, 120, 110}};
    for (int f = 0; f < 5; ++f) {
        FillRect(bars, f * 104 + 1, 2, 102, 21, colours[f], f == 0 ? 70 : 110);
        Border(bars, f * 104, 1, 104, 23, colours[f]);
    }
    SavePicture(bars, gfx_dir + "gembars.png");

    plat::Pixmap msg(800, 72);
    FillRect(msg, 0, 0, 800, 36, {0, 0, 0}, 150);
    FillRect(msg, 0, 36, 800, 36, {0, 0, 0}, 150);
    Centred(msg, *g_font, "Choose sex, origin, axiom and class, spend your points and type a name.", 400, 10,
            kNewGameWhite);
    Centred(msg, *g_font, "F1 to F5: a premade hero     F7: help     Esc: back to the title", 400, 46, kNewGameGold);
    SavePicture(msg, gfx_dir + "chared_help_msg.png");

    plat::Pixmap help(1024, 768);
    FillRect(help, 0, 0, 1024, 768, {0, 0, 0}, 120);
    Print_Small(help, "1. Choose here", 150, 280, kNewGameGold);
    Print_Small(help, "2. Spend points on attributes", 693, 400, kNewGameGold);
    Print_Small(help, "3. Learn skills", 340, 525, kNewGameGold);
    Print_Small(help, "4. Begin", 700, 540, kNewGameGold);
    SavePicture(help, gfx_dir + "chared_help.png");
}

// ---- The rules screen --------------------------------------------------------------------

const char* const kRuleNames[4] = {"Food Required", "Equipment degrades", "Limited Saves", "Not-random"};
constexpr int kTickY[4] = {185, 235, 285, 360};
// A rule's label stands between its tick box and the gauge's frame (x 310): from x 150 on, at
// most 150 pixels wide; a longer one is broken at a blank onto a second line.
constexpr int kRuleLabelX = 150, kRuleLabelWidth = 150, kRuleLabelLine = 18;

void Print_Rule_Label(plat::Pixmap& pm, const std::string& label, int y) {
    if (g_big->TextWidth(label) <= kRuleLabelWidth || label.find(' ') == std::string::npos) {
        Print(pm, *g_big, label, kRuleLabelX, y + 8, kNewGameWhite);
        return;
    }
    const size_t blank = label.rfind(' ');
    Print(pm, *g_big, label.substr(0, blank), kRuleLabelX, y - 1, kNewGameWhite);
    Print(pm, *g_big, label.substr(blank + 1), kRuleLabelX, y - 1 + kRuleLabelLine, kNewGameWhite);
}

plat::Pixmap Rules_Backdrop() {
    plat::Pixmap pm(1024, 768);
    Textured(pm, 0, 0, 1024, 768, {30, 28, 34}, 81);
    // The window through which the gauge shows.
    FillRect(pm, 312, 132, 400, 468, {0, 0, 0}, 0);
    Border(pm, 310, 130, 404, 472, kNewGameGold);
    // Two pointers beside the window at the gauge's reading line: the word between them is the
    // difficulty of the rules ticked.
    const int read_y = 537;
    FillPolygon(pm, {{288, read_y - 12}, {306, read_y}, {288, read_y + 12}}, Solid(kNewGameGold), Box{0, 0, 1024, 768});
    FillPolygon(pm, {{736, read_y - 12}, {718, read_y}, {736, read_y + 12}}, Solid(kNewGameGold), Box{0, 0, 1024, 768});
    Centred(pm, *g_big, "Game Rules", 512, 60, kNewGameGold);
    for (int k = 0; k < 4; ++k) {
        FillRect(pm, 100, kTickY[k], 40, 36, Scale(kPanel, 1.4));
        Border(pm, 100, kTickY[k], 40, 36, kNewGameGold);
        Print_Rule_Label(pm, kRuleNames[k], kTickY[k]);
    }
    FillRect(pm, 349, 653, 328, 70, Scale(kNewGameStone, 1.2));
    Centred(pm, *g_big, "Reset to default", 512, 678, kNewGameWhite);
    const std::vector<Point> arrow = {{778, 526}, {882, 526}, {882, 505}, {932, 555},
                                      {882, 605}, {882, 586}, {778, 586}};
    FillPolygon(pm, arrow, Solid({150, 120, 60}), Box{0, 0, 1024, 768});
    Centred(pm, *g_font, "Continue", 850, 614, kNewGameGold);
    return pm;
}

void MakeRulesPictures(const std::string& gfx_dir) {
    const plat::Pixmap backdrop = Rules_Backdrop();
    SavePicture(backdrop, gfx_dir + "game_rules_top.png");

    plat::Pixmap gauge(400, 640);
    // The gauge's top rises 95 pixels with each rule on, so the word of n rules is the one that
    // stands at the window's reading line (y 522 on the screen, 10 + 95 n in the picture): the
    // gentlest at the top, where no rule shows it, the hardest lowest, shown with all four.
    const char* labels[] = {"Gentle", "Fair", "Challenging", "Hard", "Brutal"};
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 400; ++x) gauge.WritePixel(x, y, Argb(Mix({60, 160, 80}, {200, 60, 40}, y / 639.0)));
    for (int k = 0; k < 5; ++k) Centred(gauge, *g_big, labels[k], 200, 10 + 95 * k, kNewGameWhite);
    SavePicture(gauge, gfx_dir + "difficulty_rating.png");

    // The stand-in: the screen with the gauge at its two-rule place and the default ticks.
    plat::Pixmap standin(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int gy = y - 322;
            uint32_t px = backdrop.ReadPixel(x, y);
            if ((px >> 24) == 0 && x >= 312 && x < 712 && gy >= 0 && gy < 640) px = gauge.ReadPixel(x - 312, gy);
            standin.WritePixel(x, y, px | 0xff000000u);
        }
    for (int k = 0; k < 2; ++k) {
        for (int t = 0; t < 6; ++t) FillRect(standin, 112 + t * 2, kTickY[k] + 14 + t * 2, 4, 4, {80, 220, 90});
        for (int t = 0; t < 8; ++t) FillRect(standin, 124 + t * 2, kTickY[k] + 24 - t * 3, 4, 4, {80, 220, 90});
    }
    SavePicture(standin, gfx_dir + "rules_standin.png");
}

// ---- The prologue ------------------------------------------------------------------------

const char* const kPages[8][2] = {
    {"A hundred winters the bell of the Weeping Mountain kept its silence.", ""},
    {"Two crosses were forged in the first fire: one warm, one cold.", ""},
    {"When they met, the sky broke open, and Orakur stepped through.", ""},
    {"The crosses were lost, and with them the road back.", ""},
    {"The valley slept beneath the snow, and forgot.", ""},
    {"But a blast in the night has carried a stranger up the mountain...", ""},
    {"...and the bell has begun to sway.", ""},
    {"Your story begins.", ""},
};

void MakeProloguePictures(const std::string& gfx_dir) {
    plat::Pixmap card(1024, 360);
    Textured(card, 0, 0, 1024, 360, {20, 18, 30}, 91);
    Centred(card, *g_big, "Orvelian: Quendrith", 512, 150, kNewGameGold);
    Centred(card, *g_font, "Prologue", 512, 190, kNewGameWhite);
    SavePicture(card, gfx_dir + "prologue.png");

    plat::Pixmap text(1024, 800);
    for (int k = 0; k < 8; ++k) Centred(text, *g_big, kPages[k][0], 512, 100 * k + 40, kNewGameWhite);
    SavePicture(text, gfx_dir + "prologue_text.png");

    SavePicture(Glow_Picture(256, {255, 220, 170}, 2.0), gfx_dir + "prologue_flare.png");
    plat::Pixmap crux(96, 96);
    FillRect(crux, 40, 6, 16, 84, kNewGameWhite);
    FillRect(crux, 14, 28, 68, 16, kNewGameWhite);
    SavePicture(crux, gfx_dir + "prologue_crux.png");
    SavePicture(Glow_Picture(128, {255, 255, 255}, 1.2), gfx_dir + "prologue_crux_glow.png");

    plat::Pixmap orakur(320, 320);
    BlendEllipse(orakur, 160, 110, 50, 60, {60, 20, 40}, 1.0);
    BlendEllipse(orakur, 160, 230, 100, 90, {50, 16, 34}, 1.0);
    BlendEllipse(orakur, 140, 100, 8, 6, {255, 80, 40}, 1.0);
    BlendEllipse(orakur, 180, 100, 8, 6, {255, 80, 40}, 1.0);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            if ((orakur.ReadPixel(x, y) & 0x00ffffffu) != 0)
                orakur.WritePixel(x, y, orakur.ReadPixel(x, y) | 0xff000000u);
    SavePicture(orakur, gfx_dir + "prologue_orakur.png");

    plat::Pixmap backdrop(1024, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1024; ++x) {
            const double ridge = 330 + 60 * std::sin(x / 90.0) + 30 * std::sin(x / 31.0);
            const Rgb c = y > ridge ? Mix({40, 36, 50}, {20, 18, 26}, (y - ridge) / 200.0)
                                    : Mix({20, 24, 60}, {120, 70, 90}, y / 400.0);
            backdrop.WritePixel(x, y, Argb(c));
        }
    SavePicture(backdrop, gfx_dir + "prologue_backdrop.png");

    plat::Pixmap scene1(800, 760), glow1(800, 760);
    for (int y = 0; y < 760; ++y)
        for (int x = 0; x < 800; ++x) {
            const double hill = 520 - 120 * std::exp(-std::pow((x - 400) / 220.0, 2));
            scene1.WritePixel(x, y,
                              Argb(y > hill ? Mix({60, 70, 80}, {200, 210, 230}, Noise(x / 4, y / 4, 7) * 0.3)
                                            : Mix({30, 40, 80}, {90, 90, 140}, y / 520.0)));
        }
    BlendEllipse(scene1, 400, 380, 30, 40, {240, 200, 120}, 0.9);
    SavePicture(scene1, gfx_dir + "prologue_scene1.png");
    BlendEllipse(glow1, 400, 380, 80, 90, {255, 210, 140}, 0.6);
    for (int y = 0; y < 760; ++y)
        for (int x = 0; x < 800; ++x)
            if ((glow1.ReadPixel(x, y) & 0x00ffffffu) != 0) glow1.WritePixel(x, y, glow1.ReadPixel(x, y) | 0xff000000u);
    SavePicture(glow1, gfx_dir + "prologue_scene1_glow.png");

    for (const char* sex : {"m", "f"}) {
        plat::Pixmap scene2(900, 420);
        Textured(scene2, 0, 0, 900, 420, {50, 46, 60}, sex[0] == 'm' ? 11 : 12);
        const Rgb cloak = sex[0] == 'm' ? Rgb{70, 90, 150} : Rgb{140, 70, 110};
        BlendEllipse(scene2, 450, 170, 30, 36, {220, 180, 150}, 1.0);
        BlendEllipse(scene2, 450, 300, 70, 110, cloak, 1.0);
        SavePicture(scene2, gfx_dir + std::string("prologue_scene2") + sex + ".png");
    }
}

// ---- Sounds and music --------------------------------------------------------------------

Samples Tick(double freq, double seconds, double decay) {
    Samples s = Silence(seconds);
    AddTone(s, 0, seconds, freq, 0.6, {0.002, decay}, {0.3});
    Normalise(s, 0.5);
    return s;
}

Samples Scratch(uint32_t seed) {
    Samples s = Silence(0.12);
    AddNoise(s, 0, 0.12, 0.5, {0.005, 25}, 0.4, seed);
    Normalise(s, 0.35);
    return s;
}

Samples Slide(double seconds, double smooth) {
    Samples s = Silence(seconds);
    AddNoise(s, 0, seconds, 0.6, {seconds / 3, 2.0}, smooth, 444);
    AddTone(s, 0, seconds, 70, 0.3, {seconds / 3, 2.0});
    Normalise(s, 0.5);
    return s;
}

Samples Dice_Roll() {
    Samples s = Silence(0.6);
    for (int k = 0; k < 7; ++k) AddNoise(s, 0.07 * k, 0.05, 0.7, {0.001, 60}, 0.2, 900 + uint32_t(k));
    Normalise(s, 0.5);
    return s;
}

// A slow phrase in D minor: the editor's loop and, longer, the prologue's music.
Samples Phrase(double beat, int bars, double amp) {
    const double notes[] = {293.7, 349.2, 440.0, 392.0, 349.2, 329.6, 293.7, 261.6};
    Samples s = Silence(beat * 4 * bars);
    for (int bar = 0; bar < bars; ++bar) {
        AddTone(s, bar * 4 * beat, 4 * beat, notes[(bar * 3) % 8] / 2, amp * 0.6, {0.3, 0.3});
        for (int k = 0; k < 4; ++k)
            AddTone(s, (bar * 4 + k) * beat, beat, notes[(bar + k * 2) % 8], amp, {0.02, 1.5}, {0.2});
    }
    Normalise(s, 0.45);
    return s;
}

void MakeNewGameSounds(const std::string& sound_dir, const std::string& music_dir) {
    WriteWholeFile(sound_dir + "ched_stat.wav", EncodeWav(Tick(660, 0.18, 18)));
    WriteWholeFile(sound_dir + "ched_skill.wav", EncodeWav(Tick(880, 0.3, 10)));
    WriteWholeFile(sound_dir + "sfx_scribble1.wav", EncodeWav(Scratch(501)));
    WriteWholeFile(sound_dir + "sfx_scribble2.wav", EncodeWav(Scratch(502)));
    WriteWholeFile(sound_dir + "sfx_die_roll.wav", EncodeWav(Dice_Roll()));
    WriteWholeFile(sound_dir + "sfx_pickup.wav", EncodeWav(Tick(520, 0.1, 30)));
    WriteWholeFile(sound_dir + "2_chared_slide.wav", EncodeWav(Slide(1.0, 0.7)));
    WriteWholeFile(sound_dir + "2_stoneslide.wav", EncodeWav(Slide(0.7, 0.9)));
    Samples uhoh = Silence(0.8);
    AddTone(uhoh, 0, 0.35, 330, 0.6, {0.01, 3}, {0.4});
    AddTone(uhoh, 0.35, 0.45, 247, 0.6, {0.01, 3}, {0.4});
    Normalise(uhoh, 0.5);
    WriteWholeFile(sound_dir + "portin-uhoh.wav", EncodeWav(uhoh));
    WriteWholeFile(music_dir + "oqx_chared.wav", EncodeWav(Phrase(0.5, 4, 0.4)));
    WriteWholeFile(music_dir + "quendrith_into_the_breach_bs.ogg",
                   EncodeMusicOgg(Phrase(0.6, 12, 0.4), "Quendrith: into the breach"));
}

// ---- Premade heroes ----------------------------------------------------------------------

// The identification level of an item identified for good (by the spell or a merchant): every
// hero knows it.
constexpr int32_t kIdentifiedRarity = 1;

std::shared_ptr<TItem> Master_Named(const std::string& name) {
    for (int32_t i = 1; i <= TOTAL_ITEMS; ++i)
        if (Master_Item[i] && Master_Item[i]->Description == name) return TItem::Copy_Master(i);
    throw SampleError("premade hero: no item \"" + name + "\" in the item table");
}

void Read_Premade(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SampleError(path + ": cannot read");
    Player = std::make_shared<TEntity>();
    PInv = std::make_shared<TInventory>();
    PInv->Init();
    TEntity& hero = *Player;
    hero.Alignment = ALIGNMENT_NEUTRAL;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "name") {
            std::getline(words >> std::ws, hero.Name);
        } else if (key == "sex") {
            words >> hero.Sex;
        } else if (key == "origin") {
            words >> hero.Origin;
        } else if (key == "axiom") {
            words >> hero.Axiom;
        } else if (key == "class") {
            words >> hero.Class;
        } else if (key == "portrait") {
            words >> hero.Portrait;
        } else if (key == "level") {
            words >> hero.Current_Level;
        } else if (key == "attributes") {
            for (int a = 1; a <= 8; ++a) words >> hero.ATTRIBUTE[size_t(a)];
        } else if (key == "skill") {
            int id = 0, level = 0;
            words >> id >> level;
            if (id < 1 || id > 26) throw SampleError(path + ": skill " + std::to_string(id));
            hero.SKILL[size_t(id)] = level;
        } else if (key == "hp") {
            words >> hero.GROSS_HP;
        } else if (key == "mp") {
            words >> hero.GROSS_MP;
        } else if (key == "points") {
            words >> hero.Available_Attribute_Points >> hero.Available_Skill_Points;
        } else if (key == "item") {
            int slot = 0, quantity = 0;
            std::string name;
            words >> slot >> quantity;
            std::getline(words >> std::ws, name);
            if (slot < 2 || slot >= INVENTORY_SLOTS) throw SampleError(path + ": item slot " + std::to_string(slot));
            auto item = Master_Named(name);
            item->Quantity = quantity;
            // A hero knows what they start with: each item comes identified, whatever their Lore.
            item->Rarity = std::min(item->Rarity, kIdentifiedRarity);
            PInv->Item[size_t(slot)] = item;
        } else if (key == "gold") {
            words >> PInv->Gold;
        } else if (key == "torches") {
            words >> PInv->Torches;
        } else {
            throw SampleError(path + ": unknown key \"" + key + "\"");
        }
        if (words.fail()) throw SampleError(path + ": cannot read the line \"" + line + "\"");
    }
    if (hero.Sex != 1 && hero.Sex != 2) throw SampleError(path + ": the hero needs a sex of 1 or 2");
    Update_Stats(hero);
    hero.Current_HP = hero.MAX_HP;
    hero.Current_MP = hero.MAX_MP;
    // Fed and watered, as the editor leaves a new hero.
    hero.Hunger = STORE_FULL;
    hero.Thirst = STORE_FULL;
}

}  // namespace

void MakeNewGameAssets(const std::string& gfx_dir, const std::string& sound_dir, const std::string& music_dir) {
    plat::RegisterEmbeddedFonts();
    g_font = plat::LoadFont("incbin::resources/tw.ttf", 14, true);
    g_big = plat::LoadFont("incbin::resources/tw.ttf", 20, true);
    if (!g_font || !g_big) throw SampleError("the embedded font tw.ttf cannot be opened");
    MakeEditorBackdrop(gfx_dir);
    MakeEditorParts(gfx_dir);
    MakeRulesPictures(gfx_dir);
    MakeProloguePictures(gfx_dir);
    MakeNewGameSounds(sound_dir, music_dir);
    g_font.reset();
    g_big.reset();
}

void MakePremadeHeroes(const std::string& premade_dir, const std::string& data_dir) {
    const std::string saved = DATpath;
    DATpath = data_dir;
    Load_Master_Items();
    for (const char* name : {"fighter", "rogue", "magickuser", "healer", "ranger"}) {
        Read_Premade(premade_dir + name + ".txt");
        std::string error;
        if (!Write_Player_File_At(data_dir + name, Player_File_Of_Game(), error))
            throw SampleError(data_dir + name + ": " + error);
    }
    Player.reset();
    PInv.reset();
    Clear_Master_Items();
    DATpath = saved;
}

}  // namespace sample
