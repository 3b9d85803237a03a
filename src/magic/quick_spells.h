// The quick-spell keys: while the spell book is closed, the number keys choose which readied
// slot a right-click casts.
#pragma once

#include <cstdint>

// One pass of the main loop: with the spell book closed, each digit key 1 to 9 and 0 held down
// whose slot (1 to 9, 10 for 0) of Player.Readied_Spell holds a spell makes that slot the
// selected one, the last such key winning; a change of the selected slot is announced once in
// the message log. No sound, no flush.
void Quick_Spell_Keys();
