/*
 * Opens the equipment window at (15, 20), at (440, 35) while the inventory window is shown, or at
 * (100, 85) during a trade, with its sound; Close drops it with the closing sound.
 */
#include <memory>

#include "core/sound_requests.h"
#include "core/system.h"
#include "items/inventory.h"
#include "items/paperdoll.h"
#include "resources/tw_framework.h"

int32_t TPaperdoll::Create() {
    auto window = std::make_shared<TPaperdoll>();
    window->x = 15;
    window->y = 20;
    if (PInv && PInv->gui != 0) {
        window->x = 440;
        window->y = 35;
    }
    if (CheckBit(Sys.GUI_Mode, GUI_MODE_TRADE) == 1) {
        window->x = 100;
        window->y = 85;
    }
    GUI_Paperdoll = window;
    SFX("SFX_OpenWin");
    return 0;
}

int32_t TPaperdoll::Close() {
    SFX("SFX_CloseWin");
    GUI_Paperdoll.reset();
    return 0;
}
