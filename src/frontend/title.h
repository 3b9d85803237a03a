// The intro slideshow and the title screen with its main menu.
#pragma once

#include <cstdint>

// 0 on the title screen and its menus, 1 once a game has been started or loaded.
extern int32_t InGame;

// InGame back to 0: no game started.
void Reset_Title_Globals();

// The timed title slideshow; returns when it ends. Nothing to show yet.
int32_t Intro();
// The title screen and main menu; returns once a game is running. Until the title screen exists
// it shows a test screen of the platform layer through TSystem::Xflip until a quit request.
int32_t Main_Menu();
