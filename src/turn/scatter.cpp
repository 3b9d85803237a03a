/*
 * Applies area effects over a pattern of map cells. Reach_List adds row-parity offsets to a centre
 * tile, and Scatter_Pattern marks with -1 the entries beyond the radius, off the map or wrapped
 * across a row end. ScatterEffect and AcidSpray then walk the cells that remain. Fire starts new
 * burning cells in Fire_List or renews existing ones, mists charm or poison the occupants, and
 * acid hurts each entity on each cell. On a pattern cell the player is also given a speed check
 * against a hit and equipment wear. Weapon_Reach and In_Reach use the same lists for a weapon's
 * reach.
 */
#include "turn/scatter.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "creatures/afflictions.h"
#include "creatures/armour_wear.h"
#include "creatures/checks_search.h"
#include "creatures/damage.h"
#include "model/entity.h"
#include "model/item.h"
#include "resources/qx_consts.h"
#include "resources/tw_framework.h"
#include "world/effects.h"
#include "world/map_cells.h"

namespace {

// Floor 53 does not burn.
constexpr int32_t kFloorFireproof = 53;
// A cell that is already burning has its fires set back to this many turns instead of gaining a
// second fire; a new fire lasts 19 to 21 turns.
constexpr int32_t kFireRenewTurns = 20;
constexpr int32_t kFumeTurns = 40;
constexpr int32_t kCharmLevel = 6;
constexpr int32_t kCharmTurns = 40;
// Acid uses the radius-2 pattern.
constexpr int32_t kAcidRadius = 2;
// Acid's wear counts as this damage type on the equipment.
constexpr int32_t kAcidWearType = 20;

// Offsets of the positions on an even and an odd row, in visiting order.
constexpr int32_t kEvenOffsets[SCATTER_POSITIONS] = {0, -101, -100, 100, 99, -1, -200, 1, 200, 199, -201, -199, 201};
// On an odd row the first four neighbours lie one column further right than on an even row; the
// remaining offsets are shared.
constexpr int32_t kOddOffsets[SCATTER_POSITIONS] = {0, -100, -99, 101, 100, -1, -200, 1, 200, 199, -201, -199, 201};

// Cells with Base 0 or the fireproof floor never burn. A burning cell only has each of its fires
// in Fire_List renewed, with no new effects; any other cell gets the flag, the light, a new fire,
// smoke, a fireball and scorching.
void Fire_Burst_At(int32_t t) {
    TTile& c = Map_Tile[size_t(t)];
    if (c.Base == 0 || c.Base == kFloorFireproof) return;
    if (CheckBit(c.Flag, TFLAG_BURNING)) {
        for (const auto& f : Fire_List) {
            if (f && f->Tile == t) f->Duration = kFireRenewTurns;
        }
        return;
    }
    SetBit(c.Light, CLIGHT_FIRE);
    SetBit(c.Flag, TFLAG_BURNING);
    auto fire = std::make_shared<TFire_Tile>();
    fire->Tile = t;
    fire->Duration = Rand(1, 3) + 18;
    Fire_List.AddLast(fire);
    Add_Effect("Colored Smoke", t, 5);
    Add_Effect("Fireball", t, 0);
    c.ScorchGround();
}

// The mist appears on any cell with a floor, even an empty one, but the charm or poison reaches
// only entities on a cell flagged occupied.
void Mist_At(int32_t t, int32_t kind) {
    TTile& c = Map_Tile[size_t(t)];
    if (c.Base == 0) return;
    Add_Effect("Colored Mist", t, kind == SCATTER_CHARM ? 7 : 8);
    if (!CheckBit(c.Flag, TFLAG_OCCUPIED)) return;
    for (const auto& e : Entity_List) {
        if (!e || e->Tile != t) continue;
        if (kind == SCATTER_CHARM) {
            Charm(*e, kCharmLevel, kCharmTurns);
        } else {
            // Poisoning is set to 40 turns, replacing any count already running.
            e->Effect[size_t(EFFECT_POISONED)] = kFumeTurns;
            Add_Message(e->Name + " has been poisoned by the toxic fumes.", 5);
        }
    }
}

// The splash on one worn slot after a failed dodge.
struct TAcidRow {
    int32_t slot;
    const char* message;
    int32_t wear_min;  // 0: the message only
    int32_t wear_max;
};
// Only some slots from 82 to 93 have rows, so a roll of 84, 90 or 91, or an empty slot, leaves the
// player with the damage and no wear.
constexpr TAcidRow kAcidRows[] = {
    {82, "Acid has hit your helm!", 30, 50},
    {83, "Acid has landed on your cloak!", 30, 50},
    {85, "Acid has sprayed upon your armor!", 40, 80},
    {86, "Your weapon was sprayed with acid!", 0, 0},
    {87, "Acid has sprayed upon your belt!", 20, 30},
    {88, "Your gauntlets were covered in acid!", 30, 60},
    {89, "Your lower armor was splashed with acid!", 50, 80},
    {92, "Acid splashes against your shield!", 50, 80},
    {93, "Acid splashes upon your boots!", 50, 80},
};

// A pass on the speed check at 75 avoids everything; on a failure 45 to 60 blast damage comes
// first, then one random slot may be worn.
void Acid_On_Player() {
    if (Attribute_Check(*Player, ATT_SPEED, 75) >= 1) {
        Add_Message("You were able to avoid the splash of acid!", 5);
        return;
    }
    Trauma(*Player, Rand(45, 60), DAMAGE_BLAST, 0, 0, "");
    const int32_t r = Rand(82, 93);
    for (const TAcidRow& row : kAcidRows) {
        if (row.slot != r || !Equipment_Slot_Filled(r)) continue;
        Add_Message(row.message, 1);
        if (row.wear_min > 0) Damage_Armor(r, kAcidWearType, Rand(row.wear_min, row.wear_max));
    }
}

}  // namespace

