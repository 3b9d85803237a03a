/*
 * Runs the sound layer's reset: its own cache first, then the lower layers.
 */
#include "sound/sound_reset.h"

#include "magic/magic_reset.h"
#include "sound/sound_cache.h"
#include "sound/sound_engine.h"
#include "sound/startup_sounds.h"

void Reset_Sound_Layer(TResetScope scope) {
    Reset_Sound_Cache();
    Reset_Magic_Layer(scope);
    // Any other scope keeps the engine and the start-up sounds.
    if (scope != TResetScope::Program) return;
    Reset_Sound_Engine_Globals();
    Reset_Startup_Sounds();
}
