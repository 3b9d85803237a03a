/*
 * Reads no key and changes nothing; it only returns 0.
 */
#include "game/quick_spell_keys.h"

int32_t Quick_Spell_Keys() { return 0; }
