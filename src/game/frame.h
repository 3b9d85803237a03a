// Ending the program on the player's wish: the quit question of the frame present
// (TSystem::Xflip, game/frame.cpp) and the launcher's close box.
//
// The program ends by throwing TQuitProgram, which main.cpp catches and turns into exit status
// 0 after closing the window and the sound. Unwinding runs every destructor on the way, and
// nothing is saved. TQuitProgram is deliberately not a std::exception, so no handler for errors
// can swallow it; code that catches everything (catch (...)) must rethrow it.
#pragma once

#include <cstdint>

class TQuitProgram {};

// Ends the program at once: throws TQuitProgram.
[[noreturn]] void End_Program();

// A close request or the system key with Q: on the title screen and its menus (no game running,
// no character editor open) the program ends at once; otherwise the player is asked "Quitting so
// soon?" and "Exit" ends the program, while "Stay" or Escape returns to the frame. Returns 0 when
// the frame goes on.
int32_t Quit_Question();
