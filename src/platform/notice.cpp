#include "platform/notice.h"

#include <cstdio>

#include "platform/graphics_sdl.h"
#include "platform/scripted_run.h"

namespace plat {

void Notify(const std::string& text, bool serious) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // A headless frame has no window to hold a box, and a scripted run must never wait for a
    // click; the text on standard error is all there is.
    const GraphicsContext& g = Graphics();
    if (g.window && !g.headless && !ScriptedRun()) {
        SDL_ShowSimpleMessageBox(serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, "Orvelian Quendrith",
                                 text.c_str(), g.window);
    }
}

}  // namespace plat
