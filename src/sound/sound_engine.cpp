/*
 * Runs the game's one global sound engine, `Sound`, whose state lives in Sys options and the map's
 * globals as well as its own fields. MUSIC_INIT is called on a zone load to fill the two music
 * slots. Update_SoundEngine is called each frame: it plays random map sounds, advances an ambient
 * cross-fade, fades the combat music out, and keeps the zone music alternating and fading in.
 * Update_Atmosphere_Sound only chooses the loop and arms a fade, which Crossfade_Step then carries
 * out frame by frame. Connect_Sound_Engine registers small adapters so that core code reaches
 * `Sound` through core/sound_requests.h.
 */
#include "sound/sound_engine.h"

#include <cmath>
#include <cstdlib>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "render/game_screen.h"
#include "resources/tw_framework.h"
#include "sound/startup_sounds.h"
#include "ui/wait_bar.h"
#include "world/weather.h"
#include "world/zone_files.h"

TSoundEngine Sound;

namespace {

// Maps the 0 to 100 option to a channel volume, e.g. option 60 gives 0.6.
float Music_Volume() {
    return float(Sys.GameOption[OPTION_MUSIC_VOLUME]) * 0.01f;
}

bool Music_Audible() {
    return Sys.GameOption[OPTION_MUSIC_VOLUME] >= MUSIC_AUDIBLE_OPTION;
}

bool Is_Playing(const std::shared_ptr<plat::Channel>& channel) {
    return channel && channel->Playing();
}

// Resetting the pointer matters: other methods test the bare pointer (`if (Music_Channel)`) to
// tell whether a channel exists. A null channel is left alone.
void Stop_And_Drop(std::shared_ptr<plat::Channel>& channel) {
    if (!channel) return;
    channel->Stop();
    channel.reset();
}

// A track named by a zone file: only a plain file name of the music folder is loaded.
std::shared_ptr<plat::Sound> Load_Track(const std::string& name) {
    // The name comes from a zone file, so it is checked before it is joined to MUSpath; a refused
    // name yields no track and no report from Load_Music.
    if (!Safe_File_Name(name, "zone music")) return nullptr;
    return Load_Music(MUSpath + name, false);
}

}  // namespace

std::shared_ptr<plat::Sound> Load_Music(const std::string& path, bool loop) {
    std::string why;
    std::shared_ptr<plat::Sound> music = plat::LoadMusic(path, loop, &why);
    if (!music) Report_Data_Fault("Cannot play the music " + why);
    return music;
}

// Example: the slots hold "a" and "b" and the zone lists "b" and "c". Slot 1 keeps "b" and track1
// is cleared; slot 0 is emptied; "c" then loads into slot 0. If "b" was playing, it goes on.
int32_t TSoundEngine::MUSIC_INIT(std::string track1, std::string track2) {
    // A slot already holding a listed track keeps it; that name needs no loading.
    bool kept[MUSIC_SLOTS] = {false, false};
    for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
        for (std::string* track : {&track1, &track2}) {
            // The emptiness test keeps an empty slot from matching an empty name. A slot that
            // matches both names (a zone listing one track twice) clears both.
            if (!Music_Track_Name[slot].empty() && Music_Track_Name[slot] == *track) {
                kept[slot] = true;
                track->clear();
            }
        }
    }
    for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
        if (kept[slot]) continue;
        Music_Track[slot].reset();
        Music_Track_Name[slot].clear();
    }
    // Each new name goes into the first slot without a track; a track that fails to load leaves
    // its name and the slot still free.
    for (const std::string* track : {&track1, &track2}) {
        if (!track->empty()) {
            for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
                // A slot counts as free when it has no loaded track, so a kept name whose load had
                // failed can be overwritten here.
                if (Music_Track[slot]) continue;
                Music_Track_Name[slot] = *track;
                Music_Track[slot] = Load_Track(*track);
                break;
            }
        }
        // This runs for both names, empty or not, so each call advances the wait bar twice.
        WaitBar();
    }
    // The track that plays goes on, even across zones, when this zone lists it.
    if (!CurrentTrack.empty() && (CurrentTrack == Music_Track_Name[0] || CurrentTrack == Music_Track_Name[1])) return 0;
    Stop_And_Drop(Music_Channel);
    CurrentTrack.clear();
    for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
        if (!Music_Track[slot]) continue;
        // Takes the first slot holding a loaded track; with none, no channel exists and
        // Zone_Music_Upkeep does nothing.
        Start_Slot(slot);
        CurrentTrack = Music_Track_Name[slot];
        // Applied at once so that a music option below 5 pauses the new track straight away.
        Adjust_Music_Volume();
        break;
    }
    return 0;
}

