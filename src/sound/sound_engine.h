// The sound engine: music, ambience, local map sounds and sound effects.
//
// For now these are entry points that play nothing: the frame present calls them every frame,
// and the music, ambience and effects fill them in. The rules ask for sound effects through
// core/sound_requests.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

class TSoundEngine {
public:
    // The looping combat music and heartbeat, loaded by the start-up; the heartbeat's channel,
    // cued paused by the start-up and driven by the player's hit points.
    std::shared_ptr<plat::Sound> Combat_Music;
    std::shared_ptr<plat::Sound> Heartbeat;
    std::shared_ptr<plat::Channel> Heartbeat_Channel;
    // The names of the zone's two music tracks in the engine's two slots ("" for none).
    std::string Music_Track_Name[2];
    // The channel of the combat music; none while it is not allocated.
    std::shared_ptr<plat::Channel> Combat_Channel;
    // Local ambient sound slots 1 to 19 (entry 0 unused) and the channel each was last started on.
    static constexpr int32_t LOCAL_SOUND_SLOTS = 20;
    std::shared_ptr<plat::Sound> LocalSound[LOCAL_SOUND_SLOTS];
    std::shared_ptr<plat::Channel> LocalSound_Channel[LOCAL_SOUND_SLOTS];

    // Sets the zone's two music tracks ("" for none) and draws one step of the loading bar.
    // Returns 0.
    int32_t MUSIC_INIT(const std::string& track1, const std::string& track2);

    // The per-frame upkeep: random map sounds, ambient cross-fade, music alternation and the
    // combat music. Returns 0.
    int32_t Update_SoundEngine();
    // Pauses the music, heartbeat, ambient, combat-music and local channels (one-shot effects play
    // on) while the application is in the background. Returns 0.
    int32_t Pause_Sound();
    // Resumes what Pause_Sound paused, but the heartbeat (its own upkeep resumes it). Returns 0.
    int32_t Resume_Sound();
    // Starts the combat music when the combat-music option and the music volume are on and it
    // is not already playing. For now it plays nothing: the music engine fills it in. Returns 0.
    int32_t Trigger_Combat_Music();
    // Chooses the ambient loop for the zone, the weather and the hour (indoors the day loop;
    // outdoors the night loop from minute 750 to 1389) and cross-fades to it when it changes.
    // Returns 0.
    int32_t Update_Atmosphere_Sound();
};

// The one sound engine; lives for the whole run.
extern TSoundEngine Sound;

// Makes Sound a freshly constructed engine again.
void Reset_Sound_Engine_Globals();
