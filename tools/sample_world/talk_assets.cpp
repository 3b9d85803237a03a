// The conversation window's pictures and sounds, and the townsfolk of Rockhammer who talk.
#include "talk_assets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "pictures.h"
#include "platform/embedded_fonts.h"
#include "platform/font.h"
#include "sample_world.h"
#include "synth.h"
#include "world/map_cells.h"
#include "zone_placing.h"

namespace sample {

namespace {

// The text window serves the conversation, the paged narratives and the quest journals. Its height
// holds the journal's 25 rows and its end line (at y 555 below a top at 90) and a narrative page's
// 24 rows above its button.
constexpr int kWindowW = 460, kWindowH = 490, kRim = 8;
constexpr int kFace = 64, kFacesPerRow = 10, kFaces = 60;
const Rgb kTalkParchment{222, 204, 164};
const Rgb kTalkWood{92, 64, 40};

// A wooden rim `t` thick inside the box, lit on the top and left.
void WoodRim(plat::Pixmap& pm, int x0, int y0, int w, int h, int t) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int dl = x - x0, dr = x0 + w - 1 - x, dt = y - y0, db = y0 + h - 1 - y;
            const int d = std::min({dl, dr, dt, db});
            if (d >= t) continue;
            const double lit = (dl == d || dt == d) ? 1.25 : 0.7;
            pm.WritePixel(x, y, Argb(Scale(kTalkWood, lit * (0.9 + 0.2 * Noise(x / 3, y / 3, 71)))));
        }
}

void MakeWindow(const std::string& gfx_dir) {
    plat::Pixmap back(kWindowW, kWindowH);
    for (int y = 0; y < kWindowH; ++y)
        for (int x = 0; x < kWindowW; ++x)
            back.WritePixel(x, y, Argb(Scale(kTalkParchment, 0.92 + 0.12 * Noise(x / 6, y / 4, 72))));
    SavePicture(back, gfx_dir + "text_window_back.png");
    plat::Pixmap frame(kWindowW, kWindowH);  // open inside: the text shows through
    WoodRim(frame, 0, 0, kWindowW, kWindowH, kRim);
    SavePicture(frame, gfx_dir + "text_window_frame.png");
}

void MakeMarker(const std::string& gfx_dir) {
    plat::Pixmap pm(20, 17);
    const Rgb rest{120, 80, 40}, lit{230, 170, 40};
    for (int f = 0; f < 2; ++f) {
        const Box all{f * 10, 0, 10, 17};
        FillPolygon(pm, {{f * 10 + 1.0, 3.0}, {f * 10 + 9.0, 8.5}, {f * 10 + 1.0, 14.0}}, Solid(f ? lit : rest), all);
    }
    SavePicture(pm, gfx_dir + "response_marker.png");
}

// The quest journals' title plates (active and finished quests), the main-quest star and the
// close mark.
void MakeJournalPictures(const std::string& gfx_dir) {
    plat::RegisterEmbeddedFonts();
    const auto font = plat::LoadFont("incbin::resources/tw.ttf", 20, true);
    if (!font) throw SampleError("the embedded font tw.ttf cannot be opened");
    const struct {
        const char* file;
        const char* title;
    } plates[] = {{"journalheader.png", "Quest Journal"}, {"journalheader_inactive.png", "Finished Quests"}};
    for (const auto& p : plates) {
        plat::Pixmap pm(240, 34);
        FillRect(pm, 0, 0, 240, 34, Scale(kTalkWood, 0.8));
        WoodRim(pm, 0, 0, 240, 34, 3);
        const std::string title = p.title;
        For_Each_Text_Pixel(pm, *font, title, 120 - font->TextWidth(title) / 2, 6, [&](int x, int y, uint8_t a) {
            Blend(pm, x, y, {250, 230, 170}, a / 255.0);
        });
        SavePicture(pm, gfx_dir + p.file);
    }
    plat::Pixmap star(14, 14);
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 2.8 : 6.8, a = -M_PI / 2 + i * M_PI / 5;
        pts.push_back({7 + r * std::cos(a), 7 + r * std::sin(a)});
    }
    FillPolygon(star, pts, Solid({240, 190, 40}), Box{0, 0, 14, 14});
    SavePicture(star, gfx_dir + "mainquest_marker.png");
    plat::Pixmap close(16, 16);
    const Box all{0, 0, 16, 16};
    FillPolygon(close, {{2, 4}, {4, 2}, {14, 12}, {12, 14}}, Solid({90, 30, 20}), all);
    FillPolygon(close, {{12, 2}, {14, 4}, {4, 14}, {2, 12}}, Solid({90, 30, 20}), all);
    SavePicture(close, gfx_dir + "close_x.png");
}

