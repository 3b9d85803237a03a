#include "sound/sound_engine.h"

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/sound_requests.h"
#include "core/startup_assets.h"
#include "core/system.h"
#include "ui/wait_bar.h"

TSoundEngine Sound;

namespace {

float Music_Volume() {
    return float(Sys.GameOption[OPTION_MUSIC_VOLUME]) * 0.01f;
}

bool Music_Audible() {
    return Sys.GameOption[OPTION_MUSIC_VOLUME] >= MUSIC_AUDIBLE_OPTION;
}

bool Is_Playing(const std::shared_ptr<plat::Channel>& channel) {
    return channel && channel->Playing();
}

void Stop_And_Drop(std::shared_ptr<plat::Channel>& channel) {
    if (!channel) return;
    channel->Stop();
    channel.reset();
}

// A track named by a zone file: only a plain file name of the music folder is loaded.
std::shared_ptr<plat::Sound> Load_Track(const std::string& name) {
    if (!Safe_File_Name(name, "zone music")) return nullptr;
    return Load_Music(MUSpath + name, false);
}

}  // namespace

std::shared_ptr<plat::Sound> Load_Music(const std::string& path, bool loop) {
    std::string why;
    std::shared_ptr<plat::Sound> music = plat::LoadSound(path, loop, &why);
    if (!music) Report_Data_Fault("Cannot play the music " + why);
    return music;
}

int32_t TSoundEngine::MUSIC_INIT(std::string track1, std::string track2) {
    // A slot already holding a listed track keeps it; that name needs no loading.
    bool kept[MUSIC_SLOTS] = {false, false};
    for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
        for (std::string* track : {&track1, &track2}) {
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
                if (Music_Track[slot]) continue;
                Music_Track_Name[slot] = *track;
                Music_Track[slot] = Load_Track(*track);
                break;
            }
        }
        WaitBar();
    }
    // The track that plays goes on, even across zones, when this zone lists it.
    if (!CurrentTrack.empty() && (CurrentTrack == Music_Track_Name[0] || CurrentTrack == Music_Track_Name[1]))
        return 0;
    Stop_And_Drop(Music_Channel);
    CurrentTrack.clear();
    for (int32_t slot = 0; slot < MUSIC_SLOTS; ++slot) {
        if (!Music_Track[slot]) continue;
        Start_Slot(slot);
        CurrentTrack = Music_Track_Name[slot];
        Adjust_Music_Volume();
        break;
    }
    return 0;
}

void TSoundEngine::Start_Slot(int32_t slot) {
    Music_Channel = plat::CueSound(Music_Track[slot]);
    Music_Channel->SetVolume(Music_Volume());
    Music_Channel->Resume();
    Track_Now_Playing = slot;
}

int32_t TSoundEngine::Adjust_Music_Volume() {
    if (!Music_Audible()) {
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
    if (Sys.KillSound != 0) return 0;
    // The random map sounds and the ambient cross-fade run here once the ambience is built.
    if (!Music_Audible()) return 0;
    if (Is_Playing(Combat_Channel)) {
        Combat_Fade();
        return 0;
    }
    Zone_Music_Upkeep();
    return 0;
}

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
        Resume_Sound();
    }
}

void TSoundEngine::Zone_Music_Upkeep() {
    if (!Music_Channel) return;
    if (!Music_Channel->Playing()) {
        // The track ended (or the music was found paused): the other slot's track follows, or
        // the same again when the other slot has none.
        int32_t next = Track_Now_Playing;
        if (Track_Now_Playing == 0 && Music_Track[1]) next = 1;
        if (Track_Now_Playing == 1 && Music_Track[0]) next = 0;
        Music_Channel->Stop();
        Music_Channel = plat::CueSound(Music_Track[next]);
        Adjust_Music_Volume();
        Music_Channel->Resume();
        Track_Now_Playing = next;
        return;
    }
    if (Resume_Sound_Vol < Music_Volume()) {
        Music_Channel->SetVolume(Resume_Sound_Vol);
        Resume_Sound_Vol += MUSIC_FADE_IN_STEP;
    }
}

int32_t TSoundEngine::Trigger_Combat_Music() {
    if (Sys.GameOption[OPTION_COMBAT_MUSIC] == 0 || Sys.GameOption[OPTION_MUSIC_VOLUME] == 0 || !Combat_Music ||
        Is_Playing(Combat_Channel))
        return 0;
    if (Music_Channel) Music_Channel->Pause();
    Combat_Channel = plat::CueSound(Combat_Music);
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
    for (int32_t i = 1; i < ATMOSPHERE_ENTRIES; ++i) {
        if (Is_Playing(Atmosphere_Channel[i])) Atmosphere_Channel[i]->Stop();
        Atmosphere_Channel[i].reset();
    }
    CurrentTrack.clear();
    Track_Now_Playing = 0;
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
    if (Active_Channel > 0 && Active_Channel < ATMOSPHERE_ENTRIES && Atmosphere_Channel[Active_Channel])
        Atmosphere_Channel[Active_Channel]->Pause();
    if (Combat_Channel) Combat_Channel->Pause();
    for (auto& channel : LocalSound_Channel)
        if (channel) channel->Pause();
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

int32_t TSoundEngine::Update_Atmosphere_Sound() {
    return 0;
}

int32_t TSoundEngine::Adjust_Atmosphere_Volume() {
    return 0;
}

void Reset_Sound_Engine_Globals() {
    Sound = TSoundEngine();
}

namespace {

void Request_Combat_Music() {
    Sound.Trigger_Combat_Music();
}

void Request_Pause_Heartbeat() {
    if (Sound.Heartbeat_Channel && Sound.Heartbeat_Channel->Playing()) Sound.Heartbeat_Channel->Pause();
}

void Request_Beat_Heartbeat(float volume, float rate) {
    if (Sound.Heartbeat_Channel) {
        Sound.Heartbeat_Channel->SetVolume(volume);
        Sound.Heartbeat_Channel->SetRate(rate);
        Sound.Heartbeat_Channel->Resume();
    }
}

std::string Request_Music_Track_Name(int32_t slot) {
    return slot >= 0 && slot < MUSIC_SLOTS ? Sound.Music_Track_Name[slot] : std::string();
}

}  // namespace

void Connect_Sound_Engine() {
    TSoundEngineRequests requests;
    requests.combat_music = &Request_Combat_Music;
    requests.pause_heartbeat = &Request_Pause_Heartbeat;
    requests.beat_heartbeat = &Request_Beat_Heartbeat;
    requests.music_track_name = &Request_Music_Track_Name;
    Set_Sound_Engine_Requests(requests);
}
