// The sound engine: the zone music, the combat music, the ambience, the local map sounds and the
// heartbeat; sound effects play through the cache (sound_cache.h), not through the engine.
//
// The zone music: each zone names two tracks, kept by name in two slots across zone loads, so
// neighbouring zones that share a track neither reload nor interrupt it. The tracks do not loop;
// when one ends the per-frame upkeep starts the other slot's (or the same again). The combat
// music, started by attacks, pauses the zone music; with no hostile creature in view it fades
// out, then the zone music resumes and fades in.
//
// The ambience: one looped sound chosen by the zone, the hour and the weather, exchanged by a
// cross-fade between two channels (one hundredth of volume per frame). The local loops: map cells
// with a sound code play their slot's sound over and over while in view, louder near the player
// and panned to the cell's side. The random map sounds: one of the zone's two now and then (every
// 50 to 80 seconds). The heartbeat: driven by the player's hit points (creatures/healing.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/system.h"
#include "platform/audio.h"

// A music volume option below this counts as silent: the music pauses and does not alternate.
inline constexpr int32_t MUSIC_AUDIBLE_OPTION = 5;
// The combat music's fade-out per frame with no hostile creature in view, and the volume at
// which it stops.
inline constexpr float COMBAT_FADE_STEP = 0.002f;
inline constexpr float COMBAT_FADE_END = 0.05f;
// The zone music's fade-in after the combat music: its start and its step per frame.
inline constexpr float MUSIC_FADE_IN_START = 0.01f;
inline constexpr float MUSIC_FADE_IN_STEP = 0.005f;
// The engine's two music slots and its ambient entries (1 and 2; 0 unused).
inline constexpr int32_t MUSIC_SLOTS = 2;
inline constexpr int32_t ATMOSPHERE_ENTRIES = 3;
// Outdoors the night loop plays from this minute of the day until the second (not included).
inline constexpr int32_t AMBIENCE_NIGHT_FROM = 750;
inline constexpr int32_t AMBIENCE_NIGHT_UNTIL = 1390;
// A fresh local loop's volume until a cell sets its own; the cells' volume falls to nothing at
// this distance (a row counts half a column), and the pan moves this much per column.
inline constexpr float LOCAL_SOUND_START_VOLUME = 0.05f;
inline constexpr double LOCAL_SOUND_REACH = 11.0;
inline constexpr float LOCAL_SOUND_PAN_STEP = 0.14f;
// The ambience falls silent (its channel pauses) below this volume.
inline constexpr float AMBIENCE_AUDIBLE = 0.05f;
// The random map sounds: the next one this many 10 Hz ticks on, plus 1 to the spread.
inline constexpr int32_t RANDOM_SOUND_GAP = 500;
inline constexpr int32_t RANDOM_SOUND_SPREAD = 300;

class TSoundEngine {
public:
    // The two cross-fading ambient channels (entries 1 and 2) and the entry playing or fading in
    // (0 before the first ambient loop).
    std::shared_ptr<plat::Channel> Atmosphere_Channel[ATMOSPHERE_ENTRIES];
    int32_t Active_Channel = 0;
    // The looped sound of each ambient entry and the full path it was loaded from ("" for none;
    // a path whose loop could not be loaded stays, so the same choice starts no new fade).
    std::shared_ptr<plat::Sound> Atmosphere_Sound[ATMOSPHERE_ENTRIES];
    std::string Atmosphere_Soundfile[ATMOSPHERE_ENTRIES];
    // The cross-fade: its step in hundredths of volume, and 1 while it runs.
    int32_t Atmosphere_Xfade = 0;
    int32_t Now_Crossfading = 0;
    // The 10 Hz tick after which the next random map sound plays.
    int32_t NextRandSound = 0;
    // The looping combat music and heartbeat, loaded by the start-up; the heartbeat's channel,
    // cued paused by the start-up and driven by the player's hit points.
    std::shared_ptr<plat::Sound> Combat_Music;
    std::shared_ptr<plat::Channel> Combat_Channel;
    // The combat music's volume, lowered while it fades out.
    float Combat_Music_Vol = 0.0f;
    // The zone music's fade-in level: 0 after a pause (the music fades in from silence), 0.01
    // after the combat music ended.
    float Resume_Sound_Vol = 0.0f;
    std::shared_ptr<plat::Sound> Heartbeat;
    std::shared_ptr<plat::Channel> Heartbeat_Channel;
    // The zone's two tracks in slots 0 and 1 and their file names in the music folder ("" for an
    // empty slot). A name whose track could not be loaded stays, with no track.
    std::shared_ptr<plat::Sound> Music_Track[MUSIC_SLOTS];
    std::string Music_Track_Name[MUSIC_SLOTS];
    // The zone music's channel (none while no zone music is set up), the slot it plays, and the
    // name of the track MUSIC_INIT last started (the alternation leaves it).
    std::shared_ptr<plat::Channel> Music_Channel;
    int32_t Track_Now_Playing = 0;
    std::string CurrentTrack;
    // Local ambient sound slots 1 to 19 (entry 0 unused) and the channel each was last started on.
    static constexpr int32_t LOCAL_SOUND_SLOTS = 20;
    std::shared_ptr<plat::Sound> LocalSound[LOCAL_SOUND_SLOTS];
    std::shared_ptr<plat::Channel> LocalSound_Channel[LOCAL_SOUND_SLOTS];

