// The quick-spell keys: while the spell book is closed, the number keys choose which readied
// slot a right-click casts. The game reads the keys (game/player_input.h) and hands the rule
// which of them are down.
#pragma once

#include <array>
#include <cstdint>

#include "magic/spell_book.h"

// The digit keys down on this pass, by the slot each chooses: [n] for key n (1 to 9), [10] for
// key 0; [0] is unused.
using TQuickKeys = std::array<bool, QUICK_KEY_ZERO_SLOT + 1>;

// One pass of the main loop: with the spell book closed, each slot of `down` (1 to 10, in
// order) that is set and whose slot of Player.Readied_Spell holds a spell becomes the selected
// one, the last such slot winning; a change of the selected slot is announced once in the
// message log. No sound, no flush.
void Quick_Spell_Keys(const TQuickKeys& down);
