// Gold and items coming into (and gold going out of) the player's inventory, as the player
// sees and hears it: the log line, the sound and the flare of the interface-bar button.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class TInventory;
class TItem;

// Entries of MenuFlare: the interface-bar buttons the inventory makes flare.
inline constexpr size_t FLARE_INVENTORY = 1;
inline constexpr size_t FLARE_KEY_RING = 5;

// Adds (positive) or takes (negative) gold, with the coin sound and a log line naming the player;
// 0 changes nothing but the inventory button's flare. The gold stops at the ends of the 32-bit
// range, never wrapping: the sound and the line give what really moved (nothing when nothing
// did), and standard error says what could not. Returns 0.
int32_t GoldTransaction(TInventory& inv, int32_t amount);
// Takes an item into the inventory: a key goes on the key ring; otherwise the item joins the
// first stack it combines with (pack 1 to 79, then the quiver, then the belt) as long as the stack
// stays within ITEM_SHORT_MAX, else takes the first free pack slot, then belt slot. Reports in the
// log and recomputes the player's derived values. Returns 1 when the item was taken (a stored
// item is the slot's own object from then on), 0 when there was no room: the caller keeps the
// item, unchanged.
int32_t AddToInventory(TInventory& inv, const std::shared_ptr<TItem>& item);
