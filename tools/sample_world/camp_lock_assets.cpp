// The sample world's camp and combination lock: the hourglass of a rest, the lock's face and its
// digit strip, the sound of a potion poured out, and in the Seawardens' hall (the coast, "4950")
// the strongbox with a combination lock, the ledger that gives its combination, a clearing where
// a camp is safe and the graveyard where it is not.
#include "camp_lock_assets.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "model/item.h"
#include "pictures.h"
#include "sample_world.h"
#include "synth.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {
namespace {

// ---- The hourglass: 10 cells of 60 x 60, the sand running from the top bulb to the bottom ----

void MakeHourglass(const std::string& gfx_dir) {
    plat::Pixmap pm(60 * 10, 60);
    pm.SetHasAlpha(true);
    const Rgb wood{120, 80, 44}, glass{200, 220, 230}, sand{222, 190, 110};
    for (int f = 0; f < 10; ++f) {
        const int x0 = f * 60;
        FillRect(pm, x0 + 12, 4, 36, 5, wood);
        FillRect(pm, x0 + 12, 51, 36, 5, wood);
        FillRect(pm, x0 + 14, 9, 3, 42, wood);
        FillRect(pm, x0 + 43, 9, 3, 42, wood);
        const double left = 1.0 - f / 10.0;  // sand left in the top bulb
        for (int y = 9; y < 51; ++y) {
            // The glass narrows to a neck at the middle.
            const int half = 2 + int(std::abs(y - 30) * 0.6);
            for (int x = 30 - half; x <= 30 + half; ++x) {
                Rgb c = glass;
                int alpha = 90;
                const bool top = y<30, bottom = y> 30;
                if (top && y > 30 - int(20 * left)) c = sand, alpha = 255;
                if (bottom && y > 50 - int(20 * (1.0 - left))) c = sand, alpha = 255;
                pm.WritePixel(x0 + x, y, Argb(c, alpha));
            }
        }
        if (f < 9) FillRect(pm, x0 + 29, 30, 2, 20, sand);  // the thin stream through the neck
    }
    SavePicture(pm, gfx_dir + "hourglass.png");
}

// ---- The combination lock -------------------------------------------------------------------

// The lock's face, drawn at (28, 40): a brass plate, opaque but for the four digit windows, with
// an arrow button above and below each wheel. The offsets are from its top-left corner.
constexpr int kFaceW = 250, kFaceH = 150;
constexpr int kWheelLeft[4] = {72, 111, 149, 187};
constexpr int kDigitWindowTop = 47, kDigitWindowH = 46, kDigitWindowW = 32;
constexpr int kUpperTop = 19, kUpperH = 21, kLowerTop = 103, kLowerH = 20;

void Wheel_Arrow(plat::Pixmap& pm, int x0, int y0, int w, int h, bool up) {
    FillRect(pm, x0, y0, w, h, Rgb{70, 54, 30});
    FillRect(pm, x0 + 1, y0 + 1, w - 2, h - 2, Rgb{150, 118, 60});
    for (int row = 0; row < h - 8; ++row) {
        const int y = up ? y0 + 4 + row : y0 + h - 5 - row;
        const int half = row * (w - 12) / (2 * (h - 8));
        for (int x = x0 + w / 2 - half; x <= x0 + w / 2 + half; ++x) pm.WritePixel(x, y, Argb(Rgb{250, 230, 170}));
    }
}

void MakeComboFrame(const std::string& gfx_dir) {
    plat::Pixmap pm(kFaceW, kFaceH);
    pm.SetHasAlpha(true);
    for (int y = 0; y < kFaceH; ++y)
        for (int x = 0; x < kFaceW; ++x) {
            const bool rim = x < 4 || y < 4 || x >= kFaceW - 4 || y >= kFaceH - 4;
            const Rgb brass = Scale(Rgb{176, 138, 70}, 0.85 + 0.25 * Noise(x / 3, y / 3, 507));
            pm.WritePixel(x, y, Argb(rim ? Scale(brass, 0.6) : brass));
        }
    for (const int left : kWheelLeft) {
        // A dark rim round the window, then the window itself left clear.
        FillRect(pm, left - 2, kDigitWindowTop - 2, kDigitWindowW + 4, kDigitWindowH + 4, Rgb{50, 38, 20});
        FillRect(pm, left, kDigitWindowTop, kDigitWindowW, kDigitWindowH, Rgb{0, 0, 0}, 0);
        Wheel_Arrow(pm, left, kUpperTop, kDigitWindowW + 1, kUpperH, true);
        Wheel_Arrow(pm, left, kLowerTop, kDigitWindowW + 1, kLowerH, false);
    }
    // Rivets in the corners.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{14, 14}, {kFaceW - 16, 14}, {14, kFaceH - 16}, {kFaceW - 16, kFaceH - 16}})
        FillRect(pm, x, y, 4, 4, Rgb{90, 70, 40});
    SavePicture(pm, gfx_dir + "comboframe.png");
}

// The seven segments of a digit, on a cell of 32 x 46: a, b, c, d, e, f, g.
constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void MakeComboNumbers(const std::string& gfx_dir) {
    plat::Pixmap pm(32 * 10, 46);
    const Rgb face{236, 228, 206}, ink{40, 30, 24};
    for (int d = 0; d < 10; ++d) {
        const int x0 = d * 32;
        FillRect(pm, x0, 0, 32, 46, face);
        FillRect(pm, x0, 0, 32, 1, Scale(face, 0.8));
        FillRect(pm, x0, 45, 32, 1, Scale(face, 0.8));
        const int s = kSegments[d];
        const int l = x0 + 8, r = x0 + 21, t = 6, m = 21, b = 36, w = 4;
        if (s & 0x01) FillRect(pm, l, t, r - l + w, w, ink);
        if (s & 0x02) FillRect(pm, r, t, w, m - t + w, ink);
        if (s & 0x04) FillRect(pm, r, m, w, b - m + w, ink);
        if (s & 0x08) FillRect(pm, l, b, r - l + w, w, ink);
        if (s & 0x10) FillRect(pm, l, m, w, b - m + w, ink);
        if (s & 0x20) FillRect(pm, l, t, w, m - t + w, ink);
        if (s & 0x40) FillRect(pm, l, m, r - l + w, w, ink);
    }
    SavePicture(pm, gfx_dir + "combonumbers.png");
}

// ---- The coast's objects --------------------------------------------------------------------

void Clear_Grass(SampleZone& z, int32_t x, int32_t y) {
    TTile& c = Cell(z, x, y);
    c.Barrier = BARRIER_OPEN;
    c.Obj = 0;
    c.Obj_Decal = 0;
    c.Tile_Code = 0;
    c.Base_Decal = 0;
    c.Base = 1 + (x + y) % 4;
}

void Readable(SampleZone& z, int32_t x, int32_t y, int32_t obj, const std::string& description,
              const std::string& text) {
    TTile& c = Cell(z, x, y);
    c.Obj = obj;
    c.Barrier = BARRIER_SOLID;
    Coded_Record(z, x, y, TC_READABLE, description).Description2 = text;
}

}  // namespace

