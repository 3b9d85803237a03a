#include "frontend/launcher.h"

#include "core/fatal.h"
#include "platform/audio.h"
#include "platform/scripted_run.h"
#include "platform/window.h"

int32_t RefreshRate = 0;
int32_t SkipIntro = 0;

void Reset_Launcher_Globals() {
    RefreshRate = 0;
    SkipIntro = 0;
}

int32_t Launcher(const std::string& /*folder*/) {
    if (!plat::OpenGraphics(1024, 768, false, 32, 60, "Orvelian Quendrith"))
        Fatal("Cannot open the game window: " + plat::GraphicsError());
    RefreshRate = plat::GraphicsHz();
    // The sound device in a normal run (silence, said once, when none opens); silence in a
    // scripted run.
    plat::StartRunAudio(plat::ScriptedRun());
    return 0;
}
