// Opening and closing the statistics window.
#include "game/stats_window_open.h"

#include <memory>

#include "core/sound_requests.h"
#include "items/inventory_window.h"
#include "items/paperdoll.h"
#include "model/inventory.h"
#include "ui/stats_window.h"

// The inventory counts only when PInv exists and its window is open; the equipment window counts
// whenever GUI_Paperdoll is set.
TStatsPlace Stats_Window_Target() {
    return Stats_Window_Place(PInv && GUI_Inventory.gui != 0, GUI_Paperdoll != nullptr);
}

int32_t Create_Stats_Window() {
    SFX("SFX_Stats_Open");
    auto window = std::make_shared<TStats>();
    // Stored before Open runs, replacing any window already open.
    GUI_Stats = window;
    window->Open(Stats_Window_Target());
    return 0;
}

int32_t Close_Stats_Window() {
    SFX("SFX_Stats_Close");
    GUI_Stats.reset();
    return 0;
}

int32_t Draw_Stats_Window() {
    // The target is taken anew each frame, so opening an item window moves it.
    if (GUI_Stats) GUI_Stats->Draw_Window(Stats_Window_Target());
    return 0;
}