void MakeNameplate(const std::string& gfx_dir) {
    plat::Pixmap pm(220, 30);
    FillRect(pm, 0, 0, 220, 30, Scale(kTalkWood, 0.75));  // dark, under the name written in white
    WoodRim(pm, 0, 0, 220, 30, 3);
    SavePicture(pm, gfx_dir + "text_nameplate.png");
}

void MakePortraitFrame(const std::string& gfx_dir) {
    plat::Pixmap pm(kFace + 12, kFace + 12);
    WoodRim(pm, 0, 0, kFace + 12, kFace + 12, 6);
    SavePicture(pm, gfx_dir + "port_frame.png");
}

// How a face looks: by default varied by its number; some faces are drawn after the figure of the
// one creature kind that shows them.
struct FaceLook {
    Rgb ground, skin, hair, cloth;
    bool beard = false, long_hair = false;
};

FaceLook Look_Of(int n) {
    static const Rgb grounds[] = {{70, 90, 120}, {90, 110, 80}, {120, 90, 70}, {90, 80, 110}, {110, 110, 90}};
    static const Rgb skins[] = {{236, 200, 170}, {210, 170, 130}, {170, 120, 90}, {120, 84, 60}};
    static const Rgb hairs[] = {{60, 40, 25}, {200, 170, 90}, {140, 60, 30}, {200, 200, 200}, {30, 30, 30}};
    static const Rgb clothes[] = {{120, 40, 40}, {40, 80, 120}, {60, 100, 50},
                                  {110, 90, 50}, {80, 60, 100}, {150, 150, 150}};
    // The village healer (portrait 16) as her figure shows her: fair skin, long fair hair and a
    // white robe.
    constexpr int kVillageHealer = 16;
    if (n == kVillageHealer) return {grounds[n % 5], {236, 196, 164}, {220, 190, 110}, {236, 234, 226}, false, true};
    // The faces of the folk whose figures pictures_creatures.cpp draws after them: the pedlar (20),
    // the herb gatherer (21), the villager (22), the woodcutter (23), the goatherd (24) and the inn's
    // guest (25), in their figures' skin, hair and clothes (the goatherd's hood as his hair).
    switch (n) {
    case 20: return {grounds[n % 5], {206, 160, 126}, {90, 70, 50}, {150, 110, 60}, true, false};
    case 21: return {grounds[n % 5], {226, 186, 150}, {140, 60, 30}, {200, 184, 140}, false, true};
    case 22: return {grounds[n % 5], {222, 176, 140}, {110, 76, 40}, {120, 130, 70}, false, false};
    case 23: return {grounds[n % 5], {210, 160, 120}, {70, 50, 30}, {140, 90, 50}, true, false};
    case 24: return {grounds[n % 5], {200, 150, 110}, {150, 150, 140}, {150, 150, 140}, false, false};
    case 25: return {grounds[n % 5], {230, 190, 156}, {180, 150, 90}, {60, 80, 150}, false, false};
    default: break;
    }
    return {grounds[n % 5], skins[(n / 5) % 4], hairs[(n / 2) % 5], clothes[n % 6], n % 4 == 3, false};
}

// Face n: a bust on a coloured ground.
void DrawFace(plat::Pixmap& pm, int n) {
    const Box cell = CellBox(n, kFacesPerRow, kFace, kFace);
    const FaceLook look = Look_Of(n);
    FillRect(pm, cell.x, cell.y, kFace, kFace, look.ground);
    const double cx = cell.x + 32, cy = cell.y + 30;
    if (look.long_hair) BlendEllipse(pm, cx, cy + 8, 18, 22, look.hair, 1.0);  // falling to the shoulders
    BlendEllipse(pm, cx, cell.y + 66, 27, 20, look.cloth, 1.0);                // shoulders
    BlendEllipse(pm, cx, cy + 2, 14, 17, look.skin, 1.0);                      // face
    BlendEllipse(pm, cx, cy - 11, 15, 8 + (n % 3) * 2, look.hair, 1.0);        // hair
    if (look.beard) BlendEllipse(pm, cx, cy + 14, 11, 6, look.hair, 0.9);
    BlendEllipse(pm, cx - 5, cy + 1, 1.6, 1.6, {30, 20, 15}, 1.0);  // eyes
    BlendEllipse(pm, cx + 5, cy + 1, 1.6, 1.6, {30, 20, 15}, 1.0);
    BlendLine(pm, {cx - 4, cy + 10}, {cx + 4, cy + 10}, Scale(look.skin, 0.6), 1.0);  // mouth
}

