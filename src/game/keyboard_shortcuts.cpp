#include "game/keyboard_shortcuts.h"

// The list comes with its panel; until then F1 does nothing.
int32_t Keyboard_Shortcut_List() {
    return 0;
}
