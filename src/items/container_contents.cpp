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

// A stored loot level of 0 counts as the first level; -1 follows the player's level.
constexpr int32_t LOOT_LEVEL_LOWEST = 1;
constexpr int32_t LOOT_LEVEL_HIGHEST = 10;
constexpr int32_t LOOT_LEVEL_OF_PLAYER = -1;
constexpr double PLAYER_LEVELS_PER_LOOT_LEVEL = 2.5;

std::string Upper_Case(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Settles the record's loot level in place and returns it.
int32_t Settle_Loot_Level(TTInfo& rec) {
    if (rec.Value == 0) rec.Value = LOOT_LEVEL_LOWEST;
    if (rec.Value == LOOT_LEVEL_OF_PLAYER) {
        const int32_t level = Player ? Player->Current_Level : 0;
        const auto loot = int32_t(double(level) / PLAYER_LEVELS_PER_LOOT_LEVEL);
        rec.Value = std::clamp(loot, LOOT_LEVEL_LOWEST, LOOT_LEVEL_HIGHEST);
    }
    return rec.Value;
}

bool Bare_Name(const std::shared_ptr<TItem>& item) {
    return item && !item->Description.empty() && item->Item_Category == 0;
}

// Every slot holding a bare name becomes the named item; the others stay as they are.
void Make_Named_Items(TTInfo& rec, int32_t level) {
    for (auto& slot : rec.Item)
        if (Bare_Name(slot)) slot = TItem::Forge_Specific(slot->Description, Sys.Rules, level);
}

}  // namespace

int32_t Generate_Contents() {
    if (!Selected_Ext_Tile) return 0;
    TTInfo& rec = *Selected_Ext_Tile;
    const int32_t level = Settle_Loot_Level(rec);
    const std::string keyword = rec.Item[0] ? Upper_Case(rec.Item[0]->Description) : std::string();
    if (keyword == NAME_EMPTY) {
        rec.Item[0] = std::make_shared<TItem>();
    } else if (keyword == NAME_RANDOM) {
        // The rolls at the loot level come with the container tables; until then the container
        // opens empty.
        for (auto& slot : rec.Item) slot = std::make_shared<TItem>();
    } else {
        Make_Named_Items(rec, level);
    }
    return 0;
}
