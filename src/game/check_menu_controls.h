// The interface bar and the right-hand panel: their buttons act on the pointer's left click.
#pragma once

#include <cstdint>

// Once a pass, after the key commands and before the drawing, and directly by the four
// interface-bar shortcut keys: returns at once while Pointer.Focus is below 2, else runs the
// command of the element under the pointer. Returns 0.
//
// For now no element's command runs: the call does nothing.
int32_t Check_Menu_Controls();