void TSoundEngine::Start_Slot(int32_t slot) {
    Music_Channel = plat::CueSound(Music_Track[slot]);
    // The volume is set before Resume, so the track never starts at another level.
    Music_Channel->SetVolume(Music_Volume());
    Music_Channel->Resume();
    Track_Now_Playing = slot;
}

int32_t TSoundEngine::Adjust_Music_Volume() {
    if (!Music_Audible()) {
        // The zone music is only paused, so Zone_Music_Upkeep later finds it not playing and moves
        // on to the next track.
        if (Is_Playing(Music_Channel)) Music_Channel->Pause();
        // The combat channel stays in its field, stopped.
        if (Is_Playing(Combat_Channel)) Combat_Channel->Stop();
        return 0;
    }
    const float v = Music_Volume();
    if (Music_Channel) Music_Channel->SetVolume(v);
    if (Combat_Channel) Combat_Channel->SetVolume(v);
    return 0;
}

int32_t TSoundEngine::Update_SoundEngine() {
    if (Sys.CharEdOpen != 0 || Sys.KillSound != 0) return 0;
    // These two run before the music test, so the map sounds and the ambience do not depend on the
    // music option.
    Random_Map_Sound();
    if (Now_Crossfading == 1) Crossfade_Step();
    if (!Music_Audible()) return 0;
    // While combat music plays, the zone music is paused. Skipping the upkeep keeps it from being
    // taken for an ended track and replaced.
    if (Is_Playing(Combat_Channel)) {
        Combat_Fade();
        return 0;
    }
    Zone_Music_Upkeep();
    return 0;
}

// Example: the combat music started at 0.6 and drops 0.002 a frame, reaching 0.05 after about 275
// frames. The volume is set before it is lowered, so the channel lags one step.
void TSoundEngine::Combat_Fade() {
    // A hostile creature in view holds the fade where it is.
    if (Sys.EntityNearPlayer != 0) return;
    if (Combat_Music_Vol > 0.0f) {
        Combat_Channel->SetVolume(Combat_Music_Vol);
        Combat_Music_Vol -= COMBAT_FADE_STEP;
    }
    if (Combat_Music_Vol <= COMBAT_FADE_END) {
        Stop_And_Drop(Combat_Channel);
        Resume_Sound_Vol = MUSIC_FADE_IN_START;
        // The fade-in starts at 0.01. Combat_Channel is already dropped, so only the paused zone
        // music resumes.
        Resume_Sound();
    }
}

void TSoundEngine::Zone_Music_Upkeep() {
    if (!Music_Channel) return;
    if (!Music_Channel->Playing()) {
        // The track ended (or the music was found paused): the other slot's track follows, or
        // the same again when the other slot has none.
        int32_t next = Track_Now_Playing;
        // Example: slot 0 plays and slot 1 has a track, so slot 1 follows; when slot 1 is empty,
        // slot 0 plays again.
        if (Track_Now_Playing == 0 && Music_Track[1]) next = 1;
        if (Track_Now_Playing == 1 && Music_Track[0]) next = 0;
        Music_Channel->Stop();
        Music_Channel = plat::CueSound(Music_Track[next]);
        Adjust_Music_Volume();
        Music_Channel->Resume();
        Track_Now_Playing = next;
        return;
    }
    // While the fade level lies below the music volume, it overrides the channel's volume.
    // Example: from 0.01 to 0.6 in steps of 0.005 takes 118 frames.
    if (Resume_Sound_Vol < Music_Volume()) {
        Music_Channel->SetVolume(Resume_Sound_Vol);
        Resume_Sound_Vol += MUSIC_FADE_IN_STEP;
    }
}

int32_t TSoundEngine::Trigger_Combat_Music() {
    if (Sys.GameOption[OPTION_COMBAT_MUSIC] == 0 || Sys.GameOption[OPTION_MUSIC_VOLUME] == 0 || !Combat_Music ||
        Is_Playing(Combat_Channel))
        return 0;
    // The zone music is paused rather than stopped, so Resume_Sound in Combat_Fade continues it.
    if (Music_Channel) Music_Channel->Pause();
    Combat_Channel = plat::CueSound(Combat_Music);
    // The starting level from which Combat_Fade counts down.
    Combat_Music_Vol = Music_Volume();
    Combat_Channel->SetVolume(Combat_Music_Vol);
    Combat_Channel->Resume();
    return 0;
}

