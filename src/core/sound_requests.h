// The sound requests every rule may make: a sound effect played once, positioned at a tile, or
// loaded ahead. They sit below the rules; the sound engine (sound/) plays what is asked.
#pragma once

#include <cstdint>
#include <string>

// Plays the named sound effect once at the effects volume, not positioned. Returns 0.
int32_t SFX(const std::string& name);
// Plays the named sound effect positioned at the tile: quieter with distance from the player,
// panned by the column offset, at a slightly random rate. Returns 0.
int32_t ADVANCED_SFX(const std::string& name, int32_t tile);
// Loads the named sound effect into the sound cache without playing it. Returns 0.
int32_t PREPSFX(const std::string& name);