void MakePortraits(const std::string& gfx_dir) {
    plat::Pixmap pm(kFace * kFacesPerRow, kFace * (kFaces / kFacesPerRow));
    for (int n = 0; n < kFaces; ++n) DrawFace(pm, n);
    SavePicture(pm, gfx_dir + "npc_portraits.png");
}

// A spoken murmur: a voiced tone gliding between pitches, with a breath of noise.
Samples Murmur(double pitch, double length, uint32_t seed) {
    Samples s = Silence(length + 0.1);
    const int syllables = 3;
    for (int i = 0; i < syllables; ++i) {
        const double at = length * i / syllables;
        AddTone(s, at, length / syllables, pitch * (1.0 + 0.12 * ((i + int(seed)) % 3 - 1)), 0.5, {0.02, 5.0},
                {0.5, 0.3, 0.15});
    }
    AddNoise(s, 0, length, 0.08, {0.01, 3.0}, 0.8, seed);
    Normalise(s, 0.45);
    return s;
}

// A low swell with a held minor chord: the dramatic cue.
Samples DramaticCue() {
    Samples s = Silence(2.6);
    for (double f : {110.0, 130.81, 164.81}) AddTone(s, 0, 2.4, f, 0.4, {0.6, 0.9}, {0.4, 0.2});
    AddTone(s, 0.9, 1.5, 220.0, 0.3, {0.3, 1.2}, {0.3});
    Normalise(s, 0.6);
    return s;
}

// The nearest free cell to (x, y): walkable ground, no object and no creature.
void Townsfolk_Cell_Near(SampleZone& zone, int32_t& x, int32_t& y) {
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx) {
                const int32_t cx = x + dx, cy = y + dy;
                if (cx < 1 || cy < 1 || cx >= MAP_COLUMNS - 1 || cy >= MAP_ROWS - 1) continue;
                const TTile& c = Cell(zone, cx, cy);
                if (c.Barrier || c.Obj || c.Tile_Code || c.Base >= 109 || c.Base == 0) continue;
                const bool taken = std::any_of(zone.Creatures.begin(), zone.Creatures.end(),
                                               [&](const TZone_Creature& k) { return k.X == cx && k.Y == cy; });
                if (taken) continue;
                x = cx, y = cy;
                return;
            }
    throw SampleError("5050: no free cell for a townsfolk near " + std::to_string(x) + "," + std::to_string(y));
}

}  // namespace

void MakeTalkPictures(const std::string& gfx_dir) {
    MakeWindow(gfx_dir);
    MakeMarker(gfx_dir);
    MakeJournalPictures(gfx_dir);
    MakeNameplate(gfx_dir);
    MakePortraitFrame(gfx_dir);
    MakePortraits(gfx_dir);
}

void MakeTalkSounds(const std::string& sound_dir) {
    WriteWholeFile(sound_dir + "2_dramatic_cue.wav", EncodeWav(DramaticCue()));
    WriteWholeFile(sound_dir + "talk_elder_idle.wav", EncodeWav(Murmur(120, 0.7, 1)));
    WriteWholeFile(sound_dir + "talk_healer_idle.wav", EncodeWav(Murmur(230, 0.6, 2)));
    WriteWholeFile(sound_dir + "talk_merchant_idle.wav", EncodeWav(Murmur(160, 0.5, 3)));
    WriteWholeFile(sound_dir + "talk_teacher_idle.wav", EncodeWav(Murmur(190, 0.8, 4)));
    WriteWholeFile(sound_dir + "talk_innkeeper_idle.wav", EncodeWav(Murmur(140, 0.6, 5)));
}

SampleZone WithTownsfolk(SampleZone zone) {
    struct Spot {
        int id;
        int32_t x, y;
        int facing;
    };
    // Round the square by the well: the elder, a travelling herbalist, a pedlar, the teacher, the
    // innkeeper (the village healer and Hilde, the merchant, keep their houses).
    for (const Spot& s : {Spot{100, 52, 106, 5}, Spot{54, 46, 114, 3}, Spot{51, 60, 100, 5}, Spot{103, 57, 114, 7},
                          Spot{104, 45, 100, 3}}) {
        int32_t x = s.x, y = s.y;
        Townsfolk_Cell_Near(zone, x, y);
        Place_Creature(zone, s.id, x, y, s.facing);
    }
    return zone;
}

}  // namespace sample
