// The named sound-effect cache and the one-shot sound effects played through it.
//
// Every subsystem plays short sounds by name (core/sound_requests.h): `SFX` at the effects
// volume, `ADVANCED_SFX` as heard from the player's place on the zone map, `PREPSFX` loads one
// ahead. A name becomes the WAV file `SNDpath` + key + ".wav"; a sound is loaded on its first use
// and stays cached until the game is cleared. Names come from data too (creature table, scripts),
// so a file name that is not a plain name is refused and counts as missing. A missing sound is
// never fatal: it is told in the message log and in one line on standard error, and play goes
// on silently; it is not cached, so each later play tries its file again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

// One cached sound effect.
class TSoundElement {
public:
    std::string File;                   // the key it is cached under
    std::shared_ptr<plat::Sound> Wav;   // the sound, loaded without the loop flag
    std::shared_ptr<plat::Channel> Ch;  // kept with the entry; never set
};

// The cache: key to entry, keys compared exactly. Emptied when a game is cleared.
extern std::map<std::string, std::shared_ptr<TSoundElement>> SoundCacheMap;

// Empties the cache; the next use of a sound loads it again.
void Reset_Sound_Cache();

// Below this volume a positioned sound is not heard and nothing is loaded or played.
inline constexpr float SFX_AUDIBLE_VOLUME = 0.05f;
// A positioned sound fades by this much per view pixel of distance from the player.
inline constexpr float SFX_FADE_PER_PIXEL = 0.002f;
// Pan per map column between the sound's tile and the player (negative: to the left).
inline constexpr float SFX_PAN_PER_COLUMN = 0.14f;
// A positioned sound plays at a rate from SFX_RATE_LOW up to SFX_RATE_LOW + SFX_RATE_SPREAD.
inline constexpr float SFX_RATE_LOW = 0.85f;
inline constexpr float SFX_RATE_SPREAD = 0.3f;
// The message log's words for a sound that could not be loaded, followed by its key.
inline constexpr const char* MISSING_SOUND_MESSAGE = "*** Missing Sound! Please report this to Tarnwick Games: ";
// The start of the line on standard error for a sound that could not be loaded: the path looked
// for follows; for a file that is there but cannot be played, the path and the reason.
inline constexpr const char* MISSING_SOUND_LINE = "missing sound: ";

// The key `SFX` caches a name under: lower case, without a trailing ".wav" in any case.
std::string SFX_Key(const std::string& name);
// The key `ADVANCED_SFX` caches a name under: lower case, nothing removed.
std::string ADVANCED_SFX_Key(const std::string& name);

// The volume of a positioned sound `distance` view pixels from the player at the effects option
// (0 to 100): (1 - 0.002 x distance) x option x 0.01, in single precision.
float Distance_Volume(float distance, int32_t effects_option);
// The pan of a sound from `tile` heard by a player in column `player_x`: 0.14 per column, not
// clamped (beyond 7 columns it lies outside -1 to 1 and goes on as computed).
float Column_Pan(int32_t tile, int32_t player_x);

// How a positioned sound plays.
struct TSoundPlacement {
    float Volume = 0.0f;
    float Pan = 0.0f;
    float Rate = 1.0f;
};
// The placement of a sound from `tile` heard by the player; false (and no random draw) when it
// is too quiet to hear or there is no player. When audible it draws the rate: exactly one draw.
bool Place_Sound(int32_t tile, TSoundPlacement& placement);

// The three requests of core/sound_requests.h, carried out through the cache. Each returns 0.
int32_t Cache_SFX(const std::string& name);
int32_t Cache_ADVANCED_SFX(const std::string& name, int32_t tile);
int32_t Cache_PREPSFX(const std::string& name);
// Connects the three, the notice's and the footsteps' players (sound/startup_sounds.h) to the
// core's sound requests.
void Connect_Sound_Cache();
