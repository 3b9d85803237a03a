// The pictures and sounds of trading and of the interface bar's screens: the quantity slider's
// knob and click; the trade menu (160 x 512, between the two item grids of the trade screen; its
// three buttons, equipment window, repair and leave, span rows 310-373, 373-444 and 444-512) and
// its lit repair button (160 x 71); the statistics and challenges screen "gamestats.png" with its
// printed labels (the values are drawn by the game from x 380 on the rows 34 to 243, the marks at
// x 372 and the challenges' names end at x 370 on the rows from 298, 19 apart), "checkmark.png"
// and "xmark.png" (32 x 32, drawn at half size); and the challenges' texts "challenges.txt".
#include <memory>
#include <string>
#include <vector>

#include "platform/embedded_fonts.h"
#include "platform/font.h"

#include "draw.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A round brass knob, 20 x 30, held by its centre.
void MakeSliderKnob(const std::string& gfx_dir) {
    plat::Pixmap pm(20, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool edge = x == 0 || y == 0 || x == 19 || y == 29;
            const Rgb c = edge ? Rgb{90, 70, 30} : Mix({230, 200, 120}, {150, 115, 50}, y / 29.0);
            pm.WritePixel(x, y, Argb(c));
        }
    SavePicture(pm, gfx_dir + "slider_knob.png");
}

// A raised button face with a darker rim.
void Button(plat::Pixmap& pm, int x0, int y0, int w, int h, Rgb face) {
    FillRect(pm, x0, y0, w, h, Scale(face, 0.55));
    FillRect(pm, x0 + 3, y0 + 3, w - 6, h - 6, face);
}

// The equipment button's figure, the repair button's hammer and the leave button's door.
void Button_Signs(plat::Pixmap& pm, int repair_top, Rgb sign) {
    FillRect(pm, 72, 322, 16, 14, sign);              // head
    FillRect(pm, 64, 338, 32, 26, sign);              // body
    FillRect(pm, 60, repair_top + 22, 40, 12, sign);  // hammer head
    FillRect(pm, 76, repair_top + 34, 8, 26, sign);   // handle
    FillRect(pm, 62, 456, 36, 50, sign);              // door
    FillRect(pm, 90, 480, 4, 4, Scale(sign, 0.3));
}

void MakeTradeMenu(const std::string& gfx_dir) {
    plat::Pixmap pm(160, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 160; ++x)
            pm.WritePixel(x, y, Argb(Mix({44, 38, 32}, {60, 52, 44}, Noise(x / 3, y / 3, 71))));
    // A merchant's scales in the upper part.
    FillRect(pm, 78, 60, 4, 150, {180, 150, 80});
    FillRect(pm, 30, 80, 100, 4, {180, 150, 80});
    FillRect(pm, 24, 120, 40, 8, {200, 170, 90});
    FillRect(pm, 96, 120, 40, 8, {200, 170, 90});
    FillRect(pm, 50, 206, 60, 8, {160, 130, 70});
    Button(pm, 6, 312, 148, 60, {92, 78, 60});
    Button(pm, 6, 375, 148, 68, {92, 78, 60});
    Button(pm, 6, 446, 148, 64, {92, 78, 60});
    Button_Signs(pm, 375, {210, 200, 180});
    SavePicture(pm, gfx_dir + "trade_menu.png");
    plat::Pixmap hl(160, 71);
    FillRect(hl, 0, 0, 160, 71, {60, 52, 44});
    Button(hl, 6, 2, 148, 68, {150, 120, 60});
    FillRect(hl, 60, 22, 40, 12, {255, 230, 150});
    FillRect(hl, 76, 34, 8, 26, {255, 230, 150});
    SavePicture(hl, gfx_dir + "trade_menu_hl.png");
}

// Prints the text so that it ends at x.
void Print_Right(plat::Pixmap& pm, plat::Font& font, const std::string& text, int right, int y, Rgb c) {
    Blend_Text(pm, font, text, right - font.TextWidth(text), y, c);
}

