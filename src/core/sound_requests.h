// The sound requests every rule may make: a sound effect played once, positioned at a tile, or
// loaded ahead. They sit below the rules; the sound-effect cache (sound/) plays what is asked,
// through the players that the game connects at start-up. Until then (and in programs that link
// only the core) every request is silent.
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

// The functions that carry out the three requests; a null one leaves its request silent.
struct TSoundRequestPlayers {
    int32_t (*sfx)(const std::string& name) = nullptr;
    int32_t (*advanced_sfx)(const std::string& name, int32_t tile) = nullptr;
    int32_t (*prepsfx)(const std::string& name) = nullptr;
};
// Sets the players (the game connects the sound-effect cache); calling it again replaces them.
void Set_Sound_Request_Players(const TSoundRequestPlayers& players);
