/*
 * Holds the click and hover sounds; the reset empties both.
 */
#include "ui/pointer_sounds.h"

std::shared_ptr<plat::Sound> MouseClick;
std::shared_ptr<plat::Sound> SFX_Mouse_Hover;

void Reset_Pointer_Sounds() {
    MouseClick.reset();
    SFX_Mouse_Hover.reset();
}
