// The quick-spell keys: the number keys 1 to 9 and 0 choose the hero's active readied-spell
// slot while the spell book is closed.
#pragma once

#include <cstdint>

// Until the readied spells come, no key chooses a slot: Sys.SelectQuickSpell stays as it is.
// Returns 0.
int32_t Quick_Spell_Keys();
