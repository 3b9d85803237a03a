#include "game/window_input.h"

#include <memory>

#include "core/system.h"
#include "game/options_menu.h"
#include "items/container.h"
#include "magic/mixer.h"
#include "magic/spell_book.h"
#include "resources/tw_framework.h"

int32_t Options_And_Window_Input() {
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_GAME_MENU) != 0) Options_Menu();
    // Each window is held while it takes its input: one that closes itself stays valid until its
    // own call returns.
    if (auto container = GUI_Container) container->Do_Functions();
    if (auto book = GUI_Spell) book->Do_Functions();
    if (auto mixer = GUI_Mixer) mixer->Do_Functions();
    return 0;
}
