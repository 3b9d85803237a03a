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

    // Opens the mixer at (320, 160) with "SFX_Magic" and its instructions in the log (colour 7);
    // nothing while it is open. Returns 0.
    static int32_t Create();
    // Closes the mixer (GUI_Mixer null) and discards pending mouse presses; no sound. Returns 0.
    // Its slots come with the mixer window, so nothing is handed back yet.
    static int32_t Close();
};

// The open alchemy mixer; null while it is closed.
extern std::shared_ptr<TMixer> GUI_Mixer;

// The mixer closed.
void Reset_Mixer_Globals();
