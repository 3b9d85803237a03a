#include "game/stop_sound.h"

#include "core/startup_assets.h"
#include "platform/audio.h"
#include "sound/sound_engine.h"

int32_t Stop_Engine_Sound() {
    if (Sound.Combat_Channel) Sound.Combat_Channel->Stop();
    if (Sound.Heartbeat_Channel) Sound.Heartbeat_Channel->Pause();
    for (auto& channel : Sound.LocalSound_Channel)
        if (channel) channel->Stop();
    if (Step_Channel) Step_Channel->Stop();
    Step_Channel = nullptr;
    return 0;
}
