// Explosions: a powder keg, a spell or a trap going off at a map cell.
#pragma once

#include <cstdint>

// An explosion of the given power at the tile: it hurts whoever stands in reach and damages every
// map object in reach, further powder kegs included, so kegs go off in a chain. Returns 0.
int32_t Blast(int32_t tile, int32_t power);

// For tests: when set, every Blast call is handed to it. Null in play.
extern int32_t (*Blast_Probe)(int32_t tile, int32_t power);

// Blast_Probe back to null.
void Reset_Blast_Probe();
