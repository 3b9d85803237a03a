// The options menu when the player asked for it, then the input of the open container, spell
// book and mixer windows: every pass, before the player-input gate, whatever the stage, the
// player's action or paralysis.
#pragma once

#include <cstdint>

// In this order, each test made when it is reached: Options_Menu (game/options_menu.h) while the
// request bit is set, then the Do_Functions of the open container, spell book and mixer. A window
// closed by an earlier call is skipped. Returns 0.
int32_t Options_And_Window_Input();
