/*
 * Keeps two file-local sets of function pointers, the effect players and the engine requests, and
 * forwards each request to its pointer when one is set. Requests that return int always give 0;
 * Music_Track_Name is the only one whose answer comes back, empty while no engine is connected.
 */
#include "core/sound_requests.h"

namespace {

TSoundRequestPlayers Players;
TSoundEngineRequests Engine;

}  // namespace

void Set_Sound_Request_Players(const TSoundRequestPlayers& players) {
    // Replaces all five at once: a field left null in the new set silences that request even if it
    // was set before.
    Players = players;
}

int32_t SFX(const std::string& name) {
    if (Players.sfx) Players.sfx(name);
    return 0;
}

int32_t ADVANCED_SFX(const std::string& name, int32_t tile) {
    if (Players.advanced_sfx) Players.advanced_sfx(name, tile);
    return 0;
}

int32_t PREPSFX(const std::string& name) {
    if (Players.prepsfx) Players.prepsfx(name);
    return 0;
}

void Play_Notice() {
    if (Players.notice) Players.notice();
}

void Play_Footstep(int32_t step, float rate, float volume) {
    if (Players.footstep) Players.footstep(step, rate, volume);
}

void Set_Sound_Engine_Requests(const TSoundEngineRequests& requests) {
    Engine = requests;
}

int32_t Combat_Music_Request() {
    if (Engine.combat_music) Engine.combat_music();
    return 0;
}

void Pause_Heartbeat() {
    if (Engine.pause_heartbeat) Engine.pause_heartbeat();
}

void Beat_Heartbeat(float volume, float rate) {
    if (Engine.beat_heartbeat) Engine.beat_heartbeat(volume, rate);
}

std::string Music_Track_Name(int32_t slot) {
    return Engine.music_track_name ? Engine.music_track_name(slot) : std::string();
}
