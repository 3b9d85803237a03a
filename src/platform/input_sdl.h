// Inside the platform layer: the system's events as SDL delivers them, for platform code that
// must see them (window events of the drawing layer). Nothing outside src/platform/ includes
// this; the public input.h names no SDL type.
#pragma once

#include <SDL.h>

#include <functional>

namespace plat {

// Called with every SDL event PollSystem takes, before it is translated. An empty function
// removes the hook.
void SetSystemEventHook(std::function<void(const SDL_Event&)> hook);

}  // namespace plat
