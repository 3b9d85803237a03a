// The sounds that are always at hand: the footsteps, the notice and the pointer's sounds
// (ui/pointer_sounds.h). The start-up loads them once and they stay for the whole run. The rules
// play the footsteps and the notice through their sound requests (core/sound_requests.h), which
// the players here carry out once the game connects them (sound/sound_cache.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio.h"

// Footsteps by ground, in pairs: hard 0 and 1, soft 2 and 3, dungeon 4 and 5, wood 7 and 8;
// slot 6 stays empty.
inline constexpr int32_t SFX_STEP_COUNT = 9;
extern std::array<std::shared_ptr<plat::Sound>, SFX_STEP_COUNT> SFX_Step;
// The channel of the latest footstep (null before the first): each footstep takes a new channel
// and lets the previous one play out; the options window sounds its volume buttons on it, and the
// sound engine's stop stops it and drops it.
extern std::shared_ptr<plat::Channel> Step_Channel;
// The notice of refusals and warnings.
extern std::shared_ptr<plat::Sound> SFX_Notice;

// One sound file from a folder (`SNDpath` or `MUSpath`); missing or unreadable is fatal, in one
// line that names the file, says the game stops and gives the reason.
std::shared_ptr<plat::Sound> Load_Core_Sound(const std::string& folder, const std::string& file, bool loop);
// The same for a sound a window or a scene can go on without: missing or unreadable gives null,
// told once per file in the running game with the file and the reason (Report_Data_Fault_Once).
std::shared_ptr<plat::Sound> Load_Window_Sound(const std::string& folder, const std::string& file, bool loop);
// The footsteps into `SFX_Step` 0 to 5, 7 and 8, then `MouseClick`, `SFX_Notice` and
// `SFX_Mouse_Hover`, none looping, from the sound folder.
void Load_Startup_Sounds();

// The player of the notice request: `SFX_Notice` once on a new channel at its own volume, with
// no map position; nothing while it is not loaded.
void Play_Notice_Sound();
// The player of the footstep request: `SFX_Step[step]` cued on a new channel that becomes
// `Step_Channel`, its rate and volume set, then resumed. A step outside the table, or an empty
// slot, cues no sound on that channel and so is silent.
void Play_Footstep_Sound(int32_t step, float rate, float volume);

// The footsteps, their channel and the notice back to absent.
void Reset_Startup_Sounds();
