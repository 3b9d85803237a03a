#include "sound/sound_cache.h"

#include <cstdio>

#include "core/checks.h"
#include "core/message_log.h"
#include "core/program_state.h"
#include "core/random.h"
#include "core/sound_requests.h"
#include "core/system.h"
#include "model/entity.h"
#include "platform/files.h"
#include "sound/startup_sounds.h"
#include "world/geometry.h"

std::map<std::string, std::shared_ptr<TSoundElement>> SoundCacheMap;

void Reset_Sound_Cache() {
    SoundCacheMap.clear();
}

namespace {

// The extension of every sound effect file, added to the key.
constexpr const char* SOUND_EXTENSION = ".wav";
// The message colour of a missing sound: red.
constexpr int32_t MISSING_SOUND_COLOUR = 2;
// The name data files give for "no sound".
constexpr const char* NO_SOUND_NAME = "*";

std::string Lower(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The text with bytes that are not printable written as \xNN, so that it stays one line.
std::string Printable_Name(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out;
}

// Loads the sound of a key from the sound folder, without the loop flag; none when the file is
// missing, unreadable or its name is refused. `report` tells a refused name on standard error;
// `error`, when given, receives the loader's reason (naming the file).
std::shared_ptr<plat::Sound> Load_Effect(const std::string& key, bool report, std::string* error = nullptr) {
    const std::string file = key + SOUND_EXTENSION;
    const bool plain = report ? Safe_File_Name(file, "a sound effect") : Plain_File_Name(file);
    if (!plain) return nullptr;
    return plat::LoadSound(SNDpath + file, false, error);
}

// Tells that a sound could not be loaded: in the message log and in one line on standard error,
// the path looked for, followed by the reason when a file is there but cannot be played (damaged).
void Report_Missing(const std::string& key, const std::string& error) {
    Add_Message(MISSING_SOUND_MESSAGE + key, MISSING_SOUND_COLOUR);
    const std::string path = SNDpath + key + SOUND_EXTENSION;
    const bool damaged = !error.empty() && plat::FileType(path) != plat::FILETYPE_NONE;
    std::fprintf(stderr, "%s%s\n", MISSING_SOUND_LINE, Printable_Name(damaged ? error : path).c_str());
}

// The cached entry of a key, loading it into the cache on first use; null (reported) when the
// sound cannot be loaded.
std::shared_ptr<TSoundElement> Cached_Or_Loaded(const std::string& key) {
    const auto found = SoundCacheMap.find(key);
    if (found != SoundCacheMap.end()) return found->second;
    auto entry = std::make_shared<TSoundElement>();
    entry->File = key;
    std::string error;
    entry->Wav = Load_Effect(key, true, &error);
    if (!entry->Wav) {
        Report_Missing(key, error);
        return nullptr;
    }
    SoundCacheMap[key] = entry;
    return entry;
}

}  // namespace

std::string SFX_Key(const std::string& name) {
    std::string key = Lower(name);
    const std::string ext = SOUND_EXTENSION;
    if (key.size() >= ext.size() && key.compare(key.size() - ext.size(), ext.size(), ext) == 0)
        key.resize(key.size() - ext.size());
    return key;
}

std::string ADVANCED_SFX_Key(const std::string& name) {
    return Lower(name);
}

float Distance_Volume(float distance, int32_t effects_option) {
    return (1.0f - SFX_FADE_PER_PIXEL * distance) * (float(effects_option) * 0.01f);
}

float Column_Pan(int32_t tile, int32_t player_x) {
    return float(tile % MAP_COLUMNS - player_x) * SFX_PAN_PER_COLUMN;
}

bool Place_Sound(int32_t tile, TSoundPlacement& placement) {
    if (!Player) return false;
    const auto distance = float(Distance(tile, Player->Tile));
    placement.Volume = Distance_Volume(distance, Sys.GameOption[OPTION_EFFECTS_VOLUME]);
    if (placement.Volume < SFX_AUDIBLE_VOLUME) return false;
    placement.Rate = SFX_RATE_LOW + float(Rnd(SFX_RATE_SPREAD, 0));
    placement.Pan = Column_Pan(tile, Player->X);
    return true;
}

int32_t Cache_SFX(const std::string& name) {
    const std::string key = SFX_Key(name);
    // A channel for every call, so that any number of effects overlap.
    const std::shared_ptr<plat::Channel> channel = plat::AllocChannel();
    const std::shared_ptr<TSoundElement> entry = Cached_Or_Loaded(key);
    if (!entry) return 0;
    plat::CueSound(entry->Wav, channel);
    channel->SetVolume(float(Sys.GameOption[OPTION_EFFECTS_VOLUME]) * 0.01f);
    channel->Resume();
    return 0;
}

int32_t Cache_ADVANCED_SFX(const std::string& name, int32_t tile) {
    if (name.empty() || name == NO_SOUND_NAME) return 0;
    const std::string key = ADVANCED_SFX_Key(name);
    TSoundPlacement at;
    if (!Place_Sound(tile, at)) return 0;
    const std::shared_ptr<TSoundElement> entry = Cached_Or_Loaded(key);
    if (!entry) return 0;
    const std::shared_ptr<plat::Channel> channel = plat::AllocChannel();
    channel->SetRate(at.Rate);
    channel->SetVolume(at.Volume);
    channel->SetPan(at.Pan);
    plat::PlaySound(entry->Wav, channel);
    return 0;
}

int32_t Cache_PREPSFX(const std::string& name) {
    std::shared_ptr<plat::Sound> wav = Load_Effect(name, false);
    if (!wav) return 0;
    auto entry = std::make_shared<TSoundElement>();
    entry->File = name;
    entry->Wav = std::move(wav);
    SoundCacheMap[name] = entry;
    return 0;
}

void Connect_Sound_Cache() {
    TSoundRequestPlayers players;
    players.sfx = &Cache_SFX;
    players.advanced_sfx = &Cache_ADVANCED_SFX;
    players.prepsfx = &Cache_PREPSFX;
    players.notice = &Play_Notice_Sound;
    players.footstep = &Play_Footstep_Sound;
    Set_Sound_Request_Players(players);
}
