// The interface bar's controls: this frame's clicks on the bar buttons, the right panel's map and
// quick-travel rows, the equipment layout buttons and the status icons, and the wheel over the
// message log.
#pragma once

#include <cstdint>

// Carries out this frame's pointer actions on the interface by the pointer's focus code; does
// nothing while the pointer is over the world view or over nothing. Left presses work the bar's
// fifteen buttons (torch, inventory, equipment, statistics, journal, key ring, spell book, mixer,
// the two configurations, camp, level up, combat mode, statistics screen, game menu), the automap
// panel, the quick-travel rows, the equipment window's two set buttons and the status icons; a
// right press on the torch button throws torches away and one on the journal button opens the
// finished quests; the wheel scrolls the message log. Returns 0.
int32_t Check_Menu_Controls();
