// The item makers: seven random makers by item group and the maker of a named item. Every item
// that enters a running game is made here from the master item table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TItem;

// The random item makers: each draws master entries until it finds one of its group at a rarity
// drawn near `level` (lowered when the table has none there), copies it and finishes it for its
// kind. `stock` is 1 for a merchant's stock, 0 for a container's contents; `rules` is the rules
// word (Sys.Rules). A group whose entries all lie above the rarity the search would reach gives a
// blank item and a line on standard error.
std::shared_ptr<TItem> Forge_Weapon(int32_t level, int32_t stock, int32_t rules);
std::shared_ptr<TItem> Forge_Armor(int32_t level, int32_t rules);
std::shared_ptr<TItem> Forge_Alchemy(int32_t level, int32_t stock);
std::shared_ptr<TItem> Forge_Book(int32_t level, int32_t stock, int32_t rules);
std::shared_ptr<TItem> Forge_Food(int32_t level, int32_t stock, int32_t rules);
std::shared_ptr<TItem> Forge_Misc(int32_t level, int32_t stock, int32_t rules);
std::shared_ptr<TItem> Forge_Magick(int32_t level, int32_t rules);
// The item of the given name, graded at `level` when it has a material and always at full
// condition: a blank item for "RANDOM" and "EMPTY" (any letter case), a gold pile of a random
// amount for the four gold names, and the placeholder "Widget (name)" for a name the table does
// not hold.
std::shared_ptr<TItem> Forge_Specific(const std::string& name, int32_t rules, int32_t level);
