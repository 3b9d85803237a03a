// The one piece of front-end music: the title music or the character editor's, and the channel
// that plays it. Null whenever a game runs.
#pragma once

#include <memory>

#include "platform/audio.h"

extern std::shared_ptr<plat::Sound> Title_Track;
extern std::shared_ptr<plat::Channel> Title_Channel;

// Volume at which front-end music plays.
inline constexpr float FRONT_MUSIC_VOLUME = 0.8f;

// Loads `path` into Title_Track (a missing file plays nothing), gives Title_Channel a new channel
// (the one held before is let go without stopping it), cues the sound paused, sets the volume and
// resumes it. Returns 0.
int32_t Start_Front_Music(const std::string& path, bool loop);
// Lowers Title_Channel's volume from 0.8 by 0.01 every 20 ms while it is not below 0 (81
// settings, some 1.6 s in which nothing is drawn), whether or not the music still plays. Returns 0.
int32_t Lower_Front_Music();
// Stops Title_Channel and sets both globals to null. Returns 0.
int32_t Stop_Front_Music();

// Both globals null, the channel stopped first.
void Reset_Front_Music_Globals();
