// The interface bar's controls: this frame's clicks on the bar buttons, the right panel's map and
// quick-travel rows, the equipment layout buttons and the status icons, and the wheel over the
// message log.
#pragma once

#include <cstdint>

// Carries out this frame's pointer actions on the interface by the pointer's focus code; does
// nothing while the pointer is over the world view or over nothing. Returns 0.
//
// Until the bar's actions are built it does nothing at all: the focus codes are made by the
// pointer, and the bar's buttons act later.
int32_t Check_Menu_Controls();
