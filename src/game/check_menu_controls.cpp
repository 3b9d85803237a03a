#include "game/check_menu_controls.h"

// The bar's commands come with the interface bar's handler; until then a click on it does
// nothing.
int32_t Check_Menu_Controls() {
    return 0;
}
