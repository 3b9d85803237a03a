// The alchemy mixer window.
#pragma once

#include <cstdint>
#include <memory>

// The open alchemy mixer. Its drawing and brewing come with the window itself; the pointer reads
// its place and size.
class TMixer {
public:
    int32_t x = 0;  // top left of the window on screen
    int32_t y = 0;
    int32_t width = 0;  // the window's size
    int32_t height = 0;
};

// The open alchemy mixer; null while it is closed.
extern std::shared_ptr<TMixer> GUI_Mixer;

// The mixer closed.
void Reset_Mixer_Globals();
