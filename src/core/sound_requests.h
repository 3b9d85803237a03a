// The sound requests every rule may make: a sound effect played once, positioned at a tile, or
// loaded ahead, the notice and the footsteps. They sit below the rules; sound/ plays what is
// asked, through the players that the game connects at start-up. Until then (and in programs
// that link only the core) every request is silent. The same holds for the sound engine's loops
// the rules start and steer (the combat music, the heartbeat) and the one thing they ask of it
// (the zone music's track names), which the engine (sound/) answers once the game connects it.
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
// The notice of refusals and warnings: the notice sound loaded at start-up, once on a new
// channel at its own volume, with no map position. Unlike `SFX("SFX_Notice")`, which plays the
// cache's sound of that name at the effects volume, the effects volume does not scale it.
void Play_Notice();
// A foot put down: footstep sound `step` (0 to 8, by ground, see the footsteps' table) on a new
// channel at the given rate and volume, centred; the channel becomes the latest footstep's.
void Play_Footstep(int32_t step, float rate, float volume);

// The functions that carry out the requests; a null one leaves its request silent.
struct TSoundRequestPlayers {
    int32_t (*sfx)(const std::string& name) = nullptr;
    int32_t (*advanced_sfx)(const std::string& name, int32_t tile) = nullptr;
    int32_t (*prepsfx)(const std::string& name) = nullptr;
    void (*notice)() = nullptr;
    void (*footstep)(int32_t step, float rate, float volume) = nullptr;
};
// Sets the players (the game connects the sound-effect cache); calling it again replaces them.
void Set_Sound_Request_Players(const TSoundRequestPlayers& players);

// Starts the combat music, as the sound engine's Trigger_Combat_Music does. Returns 0.
int32_t Combat_Music_Request();
// Pauses the heartbeat loop while it plays.
void Pause_Heartbeat();
// Sets the heartbeat loop's volume and rate and lets it play.
void Beat_Heartbeat(float volume, float rate);
// The file name of the zone music's track in slot `slot` (0 or 1); "" for an empty slot, another
// slot, or while no engine is connected.
std::string Music_Track_Name(int32_t slot);

// The sound engine's side of those requests; a null one leaves its request undone ("" for the
// track names).
struct TSoundEngineRequests {
    void (*combat_music)() = nullptr;
    void (*pause_heartbeat)() = nullptr;
    void (*beat_heartbeat)(float volume, float rate) = nullptr;
    std::string (*music_track_name)(int32_t slot) = nullptr;
};
// Sets them (the game connects the sound engine); calling it again replaces them.
void Set_Sound_Engine_Requests(const TSoundEngineRequests& requests);
