#include "game/stop_sound.h"

#include "platform/audio.h"
#include "sound/sound_engine.h"

int32_t Stop_Engine_Sound() {
    if (Sound.Combat_Channel) Sound.Combat_Channel->Stop();
    if (Sound.Heartbeat_Channel) Sound.Heartbeat_Channel->Pause();
    for (auto& channel : Sound.LocalSound_Channel)
        if (channel) channel->Stop();
    return 0;
}
