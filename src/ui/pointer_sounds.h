// The pointer's sounds, loaded at start-up with the other start-up sounds
// (sound/startup_sounds.h): the click of a button and the hover over one. The windows and screens
// that answer the pointer play them straight, at their own volume.
#pragma once

#include <memory>

#include "platform/audio.h"

extern std::shared_ptr<plat::Sound> MouseClick;
extern std::shared_ptr<plat::Sound> SFX_Mouse_Hover;

// Both back to absent.
void Reset_Pointer_Sounds();
