// The eleven fixed quick-travel destinations of the world. Destination i (0 to 10) has the
// destination number i + 1, which scripts use and which is the bit of Sys.QuickTravel that marks
// it active; every element, index 0 included, is a destination. Built once at start-up and
// never written afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t QT_COUNT = 11;

// The player's progress record (Player.DNA) holds one entry of this many characters per point
// activated; each character is DNA_BASE plus a value (the point, the level, the hours of play,
// the five-minute step within the hour).
inline constexpr int32_t DNA_ENTRY_LENGTH = 4;
inline constexpr int32_t DNA_BASE = 64;

// The destination's display name, shown in the quick-travel list and in messages.
extern std::array<std::string, QT_COUNT> QT_Location;
// The zone that holds it: four digits, the world-grid column then the row.
extern std::array<std::string, QT_COUNT> QT_Map;
// The arrival tile in that zone (Y * 100 + X).
extern std::array<int32_t, QT_COUNT> QT_Tile;

// Fills the three tables, destination by destination in index order. Start-up calls it once,
// after the zone lists and the sound cache are made.
void Init_QuickTravel_Points();

// Empties the three tables again (empty names, tile 0).
void Reset_QuickTravel_Points();