    // The zone's two music tracks ("" for none): a listed track already in a slot is kept, the
    // other slots are emptied and the new names loaded into the free ones, one loading-bar step
    // after each. The track playing goes on when the zone lists it; otherwise the music restarts
    // with slot 0 (or slot 1). Returns 0.
    int32_t MUSIC_INIT(std::string track1, std::string track2);
    // Applies the music volume: below 5 the zone music pauses and the combat music stops; else
    // both channels take the volume. Returns 0.
    int32_t Adjust_Music_Volume();
    // The per-frame upkeep: random map sounds, ambient cross-fade, the combat music's fade-out,
    // the alternation of the zone's tracks and the music's fade-in. Nothing while the character
    // editor is open or KillSound is set. Returns 0.
    int32_t Update_SoundEngine();
    // Chooses the ambient loop for the zone, the weather and the hour (indoors the day loop;
    // outdoors the night loop from minute 750 to 1389) and cross-fades to it when it changes.
    // Returns 0.
    int32_t Update_Atmosphere_Sound();
    // Applies the atmosphere volume to the active ambient channel: below 0.05 it pauses, else it
    // takes the volume and plays. Returns 0.
    int32_t Adjust_Atmosphere_Volume();
    // Starts local sound slot `slot` (1 to 19) afresh: every local channel that finished is
    // released, the slot gets a new channel and, when its sound is loaded, plays it at 0.05.
    // Returns 0.
    int32_t TriggerLocalSound(int32_t slot);
    // The loop of a sound cell at map (column, row) in view: started when its slot has no channel
    // (and no more this frame) or has finished; while it plays it takes the cell's volume by
    // distance and its pan by side.
    void Local_Sound_Cell(int32_t slot, int32_t column, int32_t row);
    // Starts the combat music (pausing the zone music) when the option and the music volume are
    // on, the music was loaded and it is not already playing. Returns 0.
    int32_t Trigger_Combat_Music();
    // Stops every engine sound of the game: the heartbeat pauses (its channel is kept), the
    // footsteps, the combat music, the zone music, the ambience and the local loops stop.
    // The tracks and their names stay. Returns 0.
    int32_t Stop_Sound();
    // Pauses the music, heartbeat, active ambient, combat-music and local channels (one-shot
    // effects play on); the music then fades in from silence. Returns 0.
    int32_t Pause_Sound();
    // Resumes what Pause_Sound paused, but the heartbeat (its own upkeep resumes it). Returns 0.
    int32_t Resume_Sound();

private:
    // The random map sounds' schedule, and one step of the ambient cross-fade.
    void Random_Map_Sound();
    void Crossfade_Step();
    // The combat music's fade-out, and the zone music's next track or fade-in.
    void Combat_Fade();
    void Zone_Music_Upkeep();
    // Starts the slot's track on a new music channel at the music volume.
    void Start_Slot(int32_t slot);
};

// The one sound engine; lives for the whole run.
// Loads a music file (the full path): nullptr when it is missing or is no sound that can be
// played (a damaged file), which is reported naming the file (standard error and the log): the
// game goes on in silence.
std::shared_ptr<plat::Sound> Load_Music(const std::string& path, bool loop);

extern TSoundEngine Sound;

// Makes Sound a freshly constructed engine again.
void Reset_Sound_Engine_Globals();

// Connects the engine to the requests the rules make (core/sound_requests.h): the combat music,
// the heartbeat and the track names, and to the sound cells of the game screen.
void Connect_Sound_Engine();