int32_t TSoundEngine::Stop_Sound() {
    if (Heartbeat_Channel) Heartbeat_Channel->Pause();
    Stop_And_Drop(Step_Channel);
    Stop_And_Drop(Combat_Channel);
    Stop_And_Drop(Music_Channel);
    // Entry 0 is unused. The paths and sounds of the ambient entries are kept, as are
    // Active_Channel and the fade state.
    for (int32_t i = 1; i < ATMOSPHERE_ENTRIES; ++i) {
        if (Is_Playing(Atmosphere_Channel[i])) Atmosphere_Channel[i]->Stop();
        Atmosphere_Channel[i].reset();
    }
    CurrentTrack.clear();
    Track_Now_Playing = 0;
    // A slot's loaded sound is dropped only when the slot had a channel.
    for (int32_t i = 1; i < LOCAL_SOUND_SLOTS; ++i) {
        if (!LocalSound_Channel[i]) continue;
        LocalSound_Channel[i]->Stop();
        LocalSound_Channel[i].reset();
        LocalSound[i].reset();
    }
    return 0;
}

int32_t TSoundEngine::Pause_Sound() {
    if (Music_Channel) Music_Channel->Pause();
    if (Heartbeat_Channel) Heartbeat_Channel->Pause();
    // Active_Channel is 0 before the first ambient loop, hence the range test.
    if (Active_Channel > 0 && Active_Channel < ATMOSPHERE_ENTRIES && Atmosphere_Channel[Active_Channel])
        Atmosphere_Channel[Active_Channel]->Pause();
    if (Combat_Channel) Combat_Channel->Pause();
    for (auto& channel : LocalSound_Channel)
        if (channel) channel->Pause();
    // At 0, Zone_Music_Upkeep fades the music in from silence after Resume_Sound.
    Resume_Sound_Vol = 0.0f;
    return 0;
}

int32_t TSoundEngine::Resume_Sound() {
    if (Music_Channel) Music_Channel->Resume();
    if (Combat_Channel) Combat_Channel->Resume();
    if (Active_Channel > 0 && Active_Channel < ATMOSPHERE_ENTRIES && Atmosphere_Channel[Active_Channel])
        Atmosphere_Channel[Active_Channel]->Resume();
    for (auto& channel : LocalSound_Channel)
        if (channel) channel->Resume();
    return 0;
}

namespace {

float Atmosphere_Volume() {
    return float(Sys.GameOption[OPTION_ATMOSPHERE_VOLUME]) * 0.01f;
}

// The ambient entry that is not `active`: the one fading out.
int32_t Other_Entry(int32_t active) {
    // An active entry of 0 also gives 1, so the first ambient loop goes into entry 1.
    return active == 1 ? 2 : 1;
}

// The weather's own loops outdoors while rain or snow falls (index WEATHER_ code; "" for none).
const char* const WEATHER_AMBIENCE[] = {"", "atmos_rain.wav", "atmos_tstorm.wav", "local_rift_wind.wav",
                                        "local_rift_wind.wav"};

// The ambient loop wanted now: the zone's day loop indoors; outdoors the weather's while it
// falls, else the night loop by night (the day loop when the zone has none) and the day loop by
// day.
std::string Wanted_Ambience() {
    // An empty day loop name leaves only SNDpath, which Load_Ambience refuses, so the zone is
    // silent.
    if (!CheckBit(Map_Flags, ZONE_FLAG_OUTDOORS)) return SNDpath + Map_Atmosphere_Day;
    if (Weather.IsElementsActive == 0) {
        // Example: cycle 800 is night and 1390 is day again.
        const bool night = Sys.Cycle >= AMBIENCE_NIGHT_FROM && Sys.Cycle < AMBIENCE_NIGHT_UNTIL;
        if (night && !Map_Atmosphere_Night.empty()) return SNDpath + Map_Atmosphere_Night;
        return SNDpath + Map_Atmosphere_Day;
    }
    // Any other weather event wants no loop. The range test also keeps the table index in bounds.
    if (Weather.EventType < WEATHER_RAIN || Weather.EventType > WEATHER_WINTER_STORM) return "";
    return SNDpath + WEATHER_AMBIENCE[Weather.EventType];
}

// A looped ambient sound from its full path: none for a path that names no plain file of the
// sound folder, or a file that cannot be played (reported; the ambience goes on in silence).
std::shared_ptr<plat::Sound> Load_Ambience(const std::string& path) {
    // Refuses "" and bare SNDpath: a choice of no loop loads nothing.
    if (path.size() <= SNDpath.size() || path.compare(0, SNDpath.size(), SNDpath) != 0) return nullptr;
    if (!Safe_File_Name(path.substr(SNDpath.size()), "zone ambience")) return nullptr;
    std::string why;
    std::shared_ptr<plat::Sound> loop = plat::LoadSound(path, true, &why);
    if (!loop) Report_Data_Fault("Cannot play the ambience " + why);
    return loop;
}

}  // namespace