int32_t Area_Entries(int32_t radius) {
    // A radius of 0 or less gives only the centre, 1 the first 5 entries, 2 the first 9, and
    // anything larger the whole list.
    if (radius <= 0) return 1;
    if (radius == 1) return 5;
    if (radius == 2) return 9;
    return SCATTER_POSITIONS;
}

std::array<int32_t, SCATTER_POSITIONS> Reach_List(int32_t tile, int32_t entries) {
    std::array<int32_t, SCATTER_POSITIONS> out{};
    // The centre's row parity picks the offset table; entries beyond `entries` stay 0.
    const bool odd = ((tile / MAP_COLUMNS) & 1) != 0;
    const int32_t* offsets = odd ? kOddOffsets : kEvenOffsets;
    for (int32_t i = 0; i < entries && i < SCATTER_POSITIONS; ++i) out[size_t(i)] = tile + offsets[i];
    return out;
}

std::array<int32_t, SCATTER_POSITIONS> Weapon_Reach(int32_t pointed, int32_t weapon_value) {
    // Values below BONUS_REACH_1 give an all-zero list, which In_Reach never matches;
    // BONUS_REACH_3 gives radius 3 and any other value radius 2.
    if (weapon_value < BONUS_REACH_1) return {};
    int32_t radius = weapon_value == BONUS_REACH_1 ? 1 : 2;
    if (weapon_value == BONUS_REACH_3) radius = 3;
    return Reach_List(pointed, Area_Entries(radius));
}

bool In_Reach(const std::array<int32_t, SCATTER_POSITIONS>& list, int32_t t) {
    // Zero entries are skipped, so a list's unused tail never matches tile 0.
    for (const int32_t entry : list) {
        if (entry != 0 && entry == t) return true;
    }
    return false;
}

std::array<int32_t, SCATTER_POSITIONS> Scatter_Pattern(int32_t tile, int32_t radius) {
    const int32_t entries = Area_Entries(radius);
    std::array<int32_t, SCATTER_POSITIONS> out = Reach_List(tile, entries);
    const int32_t column = tile % MAP_COLUMNS;
    for (int32_t i = 0; i < SCATTER_POSITIONS; ++i) {
        const int32_t t = out[size_t(i)];
        // Index 0 never takes part; nor does a cell across a row's end, nor one past the list.
        if (i >= entries || t <= 0 || t >= MAP_TILES || std::abs(t % MAP_COLUMNS - column) > 1) out[size_t(i)] = -1;
    }
    return out;
}

int32_t ScatterEffect(int32_t tile, int32_t kind, int32_t radius) {
    // Kinds outside SCATTER_FIRE to SCATTER_TOXIC do nothing; the fire sound plays once at the
    // centre even when no cell can burn.
    if (kind < SCATTER_FIRE || kind > SCATTER_TOXIC) return 0;
    const auto pattern = Scatter_Pattern(tile, radius);
    if (kind == SCATTER_FIRE) ADVANCED_SFX("fire_burst", tile);
    for (const int32_t t : pattern) {
        if (t < 0) continue;
        if (kind == SCATTER_FIRE)
            Fire_Burst_At(t);
        else
            Mist_At(t, kind);
    }
    return 0;
}

int32_t AcidSpray(int32_t tile) {
    ADVANCED_SFX("SFX_Poison", tile);
    Add_Effect("Colored Smoke", tile, 2);
    for (const int32_t t : Scatter_Pattern(tile, kAcidRadius)) {
        if (t < 0) continue;
        for (const auto& e : Entity_List) {
            // Each entity on a pattern cell takes 11 to 20 damage of type 0, and the player on
            // such a cell also faces the dodge check and splash.
            if (e && e->Tile == t) Trauma(*e, Rand(1, 10) + 10, 0, 1, 0, "");
        }
        if (Player && Player->Tile == t) Acid_On_Player();
    }
    return 0;
}
