/*
 * Forwards the game's stop request to the sound engine, returning its result.
 */
#include "game/stop_sound.h"

#include "sound/sound_engine.h"

int32_t Stop_Engine_Sound() {
    return Sound.Stop_Sound();
}