int32_t TSoundEngine::Update_Atmosphere_Sound() {
    const std::string target = Wanted_Ambience();
    const int32_t active = Active_Channel > 0 && Active_Channel < ATMOSPHERE_ENTRIES ? Active_Channel : 0;
    // At the start, both "" and entry 0's empty path match, so wanting no loop starts no fade.
    if (target == Atmosphere_Soundfile[active]) return 0;
    if (Now_Crossfading == 0) {
        Atmosphere_Xfade = 0;
        Now_Crossfading = 1;
        const int32_t incoming = Other_Entry(active);
        // Only the sound is loaded here; Crossfade_Step cues its channel on the next frame. When
        // loading fails, the entry is left without a sound and the fade still silences the old
        // loop.
        Atmosphere_Sound[incoming] = Load_Ambience(target);
        Atmosphere_Soundfile[incoming] = target;
        Active_Channel = incoming;
        return 0;
    }
    // A fade runs: it completes at its next step; the new choice waits for the next call.
    Atmosphere_Xfade = Sys.GameOption[OPTION_ATMOSPHERE_VOLUME];
    return 0;
}

void TSoundEngine::Crossfade_Step() {
    if (Active_Channel < 1 || Active_Channel >= ATMOSPHERE_ENTRIES) return;
    const int32_t outgoing = Other_Entry(Active_Channel);
    auto& in = Atmosphere_Channel[Active_Channel];
    auto& out = Atmosphere_Channel[outgoing];
    // With no sound loaded (a failed or empty choice), `in` stays null and only the outgoing fade
    // happens.
    if (!in && Atmosphere_Sound[Active_Channel]) {
        in = plat::CueSound(Atmosphere_Sound[Active_Channel]);
        in->Resume();
    }
    const int32_t option = Sys.GameOption[OPTION_ATMOSPHERE_VOLUME];
    // Example: with the option at 80, at step 30 the incoming loop plays at 0.30 and the outgoing
    // one at 0.50. At step 80 the outgoing one is dropped.
    if (in) in->SetVolume(float(Atmosphere_Xfade) * 0.01f);
    if (out) out->SetVolume(float(option - Atmosphere_Xfade) * 0.01f);
    if (Atmosphere_Xfade >= option) {
        Stop_And_Drop(out);
        Now_Crossfading = 0;
        Atmosphere_Xfade = 0;
    }
    // This runs after the reset too, so a finished fade leaves the step at 1; the next fade sets
    // it to 0 again.
    Atmosphere_Xfade += 1;
}

int32_t TSoundEngine::Adjust_Atmosphere_Volume() {
    if (Active_Channel < 1 || Active_Channel >= ATMOSPHERE_ENTRIES) return 0;
    auto& channel = Atmosphere_Channel[Active_Channel];
    if (!channel) return 0;
    const float v = Atmosphere_Volume();
    if (v < AMBIENCE_AUDIBLE) {
        if (channel->Playing()) channel->Pause();
        return 0;
    }
    channel->SetVolume(v);
    channel->Resume();
    return 0;
}

void TSoundEngine::Random_Map_Sound() {
    const int32_t now = Sys._10hz ? Sys._10hz->Ticks() : 0;
    // Without a 10 Hz timer, now stays 0 and at most one sound plays.
    if (NextRandSound >= now) return;
    // Example: at tick 1000 the next sound falls between ticks 1501 and 1800, which is 50 to 80
    // seconds.
    NextRandSound = now + RANDOM_SOUND_GAP + Rand(1, RANDOM_SOUND_SPREAD);
    const std::string& name = Rand(1, 2) == 1 ? Map_RandSound1 : Map_RandSound2;
    // An empty name plays nothing, but the schedule still advances.
    if (!name.empty()) SFX(name);
}

