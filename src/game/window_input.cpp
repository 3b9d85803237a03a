#include "game/window_input.h"

int32_t Options_And_Window_Input() { return 0; }
