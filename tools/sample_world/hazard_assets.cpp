// The sample world's hazards: pictures, sounds and the objects of "weeping_mountain".
#include "hazard_assets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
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

// ---- Pictures --------------------------------------------------------------------------------

// The trap's strip: a dark plate with a spring; cell 1 the spring snapping, cell 3 the plate
// safe (green light).
void MakeTrapStrip(const std::string& gfx_dir) {
    // Four cells side by side, each 250 wide; cell f starts at x0 = f * 250, so cell 3 starts at
    // 750.
    plat::Pixmap pm(250 * 4, 99);
    for (int f = 0; f < 4; ++f) {
        const int x0 = f * 250;
        FillRect(pm, x0, 0, 250, 99, Rgb{40, 36, 34});
        FillRect(pm, x0 + 20, 40, 210, 20, Rgb{110, 104, 96});
        // Only cell 1 lifts: the six teeth start 14 pixels higher (y 16 instead of 30) and grow by
        // the same 14, so their bottom edge stays at y 40 on the plate.
        const int lift = f == 1 ? 14 : 0;
        for (int k = 0; k < 6; ++k) FillRect(pm, x0 + 40 + 30 * k, 30 - lift, 12, 10 + lift, Rgb{170, 160, 140});
        // Cell 3 gets green, cell 1 yellow, and cells 0 and 2 red.
        const Rgb light = f == 3 ? Rgb{60, 220, 80} : f == 1 ? Rgb{230, 200, 60} : Rgb{150, 40, 30};
        FillRect(pm, x0 + 220, 75, 16, 16, light);
    }
    SavePicture(pm, gfx_dir + "trap.png");
}

// The tumblers: cells 0 to 4 at rest, 5 to 9 raised, 10 to 14 fallen.
void MakeTumblers(const std::string& gfx_dir) {
    // Fifteen cells 50 wide; cell f starts at f * 50.
    plat::Pixmap pm(50 * 15, 100);
    for (int f = 0; f < 15; ++f) {
        const int x0 = f * 50;
        FillRect(pm, x0, 0, 50, 100, Rgb{30, 28, 30});
        // The pin is always 40 tall. Its top is at 20 for cells 0 to 4, at 8 for 5 to 9, and at 50
        // for 10 to 14. The fallen pin (50 to 90) therefore reaches past the bar drawn at y 62.
        const int top = f < 5 ? 20 : f < 10 ? 8 : 50;
        // Cells 10 and up get a green pin; all the others get gold.
        const Rgb pin = f < 10 ? Rgb{200, 170, 90} : Rgb{120, 200, 120};
        FillRect(pm, x0 + 18, top, 14, 40, pin);
        FillRect(pm, x0 + 14, 62, 22, 4, Rgb{90, 90, 100});
    }
    SavePicture(pm, gfx_dir + "tumbler_a.png");
}

// The frame round the tumblers or the trap strip: an iron plate with an opening.
void MakeTumblerFrame(const std::string& gfx_dir) {
    const int w = 290, h = 140;
    plat::Pixmap pm(w, h);
    // Alpha must be kept so that the opening, written as 0, stays transparent in the saved file.
    pm.SetHasAlpha(true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 20 pixel rim on every side, so the opening runs from (20, 20) to (269, 119), 250 x
            // 100.
            const bool hole = x >= 20 && x < w - 20 && y >= 20 && y < h - 20;
            const Rgb iron = Scale(Rgb{96, 100, 110}, 0.8 + 0.3 * Noise(x / 4, y / 4, 91));
            // Opening pixels get 0, fully transparent; rim pixels get the opaque iron colour.
            pm.WritePixel(x, y, hole ? 0u : Argb(iron));
        }
    SavePicture(pm, gfx_dir + "tumbler_f.png");
}

// ---- Sounds ----------------------------------------------------------------------------------

