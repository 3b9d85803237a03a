// The end of every frame (Xflip, which every frame loop reaches through Sys.Xflip, whose hook the
// game sets: core/system.h, TSystemHooks), and ending the program on the player's wish: the quit
// question of the frame present and the launcher's close box.
//
// The program ends through End_Program (core/fatal.h), which throws TQuitProgram.
#pragma once

#include <cstdint>

#include "core/fatal.h"

// End of every frame of every frame loop: waits while the application is in the background, reads
// the typed key, runs the sound upkeep, draws the screen effects and the pointer, answers the quit
// requests, takes a screen capture on the capture key, presents the frame at most 60 times a
// second and advances the pulse. Returns 0; does not return when the player quits.
int32_t Xflip();

// A close request or the system key with Q: on the title screen and its menus (no game running,
// no character editor open) the program ends at once; otherwise the player is asked "Quitting so
// soon?" and "Exit" ends the program, while "Stay" or Escape returns to the frame. Returns 0 when
// the frame goes on.
int32_t Quit_Question();
