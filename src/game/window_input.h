// The options menu when the player asked for it, then the input of the open container, spell
// book and mixer windows: every pass, before the player-input gate, whatever the stage, the
// player's action or paralysis.
#pragma once

#include <cstdint>

// The in-play options menu, opened by the request bit GUI_MODE_GAME_MENU of Sys.GUI_Mode. Until
// it exists nothing opens and the request stays as it is (Escape or the bar's button withdraws
// it). Returns 0.
int32_t Options_Menu();

// In this order, each test made when it is reached: Options_Menu while the request bit is set,
// then the Do_Functions of the open container, spell book and mixer. A window closed by an
// earlier call is skipped. Returns 0.
int32_t Options_And_Window_Input();