Samples Thump(double freq, double noise, double length, uint32_t seed) {
    // The noise and the tone both span the whole length with the same envelope arguments, so they
    // start and fade together before the peak is set to 0.7.
    Samples s = Silence(length);
    AddNoise(s, 0, length, noise, {0.002, 6}, 0.6, seed);
    AddTone(s, 0, length, freq, 0.6, {0.002, 8});
    Normalise(s, 0.7);
    return s;
}

// The noise lasts only the first 0.04 s, and the 0.08 s tone ends inside the 0.09 s buffer.
Samples Trap_Click(double freq, uint32_t seed) {
    Samples s = Silence(0.09);
    AddNoise(s, 0, 0.04, 0.8, {0.001, 80}, 0.2, seed);
    AddTone(s, 0, 0.08, freq, 0.4, {0.001, 60}, {0.3});
    Normalise(s, 0.6);
    return s;
}

Samples Two_Note_Chime(double f1, double f2) {
    Samples s = Silence(0.5);
    AddTone(s, 0, 0.25, f1, 0.5, {0.005, 6}, {0.2});
    AddTone(s, 0.15, 0.35, f2, 0.5, {0.005, 5}, {0.2});
    Normalise(s, 0.6);
    return s;
}

Samples Quiet_Hiss(double length, double smooth, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 0.8, {0.02, 3}, smooth, seed);
    Normalise(s, 0.5);
    return s;
}

// 28 short noise ticks 0.1 s apart; the last starts at 2.7 s and ends at 2.73 s, inside the 2.8 s
// buffer. Seeds 300 to 327 make each tick differ.
Samples Jiggle() {
    Samples s = Silence(2.8);
    for (int k = 0; k < 28; ++k) AddNoise(s, 0.1 * k, 0.03, 0.5, {0.001, 90}, 0.3, 300 + uint32_t(k));
    Normalise(s, 0.45);
    return s;
}

// ---- The zone --------------------------------------------------------------------------------

bool Free_For_Hazard(SampleZone& zone, int32_t x, int32_t y) {
    // Keeps a two-cell margin from every map edge, so no hazard lands on the outer two rows or
    // columns.
    if (x < 2 || y < 2 || x >= MAP_COLUMNS - 2 || y >= MAP_ROWS - 2) return false;
    const TTile& c = Cell(zone, x, y);
    if (c.Base == 0 || c.Base >= 109 || c.Barrier != BARRIER_OPEN || c.Obj != 0 || c.Tile_Code != 0 || c.Obj_Decal != 0)
        return false;
    // The cell's linear index, the form Ext_Tiles keeps in Tile; for example x 3 on row 2 gives 2
    // * MAP_COLUMNS + 3.
    const int32_t t = y * MAP_COLUMNS + x;
    // Null entries are skipped. A cell that already has an extended record is taken.
    for (const auto& r : zone.Map.Ext_Tiles)
        if (r && r->Tile == t) return false;
    for (const TZone_Creature& k : zone.Creatures)
        if (k.X == x && k.Y == y) return false;
    return true;
}

// The nearest free cell to (x, y), searching outwards; throws when the area is full.
void Hazard_Cell_Near(SampleZone& zone, int32_t& x, int32_t& y) {
    // Radius 0 tests (x, y) itself. Each later pass rescans the whole square of side 2r + 1, but
    // inner cells have already failed, so the first hit lies at distance r (in the larger of |dx|
    // and |dy|). Among equal cells, upper rows and then left columns win. The largest offset is 9.
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx)
                if (Free_For_Hazard(zone, x + dx, y + dy)) {
                    x += dx, y += dy;
                    return;
                }
    // x and y are still the requested cell here, so the message names it.
    throw SampleError("weeping_mountain: no free cell for a hazard near " + std::to_string(x) + "," +
                      std::to_string(y));
}

// Moves (x, y) to a free cell, puts obj there, blocks it, and adds a coded record at full health
// 20. The returned record's Tile gives the cell actually used.
TTInfo& Hazard_Object(SampleZone& zone, int32_t x, int32_t y, int32_t obj, int32_t code,
                      const std::string& description) {
    Hazard_Cell_Near(zone, x, y);
    TTile& c = Cell(zone, x, y);
    c.Obj = obj;
    c.Barrier = 1;
    TTInfo& rec = Coded_Record(zone, x, y, code, description);
    rec.HP = rec.MAX_HP = 20;
    return rec;
}

