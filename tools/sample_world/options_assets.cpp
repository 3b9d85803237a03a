// The options menu's pictures and the zones' music; sizes and places in options_assets.h.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/embedded_fonts.h"
#include "platform/font.h"

#include "draw.h"
#include "options_assets.h"
#include "pictures.h"
#include "sample_world.h"

namespace sample {

namespace {

// The window is 420 x 400 and each button frame 260 x 48. kButtons sets both the number of
// captions and the frames in each half of the strip, so the strip is 48 x 5 x 2 = 480 rows tall.
constexpr int kMenuW = 420, kMenuH = 400;
constexpr int kButtonW = 260, kButtonH = 48, kButtons = 5;
const Rgb kOptionsWood{70, 50, 36};
const Rgb kOptionsGold{226, 190, 104};
const Rgb kLitGold{255, 236, 160};

// The wood is scaled by 0.8 plus 0.35 times Noise read at (x / 5, y / 2). Each noise value
// therefore covers a block 5 pixels wide and 2 tall, which streaks the grain sideways.
void MakeMenuWindow(const std::string& gfx_dir) {
    plat::Pixmap pm(kMenuW, kMenuH);
    for (int y = 0; y < kMenuH; ++y)
        for (int x = 0; x < kMenuW; ++x)
            pm.WritePixel(x, y, Argb(Scale(kOptionsWood, 0.8 + 0.35 * Noise(x / 5, y / 2, 81))));
    for (int y = 0; y < kMenuH; ++y)
        for (int x = 0; x < kMenuW; ++x) {
            // d is the pixel's distance to the nearest edge. The 5-pixel border puts its outer and
            // inner rings (d 0 and 4) at half brightness and rings 1 to 3 at 0.9. For example,
            // pixel (2, 100) has d = 2 and gets 0.9.
            const int d = std::min({x, y, kMenuW - 1 - x, kMenuH - 1 - y});
            if (d < 5) pm.WritePixel(x, y, Argb(Scale(kOptionsGold, d == 0 || d == 4 ? 0.5 : 0.9)));
        }
    // The title stays above row 35, where the options page shows its performance rating.
    auto font = Embedded_Font("kelt.ttf", 18);
    // Blackletter capitals read badly ("I" and "V" look like "3" and "D"), so the words are in
    // small letters.
    const std::string title = "Options";
    // The title is centred across the 420 pixels and set at y = 8.
    Blend_Text(pm, *font, title, (kMenuW - font->TextWidth(title)) / 2, 8, kOptionsGold);
    SavePicture(pm, gfx_dir + "option_menu.png");
}

// Frame k of the plain half starts at row k x 48; its lit twin starts 5 frames lower. For example,
// the lit "Load Game" (k = 2) starts at (5 + 2) x 48 = 336.
void MakeButtonStrip(const std::string& gfx_dir) {
    const char* captions[kButtons] = {"Game Options", "Save Game", "Load Game", "Exit to Menu", "Return"};
    plat::Pixmap pm(kButtonW, kButtonH * kButtons * 2);
    for (int y = 0; y < pm.Height(); ++y)
        for (int x = 0; x < pm.Width(); ++x) pm.WritePixel(x, y, 0);
    auto font = Embedded_Font("kelt.ttf", 20);
    for (int lit = 0; lit < 2; ++lit)
        for (int k = 0; k < kButtons; ++k) {
            const int top = (lit * kButtons + k) * kButtonH;
            if (lit == 0) {
                // The plain bar is inset 10 pixels at the sides and 6 at top and bottom. A 2-pixel
                // gold line runs at its top and a dimmer one 8 rows above the frame's bottom.
                FillRect(pm, 10, top + 6, kButtonW - 20, kButtonH - 12, Scale(kOptionsWood, 0.55));
                FillRect(pm, 10, top + 6, kButtonW - 20, 2, Scale(kOptionsGold, 0.6));
                FillRect(pm, 10, top + kButtonH - 8, kButtonW - 20, 2, Scale(kOptionsGold, 0.4));
            } else {
                // The lit bar is one orange-brown fill, without the gold rims.
                FillRect(pm, 10, top + 6, kButtonW - 20, kButtonH - 12, {120, 80, 30}, 200);
            }
            const std::string caption = captions[k];
            // The caption is centred across the frame 13 rows below its top. Lit frames use the
            // brighter gold.
            Blend_Text(pm, *font, caption, (kButtonW - font->TextWidth(caption)) / 2, top + 13,
                       lit ? kLitGold : kOptionsGold);
        }
    SavePicture(pm, gfx_dir + "optionstext.png");
}

}  // namespace

// Each helper writes its own file, so the two calls may run in either order.
void MakeOptionsMenuPictures(const std::string& gfx_dir) {
    MakeMenuWindow(gfx_dir);
    MakeButtonStrip(gfx_dir);
}

// Each melody entry is (MIDI note, beats); the bass list is handed over separately. This first
// tune sums to 18 beats, which at 0.35 s a beat is 6.3 s of melody.
void MakeZoneMusic(const std::string& music_dir) {
    // A rising morning air in D major, a walking road tune in G, a village dance in F.
    WriteWholeFile(music_dir + "mountain_morning.ogg",
                   EncodeHarpOgg({{62, 1},
                                  {66, 1},
                                  {69, 1},
                                  {74, 2},
                                  {73, 1},
                                  {71, 1},
                                  {69, 1},
                                  {66, 2},
                                  {67, 1},
                                  {69, 1},
                                  {71, 1},
                                  {69, 1},
                                  {66, 1},
                                  {64, 1},
                                  {62, 2}},
                                 {50, 55, 47, 45}, 0.35, "Weeping Mountain morning"));
    // The tune sums to 14 beats, which at 0.3 s a beat is 4.2 s.
    WriteWholeFile(music_dir + "mountain_road.ogg", EncodeHarpOgg({{67, 1},
                                                                   {71, 0.5},
                                                                   {74, 0.5},
                                                                   {72, 1},
                                                                   {71, 1},
                                                                   {69, 1},
                                                                   {67, 1},
                                                                   {66, 1},
                                                                   {67, 1},
                                                                   {69, 1},
                                                                   {71, 1},
                                                                   {72, 1},
                                                                   {74, 1},
                                                                   {67, 2}},
                                                                  {43, 48, 50, 43}, 0.3, "The mountain road"));
    // The tune sums to 11 beats, which at 0.28 s a beat is about 3.1 s.
    WriteWholeFile(music_dir + "rockhammer_square.ogg", EncodeHarpOgg({{65, 0.5},
                                                                       {69, 0.5},
                                                                       {72, 1},
                                                                       {70, 0.5},
                                                                       {69, 0.5},
                                                                       {67, 1},
                                                                       {65, 1},
                                                                       {67, 0.5},
                                                                       {69, 0.5},
                                                                       {70, 1},
                                                                       {69, 1},
                                                                       {67, 1},
                                                                       {65, 2}},
                                                                      {41, 46, 48, 41}, 0.28, "Rockhammer square"));
}

// The zone is taken by value, and only the copy's header is changed and returned. Names must match
// exactly. Any zone matching none of the three names comes back with its Music_Track as it was.
SampleZone With_Zone_Music(SampleZone zone) {
    TZone_Header& h = zone.Map.Header;
    if (zone.Name == "weeping_mountain") {
        h.Music_Track = {"mountain_road.ogg", "mountain_morning.ogg"};
    } else if (zone.Name == "5050") {
        h.Music_Track = {"rockhammer_square.ogg", "mountain_road.ogg"};
    } else if (zone.Name == "battlefield") {
        // Both slots name the same track.
        h.Music_Track = {"battlefield_march.ogg", "battlefield_march.ogg"};
    }
    return zone;
}

}  // namespace sample
