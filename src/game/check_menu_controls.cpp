#include "game/check_menu_controls.h"

int32_t Check_Menu_Controls() { return 0; }
