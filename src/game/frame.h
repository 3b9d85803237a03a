// Ending the program on the player's wish: the quit question of the frame present
// (TSystem::Xflip, game/frame.cpp) and the launcher's close box.
//
// The program ends through End_Program (core/fatal.h), which throws TQuitProgram.
#pragma once

#include <cstdint>

#include "core/fatal.h"

// A close request or the system key with Q: on the title screen and its menus (no game running,
// no character editor open) the program ends at once; otherwise the player is asked "Quitting so
// soon?" and "Exit" ends the program, while "Stay" or Escape returns to the frame. Returns 0 when
// the frame goes on.
int32_t Quit_Question();
