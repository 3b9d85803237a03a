// The contents of a map container, made the first time it is opened.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class TItem;

// A random container's cumulative percent thresholds, one for each band (weapons, armour,
// magick, miscellaneous, books, alchemy, food, gold); the last is always 100.
using TLootTable = std::array<int32_t, 8>;

// Turns what the zone map put in the slots of Selected_Ext_Tile into items. The loot level (Value)
// is settled first: 0 becomes 1, and -1 the player's level / 2.5 kept within 1 to 10. Then slot 0
// decides: "EMPTY" (any letter case) blanks slot 0; anything but "RANDOM" makes every slot that
// holds a bare name (a Description without a category) into that item at the loot level.
// "RANDOM" (any letter case) reseeds for the tile under "Not-random", blanks all eight slots and
// rolls up to four times in the percent table the map object chooses, each roll's band making an
// item or a gold pile into the next slot. Afterwards slot 0 holds no bare name, so the contents
// are made once. Nothing without a record. Returns 0.
int32_t Generate_Contents();

// The band (1 to 8) into which a d100 roll falls in the table; 0 above the last threshold.
int32_t Loot_Band(const TLootTable& table, int32_t roll);

// A gold pile of the loot level: the master pile of its size (levels outside 1 to 10 are held to
// the nearest), named and pictured by its amount.
std::shared_ptr<TItem> Make_Gold_Pile(int32_t level);

// Names and pictures a gold pile by its Value: 81 and "1 Gold Piece" for one piece or less, then
// the amount + " Gold Pieces" with 82 up to 20, 83 up to 150 and 84 above.
void Name_Gold_Pile(TItem& pile);
