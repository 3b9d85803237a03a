// The intro slideshow and the title screen with its main menu.
#pragma once

#include <cstdint>

// The timed title slideshow; returns when it ends. Nothing to show yet.
int32_t Intro();
// The title screen and main menu; returns once a game is running. Nothing to show yet.
int32_t Main_Menu();
