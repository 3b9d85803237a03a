// The handling sound of an item put into a slot.
#pragma once

#include <cstdint>

class TItem;

// Plays the sound of handling `item`, chosen by its category, weapon skill, material and name.
// Returns 0 and changes nothing. The handling sounds are not chosen yet: it plays nothing.
int32_t EQP_SFX(const TItem& item);
