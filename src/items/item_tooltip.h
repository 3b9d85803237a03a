// The tooltip of an item, drawn over the frame.
#pragma once

#include <cstdint>
#include <memory>

class TItem;

// Draws the tooltip of `item`; mode 0 plain, 1 with the merchant's price, 2 with the repair
// cost. Draws nothing for a Null item, an empty Description, or while an item is held.
// Returns 0.
int32_t Item_Tooltip(const std::shared_ptr<TItem>& item, int32_t mode);
