#include "game/frame_close.h"

#include "render/game_screen.h"

// Until the cursor style and the highlight are built, the close is the game frame alone.
void Close_Frame(int32_t) { Draw_Game_Screen(); }
