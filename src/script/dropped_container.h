// The dropped container: a pile on the map beside the tile whose script runs, holding a named
// item, a gold item or random loot, opened like any container and gone when closed empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TItem;
class TTInfo;

// The object picture of a dropped container.
inline constexpr int32_t DROPPED_CONTAINER_OBJ = 25;
// The tile code of dropped loot: opened by use while idle or while hit (a dropped item or gold
// takes TC_REMAINS, opened while idle).
inline constexpr int32_t TC_DROPPED_LOOT = 4;
// XT_FLAG of a dropped container: taken off the map when closed empty.
inline constexpr int32_t XT_DROPPED = 1;
// The largest gold pile: the zone file keeps an item's Value in 16 bits.
inline constexpr int32_t DROPPED_GOLD_MAX = 65535;
// The gold icons by size: above 19 coins, above 99.
inline constexpr int32_t GOLD_ICON_FEW = 43;
inline constexpr int32_t GOLD_ICON_SOME = 44;
inline constexpr int32_t GOLD_ICON_MANY = 45;

// Lays a dropped container on `spot` without a word: the record appended, the cell's tile code and
// object set. Returns the record.
std::shared_ptr<TTInfo> Lay_Container(int32_t spot, const std::string& description, int32_t tile_code,
                                      int32_t loot_level, const std::shared_ptr<TItem>& contents);

// Makes a dropped container on `spot`: a new extended record (eight blank items, `contents` in
// slot 0, the description, loot level and the dropped mark) appended to Ext_Tile_List, the cell's
// tile code and object set, announced with "Something has been dropped!", a flare, a beacon and
// the loot sound. Returns the record.
std::shared_ptr<TTInfo> Drop_Container(int32_t spot, const std::string& description, int32_t tile_code,
                                       int32_t loot_level, const std::shared_ptr<TItem>& contents);

// The gold item of a pile of `amount` coins (0 to DROPPED_GOLD_MAX).
std::shared_ptr<TItem> Gold_Pile(int32_t amount);
