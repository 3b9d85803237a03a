#include "items/container_contents.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/system.h"
#include "creatures/entity.h"
#include "items/item.h"
#include "world/map_cells.h"

namespace {

// The loot levels a container's contents are made at.
constexpr int32_t LOOT_LEVEL_MIN = 1;
constexpr int32_t LOOT_LEVEL_MAX = 10;
constexpr double LOOT_LEVEL_PER_PLAYER_LEVEL = 2.5;

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int32_t Generate_Contents() {
    const std::shared_ptr<TTInfo> rec = Selected_Ext_Tile;
    if (!rec) return 0;
    if (rec->Value == 0) rec->Value = LOOT_LEVEL_MIN;
    if (rec->Value == -1) {
        const int32_t level = Player ? int32_t(double(Player->Current_Level) / LOOT_LEVEL_PER_PLAYER_LEVEL) : 0;
        rec->Value = std::clamp(level, LOOT_LEVEL_MIN, LOOT_LEVEL_MAX);
    }
    const std::string first = rec->Item[0] ? Upper(rec->Item[0]->Description) : std::string();
    if (first == "RANDOM") {
        for (auto& slot : rec->Item) slot = std::make_shared<TItem>();
        return 0;
    }
    if (first == "EMPTY") rec->Item[0] = std::make_shared<TItem>();
    for (auto& slot : rec->Item) {
        if (slot && !slot->Description.empty() && slot->Item_Category == 0)
            slot = TItem::Forge_Specific(slot->Description, Sys.Rules, rec->Value);
    }
    return 0;
}
