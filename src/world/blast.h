// Explosions: a powder keg, a spell or a trap going off at a map cell. Built with the turn
// engine's hazards (turn/blast.cpp); declared here because the map's own changes set kegs off.
#pragma once

#include <cstdint>

// An explosion of the given power at the tile: the centre's smoke, flash, sound and blast ring,
// then every cell within 143 distance units (not across the zone's edges, not a cell without
// ground) in index order: the player there (and the worn equipment), the creatures there
// (credited to the player) and the map object there take the ring's share of the power. Objects
// with a tile code show one frame each; a powder keg reached goes off in turn, each keg once. A
// centre off the map does nothing. Returns 0.
int32_t Blast(int32_t tile, int32_t power);

// The share of a blast of `power` at the truncated distance from its centre: the whole power at
// 0, then 0.9, 0.8, 0.5, 0.3, 0.2, 0.1 and 0.05 of it at 45, 64, 90, 101, 128, 135 and 143
// (single-precision factors, truncated); 0 at any other distance.
int32_t Blast_Falloff(int32_t distance, int32_t power);

// For tests: when set, every Blast call is handed to it instead. Null in play.
extern int32_t (*Blast_Probe)(int32_t tile, int32_t power);

// Blast_Probe back to null.
void Reset_Blast_Probe();
