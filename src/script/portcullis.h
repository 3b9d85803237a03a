// Portcullises: the object-decal pictures of a gate that a script raises or drops.
#pragma once

#include <cstdint>

// The two portcullis pictures, lowered and raised.
inline constexpr int32_t PORTCULLIS_A_DOWN = 81;
inline constexpr int32_t PORTCULLIS_A_UP = 82;
inline constexpr int32_t PORTCULLIS_B_DOWN = 97;
inline constexpr int32_t PORTCULLIS_B_UP = 98;
// What the falling gate does to the player beneath it.
inline constexpr int32_t PORTCULLIS_CRUSH_DAMAGE = 350;

// Drops the raised portcullis of tile `t`: the map change (gate down, the tile blocks), every
// creature standing on the tile (not stepping off it) crushed in list order with its death
// script, the player on the tile hurt by PORTCULLIS_CRUSH_DAMAGE of `damage_type`, and then a
// powder keg on the tile blown up. "toggle_port" gives DAMAGE_BLUDGEON, "close_port"
// DAMAGE_PORTCULIS (resources/qx_consts.h). `t` must be a tile of the zone.
void Drop_Portcullis(int32_t t, int32_t damage_type);
