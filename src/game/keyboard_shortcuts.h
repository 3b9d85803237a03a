// The list of the game's keyboard and mouse shortcuts, shown over the game screen.
#pragma once

#include <cstdint>

// Shows the shortcut list, frame by frame, until a key, F1 again or a mouse button closes it.
// Returns 0.
//
// For now the list is not shown: the call does nothing.
int32_t Keyboard_Shortcut_List();
