// Explosions. The map's own changes (a powder keg going off) reach them through world/blast.h.
#include "turn/blast.h"

#include <cmath>
#include <memory>

#include "core/checks.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/view_requests.h"
#include "creatures/armour_wear.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/blast.h"
#include "world/effects.h"
#include "world/geometry.h"
#include "world/map_cells.h"
#include "world/map_changes.h"
#include "world/object_damage.h"

namespace {

// The reach of a blast: every cell within this many distance units, scanned through the index
// window of this half width around the centre.
constexpr int32_t kBlastReach = 143;
constexpr int32_t kBlastWindow = 402;

// The equipment a blast wears on the player: every worn slot but the quiver.
constexpr int32_t kBlastWornFirst = 82;
constexpr int32_t kBlastWornLast = 93;

// Objects with a tile code that a blast treats by their code.
constexpr int32_t kCodeStoneObject = 22;
constexpr int32_t kCodeCeramicVessel = 23;
constexpr int32_t kStoneCollapseAbove = 50;
constexpr int32_t kVesselBreakAbove = 20;

// Ground decals: the scorch mark and the two burnt remains.
constexpr int32_t kDecalScorch = 24;
constexpr int32_t kDecalRemainsFirst = 181;
constexpr int32_t kDecalRemainsLast = 182;

// The cell's light sources a blast puts out (bits 1 to 7 of TTile::Light).
constexpr int32_t kLightBitFirst = 1;
constexpr int32_t kLightBitLast = 7;

// Fall-off factors by truncated distance, single precision as the rings were tuned.
struct TRing {
    int32_t distance;
    float factor;
};
constexpr TRing kRings[] = {{45, 0.9f}, {64, 0.8f}, {90, 0.5f}, {101, 0.3f}, {128, 0.2f}, {135, 0.1f}, {143, 0.05f}};

bool In_Codes(int32_t v, int32_t lo, int32_t hi) {
    return v >= lo && v <= hi;
}

void Destroy_Plain(TTile& c, int32_t t) {
    c.Obj = 0;
    c.Barrier = 0;
    c.Obj_Decal = 0;
    if (c.Base_Decal == 0) c.Base_Decal = Rand(kDecalRemainsFirst, kDecalRemainsLast);
    Add_Effect("Colored Smoke", t, 5);
    Add_Effect("Wood Chips", t, 0);
}

void Burn_Plain(TTile& c, int32_t t) {
    c.Obj = 0;
    c.Barrier = 0;
    if (c.Base_Decal == 0) c.Base_Decal = kDecalScorch;
    Add_Effect("Colored Smoke", t, 5);
}

// A plain map object (no tile code) by its picture: damaged, destroyed, burnt or put out.
void Blast_Plain_Object(TTile& c, int32_t t, int32_t damage) {
    const int32_t obj = c.Obj;
    if (In_Codes(obj, 28, 31)) {
        c.Obj = Rand(44, 46);
        Add_Effect("Colored Smoke", t, 4);
    } else if (In_Codes(obj, 35, 38)) {
        c.Obj = Rand(33, 34);
        c.Obj_Decal = 0;
        Add_Effect("Colored Smoke", t, 4);
    } else if (obj == 33 || obj == 34 || In_Codes(obj, 44, 46)) {
        Destroy_Plain(c, t);
    } else if (obj == 47 || obj == 48 || In_Codes(obj, 61, 64)) {
        if (damage > 50) Destroy_Plain(c, t);
    } else if (obj == 382 || obj == 383) {
        if (damage > 150) Destroy_Plain(c, t);
    } else if (obj == 97 || obj == 98 || In_Codes(obj, 113, 116) || In_Codes(obj, 129, 133)) {
        Burn_Plain(c, t);
    } else if (In_Codes(obj, 347, 351)) {
        for (int32_t b = kLightBitFirst; b <= kLightBitLast; ++b) ClearBit(c.Light, b);
    }
    if (In_Codes(c.Obj, 1, 4)) Destroy_Plain(c, t);
}

// An object with a tile code; false when there is nothing to act on (a stone object or vessel
// without its record), so no frame is shown for it.
bool Blast_Coded_Object(int32_t t, int32_t damage) {
    const int32_t code = Map_Tile[size_t(t)].Tile_Code;
    const std::shared_ptr<TTInfo> record = TTInfo::Get(t);
    if (code == kCodeStoneObject || code == kCodeCeramicVessel) {
        // A damaged zone may leave one without its record: there is nothing to collapse.
        if (!record) return false;
        if (code == kCodeStoneObject && damage > kStoneCollapseAbove) Alter_Map(MAP_COLLAPSE, t, record);
        if (code == kCodeCeramicVessel && damage > kVesselBreakAbove) Alter_Map(MAP_SHATTER_VESSEL, t, record);
    } else if (code == TC_SCONCE) {
        Alter_Map(MAP_TORCH_OUT, t, nullptr);
    } else {
        TileTrauma(record, float(damage), DAMAGE_BLAST);
    }
    return true;
}

void Blast_Bodies(int32_t t, int32_t damage, int32_t power) {
    if (Player && Player->Tile == t) {
        Trauma(*Player, damage, DAMAGE_BLAST, 0, 0, "");
        for (int32_t slot = kBlastWornFirst; slot <= kBlastWornLast; ++slot) Damage_Armor(slot, DAMAGE_BLAST, damage);
    }
    if (!CheckBit(Map_Tile[size_t(t)].Flag, TFLAG_OCCUPIED)) return;
    for (const auto& e : Entity_List) {
        if (e && e->Tile == t) Trauma(*e, damage, DAMAGE_BLAST, 1, damage == power ? 1 : 0, "");
    }
}

void Blast_Centre(int32_t tile) {
    Add_Effect("Colored Smoke", tile, 5);
    Add_Effect("Blast", tile, 0);
    Add_Effect("Blast Sparks", tile, 0);
    Add_Effect("Firering", tile, 0);
    ADVANCED_SFX("fire_burst", tile);
    TTile& c = Map_Tile[size_t(tile)];
    SetBit(c.Flag, TFLAG_BLAST_RING);
    c.Blast_Ring = 0.2f;
}

}  // namespace

int32_t Blast_Falloff(int32_t distance, int32_t power) {
    if (distance == 0) return power;
    for (const TRing& r : kRings) {
        if (r.distance == distance) return int32_t(std::trunc(double(power) * double(r.factor)));
    }
    return 0;
}

int32_t Blast_At(int32_t tile, int32_t power) {
    // A centre off the map has no cell to mark and nothing in reach.
    if (!Valid_Tile(tile)) return 0;
    Blast_Centre(tile);
    for (int32_t t = tile - kBlastWindow; t <= tile + kBlastWindow; ++t) {
        if (t <= 0 || t >= MAP_TILES - 1) continue;
        if (Map_Tile[size_t(t)].Base == 0) continue;
        const auto d = int32_t(Distance(tile, t));
        if (d > kBlastReach) continue;
        if (d == 45 || d == 64) Add_Effect("Small Smoke", t, 4);
        const int32_t damage = Blast_Falloff(d, power);
        if (damage == 0) continue;
        Blast_Bodies(t, damage, power);
        if (Map_Tile[size_t(t)].Tile_Code != TC_NONE) {
            if (Blast_Coded_Object(t, damage)) Request_View(TViewMoment::OBJECT_BLASTED);
            continue;
        }
        Blast_Plain_Object(Map_Tile[size_t(t)], t, damage);
    }
    return 0;
}