void MakeCampLockPictures(const std::string& gfx_dir) {
    MakeHourglass(gfx_dir);
    MakeComboFrame(gfx_dir);
    MakeComboNumbers(gfx_dir);
}

void MakeCampLockSounds(const std::string& sound_dir) {
    Samples s = Silence(0.7);
    // A splash, then the liquid running out.
    AddNoise(s, 0, 0.7, 0.6, {0.01, 4}, 0.8, 511);
    for (int k = 0; k < 6; ++k) AddTone(s, 0.05 + 0.1 * k, 0.08, 500 + 60 * k, 0.25, {0.005, 30});
    Normalise(s, 0.55);
    WriteWholeFile(sound_dir + "pour_potion.wav", EncodeWav(s));
}

SampleZone With_Camp_And_Vault(SampleZone zone) {
    // The guild's strongbox beside the lectern, opened by the combination in the ledger (9129).
    TTile& box_cell = Cell(zone, kVaultX, kVaultY);
    box_cell.Obj = 21;
    box_cell.Barrier = BARRIER_SOLID;
    TTInfo& box = Coded_Record(zone, kVaultX, kVaultY, TC_CONTAINER, "the guild's strongbox.");
    box.State = 1;
    box.HP = box.MAX_HP = 60;
    box.Lock = 13;
    box.Value = kVaultCode;
    const char* contents[] = {"Fused Powder Keg", "Potion of Haste I", "Medium Gold (9-29)"};
    for (size_t k = 0; k < 3; ++k) box.Item[k]->Description = contents[k];
    Readable(zone, kLedgerX, kLedgerY, 39, "a lectern with the guild's ledger.",
             "Pencilled in the ledger's margin: \"Strongbox: nine, one, two, nine. - S.\"");

    // A clearing beside the road east of the hall, where nothing walks: a safe camp.
    for (int32_t y = kCampY - 3; y <= kCampY + 3; ++y)
        for (int32_t x = kCampX - 3; x <= kCampX + 3; ++x) Clear_Grass(zone, x, y);
    Readable(zone, kCampX - 3, kCampY - 3, 81, "a signpost.",
             "A sheltered clearing beside the road: a good place to make camp.");
    // The graveyard to the south, where the dead walk: no camp there.
    Clear_Grass(zone, kGraveSignX, kGraveSignY);
    Readable(zone, kGraveSignX, kGraveSignY, 81, "a signpost.",
             "The old graveyard. The dead here do not rest, and neither will you.");
    return zone;
}

}  // namespace sample