int32_t TSoundEngine::TriggerLocalSound(int32_t slot) {
    if (slot < 1 || slot >= LOCAL_SOUND_SLOTS) return 0;
    for (int32_t i = 1; i < LOCAL_SOUND_SLOTS; ++i) {
        // Sweeping every slot frees finished channels, so they do not pile up across frames.
        if (LocalSound_Channel[i] && !LocalSound_Channel[i]->Playing()) Stop_And_Drop(LocalSound_Channel[i]);
    }
    // A slot without a loaded sound still gets an idle channel. That channel never plays, so
    // Local_Sound_Cell calls back here on each call.
    LocalSound_Channel[slot] = plat::AllocChannel();
    if (LocalSound[slot]) {
        plat::CueSound(LocalSound[slot], LocalSound_Channel[slot]);
        LocalSound_Channel[slot]->Resume();
        LocalSound_Channel[slot]->SetVolume(LOCAL_SOUND_START_VOLUME);
    }
    return 0;
}

void TSoundEngine::Local_Sound_Cell(int32_t slot, int32_t column, int32_t row) {
    if (slot < 1 || slot >= LOCAL_SOUND_SLOTS || !Player) return;
    if (!LocalSound_Channel[slot]) {
        // The first cell of a slot only starts it at 0.05. Later cells of the same slot in this
        // frame find it playing and set their volume.
        TriggerLocalSound(slot);
        return;
    }
    if (!LocalSound_Channel[slot]->Playing()) TriggerLocalSound(slot);
    if (!LocalSound_Channel[slot] || !LocalSound_Channel[slot]->Playing()) return;
    const int32_t dx = std::abs(Player->X - column);
    // The integer division makes a row count half a column, e.g. 3 rows give 1.
    const int32_t dy = std::abs(Player->Y - row) / 2;
    const float a = float(Sys.GameOption[OPTION_ATMOSPHERE_VOLUME]) * 0.01f;
    const double d = std::sqrt(double(dx * dx + dy * dy));
    // Example: with dx 3, dy 4 and option 60, d is 5 and the volume is 0.6 - 5/11 x 0.6, about
    // 0.327; at d 11 or more it is 0. When several cells share a slot, the last cell called sets
    // the volume and pan.
    float volume = float(double(a) - d / LOCAL_SOUND_REACH * double(a));
    if (volume < 0.0f) volume = 0.0f;
    // Not clamped: e.g. 3 columns to the right give 0.42.
    const float pan = float(column - Player->X) * LOCAL_SOUND_PAN_STEP;
    LocalSound_Channel[slot]->SetVolume(volume);
    LocalSound_Channel[slot]->SetPan(pan);
}

void Reset_Sound_Engine_Globals() {
    // Dropping the old engine drops every channel and sound it held.
    Sound = TSoundEngine();
}

namespace {

void Request_Combat_Music() {
    Sound.Trigger_Combat_Music();
}

void Request_Pause_Heartbeat() {
    // Pausing keeps the channel, so a later beat resumes it.
    if (Sound.Heartbeat_Channel && Sound.Heartbeat_Channel->Playing()) Sound.Heartbeat_Channel->Pause();
}

void Request_Beat_Heartbeat(float volume, float rate) {
    if (Sound.Heartbeat_Channel) {
        Sound.Heartbeat_Channel->SetVolume(volume);
        Sound.Heartbeat_Channel->SetRate(rate);
        Sound.Heartbeat_Channel->Resume();
    }
}

void Request_Tile_Sound(int32_t slot, int32_t column, int32_t row) {
    Sound.Local_Sound_Cell(slot, column, row);
}

std::string Request_Music_Track_Name(int32_t slot) {
    // Any slot other than 0 or 1 gets an empty name.
    return slot >= 0 && slot < MUSIC_SLOTS ? Sound.Music_Track_Name[slot] : std::string();
}

}  // namespace

// After this call, the core's requests reach the global `Sound` through these adapters.
void Connect_Sound_Engine() {
    TSoundEngineRequests requests;
    requests.combat_music = &Request_Combat_Music;
    requests.pause_heartbeat = &Request_Pause_Heartbeat;
    requests.beat_heartbeat = &Request_Beat_Heartbeat;
    requests.music_track_name = &Request_Music_Track_Name;
    Set_Sound_Engine_Requests(requests);
    Set_Tile_Sound_Player(&Request_Tile_Sound);
}
