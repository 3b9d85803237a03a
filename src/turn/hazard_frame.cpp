/*
 * Keeps one presenter pointer and calls it only when one is set.
 */
#include "turn/hazard_frame.h"

namespace {

THazardFrame g_presenter = nullptr;

}  // namespace

void Set_Hazard_Frame(THazardFrame presenter) {
    g_presenter = presenter;
}

void Show_Hazard_Frame() {
    if (g_presenter) g_presenter();
}
