// The least new game, until the character editor, the rules screen and the prologue exist: a
// plain hero with a cloak, an empty pack, no weather, standing on the start tile of the start
// zone.
#pragma once

#include <cstdint>

// The zone every new game begins in.
inline constexpr const char* START_ZONE = "weeping_mountain";

// Makes the player, the inventory and the weather anew and loads the start zone at its start
// tile. Returns 0.
int32_t Start_Least_New_Game();
