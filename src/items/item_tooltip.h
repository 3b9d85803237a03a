// The tooltip of an item, drawn over the frame: a box of centred lines beside the pointer, in which
// the markers "*", "$", "&", "%" and "^" switch the colour of what follows them (also into the
// lines below) and are not drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TItem;

// The tooltip's lines: 0 the name, 1 the category, 2 base damage, 3 base armour rating, 4 to 6 the
// magic bonuses, 7 weight, 8 charges or condition, 9 value, 10 price or repair cost, 11 never
// written, 12 the use hint, 13 the skill requirement. An empty line is not shown.
inline constexpr size_t TOOLTIP_LINES = 14;
using TTooltipLines = std::array<std::string, TOOLTIP_LINES>;

// The tooltip modes: shown in an item window (with the use hint), a merchant's item (with the
// merchant's price), the player's item in repair mode (with the repair cost), the player's item on
// the trade screen otherwise.
inline constexpr int32_t TOOLTIP_PLAIN = 0;
inline constexpr int32_t TOOLTIP_MERCHANT_PRICE = 1;
inline constexpr int32_t TOOLTIP_REPAIR_COST = 2;
inline constexpr int32_t TOOLTIP_TRADE = 3;

// The box of a tooltip on the 1024 x 768 screen: top left corner and size in whole pixels.
struct TTooltipBox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// Draws the tooltip of `item` in `mode` beside the pointer. Draws nothing for a Null item, an
// empty Description, or while an item is held. Leaves the colour white, the alpha 1 and the
// tooltip font selected. Returns 0.
int32_t Item_Tooltip(const std::shared_ptr<TItem>& item, int32_t mode);

// The lines the tooltip of `item` shows in `mode` (the item must not be Null). The pointer's focus
// hides the use hint inside the container window. An item the player identifies is marked known
// (its Rarity becomes 1); one the player does not shows "Unknown", no category, value, bonuses,
// condition, price or hint, but its weight and the skill grade it needs.
TTooltipLines Tooltip_Lines(TItem& item, int32_t mode);

// Where the box of these lines goes for the pointer at (px, py): its width from lines 0, 1 and 13
// (line 0 in the label font, the others in the tooltip font, markers measured as written), at
// least 145 plus 20; its height 14 plus 15 per shown line; right of and below the pointer unless
// that passes the right or bottom screen edge, then left of or above it. It is not moved further.
TTooltipBox Tooltip_Box(const TTooltipLines& lines, int32_t px, int32_t py);

// The player's net skill of a skill id from an item record, which its need is measured against; 0
// without a player or for an id outside the table.
int32_t Player_Net_Skill(int32_t skill);