// Like Hazard_Object but with no coded record.
void Plain(SampleZone& zone, int32_t x, int32_t y, int32_t obj) {
    Hazard_Cell_Near(zone, x, y);
    Cell(zone, x, y).Obj = obj;
    Cell(zone, x, y).Barrier = 1;
}

// A cell of the dirt path west of the home, nearest to (x, y).
void Path_Near(SampleZone& zone, int32_t& x, int32_t& y) {
    // The same ring search with radius up to 11, but only free cells whose base is 25 to 27
    // qualify.
    for (int32_t r = 0; r < 12; ++r)
        for (int32_t dy = -r; dy <= r; ++dy)
            for (int32_t dx = -r; dx <= r; ++dx) {
                const int32_t cx = x + dx, cy = y + dy;
                if (!Free_For_Hazard(zone, cx, cy)) continue;
                const int32_t base = Cell(zone, cx, cy).Base;
                if (base < 25 || base > 27) continue;
                x = cx, y = cy;
                return;
            }
    throw SampleError("weeping_mountain: no path cell for the spotted trap");
}

}  // namespace

void MakeHazardPictures(const std::string& gfx_dir) {
    MakeTrapStrip(gfx_dir);
    MakeTumblers(gfx_dir);
    MakeTumblerFrame(gfx_dir);
}

void MakeHazardSounds(const std::string& sound_dir) {
    const std::vector<std::pair<const char*, Samples>> sounds = {
        {"fire_burst.wav", Thump(60, 1.0, 0.9, 401)},
        {"sfx_disarm_fail.wav", Thump(140, 0.7, 0.35, 402)},
        {"sfx_trap_dart.wav", Trap_Click(1400, 403)},
        {"wet_trap.wav", Quiet_Hiss(0.5, 0.85, 404)},
        {"sfx_disarm.wav", Trap_Click(900, 405)},
        {"sfx_disarm_success.wav", Two_Note_Chime(660, 990)},
        {"2_pos1.wav", Two_Note_Chime(523, 784)},
        {"sfx_key_unlock.wav", Trap_Click(600, 406)},
        {"sfx_lock_open.wav", Thump(300, 0.4, 0.3, 407)},
        {"loot_sound.wav", Two_Note_Chime(880, 1320)},
        {"sfx_container_latch.wav", Trap_Click(500, 408)},
        {"sfx_tumbler_fall.wav", Trap_Click(1100, 409)},
        {"sfx_lockpick.wav", Trap_Click(1800, 410)},
        {"equip_small.wav", Trap_Click(700, 411)},
        {"sfx_torchon.wav", Quiet_Hiss(0.4, 0.5, 412)},
        {"sfx_torchoff.wav", Quiet_Hiss(0.3, 0.7, 413)},
        {"sfx_window.wav", Thump(220, 0.3, 0.25, 414)},
        {"sfx_door_bash.wav", Thump(90, 0.8, 0.4, 415)},
        {"sfx_barrel_bash.wav", Thump(120, 0.8, 0.35, 416)},
        {"sfx_ceramic_bash.wav", Trap_Click(2200, 417)},
        {"sfx_bash.wav", Thump(150, 0.9, 0.3, 418)},
        {"2_featsmash.wav", Two_Note_Chime(392, 784)},
        {"combat_range_miss.wav", Quiet_Hiss(0.25, 0.3, 419)},
        {"sfx_port_up.wav", Thump(70, 0.5, 1.2, 420)},
        {"trap_click.wav", Trap_Click(1250, 421)},
        {"sfx_tumbler_jiggle.wav", Jiggle()},
    };
    // Every sound is synthesised when the list is built, before the first file is written.
    for (const auto& [name, samples] : sounds) WriteWholeFile(sound_dir + name, EncodeWav(samples));
}

