// The handling sound of an item put into a slot.
#pragma once

#include <cstdint>

class TItem;

// Plays the sound of handling `item`, chosen by its category, weapon skill, material and name
// (several at once where several tests hold; "equip_generic" where none does). Returns 0 and
// changes nothing.
int32_t EQP_SFX(const TItem& item);
