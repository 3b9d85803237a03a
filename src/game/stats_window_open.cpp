// Opening and closing the statistics window.
#include "game/stats_window_open.h"

#include <memory>

#include "core/sound_requests.h"
#include "items/paperdoll.h"
#include "model/inventory.h"
#include "ui/stats_window.h"

int32_t Create_Stats_Window() {
    SFX("SFX_Stats_Open");
    auto window = std::make_shared<TStats>();
    const bool inventory = PInv && PInv->gui != 0;
    const bool equipment = GUI_Paperdoll != nullptr;
    window->x = 15;
    window->y = 20;
    if (inventory && equipment) {
        window->x = 730;
        window->y = 40;
    } else if (inventory) {
        window->x = 450;
    } else if (equipment) {
        window->x = 330;
    }
    GUI_Stats = window;
    return 0;
}

int32_t Close_Stats_Window() {
    SFX("SFX_Stats_Close");
    GUI_Stats.reset();
    return 0;
}