// Takes the zone by value and returns the changed copy.
SampleZone WithHazards(SampleZone zone) {
    // A field of floor traps, one of each kind, south-west of the home beyond the strongbox and the
    // kegs, well off the path a new hero walks.
    for (int32_t k = 1; k <= 10; ++k) {
        // k 1 to 10 gives five columns 2 apart (x 44 to 52) on two rows 4 apart (y 166 and 170);
        // for example k = 7 gives (46, 170).
        int32_t x = 44 + 2 * ((k - 1) % 5), y = 166 + 4 * ((k - 1) / 5);
        Hazard_Cell_Near(zone, x, y);
        TTInfo& trap = Coded_Record(zone, x, y, TC_FLOOR_TRIGGER, "");
        // Each trap gets its own kind, k.
        trap.Trap = k;
    }
    // A spotted trap on the path down to Rockhammer.
    int32_t px = 44, py = 122;
    // Moves (px, py) onto the nearest free path cell, or throws.
    Path_Near(zone, px, py);
    Coded_Record(zone, px, py, TC_FLOOR_TRIGGER, "").Trap = 2;
    // Its marker shows; the spotted bit itself is kept only by a visited zone's file.
    Cell(zone, px, py).Flag |= 1 << TFLAG_TRAP_KNOWN;
    Cell(zone, px, py).Base_Decal = DECAL_TRAP_MARKER;

    TTInfo& pickable = Hazard_Object(zone, 46, 146, 17, TC_CONTAINER, "a battered strongbox.");
    pickable.State = 1;
    pickable.Lock = 2;
    pickable.Item[0]->Description = "Small Gold (1-9)";
    TTInfo& fused = Hazard_Object(zone, 49, 146, 21, TC_CONTAINER, "a chest with a fused lock.");
    fused.State = 1;
    fused.Lock = 11;
    // The bones have object 0, so the cell shows no object. Hazard_Object may have moved them, so
    // their cell is recovered from the record's Tile: x = Tile % MAP_COLUMNS, y = Tile /
    // MAP_COLUMNS.
    TTInfo& bones = Hazard_Object(zone, 52, 146, 0, TC_PILE, "a pile of bones.");
    Cell(zone, bones.Tile % MAP_COLUMNS, bones.Tile / MAP_COLUMNS).Base_Decal = 197;
    // Undoes the barrier that Hazard_Object set, for the pile's cell only.
    Cell(zone, bones.Tile % MAP_COLUMNS, bones.Tile / MAP_COLUMNS).Barrier = 0;
    // Lock picks for the strongbox beside it (the starting chest's free slots belong to the new game).
    bones.Item[0]->Description = "Lockpicks";
    Hazard_Object(zone, 46, 150, 87, TC_REMAINS, "the corpse of a traveller.");
    Hazard_Object(zone, 49, 150, 124, TC_REMAINS, "an old coffin.");
    Hazard_Object(zone, 52, 150, 60, 22, "a cracked stone pillar.");
    Hazard_Object(zone, 55, 150, 75, 23, "a sealed ceramic vessel.");
    // The plain objects of the blast groups.
    int32_t gx = 44;
    // Seven objects on row 154 at x 44, 46 and so on up to 56, each shifted if its cell is taken.
    for (const int32_t obj : {30, 36, 44, 47, 97, 349, 2}) {
        Plain(zone, gx, 154, obj);
        gx += 2;
    }
    // Three kegs in reach of each other.
    for (const auto& [x0, y0] : {std::pair{48, 158}, std::pair{49, 158}, std::pair{48, 160}}) {
        int32_t x = x0, y = y0;
        Hazard_Cell_Near(zone, x, y);
        TTile& c = Cell(zone, x, y);
        c.Obj = 32;
        // Kegs get BARRIER_LOW rather than the 1 that Hazard_Object uses, and only 5 HP.
        c.Barrier = BARRIER_LOW;
        TTInfo& keg = Coded_Record(zone, x, y, TC_KEG, "a keg of black powder.");
        keg.HP = keg.MAX_HP = 5;
    }
    return zone;
}

}  // namespace sample
