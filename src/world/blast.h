// Explosions: a powder keg, a spell or a trap going off at a map cell. The map's own changes set
// kegs off from here; the explosion itself is the turn engine's hazard (turn/blast.h), which the
// game connects at start-up (`Connect_Interface`, run again by every reset).
#pragma once

#include <cstdint>

// An explosion of the given power at the tile: the centre's smoke, flash, sound and blast ring,
// then every cell within 143 distance units (not across the zone's edges, not a cell without
// ground) in index order: the player there (and the worn equipment), the creatures there
// (credited to the player) and the map object there take the ring's share of the power. Objects
// with a tile code show one frame each; a powder keg reached goes off in turn, each keg once. A
// centre off the map does nothing. Returns 0; without a connected blast nothing happens.
int32_t Blast(int32_t tile, int32_t power);

// The explosion Blast hands its calls to (Blast_At); nullptr leaves blasts doing nothing.
using TBlastRule = int32_t (*)(int32_t tile, int32_t power);
void Set_Blast_Rule(TBlastRule rule);

// For tests: when set, every Blast call is handed to it instead. Null in play.
extern int32_t (*Blast_Probe)(int32_t tile, int32_t power);

// Blast_Probe back to null.
void Reset_Blast_Probe();
