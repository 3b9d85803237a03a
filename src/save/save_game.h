// Saving the running game into one of the saved-game slots.
#pragma once

#include <cstdint>

// Saves the running game: with `quick` non-zero into slot 1 as "QuickSave" without a dialog,
// with 0 through the slot dialog. Returns 0.
//
// For now games are not saved: the call does nothing.
int32_t Save_Game(int32_t quick);
