// The inventory window (the pack as a grid of 8 x 10 cells with the gold in the last one) and the
// item icon that every item window draws.
#pragma once

#include <cstdint>
#include <memory>

class TInventory;
class TItem;

// Opens the inventory window: gui 1, the outline back to a point in the middle, the opening
// sound. The outline frames are not counted again while the window stays open. Returns 0.
int32_t Open(TInventory& inv);
// Closes it: gui 0, the outline's frame count 0, the closing sound. Returns 0.
int32_t Close(TInventory& inv);
// One frame of the open window: during its first ten frames only the growing outline, then the
// picture, its shadow, the gold amount in the last cell, the grid lines and the icons of pack
// slots 1 to 79. Returns 0.
int32_t Draw_Window(TInventory& inv);

// Draws one item as an icon centred on (x, y), the one icon drawing of every item window, the
// belt and the held item: backdrop and frame for weapons and armour, the picture from its
// category's sheet tinted by its material, the stack mark and quantity, the fire-proof flame and
// the magic glow of its bonuses, shrunk and grown back over 20 drawings while its GFXEffect runs
// (a caller starts it at 1). Nothing for a null item. Returns 0.
int32_t DrawIcon(const std::shared_ptr<TItem>& item, int32_t x, int32_t y);