void MakeStatsScreen(const std::string& gfx_dir) {
    plat::RegisterEmbeddedFonts();
    const std::shared_ptr<plat::Font> font = plat::LoadFont("incbin::resources/tw.ttf", 14, true);
    if (!font) throw SampleError("the embedded font tw.ttf cannot be opened");
    plat::Pixmap pm(640, 560);
    for (int y = 10; y < 556; ++y)
        for (int x = 200; x < 636; ++x)
            pm.WritePixel(x, y, Argb(Mix({30, 28, 40}, {42, 38, 54}, Noise(x / 4, y / 4, 33)), 235));
    FillRect(pm, 200, 10, 436, 3, {150, 130, 90});
    FillRect(pm, 200, 553, 436, 3, {150, 130, 90});
    const std::vector<std::string> values = {
        "Time played:",      "Game clock:",          "Days passed:", "Hardest hit:",
        "Creatures slain:",  "  by arrows:",         "  by magick:", "  by portcullis:",
        "Best lock picked:", "Worst trap disarmed:", "Quests done:", "Secrets found:"};
    for (size_t k = 0; k < values.size(); ++k)
        Print_Right(pm, *font, values[k], 370, 34 + 19 * int(k), {230, 210, 160});
    Blend_Text(pm, *font, "CHALLENGES", 216, 274, {255, 220, 120});
    const std::vector<std::string> challenges = {
        "The True Thief",    "The True Mage",   "The True Warrior",      "The True Ranger", "The True Healer",
        "The Journeymaster", "The Untouchable", "The Alchemist",         "The Immaculate",  "The Wealthy Lord",
        "The Hellbringer",   "The Pacifist",    "The Jack Of All Trades"};
    for (size_t k = 0; k < challenges.size(); ++k)
        Print_Right(pm, *font, challenges[k], 368, 300 + 19 * int(k), {210, 210, 230});
    SavePicture(pm, gfx_dir + "gamestats.png");
    plat::Pixmap check(32, 32), cross(32, 32);
    for (int k = 0; k < 6; ++k) {
        for (int t = 0; t < 4; ++t) {
            FillRect(check, 4 + k * 2, 16 + k * 2 + t - 2, 3, 3, {80, 220, 90});
            FillRect(cross, 5 + k * 4, 5 + k * 4 + t - 2, 3, 3, {230, 70, 60});
            FillRect(cross, 5 + k * 4, 26 - k * 4 + t - 2, 3, 3, {230, 70, 60});
        }
        FillRect(check, 14 + k * 3, 24 - k * 4, 3, 4, {80, 220, 90});
    }
    SavePicture(check, gfx_dir + "checkmark.png");
    SavePicture(cross, gfx_dir + "xmark.png");
}

Samples Tone_Click(double freq) {
    Samples s = Silence(0.04);
    AddTone(s, 0, 0.04, freq, 0.6, {0.001, 60});
    Normalise(s, 0.5);
    return s;
}

// Coins falling: short bright clinks, more of them for more gold.
Samples Coin_Clinks(int clinks, uint32_t seed) {
    Samples s = Silence(0.08 * clinks + 0.15);
    for (int k = 0; k < clinks; ++k) {
        AddTone(s, 0.08 * k, 0.12, 2200.0 + 180.0 * ((k * 7 + int(seed)) % 5), 0.5, {0.001, 30}, {0.3, 0.15});
        AddNoise(s, 0.08 * k, 0.03, 0.15, {0.001, 80}, 0.2, seed + uint32_t(k));
    }
    Normalise(s, 0.55);
    return s;
}

// A window opening (rising) or closing (falling): a soft swish with a tone.
Samples Swish(double from, double to) {
    Samples s = Silence(0.18);
    AddNoise(s, 0, 0.18, 0.4, {0.02, 12}, 0.7, 91);
    AddTone(s, 0, 0.09, from, 0.3, {0.005, 20});
    AddTone(s, 0.07, 0.1, to, 0.3, {0.005, 20});
    Normalise(s, 0.45);
    return s;
}

}  // namespace

void MakeTradeAssets(const std::string& gfx_dir, const std::string& sound_dir) {
    MakeSliderKnob(gfx_dir);
    MakeTradeMenu(gfx_dir);
    MakeStatsScreen(gfx_dir);
    WriteWholeFile(sound_dir + "click2.wav", EncodeWav(Tone_Click(1800.0)));
    WriteWholeFile(sound_dir + "coins_justone.wav", EncodeWav(Coin_Clinks(1, 5)));
    WriteWholeFile(sound_dir + "coins_mediumloot.wav", EncodeWav(Coin_Clinks(3, 6)));
    WriteWholeFile(sound_dir + "coins_bigloot.wav", EncodeWav(Coin_Clinks(6, 7)));
    WriteWholeFile(sound_dir + "sfx_openwin.wav", EncodeWav(Swish(440.0, 660.0)));
    WriteWholeFile(sound_dir + "sfx_closewin.wav", EncodeWav(Swish(660.0, 440.0)));
    // The interface bar's sounds: the key ring, a flint struck, torches picked up, combat modes.
    WriteWholeFile(sound_dir + "keychain.wav", EncodeWav(Coin_Clinks(4, 11)));
    WriteWholeFile(sound_dir + "flint.wav", EncodeWav(Tone_Click(3200.0)));
    WriteWholeFile(sound_dir + "2_pickup.wav", EncodeWav(Swish(300.0, 380.0)));
    WriteWholeFile(sound_dir + "2_combat_mode_swap.wav", EncodeWav(Swish(520.0, 780.0)));
}

}  // namespace sample
