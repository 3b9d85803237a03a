#include "ui/stats_window.h"

std::shared_ptr<TStats> GUI_Stats;

void Reset_Stats_Window_Globals() {
    GUI_Stats.reset();
}
