// The sound engine: music, ambience, local map sounds and sound effects.
//
// For now these are entry points that play nothing: the frame present calls them every frame,
// and the music, ambience and effects fill them in.
#pragma once

#include <cstdint>
#include <string>

class TSoundEngine {
public:
    // The per-frame upkeep: random map sounds, ambient cross-fade, music alternation and the
    // combat music. Returns 0.
    int32_t Update_SoundEngine();
    // Pauses the music, heartbeat, ambient, combat-music and local channels (one-shot effects play
    // on) while the application is in the background. Returns 0.
    int32_t Pause_Sound();
    // Resumes what Pause_Sound paused, but the heartbeat (its own upkeep resumes it). Returns 0.
    int32_t Resume_Sound();
};

// The one sound engine; lives for the whole run.
extern TSoundEngine Sound;

// Plays the named sound effect once at the effects volume, not positioned. Returns 0.
int32_t SFX(const std::string& name);

// Makes Sound a freshly constructed engine again. For tests.
void Reset_Sound_Engine_Globals();
