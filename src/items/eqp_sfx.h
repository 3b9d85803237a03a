// The handling sound of an item put down or taken up.
#pragma once

#include <cstdint>
#include <memory>

class TItem;

// Plays the handling sound of the item, chosen by its category, weapon skill, material and name.
// Until the handling sounds come, it plays nothing. Returns 0.
int32_t EQP_SFX(const std::shared_ptr<TItem>& item);
