// The options menu when the player asked for it, then the input of the open container, spell
// book and mixer windows: every pass, before the player-input gate, whatever the stage.
#pragma once

#include <cstdint>

// Until the options menu and the windows' own input come, nothing opens and no window takes
// input here (Escape still closes the windows). Returns 0.
int32_t Options_And_Window_Input();
