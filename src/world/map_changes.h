// The numbered map changes: every way the game turns a map object from one state into another
// (sconces, blood, barriers, portcullises, doors, locks, traps, levers, containers, breakables,
// powder kegs, special objects, zappers, collapses, vessels).
//
// A change decides nothing about whether it is allowed: callers check reach, keys, rules and
// turns first, and redraw and end the turn afterwards.
#pragma once

#include <cstdint>
#include <memory>

class TEntity;
class TTInfo;

// Map change codes.
inline constexpr int32_t MAP_TORCH_OUT = 1;       // take the torch out of a sconce
inline constexpr int32_t MAP_TORCH_IN = 2;        // put a burning torch into a sconce
inline constexpr int32_t MAP_BLOOD_SPLATTER = 3;  // blood on the floor, one stage more
inline constexpr int32_t MAP_BLOOD_POOL = 4;      // pool of blood where a creature died
inline constexpr int32_t MAP_REMOVE_BARRIER = 5;
inline constexpr int32_t MAP_PORT_UP = 6;    // raise a portcullis
inline constexpr int32_t MAP_PORT_DOWN = 7;  // lower a portcullis
inline constexpr int32_t MAP_DOOR_OPEN = 8;
inline constexpr int32_t MAP_DOOR_CLOSE = 9;
inline constexpr int32_t MAP_UNLOCK = 10;
inline constexpr int32_t MAP_REMOVE_TRAP = 11;
inline constexpr int32_t MAP_LEVER_4 = 12;
inline constexpr int32_t MAP_LEVER_5 = 13;
inline constexpr int32_t MAP_CONTAINER_OPEN = 14;
inline constexpr int32_t MAP_CONTAINER_CLOSE = 15;
inline constexpr int32_t MAP_SMASH_DOOR = 16;
inline constexpr int32_t MAP_SMASH_CONTAINER = 17;
inline constexpr int32_t MAP_SMASH_BARREL = 18;  // barrel or ceramics
inline constexpr int32_t MAP_KEG_BLOW = 19;      // power 200
inline constexpr int32_t MAP_KEG_DROP = 20;
inline constexpr int32_t MAP_KEG_TAKE = 21;
inline constexpr int32_t MAP_DESTROY_SPECIAL = 26;
inline constexpr int32_t MAP_KEG_BLOW_PORT = 27;  // power 100, under a falling portcullis
inline constexpr int32_t MAP_ZAPPER_ON = 28;
inline constexpr int32_t MAP_ZAPPER_OFF = 29;
inline constexpr int32_t MAP_COLLAPSE = 30;
inline constexpr int32_t MAP_SHATTER_VESSEL = 31;
inline constexpr int32_t MAP_FUSED_KEG_DROP = 32;

// Applies map change `code` (1 to 21, 26 to 32; any other code changes nothing) at `tile` with
// the object's extended record `record` (may be null). Returns 0 always.
//
// Codes 1 to 7, 11, 17 to 21, 26 to 29 and 32 change the cell at `tile`; codes 8, 9, 12 to 16, 30
// and 31 the cell at the record's own Tile; code 10 only the record. Code 11 looks the record up
// when none is given; code 27 always looks it up; codes 20 and 32 make their own. A code that
// needs a record and gets none, or names a cell off the map, changes nothing there.
//
// Codes 19, 27, and 20/32 on an armed trap plate set off an explosion, which may come back here
// for other kegs in reach before the call returns. The exploding keg's cell and record are changed
// before the explosion, so a keg never goes off twice.
int32_t Alter_Map(int32_t code, int32_t tile, const std::shared_ptr<TTInfo>& record);

// The creature rules the map changes reach, which sit above the world; the game's wiring sets
// them (game/interface_wiring.cpp). They are wiring, not game state, so no reset drops them.
// The rule that recomputes a creature's derived values (Update_Stats, creatures/derived_values.h),
// after a change takes the player's gear; unset, nothing is recomputed.
using TStatsUpdater = int32_t (*)(TEntity& self);
void Set_Stats_Updater(TStatsUpdater updater);
// The rule that gives the player experience (Gain_Experience, creatures/experience.h): a broken
// special object may be worth some; unset, no experience is given.
using TExperienceRule = int32_t (*)(TEntity& self, float amount);
void Set_Experience_Rule(TExperienceRule rule);
