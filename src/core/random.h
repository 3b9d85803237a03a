// The game's one random generator: the Park-Miller "minimal standard" generator with multiplier
// 48271 and modulus 2^31 - 1, stepped by Schrage's method so no product leaves 32 bits.
//
// Every random outcome of the game (combat, loot, effects, sounds, particles) draws from this one
// sequence, so a run started from a known seed repeats to the bit. The rule "Not-random" relies
// on that: it reseeds before an outcome tied to a map tile.
//
// A real number in [0, 1) takes two draws a and b: (a AND $1ffffffc + (b AND $1ffffff8) / 2^27)
// / 2^29, exact in double precision. Rnd and Rand take one such real each.
//
// Call from the game thread only.
#pragma once

#include <cstdint>

// The seed the generator starts from, and the one that replaces a seed of 0 or 2^31 - 1 (which
// would stick the sequence at 0 or at the modulus).
inline constexpr int32_t RND_DEFAULT_SEED = 4660;

// Restarts the sequence from a seed: its low 31 bits (the sign bit is dropped); 0 and 2^31 - 1
// become RND_DEFAULT_SEED.
void SeedRnd(int32_t seed);
// The generator's state: the last draw, or the seed when nothing was drawn since seeding.
int32_t RndSeed();
// One step of the generator: the next state, 1 to 2^31 - 2.
int32_t RndDraw();
// A real number in [0, 1) from two draws (above).
double RndReal();
// A real number from the lower bound up to (not including) the higher: lower + r x (higher -
// lower) with r = RndReal(). The bounds may come in either order, with the same result.
double Rnd(double min, double max);
// A whole number from min to max, both included, each equally likely: with d = max - min, min +
// the integer part of r x (d + 1) when d is above 0, else max + the integer part of r x (1 - d).
// So swapped bounds give the same result, and Rand(a, a) is a; every call takes one real.
int32_t Rand(int32_t min, int32_t max);

// Back to the state the program starts in (seeded with RND_DEFAULT_SEED).
void Reset_Random();
