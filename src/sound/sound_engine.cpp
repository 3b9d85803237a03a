#include "sound/sound_engine.h"

#include "ui/wait_bar.h"

TSoundEngine Sound;

int32_t TSoundEngine::MUSIC_INIT(const std::string& track1, const std::string& track2) {
    Music_Track_Name[0] = track1;
    Music_Track_Name[1] = track2;
    WaitBar();
    return 0;
}

int32_t TSoundEngine::Update_SoundEngine() {
    return 0;
}

int32_t TSoundEngine::Pause_Sound() {
    return 0;
}

int32_t TSoundEngine::Resume_Sound() {
    return 0;
}

int32_t TSoundEngine::Update_Atmosphere_Sound() {
    return 0;
}

int32_t TSoundEngine::Trigger_Combat_Music() {
    return 0;
}

void Reset_Sound_Engine_Globals() {
    Sound = TSoundEngine();
}
