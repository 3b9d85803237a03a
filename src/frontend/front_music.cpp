/*
 * Keeps the front-end music in two shared globals. Start_Front_Music loads a track and plays it on
 * a newly allocated channel, Lower_Front_Music fades that channel through the slide fader, and
 * Stop_Front_Music stops it and drops both.
 */
#include "frontend/front_music.h"

#include <string>

#include "sound/sound_engine.h"
#include "ui/slideshow.h"

namespace {

constexpr int32_t FRONT_MUSIC_FADE_STEP_MS = 20;

}  // namespace

std::shared_ptr<plat::Sound> Title_Track;
std::shared_ptr<plat::Channel> Title_Channel;

int32_t Start_Front_Music(const std::string& path, bool loop) {
    Title_Track = Load_Music(path, loop);
    Title_Channel = plat::AllocChannel();
    plat::CueSound(Title_Track, Title_Channel);
    Title_Channel->SetVolume(FRONT_MUSIC_VOLUME);
    Title_Channel->Resume();
    return 0;
}

int32_t Lower_Front_Music() {
    return Fade_Slide_Music(Title_Channel, FRONT_MUSIC_VOLUME, FRONT_MUSIC_FADE_STEP_MS);
}

int32_t Stop_Front_Music() {
    // The null check lets a stop come before any start, or follow another stop, without touching
    // an empty channel.
    if (Title_Channel) Title_Channel->Stop();
    Title_Channel.reset();
    Title_Track.reset();
    return 0;
}

void Reset_Front_Music_Globals() {
    Stop_Front_Music();
}
